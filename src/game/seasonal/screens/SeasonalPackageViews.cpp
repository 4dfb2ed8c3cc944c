/*
 * Draws a shop row's price and starts its purchase for the seasonal package screens. Both work
 * from the shop table row: DrawPrice is given it, while Purchase looks it up by index and asks the
 * seasonal rules before it calls the store.
 */
#include "game/seasonal/screens/SeasonalPackageViews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"

namespace SeasonalPackageViews {

void DrawPrice(const PriceTexts& texts, const Shop_InfoData& row, bool showSale) {
    ShopViews::SetText(texts.text_Price, ProjectUtility::GetInappPrice(row._product_id));
    // A discount of 30 shows the tag with 30% and the earlier price; a discount of zero, or
    // showSale false, hides both.
    const bool sale = showSale && row._show_discount > 0;
    ShopViews::SetActive(texts.obj_SaleTag, sale);
    ShopViews::SetActive(texts.text_Price_Before, sale);
    if (sale) {
        ShopViews::SetText(texts.text_SaleValue, std::to_string(row._show_discount) + "%");
        ShopViews::SetText(texts.text_Price_Before,
                           ProjectUtility::GetInappPrice_Before(row._product_id, row._show_discount));
    }
}

void Purchase(int shopIdx, InAppPurchaseLocation location, std::function<void()> onSuccess) {
    GameRoot& root = Root();
    SeasonalSystem& seasons = root.SeasonalSystem();
    const Shop_InfoData* row = seasons.GetShopInfo(shopIdx);
    // An unknown row or one that cannot be bought ends here, and onSuccess is never called.
    if (row == nullptr || !seasons.CanBuyPackage(shopIdx)) {
        return;
    }
    root.ShopSystem().InappPurchase(row->_product_id, row->_index, location, std::move(onSuccess));
}

} // namespace SeasonalPackageViews
