/*
 * Offers one store product, found by kShopIdx, and grants the storage item once the purchase calls
 * back. OnShowBefore draws the price, SetLocation records where the offer was opened and reports
 * it, and OnClick_Purchase starts the store flow with that location. Each step looks up the
 * product row for itself and stops without it.
 */
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"

#include "engine/base/BigInteger.h"
#include "engine/core/BindToLife.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"

#include <string>
#include <vector>

void PopupAdditionalBox_Purchase::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_Price", text_Price);
}

void PopupAdditionalBox_Purchase::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
}

void PopupAdditionalBox_Purchase::OnShowBefore() {
    UIBase::OnShowBefore();
    const Shop_InfoData* row = ShopViews::Row(kShopIdx);
    if (row == nullptr) {
        // Without a row there is no product to sell, so the popup closes itself rather than show
        // an offer with no price.
        Hide();
        return;
    }
    ShopViews::SetText(text_Price, ProjectUtility::GetInappPrice(row->_product_id));
}

void PopupAdditionalBox_Purchase::SetLocation(InAppPurchaseLocation location) {
    // Stored before the row check and passed on with the purchase, so call this before the player
    // can click; until then the location is hud. Every call sends one more opening event.
    _location = location;
    GameRoot& root = Root();
    const Shop_InfoData* row = ShopViews::Row(kShopIdx);
    if (row == nullptr) {
        return;
    }
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam();
    args.emplace_back("idx", kShopIdx);
    args.emplace_back("place", std::string(InAppPurchaseLocationName(location)));
    args.emplace_back("product_id", row->_product_id);
    args.emplace_back("is_purchased", root.MergeSystem().IsMergeInventoryBuy() ? 1 : 0);
    VsAnalyticsProp::AllEvent("m_purchase_popup_open", args);
}

void PopupAdditionalBox_Purchase::OnClick_Purchase() {
    GameRoot& root = Root();
    const Shop_InfoData* row = ShopViews::Row(kShopIdx);
    if (row == nullptr) {
        return;
    }
    // The click itself grants nothing. The callback marks the storage as bought, gives one storage
    // item as a merge item reward and then closes the popup.
    root.ShopSystem().InappPurchase(row->_product_id, kShopIdx, _location, eng::BindToLife(*this, [this] {
                                        GameRoot& r = Root();
                                        r.MergeSystem().SetMergeInventoryBuy(true);
                                        r.UserData().SetReward(ConfigEnums::RewardType::MergeItem,
                                                               r.MergeSystem().IDX_mergeInventoryItem,
                                                               eng::BigInteger(1), true);
                                        Hide();
                                    }));
}
