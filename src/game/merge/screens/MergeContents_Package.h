#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/merge/screens/MergeContents.h"

#include <memory>

class ShopPackageList;

namespace eng {
class Button;
class GameObject;
class ScrollRect;
} // namespace eng

// The merge page's packages: the cards of the merge shop place, the ad-free offer, and a sold-out sign when
// nothing is left.
class MergeContents_Package : public MergeContents {
public:
    static constexpr int kShopPlace = 2;

    MergeContents_Package();
    MergeContents_Package(const MergeContents_Package& other);
    ~MergeContents_Package() override;

    eng::Ref<eng::ScrollRect> scroll;
    eng::Ref<eng::GameObject> obj_SoldOut;
    eng::Ref<eng::Button> btn_NoAdsPackage;
    eng::Ref<eng::GameObject> obj_NoAds_Before;
    eng::Ref<eng::GameObject> obj_NoAds_After;

    void InitContents() override;
    void CheckSoldOut();
    void OnClick_NoAdsPackage();
    ShopPackageList* PackageList() const { return _packageList.get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ShopPackageList> _packageList;
};
