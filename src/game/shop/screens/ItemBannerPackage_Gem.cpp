/*
 * Sells one gem pack from a banner and pays out its rewards itself once the purchase succeeds.
 * SetInfo checks the pack and stores its index and the opener's callback; OnClick_Buy starts the
 * purchase with that index, and OnPurchased grants, logs and animates the rewards. It then hides
 * the banner and calls the opener last.
 */
#include "game/shop/screens/ItemBannerPackage_Gem.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"

#include <utility>

namespace {

// Gives null when the tables or the shop table are absent, so callers test only the row.
const Shop_InfoData* Row(int shopIdx) {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    return shop != nullptr ? shop->GetData(shopIdx) : nullptr;
}

} // namespace

void ItemBannerPackage_Gem::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Count", text_Count);
    f.Field("text_Price", text_Price);
    f.Field("btn_Buy", btn_Buy);
}

void ItemBannerPackage_Gem::Awake() {
    if (eng::Button* buy = btn_Buy.Get()) {
        buy->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Buy(); }));
    }
}

void ItemBannerPackage_Gem::SetInfo(int shopIdx, std::function<void(const Shop_InfoData*)> purchaseCB) {
    // Indexes outside the gem pack range are turned down before any lookup. A refused pack also
    // clears the index and callback of the previous one, so nothing old can be bought or called.
    const Shop_InfoData* row = shopIdx >= kFirstGemPack && shopIdx <= kLastGemPack ? Row(shopIdx) : nullptr;
    if (row == nullptr || row->_price_type != kStorePrice) {
        shopIdx_ = 0;
        purchaseCB_ = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    shopIdx_ = shopIdx;
    purchaseCB_ = std::move(purchaseCB);
    if (eng::Text* count = text_Count.Get()) {
        // A row with no reward values shows "x0" instead of reading the front of an empty list.
        count->SetText(eng::Format("x{0}", row->_reward_value.empty() ? 0 : row->_reward_value.front()));
    }
    if (eng::Text* price = text_Price.Get()) {
        price->SetText(ProjectUtility::GetInappPrice(row->_product_id));
    }
    gameObject()->SetActive(true);
}

void ItemBannerPackage_Gem::OnClick_Buy() {
    GameRoot& root = Root();
    const Shop_InfoData* row = shopIdx_ > 0 ? Row(shopIdx_) : nullptr;
    if (row == nullptr || row->_price_type != kStorePrice) {
        return;
    }
    // The index is captured by value, so the pack that was paid for is granted even if SetInfo
    // picks another before the purchase ends.
    const int shopIdx = shopIdx_;
    root.ShopSystem().InappPurchase(row->_product_id, shopIdx, InAppPurchaseLocation::banner,
                                    eng::BindToLife(*this, [this, shopIdx] { OnPurchased(shopIdx); }));
}

void ItemBannerPackage_Gem::OnPurchased(int shopIdx) {
    // A gem pack is no package: the purchase road only counts it, so the banner pays the gems (the save follows
    // at once on the road).
    const Shop_InfoData* bought = Row(shopIdx);
    GameRoot& root = Root();
    if (bought != nullptr) {
        const eng::Vector3 from = ShopViews::PosOf(this);
        const eng::Vector3 to = ShopViews::GemCounterPos(0);
        const std::size_t count = ShopViews::RewardCount(*bought);
        for (std::size_t i = 0; i < count; ++i) {
            const int type = bought->_reward_type[i];
            const int idx = bought->_reward_index[i];
            const int value = bought->_reward_value[i];
            // A type of 0 or less marks an empty entry, which is neither granted nor animated.
            if (type <= 0) {
                continue;
            }
            root.UserData().SetReward(static_cast<ConfigEnums::RewardType>(type), idx, eng::BigInteger(value), true);
            // The reward is already granted at this point; other types only skip the cash log and
            // the flight, which are meant for currencies.
            if (type != static_cast<int>(ConfigEnums::RewardType::Currency)) {
                continue;
            }
            if (idx == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
                ProjectUtility::LogCash(LogCashPlaceType::Get_Shop_Inapp_Gem, value);
            }
            ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(idx), eng::BigInteger(value),
                                                    from, to, kFlightScale, 0.f);
        }
    }
    // Hidden first: the opener's callback may set the banner up again for what is still missing.
    gameObject()->SetActive(false);
    if (purchaseCB_) {
        // The callback may call SetInfo, which overwrites purchaseCB_, so a copy is run to keep
        // the function alive until it returns.
        auto callback = purchaseCB_;
        callback(bought);
    }
}
