// What a paid or restored product grants: package flags, subscription windows, the ad-free state.
#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/FollowerCampSystem.h"

#include <algorithm>

namespace {

// The keys are repeated as plain ints because table rows and saved windows are keyed by int.
constexpr int kAdFree7 = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7);
constexpr int kAdFree30 = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_30);
constexpr int kLegacyAdsTicket = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_ADS_TICKET);
constexpr int kSniperPassPremium = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_SNIPER_PASS_PREMIUM);
constexpr int kSniperPassVip = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_SNIPER_PASS_VIP);
constexpr std::int64_t kSecondsPerDay = 86400;

// The reward columns are parallel lists, and one that is shorter than the type column reads as 0
// past its end.
int At(const std::vector<int>& list, std::size_t i) {
    return i < list.size() ? list[i] : 0;
}

} // namespace

void ShopSystem::RefreshPackageGroups() const {
    GameRoot& root = Root();
    root.HudSystem().PackageGroupsChanged.OnNext({.mainOnly = false});
}

// Serves purchases and restores alike. It records the purchase, switches on flags and windows,
// then grants the contents. A restore skips the seasonal branch and the feedback popup, but a
// package not yet on record still gets its rewards.
void ShopSystem::InappSuccess(const std::string& product_id, int itemIdx, bool isRestore) {
    GameRoot& root = Root();
    UserDataSystem& user = root.UserData();
    // Has to be read before AddInappBuy changes the answer; the test for one-time packages further
    // down needs the state from before this purchase.
    const bool wasBought = user.IsInappBuy(product_id);
    // Restoring a product already on record leaves its count alone, while buying it again adds to
    // it.
    if (!(isRestore && wasBought)) {
        user.AddInappBuy(product_id, 1);
    }
    const Shop_InfoData* row = Row(itemIdx);
    if (row == nullptr) {
        return;
    }
    const int index = row->_index;
    // SeasonalSystem hands out its own packages, so they leave here and none of the flag, window
    // or reward steps below run for them.
    if (!isRestore && root.SeasonalSystem().IsSeasonalPackage(index)) {
        root.SeasonalSystem().GivePackageReward(index);
        // Runs later, when the feedback is closed, so the index is captured by value.
        auto onClose = eng::BindToLife(*this, [this, index] { Root().SeasonalSystem().PlayPackageOpen(index); });
        root.ScreenRequests().Raise(PurchaseFeedbackRequest{index, false, std::move(onClose)});
        return;
    }
    // Plain goods such as gems end here with only the purchase recorded; this method does not
    // grant their contents.
    if (row->_type != 1) {
        return;
    }
    SetPackageActive(index);
    // Copied now because SetSubscribePackage clears the flag when it uses it up, and the popup
    // request below still needs the value.
    const bool addTime = IsPurchaseSubscribeAddTime;
    bool isSubscription = false;
    // A positive time opens or extends a window. An ad-free package without one gets no window
    // here; only the active state is worked out again, from the purchase recorded above.
    if (row->_subscribe_time > 0) {
        SetSubscribePackage(index);
        isSubscription = true;
    } else if (IsAdFreePackage(index)) {
        CheckSubscribePackageActive();
        isSubscription = true;
    }
    RefreshPackageGroups();
    if (index == static_cast<int>(E_SHOP_IDX::PACKAGE_MERGE_CURRENCY_2X)) {
        // The mission rewards on the board show the doubled amounts from now on.
        root.MergeSystem().RedrawMissionUI();
    }
    if (index == static_cast<int>(E_SHOP_IDX::PACKAGE_FOLLOWER_ADD)) {
        root.FollowerCampSystem().FullRechargeFollowerCount(false);
    }
    root.ShopPackageSystem().OnNewStarterPackPurchased(index);
    // A one-time package grants its contents once; a subscription bought again grants them again.
    if (wasBought && !isSubscription) {
        return;
    }
    // The two sniper passes raise no popup here, but like a restore they still go through the
    // reward loop below.
    if (!isRestore && index != kSniperPassPremium && index != kSniperPassVip) {
        auto effect =
            root.ManagerSystem().GetManagerGetEffect(&row->_reward_type, &row->_reward_index, &row->_reward_value);
        // The effect is held by value, since the closure runs after this method has returned.
        auto onClose = eng::BindToLife(*this, [this, effect] { Root().ManagerSystem().ShowManagerGetEffect(effect); });
        root.ScreenRequests().Raise(PurchaseFeedbackRequest{index, addTime, std::move(onClose)});
    }
    using RewardType = ConfigEnums::RewardType;
    for (std::size_t i = 0; i < row->_reward_type.size(); ++i) {
        const int type = row->_reward_type[i];
        // An unused slot is skipped and does not end the loop, as later slots may be filled.
        if (type <= 0) {
            continue;
        }
        const int rewardIdx = At(row->_reward_index, i);
        const int value = At(row->_reward_value, i);
        user.SetReward(static_cast<RewardType>(type), rewardIdx, eng::BigInteger(value), true);
        // The reward has been given by now; the rest of the loop body only reports it. Merge items
        // that are not spawners are not reported.
        if (type == static_cast<int>(RewardType::MergeItem) && root.MergeSystem().IsMergeItemSpawner(rewardIdx)) {
            std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
            params.emplace_back("lv", root.MergeSystem().GetMergeLevel());
            params.emplace_back("idx", rewardIdx);
            params.emplace_back("currency_type", "");
            params.emplace_back("currency_spent", "");
            params.emplace_back("type", "inapp");
            VsAnalyticsProp::AllEvent("m_merge_buy_item", params);
        }
        if (type != static_cast<int>(RewardType::Currency)) {
            continue;
        }
        // Cash goes to its own log, currencies 7 and 8 go out as an analytics event, and other
        // currencies are granted without a report.
        if (rewardIdx == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
            ProjectUtility::LogCash(LogCashPlaceType::Get_Shop_Inapp_Gem, value);
        } else if (rewardIdx == 7 || rewardIdx == 8) {
            std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
            params.emplace_back("lv", root.MergeSystem().GetMergeLevel());
            params.emplace_back("currency_type", rewardIdx == 7 ? "emerald" : "ruby");
            params.emplace_back("currency_value", value);
            params.emplace_back("type", "inapp");
            VsAnalyticsProp::AllEvent("m_merge_get_currency", params);
        }
    }
    // A package can bring a manager: the open battle screen's list shows it at once.
    root.BattleSystem().ManagerListChanged.OnNext();
}

void ShopSystem::GrantShopGoodsWithoutEffect(int itemIdx) {
    const Shop_InfoData* row = Row(itemIdx);
    GameRoot& root = Root();
    // Type 1 rows are packages and get their contents through InappSuccess; granting them here too
    // would give them twice. Type 100 rows get nothing here either.
    if (row == nullptr || row->_type == 1 || row->_type == 100) {
        return;
    }
    for (std::size_t i = 0; i < row->_reward_type.size(); ++i) {
        const int type = row->_reward_type[i];
        if (type > 0) {
            root.UserData().SetReward(static_cast<ConfigEnums::RewardType>(type), At(row->_reward_index, i),
                                      eng::BigInteger(At(row->_reward_value, i)), true);
        }
    }
}

// Only switches flags on and can be repeated without further effect, which Init relies on when it
// replays the owned packages. Other packages fall through to the default. A new package with a
// lasting flag needs a case here and a reset in Init.
void ShopSystem::SetPackageActive(int packageIdx) {
    switch (static_cast<E_SHOP_IDX>(packageIdx)) {
    case E_SHOP_IDX::PACKAGE_CURRENCY_2X:
        IsPackageCurrency2x.SetValue(true);
        break;
    case E_SHOP_IDX::PACKAGE_MERGE_CURRENCY_2X:
        IsPackageMergeMission2x.SetValue(true);
        break;
    case E_SHOP_IDX::PACKAGE_CHAPEL_SPEED:
        IsPackageChapelSpeed2x.SetValue(true);
        break;
    case E_SHOP_IDX::PACKAGE_FOLLOWER_ADD:
        IsPackageFollowerAdd.SetValue(true);
        break;
    case E_SHOP_IDX::PACKAGE_MERGE_TILE5X:
        IsPackageMergeTile5x.SetValue(true);
        break;
    default:
        break;
    }
}

// A running window is extended from its end, an ended one starts again now, and a first purchase
// creates the record. A 30-day row bought with 2 days left therefore gives 32 days.
void ShopSystem::SetSubscribePackage(int packageIdx) {
    const Shop_InfoData* row = Row(packageIdx);
    ShopData* data = Data();
    // A row without a positive time has no window to open; a negative one marks the permanent
    // ad-free product, see IsAdFreePermanent.
    if (row == nullptr || row->_subscribe_time <= 0 || data == nullptr) {
        return;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    // The two ad-free packages carry time over between each other, which the single-record logic
    // below does not do.
    if (IsAdFreePackage(packageIdx)) {
        SetAdFreePackage(packageIdx, row->_subscribe_time, now);
        CheckSubscribePackageActive();
        return;
    }
    if (SubscribePackageData* record = data->Subscribepackage.Find(packageIdx)) {
        if (now <= record->Endtime) {
            // Isreward stays as it is, so buying again during a window does not reopen a daily
            // reward that was already taken.
            record->Endtime = record->Endtime.AddSeconds(row->_subscribe_time);
        } else {
            record->Starttime = now;
            record->Endtime = now.AddSeconds(row->_subscribe_time);
            record->Isreward = false;
        }
        if (IsPurchaseSubscribeAddTime) {
            // The setting is in days: 3 adds 3 * 86400 = 259200 seconds. It is widened to 64 bits
            // first because the product would overflow an int from 24856 days on.
            record->Endtime = record->Endtime.AddSeconds(
                static_cast<double>(static_cast<std::int64_t>(package_subscribe_add_time) * kSecondsPerDay));
            // Used up here, so that the next grant does not add the extra days again.
            IsPurchaseSubscribeAddTime = false;
        }
    } else {
        SubscribePackageData fresh;
        fresh.Idx = packageIdx;
        fresh.Isreward = false;
        fresh.Starttime = now;
        fresh.Endtime = now.AddSeconds(row->_subscribe_time);
        data->Subscribepackage.TryAdd(packageIdx, fresh);
    }
    // Publishes the new window at once instead of at the next one-second tick.
    CheckSubscribePackageActive();
}

// Starts a new window now that is longer by the time still left. A 7-day purchase with one day
// left on the 30-day window lasts 604800 + 86400 = 691200 seconds, or 8 days. The other package's
// record stays as it is; the time left is the larger of the two windows and not their sum, so that
// day is not counted twice.
void ShopSystem::SetAdFreePackage(int packageIdx, int subscribeTime, eng::DateTime curTime) {
    ShopData* data = Data();
    if (data == nullptr) {
        return;
    }
    // Whatever is left on either ad-free window carries into the new one.
    std::int64_t seconds = static_cast<std::int64_t>(subscribeTime) + GetAdFreeSlotRemainTime();
    if (IsPurchaseSubscribeAddTime) {
        seconds += static_cast<std::int64_t>(package_subscribe_add_time) * kSecondsPerDay;
        IsPurchaseSubscribeAddTime = false;
    }
    SubscribePackageData record;
    record.Idx = packageIdx;
    record.Isreward = false;
    record.Starttime = curTime;
    record.Endtime = curTime.AddSeconds(static_cast<double>(seconds));
    // Replaces an earlier record of the same package, whose remaining time is already part of the
    // sum.
    data->Subscribepackage[packageIdx] = record;
}

// Brings the published active map in line with the saved windows and the clock, then tells the HUD
// and the ad loader. It runs every second, so each write and each notice is guarded by a
// comparison with the last known state.
void ShopSystem::CheckSubscribePackageActive() {
    ShopData* data = Data();
    if (data == nullptr) {
        return;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    const bool permanent = IsAdFreePermanent();
    // Keys are collected first and changed afterwards, so the map is not altered while it is being
    // walked.
    std::vector<int> stale;
    for (const auto& [key, active] : IsSubscribePackageActive) {
        // Finds entries still marked active whose record has gone from the save. The permanent
        // ad-free entry is spared, since it can exist without a record.
        if (active && data->Subscribepackage.Find(key) == nullptr && !(key == kAdFree30 && permanent)) {
            stale.push_back(key);
        }
    }
    for (int key : stale) {
        IsSubscribePackageActive.Set(key, false);
    }
    for (const auto& [key, record] : data->Subscribepackage) {
        // Both ends count as inside, which agrees with the test in SetSubscribePackage: a window
        // that can still be extended is also still active.
        const bool active = (key == kAdFree30 && permanent) || (record.Starttime <= now && now <= record.Endtime);
        const bool* known = IsSubscribePackageActive.Find(key);
        if (known == nullptr || *known != active) {
            IsSubscribePackageActive.Set(key, active);
        }
    }
    // A permanent purchase known only from the purchase record has no window, so the loop above
    // does not reach it.
    if (permanent && data->Subscribepackage.Find(kAdFree30) == nullptr) {
        const bool* known = IsSubscribePackageActive.Find(kAdFree30);
        if (known == nullptr || !*known) {
            IsSubscribePackageActive.Set(kAdFree30, true);
        }
    }
    // Has to come after the map is updated, because IsAdFreeActive reads it.
    const bool adFree = IsAdFreeActive();
    if (adFree != isHudAdFreeActive) {
        isHudAdFreeActive = adFree;
        RefreshPackageGroups();
    }
    const bool legacy = IsSubscribeSlotActive(kLegacyAdsTicket);
    // Ad loading also depends on the legacy ticket, so it keeps its own pair of last known states.
    // Both are stored before the call, so a check made from within it would see no change.
    if (adFree != isAdLoadAdFreeActive || legacy != isAdLoadLegacyActive) {
        isAdLoadAdFreeActive = adFree;
        isAdLoadLegacyActive = legacy;
        GameRoot& root = Root();
        root.PluginSystem().ADProp.ScheduleAdLoad();
    }
}

// The pointers lead into the save's own records: changes made through them are changes to the
// save, and they should not be kept while records are added or removed.
std::vector<SubscribePackageData*> ShopSystem::GetSubscribePackageDataList() {
    std::vector<SubscribePackageData*> out;
    if (ShopData* data = Data()) {
        for (auto& [key, record] : data->Subscribepackage) {
            out.push_back(&record);
        }
    }
    return out;
}

SubscribePackageData* ShopSystem::GetSubscribePackageData(int packageIdx) {
    ShopData* data = Data();
    return data != nullptr ? data->Subscribepackage.Find(packageIdx) : nullptr;
}

// Reads the published map and not the window, so the answer is as fresh as the last
// CheckSubscribePackageActive. A key not in the map is inactive.
bool ShopSystem::IsSubscribeSlotActive(int packageIdx) const {
    const bool* active = IsSubscribePackageActive.Find(packageIdx);
    return active != nullptr && *active;
}

// Either ad-free key answers for both: while the 7-day window runs, asking about the 30-day
// package gives true as well.
bool ShopSystem::IsSubscribePackageActiveCheck(int packageIdx) const {
    return IsAdFreePackage(packageIdx) ? IsAdFreeActive() : IsSubscribeSlotActive(packageIdx);
}

bool ShopSystem::IsAdFreePackage(int packageIdx) {
    return packageIdx == kAdFree7 || packageIdx == kAdFree30;
}

// A negative time in the 30-day row turns that package permanent. Then a recorded purchase or any
// saved window of it is enough, even one whose end has passed. With 0 or more in the table nothing
// counts as permanent.
bool ShopSystem::IsAdFreePermanent() const {
    const Shop_InfoData* row = Row(kAdFree30);
    if (row == nullptr || row->_subscribe_time >= 0) {
        return false;
    }
    GameRoot& root = Root();
    const ShopData* data = Data();
    return (root.UserData().IsInappBuy(row->_product_id)) ||
           (data != nullptr && data->Subscribepackage.Find(kAdFree30) != nullptr);
}

bool ShopSystem::IsAdFreeActive() const {
    return IsAdFreePermanent() || IsSubscribeSlotActive(kAdFree7) || IsSubscribeSlotActive(kAdFree30);
}

bool ShopSystem::IsLegacyAdsTicketActive() const {
    return IsSubscribeSlotActive(kLegacyAdsTicket);
}

// While the legacy ticket runs it is shown and the ad-free packages are hidden; once it ends this
// is reversed.
bool ShopSystem::IsSubscribePackageShow(int packageIdx) const {
    if (packageIdx == kLegacyAdsTicket) {
        return IsSubscribeSlotActive(kLegacyAdsTicket);
    }
    if (IsAdFreePackage(packageIdx)) {
        return !IsSubscribeSlotActive(kLegacyAdsTicket);
    }
    return true;
}

int ShopSystem::GetSubscribeSlotRemainTime(int packageIdx) const {
    const ShopData* data = Data();
    const SubscribePackageData* record = data != nullptr ? data->Subscribepackage.Find(packageIdx) : nullptr;
    return record != nullptr ? RemainSeconds(record->Endtime) : 0;
}

// The larger and not the sum, because a new ad-free window already includes what was left: 1 day
// on one and 8 on the other means 8 days.
int ShopSystem::GetAdFreeSlotRemainTime() const {
    return std::max(GetSubscribeSlotRemainTime(kAdFree7), GetSubscribeSlotRemainTime(kAdFree30));
}

// -1 means no end, so callers must test for it before using the result as seconds.
// SetAdFreePackage adds up the slot time instead, which is never negative.
int ShopSystem::GetAdFreeRemainTime() const {
    return IsAdFreePermanent() ? -1 : GetAdFreeSlotRemainTime();
}

int ShopSystem::GetSubscribeRemainTime(int packageIdx) const {
    return IsAdFreePackage(packageIdx) ? GetAdFreeRemainTime() : GetSubscribeSlotRemainTime(packageIdx);
}

// Only clears the reward mark, on ended windows too; the start and end times stay.
void ShopSystem::ResetSubscribePackageDailyReward() {
    if (ShopData* data = Data()) {
        for (auto& [key, record] : data->Subscribepackage) {
            record.Isreward = false;
        }
    }
}

bool ShopSystem::IsSubscribePackageProduct(std::string_view product_id) {
    return product_id == "pellorin_110_ad_vip" || product_id == "pellorin_111_combat_vip";
}

// Subscriptions and ids already waiting are dropped. Until Init has finished, an id only waits in
// the list; afterwards it is granted at once.
void ShopSystem::AddRestorePackageProductID(const std::string& product_id) {
    if (IsSubscribePackageProduct(product_id) ||
        std::find(RestorePackageProductIDList.begin(), RestorePackageProductIDList.end(), product_id) !=
            RestorePackageProductIDList.end()) {
        return;
    }
    RestorePackageProductIDList.push_back(product_id);
    if (isSystemInit) {
        SetRestorePackageProductIDList();
    }
}

void ShopSystem::SetRestorePackageProductIDList() {
    GameRoot& root = Root();
    // The list is taken over and the member emptied before anything is granted, so an id added
    // during a grant does not disturb this loop.
    const std::vector<std::string> list = std::move(RestorePackageProductIDList);
    RestorePackageProductIDList.clear();
    for (const std::string& id : list) {
        const int idx = GetPackageProductID_FindIdx(id);
        // Ids that no row sells or that are already on record are dropped, so the repeated calls
        // from Init do not grant a product twice.
        if (idx >= 0 && !root.UserData().IsInappBuy(id)) {
            InappSuccess(id, idx, true);
        }
    }
}
