// The seasonal managers (cards, upgrades, coin, random cards) and facility enforcement.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/rules/SeasonalSystemDetail.h"

#include <algorithm>

using namespace seasonaldetail;
using MissionType = ConfigEnums::E_SEASONAL_MISSION_TYPE;
using RewardType = ConfigEnums::RewardType;
using Category = GameNotificationSystem::NotificationCategory;

namespace {

void Feed(GameRoot& root, MissionType type, int objectIdx, int amount) {
    root.SeasonalMissionSystem().AddMissionValue(type, objectIdx, eng::BigInteger(amount));
}

void Badge(GameRoot& root, Category category) {
    root.GameNotification().UpdateNotification(category, -1);
}

void SaveNow(GameRoot& root) {
    root.UserData().Save(true);
}

// need - held when positive, else 0.
eng::BigInteger LackOf(int need, const eng::BigInteger& held) {
    // The subtraction runs in BigInteger, so a coin balance beyond int range still compares
    // correctly. With need 200 and held 120 the result is 80; with held 500 the raw -300 becomes
    // 0.
    const eng::BigInteger lack = eng::BigInteger(need) - held;
    return lack > eng::BigInteger(0) ? lack : eng::BigInteger(0);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Managers

const Seasonal_Manager_InfoData* SeasonalSystem::GetManagerInfo(int managerIdx) const {
    return GetManagerInfo(GetCurThemeIdx(), managerIdx);
}

const Seasonal_Manager_InfoData* SeasonalSystem::GetManagerInfo(int themeIdx, int managerIdx) const {
    return table_ManagerInfo != nullptr ? table_ManagerInfo->GetData(themeIdx, managerIdx) : nullptr;
}

// Returns a pointer into the current season's record map, so edits through it change the saved
// state directly, even though the method is const. With isCreate false, a manager without a record
// gives null and the map stays untouched, which is why plain queries pass false.
SeasonalManagerData* SeasonalSystem::GetManagerData(int managerIdx, bool isCreate) const {
    OrderedMap<int, SeasonalManagerData>& records = GetCurSeason().Managerdata;
    SeasonalManagerData* record = records.Find(managerIdx);
    if (record == nullptr && isCreate) {
        record = &records[managerIdx];
        record->Idx = managerIdx;
    }
    return record;
}

// There is no separate opened flag: a level above 0 is what makes a manager open.
bool SeasonalSystem::IsOpenManager(int managerIdx) const {
    return GetManagerLevel(managerIdx) > 0;
}

int SeasonalSystem::GetManagerCardCount(int managerIdx) const {
    const SeasonalManagerData* record = GetManagerData(managerIdx, false);
    return record != nullptr ? record->Cardcount : 0;
}

// The upgrade row is looked up by the current level, so the row for level 3 holds the price of
// going from 3 to 4. A missing row or a negative _need_card means there is no further step and
// yields null. A need of 0 is still a valid cost, paid in coins alone.
const Seasonal_Manager_UpgradeData* SeasonalSystem::GetManagerUpgradeCost(int managerIdx) const {
    const Seasonal_Manager_UpgradeData* row = GetManagerUpgradeInfo(managerIdx, GetManagerLevel(managerIdx));
    return row != nullptr && row->_need_card >= 0 ? row : nullptr;
}

// The open check matters because a null cost alone could also come from a manager that has no
// level yet.
bool SeasonalSystem::IsManagerMaxLevel(int managerIdx) const {
    return IsOpenManager(managerIdx) && GetManagerUpgradeCost(managerIdx) == nullptr;
}

int SeasonalSystem::GetManagerNeedCard(int managerIdx) const {
    if (!IsOpenManager(managerIdx)) {
        // Opening takes one card, matching AddManagerCard, which spends a single card to reach
        // level 1.
        return 1;
    }
    const Seasonal_Manager_UpgradeData* cost = GetManagerUpgradeCost(managerIdx);
    return cost != nullptr ? cost->_need_card : 0;
}

// Returns 0 both when enough cards are held and when no upgrade is left, so callers that must tell
// these apart need IsManagerMaxLevel as well.
int SeasonalSystem::GetManagerLackCard(int managerIdx) const {
    const Seasonal_Manager_UpgradeData* cost = GetManagerUpgradeCost(managerIdx);
    return cost != nullptr ? std::max(0, cost->_need_card - GetManagerCardCount(managerIdx)) : 0;
}

eng::BigInteger SeasonalSystem::GetManagerLackCoin(int managerIdx) const {
    const Seasonal_Manager_UpgradeData* cost = GetManagerUpgradeCost(managerIdx);
    return cost != nullptr ? LackOf(cost->_need_bribe, GetCurrency(kCoin)) : eng::BigInteger(0);
}

bool SeasonalSystem::IsManagerUpgradeEnough(int managerIdx) const {
    const Seasonal_Manager_UpgradeData* cost = GetManagerUpgradeCost(managerIdx);
    return cost != nullptr && GetManagerCardCount(managerIdx) >= cost->_need_card &&
           GetCurrency(kCoin) >= eng::BigInteger(cost->_need_bribe);
}

float SeasonalSystem::GetManagerCardGemCost(int managerIdx) const {
    const Seasonal_Manager_InfoData* info = GetManagerInfo(managerIdx);
    // Grades above 1 use the grade3 rate. Lower grades use the grade2 rate, and so does a manager
    // missing from the current theme.
    return info != nullptr && info->_grade > 1 ? seasonal_manager_gem_cost_grade3 : seasonal_manager_gem_cost_grade2;
}

// Prices just the shortage, not the whole upgrade. With 3 cards and 200 coins missing, it is 3
// times the card rate plus 200 times the coin rate. CeilPrice is applied once to the sum, so the
// two parts are not rounded separately.
int SeasonalSystem::GetManagerUpgradeGemPrice(int managerIdx) const {
    const float lackCard = static_cast<float>(GetManagerLackCard(managerIdx));
    const float lackCoin = static_cast<float>(GetManagerLackCoin(managerIdx).ToDouble());
    return CeilPrice(GetManagerCardGemCost(managerIdx) * lackCard + lackCoin * coin_gem_cost);
}

// Builds a bit mask: 1 for missing cards, 2 for missing coins, 3 for both. Holding 2 of 5 cards
// with enough coins gives 1. In the gem upgrades the result goes to the level log and does not
// affect the price.
int SeasonalSystem::GetGemLackType(int curCard, int needCard, int needCoin) const {
    int type = 0;
    if (curCard < needCard) {
        type |= 1;
    }
    if (GetCurrency(kCoin) < eng::BigInteger(needCoin)) {
        type |= 2;
    }
    return type;
}

// Checks affordability before deducting, so a false return means no gems were taken here and the
// caller must stop. The price has to be positive, because it is negated and applied as a reward;
// both gem upgrades refuse prices of 0 or less first.
bool SeasonalSystem::PayGems(int price, int logPlace) {
    GameRoot& root = Root();
    if (!ProjectUtility::CheckCost(1, 1, eng::BigInteger(price))) {
        return false;
    }
    root.UserData().SetReward(ConfigEnums::CurrencyID::Cash, eng::BigInteger(-price), true);
    ProjectUtility::LogCash(static_cast<LogCashPlaceType>(logPlace), price);
    return true;
}

bool SeasonalSystem::UpgradeManagerByCost(int managerIdx) {
    // An unopened manager has no level to step up: refused before anything is spent.
    if (!IsOpenManager(managerIdx) || !IsManagerUpgradeEnough(managerIdx)) {
        return false;
    }
    // The cost must be read before UpgradeManager runs, since the same lookup afterwards would
    // return the next level's row.
    const Seasonal_Manager_UpgradeData* cost = GetManagerUpgradeCost(managerIdx);
    const int needCard = cost->_need_card;
    const int needBribe = cost->_need_bribe;
    // The record needs no null check inside this branch: the enough check saw at least needCard
    // cards, and GetManagerCardCount reports 0 when there is no record. With 7 cards and a need of
    // 5, 2 remain.
    if (needCard > 0) {
        SeasonalManagerData* record = GetManagerData(managerIdx, false);
        record->Cardcount = std::max(0, record->Cardcount - needCard);
    }
    AddCurrency(kCoin, eng::BigInteger(-needBribe));
    UpgradeManager(managerIdx);
    LogManagerLv(managerIdx, 0);
    return true;
}

// Spends the cards and coins the player has and lets gems cover the rest. An upgrade without a
// payable shortage is refused here and belongs to UpgradeManagerByCost.
bool SeasonalSystem::UpgradeManagerByGem(int managerIdx) {
    const Seasonal_Manager_UpgradeData* cost = GetManagerUpgradeCost(managerIdx);
    if (cost == nullptr || !IsOpenManager(managerIdx)) {
        return false;
    }
    const int needCard = cost->_need_card;
    const int needBribe = cost->_need_bribe;
    const int price = GetManagerUpgradeGemPrice(managerIdx);
    if (price <= 0) {
        return false;
    }
    // The shortage is recorded before anything is deducted, because the card and coin counts no
    // longer show it afterwards.
    const int lackType = GetGemLackType(GetManagerCardCount(managerIdx), needCard, needBribe);
    // Payment comes before the cards and coins are touched, so a refused payment leaves both as
    // they were.
    if (!PayGems(price, static_cast<int>(LogCashPlaceType::Use_Seasonal_Manager_Upgrade))) {
        return false;
    }
    SeasonalManagerData* record = GetManagerData(managerIdx, false);
    // Takes no more cards than are held: with 3 held and 5 needed, 3 are removed and the gem price
    // has covered the other 2.
    const int n = std::min(record->Cardcount, needCard);
    if (n > 0) {
        record->Cardcount = std::max(0, record->Cardcount - n);
    }
    // Coins follow the same rule as cards. With 120 held and 200 needed, 120 are taken, so the
    // deduction cannot exceed the balance.
    AddCurrency(kCoin, -eng::BigInteger::Min(GetCurrency(kCoin), eng::BigInteger(needBribe)));
    UpgradeManager(managerIdx);
    LogManagerLv(managerIdx, lackType);
    return true;
}

// Raises the level without charging, so callers must settle the cost first. A manager with no
// record or no level is left alone without any signal to the caller. The save comes last so that
// it follows the payment, the new level and the mission progress.
void SeasonalSystem::UpgradeManager(int managerIdx) {
    SeasonalManagerData* record = GetManagerData(managerIdx, false);
    if (record == nullptr || record->Level <= 0) {
        return;
    }
    record->Level = SaturatedAdd(record->Level, 1);
    Feed(Root(), MissionType::MANAGER_UPGRADE_COUNT, managerIdx, 1);
    Badge(Root(), Category::Seasonal_ManagerUpgrade);
    SaveNow(Root());
}

// Asking for more cards than are held empties the stock instead of going negative, and the caller
// is not told about the difference.
void SeasonalSystem::UseManagerCard(int managerIdx, int count) {
    SeasonalManagerData* record = GetManagerData(managerIdx, false);
    if (count <= 0 || record == nullptr) {
        return;
    }
    record->Cardcount = std::max(0, record->Cardcount - count);
}

void SeasonalSystem::AddManagerCard(int managerIdx, int count) {
    if (count <= 0) {
        return;
    }
    // A random pick that found nobody (index 0) or a card of another theme would open a manager the theme
    // does not have.
    if (GetManagerInfo(managerIdx) == nullptr) {
        eng::Log::Warning("[SeasonalSystem] manager " + std::to_string(managerIdx) +
                          " is not in the current theme; its cards are not granted");
        return;
    }
    // Creation has to wait until the theme check has passed, because this call inserts a record
    // when none exists.
    SeasonalManagerData* record = GetManagerData(managerIdx, true);
    record->Cardcount = SaturatedAdd(record->Cardcount, count);
    // The first card opens the manager and is used up by it. Granting 3 cards to an unopened
    // manager leaves it at level 1 with 2 cards. Opening also counts as one step for the upgrade
    // mission.
    if (record->Level <= 0) {
        record->Level = 1;
        record->Cardcount -= 1;
        Feed(Root(), MissionType::MANAGER_UPGRADE_COUNT, managerIdx, 1);
        LogManagerLv(managerIdx, 0);
    }
    // The card mission receives the full granted count, including a card just spent on opening.
    Feed(Root(), MissionType::MANAGER_CARD_GET, managerIdx, count);
    Badge(Root(), Category::Seasonal_ManagerUpgrade);
}

// Previews the level reachable with addCard extra cards, changing nothing and ignoring coin costs.
// Take an unopened manager with no cards, 6 added, and needs of 2 at level 1 and 4 at level 2:
// opening leaves 5, the first step leaves 3, and 3 is below 4, so the result is 2.
int SeasonalSystem::GetManagerLevelWithCard(int managerIdx, int addCard) const {
    // The sum is widened to 64 bits so that a large stock plus a large grant cannot overflow int.
    int64_t cards = static_cast<int64_t>(GetManagerCardCount(managerIdx)) + addCard;
    int level = GetManagerLevel(managerIdx);
    if (level <= 0) {
        if (cards <= 0) {
            return 0;
        }
        level = 1;
        cards -= 1;
    }
    while (const Seasonal_Manager_UpgradeData* row = GetManagerUpgradeInfo(managerIdx, level)) {
        // A negative need marks the last level, so it has to end the loop; otherwise subtracting
        // it would add cards.
        if (row->_need_card < 0 || cards < row->_need_card) {
            break;
        }
        cards -= row->_need_card;
        level += 1;
    }
    return level;
}

// Draws a manager of the current theme whose facility index does not exceed the card appearance
// limit. A grade of 0 or less accepts all grades. The result is 0 when the table is absent or no
// row qualifies, so callers must be ready for it.
int SeasonalSystem::GetRandomCardManagerIdx(int grade) const {
    if (table_ManagerInfo == nullptr) {
        return 0;
    }
    const int appear = GetCardAppearFacilityIdx();
    const int theme = GetCurThemeIdx();
    std::vector<const Seasonal_Manager_InfoData*> candidates;
    for (const Seasonal_Manager_InfoData& row : table_ManagerInfo->mDataList) {
        if (row._theme_index == theme && row._facility_index <= appear && (grade <= 0 || row._grade == grade)) {
            candidates.push_back(&row);
        }
    }
    if (candidates.empty()) {
        return 0;
    }
    // The draw walks them in the manager list's order: those of no facility first, then by index.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto* a, const auto* b) {
        const bool aFree = a->_facility_index <= 0;
        const bool bFree = b->_facility_index <= 0;
        return aFree != bFree ? aFree : a->_index < b->_index;
    });
    return candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))]->_index;
}

// Wraps the int overload for enum callers. The type is copied back because resolving a random
// reward can change it.
void SeasonalSystem::PickRandomReward(ConfigEnums::RewardType& type, int& index) const {
    int t = static_cast<int>(type);
    PickRandomReward(t, index);
    type = static_cast<ConfigEnums::RewardType>(t);
}

// Turns a random reward into a concrete one by rewriting both arguments in place. Types not listed
// here pass through unchanged. A draw with no candidates leaves a manager index of 0, which the
// granting code has to handle.
void SeasonalSystem::PickRandomReward(int& type, int& index) const {
    switch (static_cast<RewardType>(type)) {
    case RewardType::SeasonalManager:
        // A positive index already names a manager and is kept; otherwise one of any grade is
        // drawn.
        if (index <= 0) {
            index = GetRandomCardManagerIdx(-1);
        }
        return;
    case RewardType::SeasonalManagerGrade:
        type = static_cast<int>(RewardType::SeasonalManager);
        // On entry index holds the wanted grade, and on return it holds the manager drawn from
        // that grade.
        index = GetRandomCardManagerIdx(index);
        return;
    case RewardType::SeasonalManagerRandom:
        type = static_cast<int>(RewardType::SeasonalManager);
        index = GetRandomCardManagerIdx(-1);
        return;
    case RewardType::SeasonalFacilityRandom:
        type = static_cast<int>(RewardType::SeasonalFacility);
        index = GetRandomCardFacilityIdx();
        return;
    default:
        return;
    }
}

eng::BigInteger SeasonalSystem::GetManagerCoinValue(int managerIdx) const {
    return GetManagerStatValue(managerIdx);
}

// Seconds until the coin can be taken again, measured from the last take. If the cooldown were 600
// seconds and the last take 450 seconds ago, 150 would remain. A manager without a record also
// reports 0, so this alone does not prove the coin is available; CanTakeManagerCoin adds the open
// check.
int SeasonalSystem::GetManagerCoinRemainTime(int managerIdx) const {
    const SeasonalManagerData* record = GetManagerData(managerIdx, false);
    if (record == nullptr) {
        return 0;
    }
    const eng::TimeSpan left = (record->Cointaketime + eng::TimeSpan::FromSeconds(manager_type4_coin_cooltime)) - Now();
    const int64_t seconds = static_cast<int64_t>(left.TotalSeconds());
    return seconds > 0 ? ClampToInt(seconds) : 0;
}

bool SeasonalSystem::CanTakeManagerCoin(int managerIdx) const {
    const Seasonal_Manager_InfoData* info = GetManagerInfo(managerIdx);
    if (info == nullptr ||
        info->_manager_stat_type != static_cast<int>(ConfigEnums::E_SEASONAL_MANAGER_STAT::COIN_TIMER)) {
        return false;
    }
    return IsOpenManager(managerIdx) && GetManagerCoinRemainTime(managerIdx) <= 0;
}

// Pays one coin value per take and restarts the cooldown from now, so waiting longer than the
// cooldown does not build up extra payouts.
bool SeasonalSystem::TakeManagerCoin(int managerIdx) {
    if (!CanTakeManagerCoin(managerIdx)) {
        return false;
    }
    const eng::BigInteger value = GetManagerCoinValue(managerIdx);
    // Leaving before the timestamp is written means an empty payout does not start the cooldown.
    if (value <= eng::BigInteger(0)) {
        return false;
    }
    AddCurrency(kCoin, value);
    GetManagerData(managerIdx, true)->Cointaketime = Now();
    SaveNow(Root());
    return true;
}

bool SeasonalSystem::IsManagerUpgradeReddot() const {
    if (!IsCurSeasonActive()) {
        return false;
    }
    for (const Seasonal_Manager_InfoData* info : GetManagerInfoList(GetCurThemeIdx())) {
        // Applies the same two conditions as UpgradeManagerByCost, so the dot appears for upgrades
        // that can be paid without gems.
        if (IsOpenManager(info->_index) && IsManagerUpgradeEnough(info->_index)) {
            return true;
        }
    }
    return false;
}

// Reads the level at the time of the call, so callers raise it first and the log shows the new
// level. The type is the GetGemLackType mask for gem upgrades and 0 for card and coin upgrades or
// for opening.
void SeasonalSystem::LogManagerLv(int managerIdx, int type) const {
    std::vector<VsParameter> args = GetLogParam(GetClearStepCount());
    args.emplace_back("manager", static_cast<int64_t>(managerIdx));
    args.emplace_back("manager_lv", static_cast<int64_t>(GetManagerLevel(managerIdx)));
    args.emplace_back("type", static_cast<int64_t>(type));
    VsAnalyticsProp::AllEvent("m_seasonal_manager_lv", args);
}

// ---------------------------------------------------------------------------------------------------------------
// Enforcement

const Seasonal_Facility_EnforceData* SeasonalSystem::GetFacilityEnforceInfo(int facilityIdx, int level) const {
    if (table_FacilityEnforce == nullptr) {
        return nullptr;
    }
    // Rows are matched on the current balance group too, so the same facility and level can cost
    // different amounts in different groups.
    const int group = GetCurBalanceGroup();
    for (const Seasonal_Facility_EnforceData& row : table_FacilityEnforce->mDataList) {
        if (row._group == group && row._facility_index == facilityIdx && row._level == level) {
            return &row;
        }
    }
    return nullptr;
}

int SeasonalSystem::GetFacilityEnforceLevel(int facilityIdx) const {
    const SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    return record != nullptr ? record->Enforcelevel : 0;
}

// Works like the manager cost: the row for the current enforcement level prices the next step, and
// a missing row or negative card need gives null.
const Seasonal_Facility_EnforceData* SeasonalSystem::GetFacilityEnforceCost(int facilityIdx) const {
    const Seasonal_Facility_EnforceData* row =
        GetFacilityEnforceInfo(facilityIdx, GetFacilityEnforceLevel(facilityIdx));
    return row != nullptr && row->_need_card >= 0 ? row : nullptr;
}

bool SeasonalSystem::IsFacilityEnforceMaxLevel(int facilityIdx) const {
    return IsOpenFacility(facilityIdx) && GetFacilityEnforceCost(facilityIdx) == nullptr;
}

bool SeasonalSystem::IsFacilityEnforceEnough(int facilityIdx) const {
    const Seasonal_Facility_EnforceData* cost = GetFacilityEnforceCost(facilityIdx);
    return cost != nullptr && GetFacilityCardCount(facilityIdx) >= cost->_need_card &&
           GetCurrency(kCoin) >= eng::BigInteger(cost->_need_bribe);
}

int SeasonalSystem::GetFacilityEnforceLackCard(int facilityIdx) const {
    const Seasonal_Facility_EnforceData* cost = GetFacilityEnforceCost(facilityIdx);
    return cost != nullptr ? std::max(0, cost->_need_card - GetFacilityCardCount(facilityIdx)) : 0;
}

eng::BigInteger SeasonalSystem::GetFacilityEnforceLackCoin(int facilityIdx) const {
    const Seasonal_Facility_EnforceData* cost = GetFacilityEnforceCost(facilityIdx);
    return cost != nullptr ? LackOf(cost->_need_bribe, GetCurrency(kCoin)) : eng::BigInteger(0);
}

// Uses one card rate for all facilities, unlike managers, whose rate depends on grade. As there,
// the shortage alone is priced.
int SeasonalSystem::GetFacilityEnforceGemPrice(int facilityIdx) const {
    const float lackCard = static_cast<float>(GetFacilityEnforceLackCard(facilityIdx));
    const float lackCoin = static_cast<float>(GetFacilityEnforceLackCoin(facilityIdx).ToDouble());
    return CeilPrice(facility_card_gem_cost * lackCard + lackCoin * coin_gem_cost);
}

bool SeasonalSystem::UpgradeFacilityEnforceByCost(int facilityIdx) {
    // An unopened facility has no enforcement level to step up: refused before anything is spent.
    if (!IsOpenFacility(facilityIdx) || !IsFacilityEnforceEnough(facilityIdx)) {
        return false;
    }
    // Read before the level rises, because the lookup depends on the current enforcement level.
    const Seasonal_Facility_EnforceData* cost = GetFacilityEnforceCost(facilityIdx);
    const int needCard = cost->_need_card;
    const int needBribe = cost->_need_bribe;
    if (needCard > 0) {
        SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
        record->Cardcount = std::max(0, record->Cardcount - needCard);
    }
    AddCurrency(kCoin, eng::BigInteger(-needBribe));
    UpgradeFacilityEnforce(facilityIdx);
    LogFacilityLv(facilityIdx, 0);
    return true;
}

// Mirrors UpgradeManagerByGem: the shortage is noted first, then gems are paid, and after that the
// held cards and coins are used up to the required amounts.
bool SeasonalSystem::UpgradeFacilityEnforceByGem(int facilityIdx) {
    const Seasonal_Facility_EnforceData* cost = GetFacilityEnforceCost(facilityIdx);
    if (cost == nullptr || !IsOpenFacility(facilityIdx)) {
        return false;
    }
    const int needCard = cost->_need_card;
    const int needBribe = cost->_need_bribe;
    const int price = GetFacilityEnforceGemPrice(facilityIdx);
    if (price <= 0) {
        return false;
    }
    const int lackType = GetGemLackType(GetFacilityCardCount(facilityIdx), needCard, needBribe);
    if (!PayGems(price, static_cast<int>(LogCashPlaceType::Use_Seasonal_Facility_Enforce))) {
        return false;
    }
    SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    // With 4 cards held and 10 needed, all 4 go and the gem price has covered the remaining 6.
    const int n = std::min(record->Cardcount, needCard);
    if (n > 0) {
        record->Cardcount = std::max(0, record->Cardcount - n);
    }
    AddCurrency(kCoin, -eng::BigInteger::Min(GetCurrency(kCoin), eng::BigInteger(needBribe)));
    UpgradeFacilityEnforce(facilityIdx);
    LogFacilityLv(facilityIdx, lackType);
    return true;
}

void SeasonalSystem::UpgradeFacilityEnforce(int facilityIdx) {
    SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    // The test is on the facility's own level, not its enforcement level, so a facility must be
    // open before it can be enforced.
    if (record == nullptr || record->Level <= 0) {
        return;
    }
    record->Enforcelevel = SaturatedAdd(record->Enforcelevel, 1);
    Feed(Root(), MissionType::FACILITY_MODIFY, facilityIdx, 1);
    Badge(Root(), Category::Seasonal_FacilityEnforce);
    SaveNow(Root());
}

bool SeasonalSystem::IsFacilityEnforceReddot() const {
    if (!IsCurSeasonActive()) {
        return false;
    }
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        if (IsOpenFacility(info->_index) && IsFacilityEnforceEnough(info->_index)) {
            return true;
        }
    }
    return false;
}

// Previews enforcement from cards alone. Unlike the manager version, cards cannot start it: an
// enforcement level of 0 stays 0 however many are added. At level 1 with 5 cards, 4 added and
// needs of 3 then 5, the 9 cards drop to 6 and then 1, reaching level 3 if the next row needs more
// than 1.
int SeasonalSystem::GetFacilityEnforceLevelWithCard(int facilityIdx, int addCard) const {
    const SeasonalFacilityData* record = GetFacilityData(facilityIdx, false);
    if (record == nullptr || record->Enforcelevel <= 0) {
        return 0;
    }
    int64_t cards = static_cast<int64_t>(record->Cardcount) + addCard;
    int level = record->Enforcelevel;
    while (const Seasonal_Facility_EnforceData* row = GetFacilityEnforceInfo(facilityIdx, level)) {
        if (row->_need_card < 0 || cards < row->_need_card) {
            break;
        }
        cards -= row->_need_card;
        level += 1;
    }
    return level;
}
