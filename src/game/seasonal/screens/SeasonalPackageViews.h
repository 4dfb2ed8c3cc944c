#pragma once

#include "engine/core/Ref.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>

struct Shop_InfoData;

namespace eng {
class GameObject;
class Text;
} // namespace eng

// What the seasonal package pages and cards share: the price with its sale tag, and the purchase through the
// store, which grants the package by its own road.
namespace SeasonalPackageViews {

struct PriceTexts {
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Price_Before;
    eng::Ref<eng::GameObject> obj_SaleTag;
    eng::Ref<eng::Text> text_SaleValue;
};

// The store price; the struck-out price and the sale tag only for a row on sale (and, for cards, not bought).
void DrawPrice(const PriceTexts& texts, const Shop_InfoData& row, bool showSale = true);
// Buys the row's package when it can be bought; onSuccess runs after the store's payment was granted.
void Purchase(int shopIdx, InAppPurchaseLocation location, std::function<void()> onSuccess);

} // namespace SeasonalPackageViews
