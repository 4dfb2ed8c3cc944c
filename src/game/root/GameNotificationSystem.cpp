/*
 * Keeps one on/off entry per notification category, some with a count, and recomputes them from
 * the rules of the other game systems. Create makes the entries, subscribes to the currencies and
 * then computes the listed categories once. After that a currency change, or a caller, runs
 * UpdateNotification, which finds the entry, asks Compute for the answer and writes it into the
 * entry's reactive values. ChangeOnceNotification skips Compute and sets a value directly.
 */
#include "game/root/GameNotificationSystem.h"

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"

#include <initializer_list>

namespace {

using Category = GameNotificationSystem::NotificationCategory;
using CurrencyID = ConfigEnums::CurrencyID;

// The order in which Create computes the categories (HavePost is the mailbox's).
constexpr Category kCreateOrder[] = {
    Category::SpawnerShop,
    Category::ManagerNew,
    Category::Shop_FreeGem,
    Category::Shop_FreeTime,
    Category::Shop_AdsTime,
    Category::ManagerKey,
    Category::ManagerUpgrade,
    Category::Merge_Quest,
    Category::Battle_Sweep,
    Category::Package_AdsTicket_DailyReward,
    Category::Package_Battle_DailyReward,
    Category::Sniper_Pass,
    Category::Sniper_NodeUpgrade,
    Category::Sniper_Weapon_Upgrade,
    Category::PiggyBank_LevelReward,
    Category::Seasonal_ManagerUpgrade,
    Category::Seasonal_FacilityEnforce,
    Category::ManagerLegendExchange,
};

// Free gems by ad a cycle allows; the badge is on while some are left.
constexpr int kFreeGemsPerCycle = 3;
// The shop row whose daily limit caps the two-minute ad reward.
constexpr int kAds2mShopRow = 11;
// Subscription packages with a daily reward.
constexpr int kAdsTicketPackage = 110;
constexpr int kBattlePackage = 111;
// Sweeps by ad open from this battle stage on.
constexpr int kSweepFromStage = 2;

// The currencies watched, and what each change recomputes, in order.
struct Watch {
    CurrencyID currency;
    // An initializer_list does not own its elements. They last here because each Watch is a
    // namespace-level constant initialized in place; a Watch filled from a temporary list
    // elsewhere would be left pointing at dead elements.
    std::initializer_list<Category> categories;
};
// Only these currencies trigger a recompute by themselves. A category absent from the watches,
// such as Merge_Quest, is computed by Create and afterwards only when UpdateNotification is called
// for it.
const Watch kStageWatches[] = {
    {CurrencyID::Emerald, {Category::SpawnerShop}},
    {CurrencyID::Ruby, {Category::SpawnerShop}},
    {CurrencyID::Key, {Category::ManagerKey}},
    {CurrencyID::LuckyCoin, {Category::ManagerUpgrade}},
    {CurrencyID::Legend_Manager_Piece, {Category::ManagerUpgrade, Category::ManagerLegendExchange}},
    {CurrencyID::Sniper_Point, {Category::Sniper_NodeUpgrade}},
    {CurrencyID::Sniper_Upgrade, {Category::Sniper_Weapon_Upgrade}},
};
// Kept apart from the table above because it is subscribed on the seasonal system and not on the
// user data mode's stage data.
const Watch kSeasonalWatch = {CurrencyID::Seasonal_Coin,
                              {Category::Seasonal_ManagerUpgrade, Category::Seasonal_FacilityEnforce}};

// Recomputes the watched categories of one currency, through the root so a change that arrives after the
// root is gone does nothing.
std::function<void(const eng::BigInteger&)> Recompute(GameRoot& root, std::initializer_list<Category> categories) {
    eng::Ref<GameRoot> owner(&root);
    // The callback outlives this call, so it gets its own copy of the categories instead of a view
    // of them.
    std::vector<Category> list(categories);
    return [owner, list](const eng::BigInteger&) {
        if (GameRoot* r = owner.Get()) {
            for (Category c : list) {
                r->GameNotification().UpdateNotification(c);
            }
        }
    };
}

} // namespace

GameNotificationSystem* GameNotificationSystem::Find() {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->GameNotification() : nullptr;
}

// Lets go of the entries and of the subscriptions gathered in disposables. Create begins with
// this, so running it again does not add a second set on top of the first.
void GameNotificationSystem::Clear() {
    notifications.Clear();
    disposables.Clear();
}

void GameNotificationSystem::Create() {
    Clear();
    // Relies on the categories being numbered from 0 to kCategoryCount - 1 without gaps. The
    // entries are new objects on each run, so one fetched before a later Create no longer receives
    // updates and has to be fetched again.
    for (int value = 0; value < kCategoryCount; ++value) {
        const auto category = static_cast<Category>(value);
        notifications.Add(category, EntryList{std::make_shared<NotificationData>(NotificationType::Once, category)});
    }
    GameRoot& root = Root();
    // Comes after the entries are made, because UpdateNotification does nothing for a category
    // that has no entry.
    SubscribeCurrencies(root);
    for (Category category : kCreateOrder) {
        UpdateNotification(category);
    }
}

void GameNotificationSystem::SubscribeCurrencies(GameRoot& root) {
    // The watches attach to the mode that is current at this moment. Without one the stage
    // currencies go unwatched, while the seasonal coin below is still subscribed.
    if (IUserDataMode* mode = root.UserData().CurMode) {
        for (const Watch& watch : kStageWatches) {
            mode->StageData.SubscribeCurrency(watch.currency, Recompute(root, watch.categories), disposables, true);
        }
    }
    root.SeasonalSystem().SubscribeCurrency(kSeasonalWatch.currency, Recompute(root, kSeasonalWatch.categories),
                                            disposables, true);
}

// Both indices must match, and the first match wins. Null means either that the category has no
// list, as before Create, or that no entry has these targets, so callers must check.
GameNotificationSystem::Entry GameNotificationSystem::GetData(NotificationCategory category, int targetIdx,
                                                              int targetSubIdx) const {
    const EntryList* list = notifications.Find(category);
    if (list == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : *list) {
        if (entry != nullptr && entry->targetIdx == targetIdx && entry->targetSubIdx == targetSubIdx) {
            return entry;
        }
    }
    return nullptr;
}

// Matches on targetIdx alone and changes just the first such entry. For a category that Compute
// handles, the value lasts only until the next UpdateNotification. With no match nothing happens.
void GameNotificationSystem::ChangeOnceNotification(NotificationCategory category, bool value, int targetIdx) {
    const EntryList* list = notifications.Find(category);
    if (list == nullptr) {
        return;
    }
    for (const Entry& entry : *list) {
        if (entry != nullptr && entry->targetIdx == targetIdx) {
            entry->on.SetValue(value);
            return;
        }
    }
}

void GameNotificationSystem::UpdateNotification(NotificationCategory category, int /*subIdx*/) {
    // HavePost is left alone so that a recompute cannot overwrite the state set for it from
    // elsewhere; Compute would answer false. The range test stops numbers cast to the enum that
    // have no entry.
    if (category == Category::HavePost || static_cast<int>(category) < 0 ||
        static_cast<int>(category) >= kCategoryCount) {
        return;
    }
    const Entry entry = GetData(category, -1, -1);
    GameRoot& root = Root();
    if (entry == nullptr) {
        return;
    }
    // A count of -1 means that the category has none, and onCount is then left as it was. A count
    // of 0 is a real answer and is written: three rewards give on with 3, and none gives off with
    // 0.
    int count = -1;
    const bool on = Compute(root, category, count);
    entry->on.SetValue(on);
    if (count >= 0) {
        entry->onCount.SetValue(count);
    }
}

// Answers false when the data a category needs is missing, so a badge stays off rather than
// failing. Only the cases with something to count write to count; the others must leave the
// caller's -1 in place.
bool GameNotificationSystem::Compute(GameRoot& root, NotificationCategory category, int& count) const {
    switch (category) {
    case Category::SpawnerShop:
        return IsSpawnerShopOn(root);
    case Category::ManagerKey: {
        IUserDataMode* mode = root.UserData().CurMode;
        return mode != nullptr && mode->StageData.GetCurrency(CurrencyID::Key) > 0;
    }
    case Category::ManagerNew:
        return root.ManagerSystem().IsNewManager(-1);
    case Category::Shop_FreeGem:
        // The count is of gems already taken: 0, 1 or 2 turn the badge on, and 3 turns it off.
        return root.ShopSystem().GetAdsGemCount() < kFreeGemsPerCycle;
    case Category::Shop_FreeTime:
        return root.ShopSystem().IsFree1mRewardRecycleTime();
    case Category::Shop_AdsTime: {
        const Tables* tables = Tables::Instance();
        const auto* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
        const Shop_InfoData* row = shop != nullptr ? shop->GetData(kAds2mShopRow) : nullptr;
        // Strictly below the limit: with a daily limit of 5, a count of 4 is on and 5 is off. A
        // missing shop row keeps the badge off.
        return row != nullptr && root.ShopSystem().GetAds2mRewardCount() < row->_daily_limit;
    }
    case Category::ManagerUpgrade:
        return root.ManagerSystem().IsManagerUpgrade();
    case Category::Merge_Quest:
        return root.MergeSystem().IsMergeQuestRewardable();
    case Category::Battle_Sweep:
        return root.BattleSystem().GetStage() >= kSweepFromStage && root.BattleSystem().IsBattleSweepAds();
    case Category::Package_AdsTicket_DailyReward:
        return IsPackageDailyRewardOn(root, kAdsTicketPackage);
    case Category::Package_Battle_DailyReward:
        return IsPackageDailyRewardOn(root, kBattlePackage);
    case Category::Sniper_Pass:
        count = root.SniperPassSystem().GetRewardableCount();
        return count > 0;
    case Category::Sniper_NodeUpgrade: {
        ::SniperSystem& sniper = root.SniperSystem();
        return sniper.GetNodeState(sniper.GetNodeNextIdx()) == ::SniperSystem::E_NODE_STATE::ENABLE;
    }
    case Category::Sniper_Weapon_Upgrade:
        return root.SniperSystem().IsWeaponUpgradable();
    case Category::PiggyBank_LevelReward:
        count = root.PiggyBankSystem().GetLevelRewardableCount();
        return count > 0;
    case Category::Seasonal_ManagerUpgrade:
        return root.SeasonalSystem().IsManagerUpgradeReddot();
    case Category::Seasonal_FacilityEnforce:
        return root.SeasonalSystem().IsFacilityEnforceReddot();
    case Category::ManagerLegendExchange:
        return root.ManagerSystem().IsLegendManagerExchangeReddot();
    case Category::HavePost:
        // The switch has no default, so a compiler that checks enum switches can point out a
        // category added without a case.
        break;
    }
    return false;
}

bool GameNotificationSystem::IsSpawnerShopOn(GameRoot& root) const {
    const Tables* tables = Tables::Instance();
    const auto* shop = tables != nullptr ? tables->GetTable<Spawner_ShopData>() : nullptr;
    if (shop == nullptr) {
        return false;
    }
    const int questIdx = root.MergeSystem().GetMergeQuestIdx();
    for (const Spawner_ShopData& row : shop->mDataList) {
        // The needed quest must be passed, not just reached: a row that needs quest 5 is closed at
        // quest 5 and open at 6. One open row that can be paid for is enough, so the search ends
        // at the first.
        if (questIdx > row._need_merge_quest &&
            ProjectUtility::CheckCost(row._need_currency_type, row._need_currency_idx, row._need_currency_value)) {
            return true;
        }
    }
    return false;
}

bool GameNotificationSystem::IsPackageDailyRewardOn(GameRoot& root, int packageIdx) const {
    ::ShopSystem& shop = root.ShopSystem();
    // The subscription is checked first, since a daily reward counts only while the package is
    // active. An active package without a record stays off too, as does one whose Isreward flag is
    // set.
    if (!shop.IsSubscribePackageActiveCheck(packageIdx)) {
        return false;
    }
    const SubscribePackageData* record = shop.GetSubscribePackageData(packageIdx);
    return record != nullptr && !record->Isreward;
}
