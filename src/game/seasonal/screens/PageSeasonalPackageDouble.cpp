/*
 * Sells one shop row with just a price and a button, without reward cards or a countdown. SetInfo
 * stores the row, callback and location, draws the price and logs the opening; the button later
 * uses the same stored values for the purchase. Success runs the caller's callback and then hides
 * the page.
 */
#include "game/seasonal/screens/PageSeasonalPackageDouble.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalPackageViews.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

void PageSeasonalPackageDouble::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_Price", text_Price);
    f.Field("text_Price_Before", text_Price_Before);
    f.Field("obj_SaleTag", obj_SaleTag);
    f.Field("text_SaleValue", text_SaleValue);
}

void PageSeasonalPackageDouble::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
}

void PageSeasonalPackageDouble::SetInfo(int idx, std::function<void()> cb, InAppPurchaseLocation where) {
    // These values are stored first because Redraw and the log entry below read them, and
    // OnClick_Purchase uses them later.
    shopIdx = idx;
    purchaseCB = std::move(cb);
    location = where;
    Redraw();
    if (SeasonalSystem* seasons = SeasonalScreenViews::Seasons()) {
        seasons->LogPackagePopupOpen(shopIdx, location);
    }
}

void PageSeasonalPackageDouble::Redraw() {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    // If the system or the row is missing, the price widgets keep what they showed before.
    if (const Shop_InfoData* row = seasons != nullptr ? seasons->GetShopInfo(shopIdx) : nullptr) {
        SeasonalPackageViews::DrawPrice({text_Price, text_Price_Before, obj_SaleTag, text_SaleValue}, *row);
    }
}

void PageSeasonalPackageDouble::OnClick_Purchase() {
    // The callback touches this page, so it is tied to the page's life; an empty purchaseCB is
    // skipped.
    SeasonalPackageViews::Purchase(shopIdx, location, eng::BindToLife(*this, [this] {
                                       if (purchaseCB) {
                                           purchaseCB();
                                       }
                                       Hide();
                                   }));
}
