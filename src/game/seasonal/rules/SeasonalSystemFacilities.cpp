// The seasonal facilities: rows and records, opening and upgrading, prices, income, stock, level steps, cards and
// automation.
#include "engine/base/Random.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/rules/SeasonalSystemDetail.h"

#include <algorithm>

using namespace seasonaldetail;
using MissionType = ConfigEnums::E_SEASONAL_MISSION_TYPE;
using Stat = ConfigEnums::E_SEASONAL_MANAGER_STAT;

namespace {

void RedrawMissions(GameRoot& root) {
    root.SeasonalMissionSystem().RedrawMissionUI();
}

void SaveNow(GameRoot& root) {
    root.UserData().Save(true);
}

// Null when no AtlasManager exists yet, so the icon getters below can return null and their
// callers have to allow for it.
eng::Sprite* Sprite(Atlas atlas, const std::string& name) {
    AtlasManager* atlases = AtlasManager::Instance();
    return atlases != nullptr ? atlases->GetSprite(atlas, name) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Rows and records

std::vector<const Seasonal_Facility_InfoData*> SeasonalSystem::GetFacilityInfoList(int themeIdx) const {
    // The rows keep the table's order and are not sorted by index, which is why
    // GetNextOpenFacilityIdx looks for the smallest index itself. The pointers lead into the table
    // and are not copies. An absent table gives an empty list.
    std::vector<const Seasonal_Facility_InfoData*> list;
    if (table_FacilityInfo != nullptr) {
        for (const Seasonal_Facility_InfoData& row : table_FacilityInfo->mDataList) {
            if (row._theme_index == themeIdx) {
                list.push_back(&row);
            }
        }
    }
    return list;
}

const Seasonal_Facility_InfoData* SeasonalSystem::GetFacilityInfo(int facilityIdx, int themeIdx) const {
    return table_FacilityInfo != nullptr ? table_FacilityInfo->GetData(facilityIdx, themeIdx) : nullptr;
}

const Seasonal_Facility_InfoData* SeasonalSystem::GetFacilityInfo(int facilityIdx) const {
    return GetFacilityInfo(facilityIdx, GetCurThemeIdx());
}

// The method is const but hands out a writable record of the current season. With isCreate false a
// missing record stays missing and null comes back, so plain queries never add entries to the
// save.
SeasonalFacilityData* SeasonalSystem::GetFacilityData(int facilityIdx, bool isCreate) const {
    OrderedMap<int, SeasonalFacilityData>& records = GetCurSeason().Facilitydata;
    SeasonalFacilityData* record = records.Find(facilityIdx);
    if (record == nullptr && isCreate) {
        record = &records[facilityIdx];
        // The index is stored inside the record as well as being its key, so a new record has to
        // be given it here.
        record->Idx = facilityIdx;
    }
    return record;
}

int SeasonalSystem::GetFacilityLevel(int facilityIdx) const {
    const SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    return record != nullptr ? record->Level : 0;
}

// The level decides, not whether a record exists: AddFacilityCard can create a record for a
// facility without touching its level.
bool SeasonalSystem::IsOpenFacility(int facilityIdx) const {
    return GetFacilityLevel(facilityIdx) > 0;
}

bool SeasonalSystem::IsAutoFacility(int facilityIdx) const {
    const SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    return record != nullptr && record->Isauto;
}

int SeasonalSystem::GetFacilityCardCount(int facilityIdx) const {
    const SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    return record != nullptr ? record->Cardcount : 0;
}

// Finds the smallest index in the current theme that is still closed, or 0 when every row is open
// or there are none. With rows 1 to 5 and 1, 2 and 4 open, the answer is 3, so a gap is offered
// before anything higher.
int SeasonalSystem::GetNextOpenFacilityIdx() const {
    int next = 0;
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        if (!IsOpenFacility(info->_index) && (next == 0 || info->_index < next)) {
            next = info->_index;
        }
    }
    return next;
}

// Shows the open facilities and just one closed one, the next that can be opened.
bool SeasonalSystem::IsShowFacilityStep(int facilityIdx) const {
    return IsOpenFacility(facilityIdx) || facilityIdx == GetNextOpenFacilityIdx();
}

eng::Sprite* SeasonalSystem::GetFacilityIcon(int facilityIdx) const {
    return Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Seasonal_Facility_" + std::to_string(facilityIdx));
}

eng::Sprite* SeasonalSystem::GetFacilityImage(int facilityIdx) const {
    return Sprite(Atlas::Atlas_UI_Seasonal, "Seasonal_Icon_Facility_" + std::to_string(facilityIdx));
}

// Looked up by the balance group and the facility, not by the theme. Prices, incomes, times and
// level steps all come from this row, so a missing row makes them fall back to 0 or to no reward.
const Seasonal_Facility_UpgradeData* SeasonalSystem::GetFacilityUpgradeInfo(int facilityIdx) const {
    return table_FacilityUpgrade != nullptr ? table_FacilityUpgrade->GetData(GetCurBalanceGroup(), facilityIdx)
                                            : nullptr;
}

int SeasonalSystem::GetFacilityMaxLevel(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    return row != nullptr ? row->_max_level : 0;
}

bool SeasonalSystem::IsFacilityMaxLevel(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    // Without this test a missing row or an empty maximum would compare as 0 >= 0 and report a
    // closed facility as fully upgraded.
    if (row == nullptr || row->_max_level <= 0) {
        return false;
    }
    return GetFacilityLevel(facilityIdx) >= row->_max_level;
}

int SeasonalSystem::GetManagerLevel(int managerIdx) const {
    const SeasonalManagerData* record = GetManagerData(managerIdx, false);
    return record != nullptr ? record->Level : 0;
}

std::vector<const Seasonal_Manager_InfoData*> SeasonalSystem::GetManagerInfoList(int themeIdx) const {
    std::vector<const Seasonal_Manager_InfoData*> list;
    if (table_ManagerInfo != nullptr) {
        for (const Seasonal_Manager_InfoData& row : table_ManagerInfo->mDataList) {
            if (row._theme_index == themeIdx) {
                list.push_back(&row);
            }
        }
    }
    // Managers without a facility (index 0 or below) come first, then the rest, each group by
    // ascending index. For example, manager 3 of facility 1, manager 5 of no facility and manager
    // 1 of facility 2 come out as 5, 1, 3.
    std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) {
        const bool aFree = a->_facility_index <= 0;
        const bool bFree = b->_facility_index <= 0;
        if (aFree != bFree) {
            return aFree;
        }
        return a->_index < b->_index;
    });
    return list;
}

// Matches the exact level, so level 0 or a level past the last row gives null unless the table has
// such a row. GetManagerStatValue turns that null into 0.
const Seasonal_Manager_UpgradeData* SeasonalSystem::GetManagerUpgradeInfo(int managerIdx, int level) const {
    if (table_ManagerUpgrade == nullptr) {
        return nullptr;
    }
    for (const Seasonal_Manager_UpgradeData& row : table_ManagerUpgrade->mDataList) {
        if (row._index == managerIdx && row._level == level) {
            return &row;
        }
    }
    return nullptr;
}

const Seasonal_Manager_InfoData* SeasonalSystem::GetFacilityManagerInfo(int facilityIdx) const {
    if (table_ManagerInfo == nullptr) {
        return nullptr;
    }
    const int theme = GetCurThemeIdx();
    // The first matching row in table order wins, so the table should hold one manager per
    // facility and theme for the result not to depend on row order.
    for (const Seasonal_Manager_InfoData& row : table_ManagerInfo->mDataList) {
        if (row._theme_index == theme && row._facility_index == facilityIdx) {
            return &row;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Actions

void SeasonalSystem::OpenFacility(int facilityIdx) {
    // A second call for an open facility must stop here, or it would throw the level and the
    // enforcement back to 1.
    if (IsOpenFacility(facilityIdx)) {
        return;
    }
    // Read before the level changes, because the end of the method compares it with the new state
    // to tell whether this opening also opened the coin supply.
    const bool coinSupplyWasOpen = IsCoinSupplyOpen();
    // The record may already exist because of cards received earlier. Only the two levels are set,
    // so those cards are kept.
    SeasonalFacilityData* record = GetFacilityData(facilityIdx, true);
    record->Level = 1;
    record->Enforcelevel = 1;
    // Has to follow the two assignments, since the log reads the enforcement level back from the
    // record.
    LogFacilityLv(facilityIdx, 0);
    RedrawMissions(Root());
    SaveNow(Root());
    CheckBuildPackage();
    if (IsCoinSupplyOpen() != coinSupplyWasOpen) {
        CoinSupplyChanged.OnNext();
    }
}

void SeasonalSystem::UpgradeFacility(int facilityIdx) {
    // Upgrading never creates a record: a closed facility has to go through OpenFacility first,
    // and the call does nothing for it.
    SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    if (record == nullptr || record->Level <= 0) {
        return;
    }
    const bool coinSupplyWasOpen = IsCoinSupplyOpen();
    // The saturated add keeps the level at the largest int instead of wrapping to a negative one,
    // which would count as closed.
    record->Level = SaturatedAdd(record->Level, 1);
    // Copied out so that the code below no longer depends on the record pointer.
    const int level = record->Level;
    // Only every 25th level is sent to analytics: 25, 50, 75 and so on. Going from 49 to 50 logs,
    // going from 50 to 51 does not.
    if (level % 25 == 0) {
        std::vector<VsParameter> args = GetLogParam();
        args.emplace_back("facility", static_cast<int64_t>(facilityIdx));
        args.emplace_back("facility_upgrade", static_cast<int64_t>(level));
        VsAnalyticsProp::AllEvent("m_seasonal_facility_upgrade", args);
    }
    RedrawMissions(Root());
    SaveNow(Root());
    CheckFacilityPackage(facilityIdx, true);
    // Each upgrade makes one call, and the reshow rule counts these calls.
    CheckSuperJumpReshow(facilityIdx);
    // The first stall's level step opens the coin supply.
    if (IsCoinSupplyOpen() != coinSupplyWasOpen) {
        CoinSupplyChanged.OnNext();
    }
}

// Only the facility's being open is tested here. The manager's level is the business of
// CanActivateAuto and the price that of GetAutoActivateGold, both asked before this call.
void SeasonalSystem::SetFacilityAuto(int facilityIdx) {
    SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    if (record == nullptr || record->Level <= 0) {
        return;
    }
    record->Isauto = true;
    std::vector<VsParameter> args = GetLogParam();
    args.emplace_back("facility", static_cast<int64_t>(facilityIdx));
    VsAnalyticsProp::AllEvent("m_seasonal_facility_auto", args);
    RedrawMissions(Root());
    SaveNow(Root());
}

void SeasonalSystem::LogFacilityLv(int facilityIdx, int type) const {
    const SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    std::vector<VsParameter> args = GetLogParam();
    args.emplace_back("facility", static_cast<int64_t>(facilityIdx));
    // The value sent as facility_lv is the enforcement level, not the upgrade level; a facility
    // without a record is sent as 0.
    args.emplace_back("facility_lv", static_cast<int64_t>(record != nullptr ? record->Enforcelevel : 0));
    args.emplace_back("type", static_cast<int64_t>(type));
    VsAnalyticsProp::AllEvent("m_seasonal_facility_lv", args);
}

void SeasonalSystem::AddFacilityCard(int facilityIdx, int count) {
    if (count <= 0) {
        return;
    }
    // Index 0 is what GetRandomCardFacilityIdx returns when nothing is open. Stopping here keeps a
    // record with key 0 out of the save.
    if (facilityIdx <= 0) {
        eng::Log::Warning("[SeasonalSystem] facility cards without a facility; nothing granted");
        return;
    }
    // Creates the record when needed, so cards can be collected for a facility that is still
    // closed. The method does not save; that is left to the caller.
    SeasonalFacilityData* record = GetFacilityData(facilityIdx, true);
    record->Cardcount = SaturatedAdd(record->Cardcount, count);
    GameRoot& root = Root();
    root.SeasonalMissionSystem().AddMissionValue(MissionType::FACILITY_CARD_GET, facilityIdx, eng::BigInteger(count));
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::Seasonal_FacilityEnforce,
                                               -1);
}

void SeasonalSystem::UseFacilityCard(int facilityIdx, int count) {
    SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    if (count <= 0 || record == nullptr) {
        return;
    }
    // The count stops at 0 and nothing reports a shortage: using 5 of 3 cards leaves 0. Callers
    // check the amount beforehand.
    record->Cardcount = std::max(0, record->Cardcount - count);
}

// ---------------------------------------------------------------------------------------------------------------
// Prices and income

eng::BigInteger SeasonalSystem::GetFacilityUnlockGold(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    return row != nullptr ? NonNegative(row->_facility_unlock_gold, "unlock price") : eng::BigInteger(0);
}

eng::BigInteger SeasonalSystem::GetFacilityUpgradeGold(int facilityIdx) const {
    return GetFacilityUpgradeGold(facilityIdx, GetFacilityLevel(facilityIdx));
}

// The price of going up from the given level. Level 1 and below cost the base price, and each
// further level multiplies it by the row's multiple, held in percent. With base 100 and multiple
// 110, level 3 gives n = 2 and 100 * 12100 / 10000 = 121.
eng::BigInteger SeasonalSystem::GetFacilityUpgradeGold(int facilityIdx, int level) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    if (row == nullptr) {
        return eng::BigInteger(0);
    }
    const eng::BigInteger base = NonNegative(row->_upgrade_base_gold, "upgrade price");
    const int n = level - 1;
    if (n <= 0) {
        return base;
    }
    const eng::BigInteger multiple = NonNegative(row->_upgrade_gold_multiple, "upgrade price multiple");
    // The power whole, divided once: no rounding until the end.
    return base * eng::BigInteger::Pow(multiple, n) / eng::BigInteger::Pow(eng::BigInteger(100), n);
}

eng::BigInteger SeasonalSystem::GetFacilityIncome(int facilityIdx) const {
    return GetFacilityIncome(facilityIdx, GetFacilityLevel(facilityIdx));
}

// Income for any level, so a screen can preview one that is not reached yet. Only the level is
// hypothetical: enforcement, managers and the double package count as they are now. Base 10 at
// level 25 with a reached step of multiple 2 gives 500; a total multiple of 3 makes it 1500 and
// the double package 3000.
eng::BigInteger SeasonalSystem::GetFacilityIncome(int facilityIdx, int level) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    if (level <= 0 || row == nullptr) {
        return eng::BigInteger(0);
    }
    eng::BigInteger income = NonNegative(row->_base_income, "income") * eng::BigInteger(level);
    // The steps and their multiples are parallel lists; the shorter one sets the limit, so a step
    // without a multiple is ignored.
    const size_t steps = std::min(row->_level_step.size(), row->_level_step_multiple.size());
    // Stops at the first step not yet reached, which relies on the steps being in ascending order.
    // The multiples of all reached steps are multiplied together: 2 and then 3 give 6.
    for (size_t i = 0; i < steps && level >= row->_level_step[i]; ++i) {
        // A multiple below 1 would take income away; the data checker refuses it, and it counts as 1 here.
        income *= eng::BigInteger(std::max(1, row->_level_step_multiple[i]));
    }
    income *= GetFacilityTotalMultiple(facilityIdx);
    if (IsDoubleIncome()) {
        income *= eng::BigInteger(2);
    }
    return income;
}

// Combines enforcement and managers as a product that never falls below 1. The enforcement value
// is 0 for a missing record or row, and without the floor that 0 would wipe out the whole income.
eng::BigInteger SeasonalSystem::GetFacilityTotalMultiple(int facilityIdx) const {
    eng::BigInteger e = GetFacilityEnforceValue(facilityIdx);
    if (e < eng::BigInteger(1)) {
        e = 1;
    }
    const eng::BigInteger t = GetFacilityIncomeMultiple(facilityIdx) * e;
    return t > eng::BigInteger(1) ? t : eng::BigInteger(1);
}

eng::BigInteger SeasonalSystem::GetFacilityEnforceValue(int facilityIdx) const {
    const SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    if (record == nullptr || record->Enforcelevel <= 0) {
        return eng::BigInteger(0);
    }
    const Seasonal_Facility_EnforceData* row = GetFacilityEnforceInfo(facilityIdx, record->Enforcelevel);
    return row != nullptr ? row->_value : eng::BigInteger(0);
}

// Multiplies the values of the current theme's managers that raise either all income or this
// facility's own. An all-income value of 2 and an own value of 3 give 6, while a manager of
// another facility is skipped.
eng::BigInteger SeasonalSystem::GetFacilityIncomeMultiple(int facilityIdx) const {
    eng::BigInteger multiple(1);
    if (table_ManagerInfo == nullptr) {
        return multiple;
    }
    // A product: the rows' order does not matter, so the table is walked as it stands.
    const int theme = GetCurThemeIdx();
    for (const Seasonal_Manager_InfoData& row : table_ManagerInfo->mDataList) {
        const Seasonal_Manager_InfoData* info = &row;
        const bool all = info->_manager_stat_type == static_cast<int>(Stat::ALL_INCOME);
        const bool own =
            info->_manager_stat_type == static_cast<int>(Stat::FACILITY_INCOME) && info->_facility_index == facilityIdx;
        if (info->_theme_index != theme || (!all && !own)) {
            continue;
        }
        const eng::BigInteger v = GetManagerStatValue(info->_index);
        // A manager not yet owned has the value 0; it is left out, as multiplying by it would
        // bring the income to nothing.
        if (v > eng::BigInteger(0)) {
            multiple *= v;
        }
    }
    return multiple;
}

eng::BigInteger SeasonalSystem::GetManagerStatValue(int managerIdx) const {
    const SeasonalManagerData* record = GetManagerData(managerIdx, false);
    if (record == nullptr || record->Level <= 0) {
        return eng::BigInteger(0);
    }
    const Seasonal_Manager_UpgradeData* row = GetManagerUpgradeInfo(managerIdx, record->Level);
    return row != nullptr ? row->_value : eng::BigInteger(0);
}

// The duration after the speed bonus, kept as a float so that halving loses nothing: a table time
// of 3 becomes 1.5 with the double package. GetFacilityTableTime gives the undivided value.
float SeasonalSystem::GetFacilityBaseTime(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    return row != nullptr ? static_cast<float>(row->_base_time) / static_cast<float>(GetFacilitySpeedMultiple()) : 0.f;
}

int SeasonalSystem::GetFacilityTableTime(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    return row != nullptr ? row->_base_time : 0;
}

// The double package speeds facilities up as well as doubling the income of each run. Being 1 or
// 2, the result can be used as a divisor.
int SeasonalSystem::GetFacilitySpeedMultiple() const {
    return IsDoubleIncome() ? 2 : 1;
}

bool SeasonalSystem::IsDoubleIncome() const {
    const SeasonalPackageData* record = GetPackageData(SEASONAL_PACKAGE_DOUBLE, false);
    return record != nullptr && record->Buycount > 0;
}

eng::BigInteger SeasonalSystem::GetFacilityIncomePerSecond(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    // A time of 0 or less would otherwise be a division by zero below.
    if (row == nullptr || row->_base_time <= 0) {
        return eng::BigInteger(0);
    }
    // Multiplies by the speed before dividing, so whole numbers lose as little as possible. Income
    // 100 over a time of 3 gives 33; with the double package it is 200 * 2 / 3 = 133, about four
    // times as much, because income and speed both double.
    return GetFacilityIncome(facilityIdx) * eng::BigInteger(GetFacilitySpeedMultiple()) /
           eng::BigInteger(row->_base_time);
}

// Covers manual facilities as well as automated ones. Each share is already rounded to a whole
// number, so very small incomes can add 0; closed facilities add 0 too.
eng::BigInteger SeasonalSystem::GetTotalIncomePerSecond() const {
    eng::BigInteger total(0);
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        total += GetFacilityIncomePerSecond(info->_index);
    }
    return total;
}

eng::BigInteger SeasonalSystem::GetSkipTimeMoney(int sec) const {
    if (sec <= 0) {
        return eng::BigInteger(0);
    }
    eng::BigInteger money = GetTotalIncomePerSecond() * eng::BigInteger(sec);
    return money > eng::BigInteger(0) ? money : eng::BigInteger(0);
}

// ---------------------------------------------------------------------------------------------------------------
// Stock

eng::BigInteger SeasonalSystem::GetFacilityStock(int facilityIdx) const {
    auto it = dict_FacilityStock.find(facilityIdx);
    return it != dict_FacilityStock.end() ? it->second.Value() : eng::BigInteger(0);
}

void SeasonalSystem::AddFacilityStock(int facilityIdx, const eng::BigInteger& amount) {
    if (amount <= eng::BigInteger(0)) {
        return;
    }
    // The entry is created at 0 on first use, then the amount goes through SetValue so that those
    // subscribed to this stock hear the change.
    auto& stock = dict_FacilityStock.try_emplace(facilityIdx, eng::BigInteger(0)).first->second;
    stock.SetValue(stock.Value() + amount);
}

eng::BigInteger SeasonalSystem::TakeFacilityStock(int facilityIdx) {
    auto it = dict_FacilityStock.find(facilityIdx);
    if (it == dict_FacilityStock.end() || it->second.Value() <= eng::BigInteger(0)) {
        return eng::BigInteger(0);
    }
    // Copied before the reset, since the property holds 0 afterwards.
    eng::BigInteger taken = it->second.Value();
    // Set to 0 and not erased: the property stays, and its subscribers hear that the stock was
    // emptied and go on hearing later amounts.
    it->second.SetValue(eng::BigInteger(0));
    return taken;
}

void SeasonalSystem::SubscribeFacilityStock(int facilityIdx, std::function<void(const eng::BigInteger&)> callback,
                                            eng::CompositeDisposable& disposables) {
    if (!callback) {
        return;
    }
    // Creates the entry if needed, so a view can subscribe before the facility has produced
    // anything. The subscription ends with the caller's disposables.
    auto& stock = dict_FacilityStock.try_emplace(facilityIdx, eng::BigInteger(0)).first->second;
    disposables.Add(stock.Subscribe(std::move(callback)));
}

// Credits an amount that the caller already holds, usually one from TakeFacilityStock; no
// facility's stock is lowered here. The score and the score mission get the same amount.
void SeasonalSystem::PutStockToCollector(const eng::BigInteger& stock) {
    if (stock <= eng::BigInteger(0)) {
        return;
    }
    AddMilestoneScore(stock);
    GameRoot& root = Root();
    root.SeasonalMissionSystem().AddMissionValue(MissionType::SCORE, -1, stock);
}

void SeasonalSystem::ClearFacilityStock() {
    // Drops the properties themselves, not just their amounts. The next add or subscribe makes a
    // new property, so views have to subscribe again after this.
    dict_FacilityStock.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// Level steps, cards, automation

int SeasonalSystem::GetLevelStepIndex(int facilityIdx, int level) const {
    // Only an exact hit counts: with steps 25 and 50, level 25 gives 0, level 50 gives 1 and level
    // 30 gives -1.
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    if (row == nullptr) {
        return -1;
    }
    auto it = std::find(row->_level_step.begin(), row->_level_step.end(), level);
    return it != row->_level_step.end() ? static_cast<int>(it - row->_level_step.begin()) : -1;
}

std::optional<SeasonalSystem::StepRewardInfo> SeasonalSystem::GetLevelStepReward(int facilityIdx, int level) const {
    const int i = GetLevelStepIndex(facilityIdx, level);
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    if (i < 0 || row == nullptr) {
        return std::nullopt;
    }
    const size_t at = static_cast<size_t>(i);
    // The reward lists run parallel to the steps but may be shorter; a step past the end of one of
    // them simply has no reward.
    if (at >= row->_level_step_reward_type.size() || at >= row->_level_step_reward_index.size() ||
        at >= row->_level_step_reward_value.size()) {
        return std::nullopt;
    }
    return StepRewardInfo{row->_level_step_reward_type[at], row->_level_step_reward_index[at],
                          eng::BigInteger(row->_level_step_reward_value[at])};
}

std::optional<SeasonalSystem::StepRewardInfo> SeasonalSystem::GetNextLevelStepReward(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    if (row == nullptr) {
        return std::nullopt;
    }
    const int level = GetFacilityLevel(facilityIdx);
    // Takes the first step above the current level, relying on ascending steps. If that step has
    // no reward the result is empty; later steps are not tried.
    for (int step : row->_level_step) {
        if (step > level) {
            return GetLevelStepReward(facilityIdx, step);
        }
    }
    return std::nullopt;
}

float SeasonalSystem::GetLevelStepProgress(int facilityIdx) const {
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    const int level = GetFacilityLevel(facilityIdx);
    if (row == nullptr || level <= 0) {
        return 0.f;
    }
    // a is the last step reached, or 0, and b is the next one, or the maximum level when no step
    // is left. With steps 25 and 50, level 30 gives (30 - 25) / (50 - 25) = 0.2, and level 25
    // starts again at 0.
    int a = 0;
    int b = row->_max_level;
    for (int step : row->_level_step) {
        if (step <= level) {
            a = std::max(a, step);
        } else {
            b = step;
            break;
        }
    }
    // Happens when the last step reached is the maximum level itself: the bar is full, and the
    // division by zero is avoided.
    if (b - a <= 0) {
        return 1.f;
    }
    return std::clamp(static_cast<float>(level - a) / static_cast<float>(b - a), 0.f, 1.f);
}

// One above the highest open index, whatever gaps lie below: with 1, 2 and 4 open it is 5, where
// GetNextOpenFacilityIdx gives 3. With nothing open it is 1. No check is made that the result has
// a row.
int SeasonalSystem::GetCardAppearFacilityIdx() const {
    int highest = 0;
    if (table_FacilityInfo != nullptr) {
        const int theme = GetCurThemeIdx();
        for (const Seasonal_Facility_InfoData& row : table_FacilityInfo->mDataList) {
            if (row._theme_index == theme && row._index > highest && IsOpenFacility(row._index)) {
                highest = row._index;
            }
        }
    }
    return highest + 1;
}

// Each open facility of the current theme is one entry in the draw. With none open the result is
// 0, which AddFacilityCard refuses.
int SeasonalSystem::GetRandomCardFacilityIdx() const {
    std::vector<int> open;
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        if (IsOpenFacility(info->_index)) {
            open.push_back(info->_index);
        }
    }
    if (open.empty()) {
        return 0;
    }
    return open[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(open.size())))];
}

bool SeasonalSystem::CanActivateAuto(int facilityIdx) const {
    if (!IsOpenFacility(facilityIdx) || IsAutoFacility(facilityIdx)) {
        return false;
    }
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(facilityIdx);
    const Seasonal_Manager_InfoData* manager = GetFacilityManagerInfo(facilityIdx);
    // The facility's own manager must have reached the row's level: with a requirement of 2, a
    // manager at level 1 is not enough. A manager without a record counts as level 0. Money plays
    // no part in the answer.
    return row != nullptr && manager != nullptr && GetManagerLevel(manager->_index) >= row->_auto_manager_lv;
}

// A result of 0 can also mean that the facility has no manager, so the price alone does not show
// that automation is available; CanActivateAuto does.
eng::BigInteger SeasonalSystem::GetAutoActivateGold(int facilityIdx) const {
    const Seasonal_Manager_InfoData* manager = GetFacilityManagerInfo(facilityIdx);
    return manager != nullptr ? NonNegative(manager->_auto_activate_gold, "automation price") : eng::BigInteger(0);
}

bool SeasonalSystem::HasAutoFacility() const {
    for (const auto& [idx, record] : GetCurSeason().Facilitydata) {
        if (record.Isauto) {
            return true;
        }
    }
    return false;
}

// Runs after a facility is opened. Outside the running season no package offer is started.
void SeasonalSystem::CheckBuildPackage() {
    if (!IsCurSeasonActive()) {
        return;
    }
    CheckDoublePackageOpen(true);
    CheckBestPackage(true, true);
}

void SeasonalSystem::CheckFacilityPackage(int facilityIdx, bool isGuide) {
    if (!IsCurSeasonActive() || !IsOpenFacility(facilityIdx)) {
        return;
    }
    CheckJumpPackage(facilityIdx, isGuide);
    CheckAutoPackage(facilityIdx, isGuide);
    CheckSuperJumpPackage(facilityIdx, isGuide);
}

// Brings back a lapsed, unbought package after enough further upgrades of its facility.
void SeasonalSystem::CheckSuperJumpReshow(int facilityIdx) {
    if (!IsCurSeasonActive()) {
        return;
    }
    // Each facility has its own package, at 136 plus its index: facility 1 has 137 and facility 5
    // has 141. Higher facilities have none and leave at the next test.
    const int p = 136 + facilityIdx;
    if (p > 141) {
        return;
    }
    SeasonalPackageData* record = GetPackageData(p, false);
    // Upgrades count only for a package that was opened once, was not bought, is no longer on sale
    // and ended before the latest daily reset. Until the first reset after its end time they are
    // not counted.
    if (record == nullptr || record->Opentime == eng::DateTime::MinValue() || record->Buycount > 0 ||
        IsPackageOnSale(record) || Now() < GetNextDailyResetTime(record->Endtime)) {
        return;
    }
    record->Reshowcount += 1;
    // With kReshowTimes at 10, nine counted upgrades starting from 0 do nothing, and the tenth
    // puts the package back on sale and points the player at it.
    if (record->Reshowcount >= kReshowTimes) {
        ActivatePackage(p);
        ShowPackageGuide(p);
    }
}
