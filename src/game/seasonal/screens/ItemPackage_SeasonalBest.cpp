/*
 * Draws one purchasable package and passes a finished purchase on to its owner. The package index
 * comes from the serialized fields, while SetInfo supplies the callback and the location and then
 * triggers the first Redraw. Redraw takes everything it shows from the season system, so the owner
 * can call it again after a purchase to switch the card to its bought look.
 */
#include "game/seasonal/screens/ItemPackage_SeasonalBest.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/ItemArticle_SeasonalPackage.h"
#include "game/seasonal/screens/SeasonalPackageViews.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;

void ItemPackage_SeasonalBest::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("shopIdx", shopIdx);
    f.Field("list_Items", list_Items);
    f.Field("obj_Promo", obj_Promo);
    f.Field("text_PromoValue", text_PromoValue);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_Price", text_Price);
    f.Field("text_Price_Before", text_Price_Before);
    f.Field("obj_SaleTag", obj_SaleTag);
    f.Field("text_SaleValue", text_SaleValue);
}

void ItemPackage_SeasonalBest::Awake() {
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
}

void ItemPackage_SeasonalBest::SetInfo(std::function<void(int)> cb, InAppPurchaseLocation where) {
    purchaseCB = std::move(cb);
    location = where;
    Redraw();
}

// Without a season system or a shop row for shopIdx the card is left as it was.
void ItemPackage_SeasonalBest::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    const Shop_InfoData* row = seasons != nullptr ? seasons->GetShopInfo(shopIdx) : nullptr;
    if (row == nullptr) {
        return;
    }
    const bool bought = seasons->IsPackageBought(shopIdx);
    ShopViews::SetInteractable(btn_Purchase, !bought);
    // The promo badge doubles as the check for a value: 300 shows "300%", while 0 hides the badge
    // and leaves its text alone.
    ShopViews::SetActive(obj_Promo, row->_show_efficiency > 0);
    if (row->_show_efficiency > 0) {
        ShopViews::SetText(text_PromoValue, std::to_string(row->_show_efficiency) + "%");
    }
    SeasonalPackageViews::DrawPrice({text_Price, text_Price_Before, obj_SaleTag, text_SaleValue}, *row, !bought);
    // Has to follow DrawPrice, which is handed the same text_Price and would otherwise replace the
    // bought label with a price.
    if (bought) {
        ShopViews::SetText(text_Price, ProjectUtility::GetLocal("str_purchase_complete_title_2"));
    }
    // The slots are hidden first so that a shorter reward list leaves no old cards behind. With 4
    // slots and 2 rewards, slots 0 and 1 are switched on again; with 6 rewards the loop ends at
    // the first slot RowAt cannot give.
    views::HideAll(list_Items);
    const auto rewards = seasons->GetPackageRewardList(shopIdx);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        ItemArticle_SeasonalPackage* card = views::RowAt(list_Items, i);
        if (card == nullptr) {
            break;
        }
        card->gameObject()->SetActive(true);
        card->SetInfo(rewards[i]);
    }
}

// The index is copied at the click, so the owner hears about the package that was pressed. The
// purchaseCB member is read when the purchase reports back, which is why the lambda needs this
// card and is bound to its life.
void ItemPackage_SeasonalBest::OnClick_Purchase() {
    const int idx = shopIdx;
    SeasonalPackageViews::Purchase(shopIdx, location, eng::BindToLife(*this, [this, idx] {
                                       if (purchaseCB) {
                                           purchaseCB(idx);
                                       }
                                   }));
}
