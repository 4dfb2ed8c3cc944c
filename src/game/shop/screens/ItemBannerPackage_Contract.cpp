/*
 * Sells the fixed package kPackage from a banner and hides the banner once its effect is on or it
 * has been bought. SetInfo fills price and gem amount and keeps the opener's callback; OnClick_Buy
 * starts the purchase, whose callback hides the banner, flies the gem icons and then calls the
 * opener.
 */
#include "game/shop/screens/ItemBannerPackage_Contract.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/GameRoot.h"
#include "game/root/IHud.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/EffectSystem.h"

#include <utility>

namespace {

constexpr int kStorePrice = 2;

} // namespace

void ItemBannerPackage_Contract::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Buy", btn_Buy);
    f.Field("text_Price", text_Price);
    f.Field("text_GemValue", text_GemValue);
}

void ItemBannerPackage_Contract::Awake() {
    ShopViews::Bind(btn_Buy, *this, [this] { OnClick_Buy(); });
}

void ItemBannerPackage_Contract::SetInfo(std::function<void()> purchaseCB) {
    _purchaseCB = std::move(purchaseCB);
    GameRoot& root = Root();
    if (root.ShopSystem().IsPackageMergeMission2x.Value()) {
        ShopViews::SetActive(gameObject(), false);
        return;
    }
    const Shop_InfoData* row = ShopViews::Row(kPackage);
    // Without a row the texts and visibility stay as they were; OnClick_Buy makes the same test,
    // so a tap buys nothing.
    if (row == nullptr) {
        return;
    }
    ShopViews::SetText(text_Price, ProjectUtility::GetInappPrice(row->_product_id));
    // Shows the first reward's value only, so 300 reads "+300".
    ShopViews::SetText(text_GemValue, "+" + std::to_string(ShopViews::FirstRewardValue(*row)));
}

void ItemBannerPackage_Contract::OnClick_Buy() {
    const Shop_InfoData* row = ShopViews::Row(kPackage);
    GameRoot& root = Root();
    if (row == nullptr || row->_price_type != kStorePrice) {
        return;
    }
    root.ShopSystem().InappPurchase(
        row->_product_id, kPackage, InAppPurchaseLocation::banner, eng::BindToLife(*this, [this] {
            ShopViews::SetActive(gameObject(), false);
            GameRoot& r = Root();
            // The icons fly to the merge gem counter, so they are sent only while HudMerge exists.
            if (r.UISystem().GetUI<HudMerge>() != nullptr) {
                r.EffectSystem().StartMoveCustomIcon(
                    ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Cash), ShopViews::CanvasPos(),
                    ShopViews::GemCounterPos(static_cast<int>(E_HudGoodsScope::Merge)), kGemIcons, kFlightScale, true);
            }
            if (_purchaseCB) {
                // A copy is called, so the callback may replace _purchaseCB through SetInfo while
                // it runs.
                auto callback = _purchaseCB;
                callback();
            }
        }));
}
