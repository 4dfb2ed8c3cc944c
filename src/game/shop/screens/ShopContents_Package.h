#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/shop/screens/ShopContents.h"

#include <memory>

class ShopPackageList;

namespace eng {
class Button;
class GameObject;
class ScrollRect;
} // namespace eng

// The package tab: the shop place's package cards, the ad-free offer, and a sold-out sign when nothing is left.
class ShopContents_Package : public ShopContents {
public:
    static constexpr int kShopPlace = 1;

    ShopContents_Package();
    ShopContents_Package(const ShopContents_Package& other);
    ~ShopContents_Package() override;

    eng::Ref<eng::GameObject> obj_SoldOut;
    eng::Ref<eng::Button> btn_NoAdsPackage;
    eng::Ref<eng::GameObject> obj_NoAds_Before;
    eng::Ref<eng::GameObject> obj_NoAds_After;
    eng::Ref<eng::ScrollRect> scroll;

    void InitContents() override;
    bool IsSoldOut() const override;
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
