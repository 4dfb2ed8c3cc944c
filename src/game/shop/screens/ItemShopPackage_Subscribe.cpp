/*
 * Draws a subscription card and handles its clicks. SetPacakge must run first: it fills the texts
 * and reward cells from the table row and sets _bound, which lets Update redraw the state about
 * once a second. RedrawSubscribeTime holds no state of its own: it asks ShopSystem whether the
 * subscription runs and picks the buttons from the answer. Both purchase buttons go through
 * Purchase, which tells them apart by a flag on the shared ShopSystem. The daily claim grants its
 * rewards on the spot and marks the subscription's record.
 */
#include "game/shop/screens/ItemShopPackage_Subscribe.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

// Compared with the raw type numbers of the row, which are also cast to ConfigEnums::RewardType,
// so the two must stay in step.
constexpr int kCurrencyReward = 1;
constexpr int kGemCurrency = 1;

// Non-empty entries fill the cells from the first; what does not fit is left out.
void FillCells(const std::vector<eng::Ref<ItemArticle>>& cells, const std::vector<int>& types,
               const std::vector<int>& indexes, const std::vector<int>& values, std::size_t count) {
    // All cells go dark first, so a card filled again with fewer rewards keeps none of the earlier
    // ones.
    for (const eng::Ref<ItemArticle>& cell : cells) {
        ShopViews::SetActive(cell.Get(), false);
    }
    std::size_t cell = 0;
    // The entry index and the cell index move separately: with types {1, 0, 4} and two cells,
    // entries 0 and 2 land in cells 0 and 1 with no gap. The caller's count must not exceed the
    // size of any of the three lists.
    for (std::size_t i = 0; i < count && cell < cells.size(); ++i) {
        if (types[i] <= 0) {
            continue;
        }
        if (ItemArticle* article = cells[cell].Get()) {
            article->SetInfo(types[i], indexes[i], eng::BigInteger(values[i]));
            ShopViews::SetActive(article, true);
        }
        ++cell;
    }
}

// Days of a setting in seconds, in 64 bits and held to what the time texts take.
int DaysToSeconds(int days) {
    // A negative setting counts as zero. 30 days give 2,592,000 seconds; from 24,856 days on the
    // product would no longer fit an int, so the result stays at INT_MAX.
    const int64_t seconds = static_cast<int64_t>(std::max(days, 0)) * ItemShopPackage_Subscribe::kSecondsPerDay;
    return static_cast<int>(std::min<int64_t>(seconds, INT_MAX));
}

// Only b is held to zero or more; a is expected to come from DaysToSeconds, which never returns a
// negative. 2,592,000 and 2,592,000 give 5,184,000.
int SumSeconds(int a, int b) {
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(a) + std::max(b, 0), INT_MAX));
}

} // namespace

// Copies just the fields that Serialize handles. The callback, location, timer and _bound start at
// their defaults, so a copied card does not redraw itself until its own SetPacakge call. A new
// serialized field has to be added here as well.
ItemShopPackage_Subscribe::ItemShopPackage_Subscribe(const ItemShopPackage_Subscribe& other)
    : eng::Behaviour(other), packageIdx(other.packageIdx), text_Name(other.text_Name), btn_Purchase(other.btn_Purchase),
      text_Price(other.text_Price), text_PurchaseTime(other.text_PurchaseTime),
      btn_Purchase_Plus(other.btn_Purchase_Plus), text_PlusDesc(other.text_PlusDesc),
      text_Price_Plus(other.text_Price_Plus), text_Plus_Add(other.text_Plus_Add),
      btn_DailyReward(other.btn_DailyReward), text_DailyReward(other.text_DailyReward),
      text_DailyReward_Remain(other.text_DailyReward_Remain), obj_DailyReward_Reddot(other.obj_DailyReward_Reddot),
      list_Rewards(other.list_Rewards), list_DailyRewards(other.list_DailyRewards) {}

void ItemShopPackage_Subscribe::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("packageIdx", packageIdx);
    f.Field("text_Name", text_Name);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_Price", text_Price);
    f.Field("text_PurchaseTime", text_PurchaseTime);
    f.Field("btn_Purchase_Plus", btn_Purchase_Plus);
    f.Field("text_PlusDesc", text_PlusDesc);
    f.Field("text_Price_Plus", text_Price_Plus);
    f.Field("text_Plus_Add", text_Plus_Add);
    f.Field("btn_DailyReward", btn_DailyReward);
    f.Field("text_DailyReward", text_DailyReward);
    f.Field("text_DailyReward_Remain", text_DailyReward_Remain);
    f.Field("obj_DailyReward_Reddot", obj_DailyReward_Reddot);
    f.Field("list_Rewards", list_Rewards);
    f.Field("list_DailyRewards", list_DailyRewards);
}

void ItemShopPackage_Subscribe::Awake() {
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
    ShopViews::Bind(btn_Purchase_Plus, *this, [this] { OnClick_PurchasePlus(); });
    ShopViews::Bind(btn_DailyReward, *this, [this] { OnClick_DailyReward(); });
}

void ItemShopPackage_Subscribe::Update() {
    // Until SetPacakge has accepted the package there is nothing to count down. The row is checked
    // on each frame because the table can be reloaded under a bound card.
    if (!_bound || ShopViews::Row(packageIdx) == nullptr) {
        return;
    }
    // Unscaled time keeps the countdown going while the game's time scale is slowed or zero.
    timer += eng::Time::UnscaledDeltaTime();
    if (timer >= kRedrawPeriod) {
        timer = 0.f;
        RedrawSubscribeTime();
    }
}

// Asks the shop on each call, so the answer changes by itself when the subscription runs out.
bool ItemShopPackage_Subscribe::IsBuy() const {
    GameRoot& root = Root();
    return root.ShopSystem().IsSubscribePackageActiveCheck(packageIdx);
}

void ItemShopPackage_Subscribe::SetPacakge(InAppPurchaseLocation location, std::function<void()> purchaseCB) {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    // Stored before the visibility check, so a later purchase reports the place and calls the
    // callback of the latest SetPacakge call.
    _location = location;
    _purchaseCB = std::move(purchaseCB);
    ShopSystem& shop = root.ShopSystem();
    // Both systems must agree to show the package. Clearing _bound along with hiding the card
    // stops the periodic redraw.
    if (!shop.IsSubscribePackageShow(packageIdx) || !root.ShopPackageSystem().IsPackageContentsOpen(packageIdx)) {
        _bound = false;
        ShopViews::SetActive(gameObject(), false);
        return;
    }
    _bound = true;
    // One store price serves both buttons: the plus purchase buys the same product id as the plain
    // one.
    const std::string price = ProjectUtility::GetInappPrice(row->_product_id);
    ShopViews::SetText(text_Name, ProjectUtility::GetLocal(row->_name));
    ShopViews::SetText(text_Price, price);
    ShopViews::SetText(text_Price_Plus, price);
    ShopViews::SetText(text_PurchaseTime,
                       eng::Format(ProjectUtility::GetLocal("str_subscribe_day"),
                                   ProjectUtility::GetTimeStringFormattingShort(row->_subscribe_time)));
    // The plus button shows two figures: text_Plus_Add the added time alone, text_PlusDesc the
    // added time plus the row's own time. With 30 days to add and a row of 2,592,000 seconds, the
    // second is built from 5,184,000 seconds.
    const int addSeconds = DaysToSeconds(shop.package_subscribe_add_time);
    ShopViews::SetText(text_Plus_Add, "+" + ProjectUtility::GetTimeStringFormattingShort(addSeconds));
    ShopViews::SetText(text_PlusDesc, eng::Format(ProjectUtility::GetLocal("str_subscribe_day_add"),
                                                  ProjectUtility::GetTimeStringFormattingShort(
                                                      SumSeconds(addSeconds, row->_subscribe_time))));
    FillCells(list_Rewards, row->_reward_type, row->_reward_index, row->_reward_value, ShopViews::RewardCount(*row));
    FillCells(list_DailyRewards, row->_reward_type_daily, row->_reward_index_daily, row->_reward_value_daily,
              ShopViews::DailyRewardCount(*row));
    ShopViews::SetActive(gameObject(), true);
    // Redraws at once; otherwise the buttons would keep their earlier state until the timer
    // reaches kRedrawPeriod.
    RedrawSubscribeTime();
    // Sent on each call that shows the card; a hidden package has returned above and reports
    // nothing.
    std::vector<VsParameter> args;
    args.emplace_back("idx", packageIdx);
    args.emplace_back("place", InAppPurchaseLocationName(location));
    args.emplace_back("product_id", row->_product_id);
    args.emplace_back("is_purchased", IsBuy() ? 1 : 0);
    VsAnalyticsProp::AllEvent("m_purchase_popup_open", args);
}

void ItemShopPackage_Subscribe::RedrawSubscribeTime() {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    ShopSystem& shop = root.ShopSystem();
    // Read once, so the buttons of one redraw can't disagree if the subscription ends in between.
    const bool active = shop.IsSubscribePackageActiveCheck(packageIdx);
    // The old ad-ticket subscription is no longer sold: its card only pays out while it runs.
    const bool sellable = packageIdx != kLegacyAdsTicket;
    const bool hasDaily = ShopViews::DailyRewardCount(*row) > 0;
    // At most one of the two purchase buttons shows: the plain one while nothing runs, the plus
    // one while the subscription runs. For kLegacyAdsTicket both stay hidden, and only the daily
    // button can appear.
    ShopViews::SetActive(btn_Purchase, sellable && !active);
    ShopViews::SetActive(btn_Purchase_Plus, sellable && active);
    ShopViews::SetActive(btn_DailyReward, hasDaily && active);
    // Off by default, because the early returns below leave without touching it. It comes back on
    // only for a record whose reward is still unclaimed.
    ShopViews::SetActive(obj_DailyReward_Reddot.Get(), false);
    if (active) {
        ShopViews::SetText(
            text_DailyReward_Remain,
            eng::Format(ProjectUtility::GetLocal("str_shop_remaining_effect_time"),
                        ProjectUtility::GetTimeStringFormattingAdjacent(shop.GetSubscribeRemainTime(packageIdx))));
    }
    if (!hasDaily) {
        return;
    }
    ShopViews::SetText(text_DailyReward, ProjectUtility::GetLocal("str_daily_reward_claim"));
    const SubscribePackageData* record = shop.GetSubscribePackageData(packageIdx);
    if (record == nullptr) {
        return;
    }
    // After a claim the button stays visible but can't be pressed, and its label changes from the
    // claim text to the time left until the next reset.
    const bool taken = record->Isreward;
    ShopViews::SetInteractable(btn_DailyReward, !taken);
    ShopViews::SetActive(obj_DailyReward_Reddot.Get(), !taken);
    if (taken) {
        ShopViews::SetText(text_DailyReward, ProjectUtility::GetTimeStringFormattingShort(
                                                 ProjectUtility::GetNextResetRemainTime(TimeSystem::GetCurTime())));
    }
}

void ItemShopPackage_Subscribe::OnClick_Purchase() {
    Purchase(false);
}

void ItemShopPackage_Subscribe::OnClick_PurchasePlus() {
    Purchase(true);
}

void ItemShopPackage_Subscribe::Purchase(bool plus) {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    ShopSystem& shop = root.ShopSystem();
    if (plus) {
        // Must be set before InappPurchase starts, since the product id and package index passed
        // are the same for both buttons and this flag is the only difference.
        shop.IsPurchaseSubscribeAddTime = true;
    }
    // The first callback touches the card, so it is bound to the card's life. The second captures
    // only the plus value and reaches the shop through Root(), so it can clear the flag even when
    // the card is gone.
    shop.InappPurchase(row->_product_id, packageIdx, _location,
                       eng::BindToLife(*this,
                                       [this] {
                                           RedrawSubscribeTime();
                                           if (_purchaseCB) {
                                               // Runs a copy, because the callback may rebuild the
                                               // card and so replace _purchaseCB while it is still
                                               // executing.
                                               auto callback = _purchaseCB;
                                               callback();
                                           }
                                       }),
                       [plus] {
                           // The grant uses the flag up on success; a failed purchase must not lengthen the next one.
                           GameRoot& r = Root();
                           if (plus) {
                               r.ShopSystem().IsPurchaseSubscribeAddTime = false;
                           }
                       });
}

void ItemShopPackage_Subscribe::OnClick_DailyReward() {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    ShopSystem& shop = root.ShopSystem();
    // Points at the shop's own record, so setting Isreward at the end is what the next redraw and
    // the next click read.
    SubscribePackageData* record = shop.GetSubscribePackageData(packageIdx);
    const std::size_t count = ShopViews::DailyRewardCount(*row);
    // A run-out subscription keeps its record until the next check; it pays nothing more.
    if (record == nullptr || record->Isreward || count == 0 || !shop.IsSubscribePackageActiveCheck(packageIdx)) {
        return;
    }
    UserDataSystem& user = root.UserData();
    // Both ends of the flight are read once and shared by all currency entries of this claim.
    const eng::Vector3 from = ShopViews::PosOf(btn_DailyReward.Get());
    const eng::Vector3 to = ShopViews::GemCounterPos(0);
    for (std::size_t i = 0; i < count; ++i) {
        // The three daily lists are parallel: position i holds the type, index and amount of one
        // reward, and a type of zero or less marks an empty slot.
        const int type = row->_reward_type_daily[i];
        const int idx = row->_reward_index_daily[i];
        const int value = row->_reward_value_daily[i];
        if (type <= 0) {
            continue;
        }
        user.SetReward(static_cast<ConfigEnums::RewardType>(type), idx, eng::BigInteger(value), true);
        // Other kinds of reward are granted without a flight, because the effect needs a
        // CurrencyID. Gems are also written to the cash log.
        if (type == kCurrencyReward) {
            if (idx == kGemCurrency) {
                ProjectUtility::LogCash(LogCashPlaceType::Get_Subscribe_Package_Daily, value);
            }
            ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(idx), eng::BigInteger(value),
                                                    from, to, kDailyFlightScale, 0.f);
        }
    }
    // One mark covers the whole set of entries. From here a second click stops at the check above.
    record->Isreward = true;
    VsAnalyticsProp::AllEvent("m_subscribe_reward", {VsParameter("idx", packageIdx)});
    RedrawSubscribeTime();
}
