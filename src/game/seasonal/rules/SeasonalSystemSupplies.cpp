// Offline income, the daily reset, the money and coin supplies, the free box and the boxes themselves.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/rules/SeasonalSystemDetail.h"
#include "game/shop/rules/ShopSystem.h"

#include <algorithm>
#include <cmath>

using namespace seasonaldetail;
using RewardType = ConfigEnums::RewardType;

namespace {

void SaveNow(GameRoot& root) {
    root.UserData().Save(true);
}

// Whole seconds from now to target, 0 when not positive.
int SecondsUntil(eng::DateTime target, eng::DateTime now) {
    const int64_t seconds = static_cast<int64_t>((target - now).TotalSeconds());
    return seconds > 0 ? ClampToInt(seconds) : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Automated and offline income

eng::BigInteger SeasonalSystem::GetAutoIncomePerSecond() const {
    eng::BigInteger total(0);
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        // Manual facilities are left out, so the total is 0 while no facility of the current theme
        // is automated.
        if (IsAutoFacility(info->_index)) {
            total += GetFacilityIncomePerSecond(info->_index);
        }
    }
    return total;
}

// Income the automated facilities make in sec seconds, doubled while the double income is on.
// RollBox uses it to turn a money roll into an amount.
eng::BigInteger SeasonalSystem::GetAutoIncomeForSeconds(int64_t sec) const {
    eng::BigInteger total(0);
    if (sec <= 0) {
        return total;
    }
    const eng::BigInteger m(IsDoubleIncome() ? 2 : 1);
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo(info->_index);
        // A row without a positive base time is skipped, because the division below would
        // otherwise have a zero or negative divisor.
        if (!IsAutoFacility(info->_index) || row == nullptr || row->_base_time <= 0) {
            continue;
        }
        // Multiplying before dividing keeps the fraction that a per-second figure would drop. An
        // income of 5 per 10 seconds gives 5 * 25 / 10 = 12 for 25 seconds, where rounding per
        // second first would give 0.
        total += GetFacilityIncome(info->_index) * eng::BigInteger(sec) * m / eng::BigInteger(row->_base_time);
    }
    return total;
}

// Seconds since the last recorded play, held between 0 and the configured maximum. No season or no
// recorded play time counts as no time away, and a clock set back gives 0 instead of a negative
// span.
int SeasonalSystem::GetOfflineTime() const {
    if (!HasCurSeason()) {
        return 0;
    }
    const eng::DateTime last = GetCurSeason().Lastplaytime;
    if (last == eng::DateTime::MinValue()) {
        return 0;
    }
    // In 64 bits and clamped before narrowing: a clock years ahead must not wrap.
    const int64_t away = static_cast<int64_t>((Now() - last).TotalSeconds());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return static_cast<int>(std::clamp<int64_t>(away, 0, std::max(seasonal_offline_reward_max_time, 0)));
}

bool SeasonalSystem::IsOfflineReward() const {
    return IsCurSeasonActive() && HasAutoFacility() && GetOfflineTime() >= seasonal_offline_reward_min_time;
}

// The percentage is applied last: 3 per second over 60 seconds at 50 percent is 3 * 60 * 50 / 100
// = 90. The caller passes the seconds; they are not clamped here as GetOfflineTime does.
eng::BigInteger SeasonalSystem::GetOfflineReward(int sec) const {
    if (sec <= 0) {
        return eng::BigInteger(0);
    }
    return GetAutoIncomePerSecond() * eng::BigInteger(sec) * eng::BigInteger(offline_reward_percent) /
           eng::BigInteger(100);
}

// Each started block of time costs the full gem price. With blocks of 3600 seconds, 3600 seconds
// cost one price and 3601 cost two.
int SeasonalSystem::GetOfflineGemPrice(int sec) const {
    if (sec <= 0 || seasonal_offline_reward_gem_add_time <= 0) {
        // Without a positive time or block length the price of a single block is returned, which
        // also avoids dividing by zero.
        return seasonal_offline_reward_gem_cost;
    }
    const float blocks = std::ceil(static_cast<float>(sec) / static_cast<float>(seasonal_offline_reward_gem_add_time));
    // The product is formed in 64 bits and then clamped, so a long time with a high cost cannot
    // overflow an int.
    return ClampToInt(static_cast<int64_t>(seasonal_offline_reward_gem_cost) * static_cast<int64_t>(blocks));
}

// The first 9:00 strictly after baseTime. 08:59 gives 9:00 the same day, while exactly 9:00 gives
// the next day; otherwise the reset checks would store a time already reached and clear the count
// again on the next call.
eng::DateTime SeasonalSystem::GetNextDailyResetTime(eng::DateTime baseTime) {
    eng::DateTime reset = baseTime.Date().AddHours(9);
    if (reset <= baseTime) {
        reset = reset.AddDays(1);
    }
    return reset;
}

// ---------------------------------------------------------------------------------------------------------------
// Money supply

void SeasonalSystem::CheckMoneySupplyReset() {
    SeasonalSeasonData& season = GetCurSeason();
    const eng::DateTime now = Now();
    // An unset reset time is treated as due, so a new season gets its first one here. The next
    // reset is worked out from now, so several missed days lead to one reset. Nothing is saved at
    // this point.
    if (season.Moneysupplyresettime == eng::DateTime::MinValue() || now >= season.Moneysupplyresettime) {
        season.Moneysupplycount = 0;
        season.Moneysupplyresettime = GetNextDailyResetTime(now);
    }
}

// Reading the count may first roll it over to a new day, which is why this getter is not const.
int SeasonalSystem::GetMoneySupplyCount() {
    CheckMoneySupplyReset();
    return GetCurSeason().Moneysupplycount;
}

int SeasonalSystem::GetMoneySupplyDailyLimit() const {
    GameRoot& root = Root();
    const bool adFree = root.ShopSystem().IsAdFreeActive();
    return adFree ? seasonal_money_supply_daily_limit_noads : seasonal_money_supply_daily_limit;
}

// Needs an active season, a use left today and an elapsed cooldown. The daily reset clears the
// count but not the cooldown, so a wait begun just before 9:00 carries on past it.
bool SeasonalSystem::IsMoneySupplyTime() {
    return IsCurSeasonActive() && GetMoneySupplyCount() < GetMoneySupplyDailyLimit() &&
           Now() >= GetCurSeason().Moneysupplytime;
}

eng::BigInteger SeasonalSystem::GetMoneySupplyValue() const {
    return GetTotalIncomePerSecond() * eng::BigInteger(seasonal_money_supply_multiple);
}

void SeasonalSystem::StartMoneySupplyCoolTime() {
    GetCurSeason().Moneysupplytime = Now().AddSeconds(seasonal_money_supply_cooltime);
    SaveNow(Root());
}

// The reset check comes first so that a use just after 9:00 counts towards the new day rather than
// being wiped by the next check. StartMoneySupplyCoolTime then saves, which stores the count and
// the cooldown together.
void SeasonalSystem::AddMoneySupplyCount() {
    CheckMoneySupplyReset();
    SeasonalSeasonData& season = GetCurSeason();
    season.Moneysupplycount = SaturatedAdd(season.Moneysupplycount, 1);
    StartMoneySupplyCoolTime();
}

// ---------------------------------------------------------------------------------------------------------------
// Coin supply

bool SeasonalSystem::IsCoinSupplyOpen() const {
    if (!IsCurSeasonActive()) {
        return false;
    }
    const std::vector<const Seasonal_Facility_InfoData*> facilities = GetFacilityInfoList(GetCurThemeIdx());
    if (facilities.empty()) {
        return false;
    }
    // The facility with the lowest index decides, whatever the order of the list. The empty check
    // above is needed because min_element would return end(), which must not be dereferenced.
    const auto first = std::min_element(facilities.begin(), facilities.end(),
                                        [](const auto* a, const auto* b) { return a->_index < b->_index; });
    const Seasonal_Facility_UpgradeData* row = GetFacilityUpgradeInfo((*first)->_index);
    // The supply opens once that facility reaches its first level step. With steps 10, 25 and 50
    // it opens at level 10. A missing row or an empty step list keeps it closed.
    return row != nullptr && !row->_level_step.empty() && GetFacilityLevel((*first)->_index) >= row->_level_step[0];
}

// A stored level of 0, as in a season that never levelled up, reads as level 1. Code here goes
// through this method instead of the raw field so that table lookups start at row 1.
int SeasonalSystem::GetCoinSupplyLevel() const {
    const int level = GetCurSeason().Coinsupplylevel;
    return level < 2 ? 1 : level;
}

const Seasonal_Coin_SupplyData* SeasonalSystem::GetCoinSupplyInfo(int level) const {
    return table_CoinSupply != nullptr ? table_CoinSupply->GetData(level) : nullptr;
}

int SeasonalSystem::GetCoinSupplyValue() const {
    return GetCoinSupplyValue(GetCoinSupplyLevel());
}

int SeasonalSystem::GetCoinSupplyValue(int level) const {
    const Seasonal_Coin_SupplyData* row = GetCoinSupplyInfo(level);
    return row != nullptr ? row->_coin_count : 0;
}

eng::BigInteger SeasonalSystem::GetCoinSupplyGemPrice() const {
    const Seasonal_Coin_SupplyData* row = GetCoinSupplyInfo(GetCoinSupplyLevel());
    return row != nullptr ? NonNegative(row->_dia_value, "coin supply gem price") : eng::BigInteger(0);
}

// Takes needed to reach the next level. The result is 0 when there is no next row, and
// AddCoinSupplyCount treats anything below 1 as no level-up.
int SeasonalSystem::GetCoinSupplyNeedCount() const {
    if (GetCoinSupplyInfo(GetCoinSupplyLevel() + 1) == nullptr) {
        return 0;
    }
    const Seasonal_Coin_SupplyData* row = GetCoinSupplyInfo(GetCoinSupplyLevel());
    return row != nullptr ? row->_exp : 0;
}

bool SeasonalSystem::IsCoinSupplyMaxLevel() const {
    return GetCoinSupplyInfo(GetCoinSupplyLevel() + 1) == nullptr;
}

int SeasonalSystem::GetCoinSupplyCount() const {
    return GetCurSeason().Coinsupplycount;
}

// An unset ready time means no cooldown was ever started. SecondsUntil drops fractions, so less
// than a second left already counts as 0 and IsCoinSupplyTime accepts it.
int SeasonalSystem::GetCoinSupplyRemainTime() const {
    const eng::DateTime ready = GetCurSeason().Coinsupplytime;
    return ready == eng::DateTime::MinValue() ? 0 : SecondsUntil(ready, Now());
}

bool SeasonalSystem::IsCoinSupplyTime() const {
    return IsCoinSupplyOpen() && GetCoinSupplyRemainTime() < 1;
}

// Pays the coins of the current level, counts the take, starts the cooldown, saves and then tells
// the listeners. Returns false with nothing changed when the supply is not ready or its value is
// not positive.
bool SeasonalSystem::TakeCoinSupply() {
    if (!IsCoinSupplyTime()) {
        return false;
    }
    // Read before AddCoinSupplyCount, which may raise the level: the take that completes a level
    // is still paid at the old level's value.
    const int v = GetCoinSupplyValue();
    if (v <= 0) {
        return false;
    }
    AddCurrency(kCoin, eng::BigInteger(v));
    AddCoinSupplyCount();
    GetCurSeason().Coinsupplytime = Now().AddSeconds(bribe_get_after_cooltime);
    SaveNow(Root());
    // Raised after the save, so listeners see the new level, count and cooldown.
    CoinSupplyChanged.OnNext();
    return true;
}

// Changes the season data without saving; TakeCoinSupply saves afterwards.
void SeasonalSystem::AddCoinSupplyCount() {
    SeasonalSeasonData& season = GetCurSeason();
    season.Coinsupplycount = SaturatedAdd(season.Coinsupplycount, 1);
    const int need = GetCoinSupplyNeedCount();
    // With a need of 3, the third take raises the level and the count starts again at 0. At the
    // highest level the count simply keeps growing, capped by SaturatedAdd.
    if (GetCoinSupplyInfo(GetCoinSupplyLevel() + 1) != nullptr && need >= 1 && season.Coinsupplycount >= need) {
        season.Coinsupplylevel = GetCoinSupplyLevel() + 1;
        season.Coinsupplycount = 0;
    }
}

bool SeasonalSystem::TakeCoinSupplyByGem() {
    // The take must be able to succeed before any gem is paid (no row or 0 coin would take the gems for nothing).
    if (!IsCoinSupplyTime() || GetCoinSupplyValue() <= 0) {
        return false;
    }
    // The price belongs to the level before the take, so it is fetched before TakeCoinSupply can
    // raise that level.
    const eng::BigInteger price = GetCoinSupplyGemPrice();
    GameRoot& root = Root();
    if (!ProjectUtility::CheckCost(1, 1, price)) {
        return false;
    }
    const int gems = SaturatedInt(price);
    // Currency is spent by granting a negative amount. The log receives the positive figure,
    // narrowed to int.
    root.UserData().SetReward(ConfigEnums::CurrencyID::Cash, -price, true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Seasonal_CoinSupply, gems);
    return TakeCoinSupply();
}

// ---------------------------------------------------------------------------------------------------------------
// Free box after an ad

int SeasonalSystem::GetBoxAdsDailyLimit() const {
    const Shop_InfoData* row = GetShopInfo(kShopFreeBox);
    // Without the shop row the limit is 0, so IsBoxAdsTime never allows a free box.
    return row != nullptr ? row->_daily_limit : 0;
}

void SeasonalSystem::CheckBoxAdsReset() {
    SeasonalSeasonData& season = GetCurSeason();
    const eng::DateTime now = Now();
    // Same daily rule as the money supply, but with its own count and reset time, so the two roll
    // over independently.
    if (season.Boxadsresettime == eng::DateTime::MinValue() || now >= season.Boxadsresettime) {
        season.Boxadscount = 0;
        season.Boxadsresettime = GetNextDailyResetTime(now);
    }
}

int SeasonalSystem::GetBoxAdsCount() {
    CheckBoxAdsReset();
    return GetCurSeason().Boxadscount;
}

bool SeasonalSystem::IsBoxAdsTime() {
    return GetBoxAdsCount() < GetBoxAdsDailyLimit() && Now() >= GetCurSeason().Freeboxtime;
}

// Seconds until the next free box. Normally this is the cooldown, but once today's limit is used
// up it is the later of cooldown and daily reset. After a last box at 20:00 it counts to 9:00; if
// the cooldown runs past 9:00, the cooldown wins.
int SeasonalSystem::GetBoxAdsRemainTime() {
    const SeasonalSeasonData& season = GetCurSeason();
    eng::DateTime target = season.Freeboxtime;
    // GetBoxAdsCount stands first because it may move the reset time. season is a reference, so
    // the comparison after it sees the new value.
    if (GetBoxAdsCount() >= GetBoxAdsDailyLimit() && season.Boxadsresettime > season.Freeboxtime) {
        target = season.Boxadsresettime;
    }
    return target == eng::DateTime::MinValue() ? 0 : SecondsUntil(target, Now());
}

// To be called once the ad's box is earned. The reset check runs before the increment, so the box
// is charged to the current day.
void SeasonalSystem::SetBoxAdsReceived() {
    CheckBoxAdsReset();
    SeasonalSeasonData& season = GetCurSeason();
    season.Boxadscount = SaturatedAdd(season.Boxadscount, 1);
    season.Freeboxtime = Now().AddSeconds(seasonal_free_box_recycle);
    SaveNow(Root());
}

// ---------------------------------------------------------------------------------------------------------------
// Boxes

const Seasonal_Box_RatioData* SeasonalSystem::GetBoxInfo(int boxIdx) const {
    return GetBoxInfo(GetCurThemeIdx(), boxIdx);
}

const Seasonal_Box_RatioData* SeasonalSystem::GetBoxInfo(int themeIdx, int boxIdx) const {
    return table_BoxRatio != nullptr ? table_BoxRatio->GetData(themeIdx, boxIdx) : nullptr;
}

const Seasonal_Box_TypeData* SeasonalSystem::GetBoxTypeInfo(int boxType) const {
    return table_BoxType != nullptr ? table_BoxType->GetData(boxType) : nullptr;
}

// The box type supplies a format text that takes the theme name. An unknown theme leaves that part
// empty, while an unknown box or type gives an empty name.
std::string SeasonalSystem::GetBoxName(int boxIdx) const {
    const Seasonal_Box_RatioData* box = GetBoxInfo(boxIdx);
    const Seasonal_Box_TypeData* type = box != nullptr ? GetBoxTypeInfo(box->_box_type) : nullptr;
    if (type == nullptr) {
        return {};
    }
    const Seasonal_ThemeData* theme = GetThemeInfo(box->_theme);
    const std::string themeName = theme != nullptr ? ProjectUtility::GetLocal(theme->_name) : std::string();
    return ProjectUtility::GetLocalFormat(type->_name, themeName);
}

// The slot lists of a box row are read side by side and may differ in length. A missing entry
// reads as 0, which in RollBox means no chance, no amount or no index.
int SeasonalSystem::GetBoxListValue(const std::vector<int>& list, int idx) {
    return idx >= 0 && static_cast<size_t>(idx) < list.size() ? list[static_cast<size_t>(idx)] : 0;
}

// Merges rewards of equal type and index, so ten rolls that hit the same currency make one entry
// with the sum.
void SeasonalSystem::AddBoxReward(std::vector<BoxRewardInfo>& list_Reward, int type, int index,
                                  const eng::BigInteger& value) {
    for (BoxRewardInfo& entry : list_Reward) {
        if (entry.type == type && entry.index == index) {
            entry.value += value;
            return;
        }
    }
    list_Reward.push_back({type, index, value});
}

// Rolls everything first, then grants the merged list and returns it for display. An unknown box
// returns an empty list and does nothing else; a count of 0 or less gives no reward and no mission
// progress, though isSave is still honoured.
std::vector<SeasonalSystem::BoxRewardInfo> SeasonalSystem::OpenBox(int boxIdx, int count, bool isSave) {
    std::vector<BoxRewardInfo> list;
    const Seasonal_Box_RatioData* box = GetBoxInfo(boxIdx);
    if (box == nullptr) {
        return list;
    }
    if (count > kMaxBoxRolls) {
        eng::Log::Warning("[SeasonalSystem] box " + std::to_string(boxIdx) + " asked to roll " + std::to_string(count) +
                          " times; " + std::to_string(kMaxBoxRolls) + " are rolled");
        count = kMaxBoxRolls;
    }
    for (int i = 0; i < count; ++i) {
        RollBox(*box, list);
    }
    GameRoot& root = Root();
    for (const BoxRewardInfo& reward : list) {
        root.UserData().SetReward(static_cast<RewardType>(reward.type), reward.index, reward.value, true);
    }
    if (count > 0) {
        // count is already capped here, so the mission advances by the boxes really rolled.
        root.SeasonalMissionSystem().AddMissionValue(ConfigEnums::E_SEASONAL_MISSION_TYPE::BOX_OPEN, boxIdx,
                                                     eng::BigInteger(count));
    }
    if (isSave) {
        root.UserData().Save(true);
    }
    return list;
}

// Each slot is rolled on its own, so one box can give several rewards or none. Hits are merged
// into list_Reward; granting them is left to OpenBox.
void SeasonalSystem::RollBox(const Seasonal_Box_RatioData& boxInfo, std::vector<BoxRewardInfo>& list_Reward) const {
    const int slots = static_cast<int>(boxInfo._box_ratio_type.size());
    for (int i = 0; i < slots; ++i) {
        // Range excludes its upper bound, so the roll is 0 to 99 and a ratio of 30 hits on 0 to
        // 29. A ratio of 100 always hits and 0 never does.
        if (eng::Random::Range(0, 100) >= GetBoxListValue(boxInfo._box_ratio, i)) {
            continue;
        }
        const int64_t lo = GetBoxListValue(boxInfo._reward_count_min, i);
        const int64_t hi = GetBoxListValue(boxInfo._reward_count_max, i);
        // max(lo, hi) + 1 in 64 bits: a maximum of 2147483647 must not wrap.
        const int64_t top = std::max(lo, hi) + 1;
        // For 2 to 4, top is 5 and the offset is 0 to 2, giving 2, 3 or 4. If the minimum is above
        // the maximum, say 5 and 3, top is 6, the offset is 0 and the result is 5.
        const int64_t n = lo + static_cast<int64_t>(eng::Random::Range(0, ClampToInt(top - lo)));
        if (n <= 0) {
            continue;
        }
        int type = boxInfo._box_ratio_type[static_cast<size_t>(i)];
        int index = GetBoxListValue(boxInfo._box_ratio_index, i);
        // A box inside a box would open itself again without end.
        if (type == static_cast<int>(RewardType::SeasonalBox)) {
            eng::Log::Warning("[SeasonalSystem] a box slot holds a box; it gives nothing");
            continue;
        }
        // For this type the slot's index holds a grade. It is exchanged for a concrete manager and
        // the type changed to match, so the list names what is actually granted.
        if (type == static_cast<int>(RewardType::SeasonalManagerGrade)) {
            index = GetBoxRandomManagerIdx(boxInfo, index);
            type = static_cast<int>(RewardType::SeasonalManager);
        } else {
            PickRandomReward(type, index);
        }
        // An index of 0 means nothing could be chosen, for example no manager of that grade is
        // available yet.
        if (index <= 0) {
            continue;
        }
        eng::BigInteger value(n);
        if (type == static_cast<int>(RewardType::Currency) && index == kMoney) {
            // For money the rolled number is seconds of automated income, not an amount: 600 pays
            // what the automated facilities earn in ten minutes. With no automated income the slot
            // is dropped rather than listed as 0.
            value = GetAutoIncomeForSeconds(n);
            if (value <= eng::BigInteger(0)) {
                continue;
            }
        }
        AddBoxReward(list_Reward, type, index, value);
    }
}

// Picks evenly among the box's managers that have the wanted grade and whose facility index is not
// beyond the one cards may currently appear for. An index listed twice is drawn twice as often.
// Returns 0 when none fits.
int SeasonalSystem::GetBoxRandomManagerIdx(const Seasonal_Box_RatioData& boxInfo, int grade) const {
    if (boxInfo._seasonal_manager_index.empty()) {
        return 0;
    }
    const int appear = GetCardAppearFacilityIdx();
    std::vector<int> candidates;
    for (int idx : boxInfo._seasonal_manager_index) {
        const Seasonal_Manager_InfoData* info = GetManagerInfo(idx);
        if (info != nullptr && info->_grade == grade && info->_facility_index <= appear) {
            candidates.push_back(idx);
        }
    }
    if (candidates.empty()) {
        return 0;
    }
    return candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
}
