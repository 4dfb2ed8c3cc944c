/*
 * Sells one package from a banner: shows its rewards, price and sale tag, starts the purchase and
 * animates the currencies afterwards. SetInfo accepts only a row that SellableRow passes and keeps
 * its index in shopIdx_, which OnClick_Buy reads on a tap. When the purchase succeeds, the
 * callback plays the flights, calls the opener's _purchaseCB and then hides the banner.
 */
#include "game/shop/screens/ItemBannerPackage.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ShopViews.h"

#include <utility>

namespace {

constexpr int kPackageType = 1;
constexpr int kStorePrice = 2;
constexpr int kCurrencyReward = 1;

// Null stands for every reason not to sell: an index of 0 or less, no row, another row type or
// another price type. SetInfo and OnClick_Buy both use it, so what is shown and what can be bought
// follow one rule.
const Shop_InfoData* SellableRow(int shopIdx) {
    const Shop_InfoData* row = shopIdx > 0 ? ShopViews::Row(shopIdx) : nullptr;
    return row != nullptr && row->_type == kPackageType && row->_price_type == kStorePrice ? row : nullptr;
}

} // namespace

void ItemBannerPackage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("PackageIdx", PackageIdx);
    f.Field("btn_Buy", btn_Buy);
    f.Field("text_Price", text_Price);
    f.Field("list_Rewards", list_Rewards);
    f.Field("obj_Sale", obj_Sale);
    f.Field("text_SaleValue", text_SaleValue);
}

void ItemBannerPackage::Awake() {
    ShopViews::Bind(btn_Buy, *this, [this] { OnClick_Buy(); });
}

void ItemBannerPackage::OnEnable() {
    if (PackageIdx > 0) {
        SetInfo(PackageIdx, {});
    }
}

void ItemBannerPackage::SetInfo(int shopIdx, std::function<void(const Shop_InfoData*)> purchaseCB) {
    _purchaseCB = std::move(purchaseCB);
    const Shop_InfoData* row = SellableRow(shopIdx);
    // 0 marks a banner with nothing to sell; SellableRow rejects it, so a tap then does nothing.
    shopIdx_ = row != nullptr ? shopIdx : 0;
    if (row == nullptr) {
        ShopViews::SetActive(gameObject(), false);
        return;
    }
    ShopViews::SetActive(gameObject(), true);
    // The previous package may have filled more cells than this one, so all are hidden before the
    // new entries turn theirs on.
    for (const eng::Ref<ItemArticle>& cell : list_Rewards) {
        ShopViews::SetActive(cell.Get(), false);
    }
    // Each entry keeps its own cell, so an empty entry leaves a gap; entries past the cells are not drawn.
    const std::size_t count = ShopViews::RewardCount(*row);
    for (std::size_t i = 0; i < count && i < list_Rewards.size(); ++i) {
        ItemArticle* article = list_Rewards[i].Get();
        if (row->_reward_type[i] <= 0 || article == nullptr) {
            continue;
        }
        article->SetInfo(row->_reward_type[i], row->_reward_index[i], eng::BigInteger(row->_reward_value[i]));
        ShopViews::SetActive(article, true);
    }
    ShopViews::SetText(text_Price, ProjectUtility::GetInappPrice(row->_product_id));
    const bool sale = row->_show_discount > 0 || row->_show_efficiency > 0;
    ShopViews::SetActive(obj_Sale.Get(), sale);
    if (sale) {
        ShopViews::SetText(text_SaleValue, eng::Format("{0}%", row->_show_discount));
    }
}

void ItemBannerPackage::OnClick_Buy() {
    const Shop_InfoData* row = SellableRow(shopIdx_);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    const int idx = shopIdx_;
    // The road grants the contents and logs their gems; granting here too would pay the package twice.
    root.ShopSystem().InappPurchase(
        row->_product_id, idx, InAppPurchaseLocation::banner, eng::BindToLife(*this, [this, idx] {
            // The row is fetched again by the captured index, so the flights match what was bought
            // even if SetInfo has changed shopIdx_ meanwhile.
            const Shop_InfoData* bought = ShopViews::Row(idx);
            if (bought != nullptr) {
                const eng::Vector3 to = ShopViews::GemCounterPos(0);
                const std::size_t count = ShopViews::RewardCount(*bought);
                float delay = 0.f;
                for (std::size_t i = 0; i < count; ++i) {
                    if (bought->_reward_type[i] != kCurrencyReward) {
                        continue;
                    }
                    // Rewards without a cell of their own, such as those past the end of the list,
                    // fly from the banner itself.
                    const eng::Component* from = i < list_Rewards.size() && list_Rewards[i].Get() != nullptr
                                                     ? static_cast<const eng::Component*>(list_Rewards[i].Get())
                                                     : this;
                    ProjectUtility::ShowCurrencyEffectUIAni(
                        static_cast<ConfigEnums::CurrencyID>(bought->_reward_index[i]),
                        eng::BigInteger(bought->_reward_value[i]), ShopViews::PosOf(from), to, kFlightScale, delay);
                    // Only currencies advance the delay: for currency, item, currency the two
                    // flights start at 0 and 0.2.
                    delay += kFlightStagger;
                }
            }
            if (_purchaseCB) {
                // The callback may call SetInfo, which replaces _purchaseCB; running a copy keeps
                // the function alive until it returns.
                auto callback = _purchaseCB;
                callback(bought);
            }
            ShopViews::SetActive(gameObject(), false);
        }));
}
