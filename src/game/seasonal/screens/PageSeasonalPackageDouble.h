/*
 * Declares a purchase page for a single shop row that remembers what SetInfo was given until the
 * button is pressed.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>

namespace eng {
class GameObject;
class Text;
} // namespace eng

// The double-income offer: a price and its purchase.
class PageSeasonalPackageDouble : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSeasonalPackageDouble"};

    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Price_Before;
    eng::Ref<eng::GameObject> obj_SaleTag;
    eng::Ref<eng::Text> text_SaleValue;

    void SetInfo(int shopIdx, std::function<void()> purchaseCB, InAppPurchaseLocation location);
    void Redraw();
    void OnClick_Purchase();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    // Stays -1 until SetInfo gives a row.
    int shopIdx = -1;
    // Optional; runs after a completed purchase, just before the page hides.
    std::function<void()> purchaseCB;
    // Used both for the log entry on opening and for the purchase itself.
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
};
