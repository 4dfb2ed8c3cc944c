/*
 * Declares the page for a single package, which keeps the shop row, the purchase callback and the
 * log location from SetInfo for later redraws and for the purchase.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <vector>

class ItemArticle_SeasonalPackage;

namespace eng {
class GameObject;
class Text;
} // namespace eng

// One seasonal package: its reward cards, the time left on the offer and the purchase.
class PageSeasonalPackage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSeasonalPackage"};

    eng::Ref<eng::GameObject> obj_Remain;
    eng::Ref<eng::Text> text_Remain;
    std::vector<eng::Ref<ItemArticle_SeasonalPackage>> list_Items;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Price_Before;
    eng::Ref<eng::GameObject> obj_SaleTag;
    eng::Ref<eng::Text> text_SaleValue;

    // Call this before the other methods; they work on the row index stored here. purchaseCB may
    // be empty.
    void SetInfo(int shopIdx, std::function<void()> purchaseCB, InAppPurchaseLocation location);
    void Redraw();
    void RedrawRemainTime();
    void RedrawItems();
    void OnClick_Purchase();
    int ShopIdx() const { return shopIdx; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    // Stays -1 until SetInfo gives a row.
    int shopIdx = -1;
    std::function<void()> purchaseCB;
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
    // Seconds gathered since the last refresh of the remaining time; it grows only while
    // obj_Remain is active.
    float timer = 0.f;
};
