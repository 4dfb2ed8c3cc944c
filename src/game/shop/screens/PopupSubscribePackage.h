#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <vector>

class ItemShopPackage_Subscribe;

namespace eng {
class ScrollRect;
}

// The timed subscriptions, one card each on the template: every card from the HUD, or only the one a screen
// asks for (the battle screen's speed and skip tips ask for the battle subscription).
class PopupSubscribePackage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSubscribePackage"};
    static constexpr int kAllPackages = -1;

    PopupSubscribePackage() = default;
    PopupSubscribePackage(const PopupSubscribePackage& other)
        : UIBase(other), scrollRect(other.scrollRect), list_Packages(other.list_Packages) {}

    eng::Ref<eng::ScrollRect> scrollRect;
    std::vector<eng::Ref<ItemShopPackage_Subscribe>> list_Packages;

    // kAllPackages binds every card; a package index shows only that card.
    void SetInfo(int targetPackageIdx, InAppPurchaseLocation location);
    // Places the card of packageIdx first, the others after it in template order.
    void SortPackage(int packageIdx);
    // The cards in their placed order.
    std::vector<ItemShopPackage_Subscribe*> Cards() const;

    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    void Relayout();
};
