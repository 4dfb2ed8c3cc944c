/*
 * Keeps what a package card needs between a draw and a purchase: the serialized package index and
 * slots, plus the callback and location given at run time.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <vector>

class ItemArticle_SeasonalPackage;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// One card of the best-packages page, bought on its own; a bought card keeps showing, marked bought.
class ItemPackage_SeasonalBest : public eng::Behaviour {
public:
    // Serialized rather than passed to SetInfo, so it must be set in the scene data; -1 stands for
    // no package.
    int shopIdx = -1;
    // Filled from the front in reward order; its length limits how many rewards can be shown.
    std::vector<eng::Ref<ItemArticle_SeasonalPackage>> list_Items;
    eng::Ref<eng::GameObject> obj_Promo;
    eng::Ref<eng::Text> text_PromoValue;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Price_Before;
    eng::Ref<eng::GameObject> obj_SaleTag;
    eng::Ref<eng::Text> text_SaleValue;

    int ShopIdx() const { return shopIdx; }
    void SetInfo(std::function<void(int)> purchaseCB, InAppPurchaseLocation location);
    void Redraw();
    void OnClick_Purchase();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    // May be empty, in which case a purchase is not reported to anyone.
    std::function<void(int)> purchaseCB;
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
};
