// The seasonal rules' start-up, calendar, season records, entry state, analytics and play sessions.
#include "game/seasonal/rules/SeasonalSystem.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystemDetail.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace seasonaldetail;

SeasonalSystem::SeasonalSystem() : detachedData_(std::make_unique<SeasonalData>()) {}
// Defined here, where SeasonalData.h is included, because destroying a unique_ptr needs the
// complete type.
SeasonalSystem::~SeasonalSystem() = default;

// ---------------------------------------------------------------------------------------------------------------
// Start-up

namespace {

// Gives null when the tables are not loaded; the row getters below test for that and then report
// no row.
template <class T>
const Table<T>* Bind() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

const DefineData* DefineRow(const Tables* tables, const char* key) {
    const Table<DefineData>* define = tables != nullptr ? tables->GetTable<DefineData>() : nullptr;
    return define != nullptr ? define->GetData(key) : nullptr;
}

// A whole-number setting; a negative value (or a missing row) takes the fallback.
int IntSetting(const Tables* tables, const char* key, int fallback) {
    const DefineData* row = DefineRow(tables, key);
    if (row == nullptr) {
        return fallback;
    }
    // Zero is accepted as a real setting. A missing row falls back silently, while a negative
    // value also logs a warning.
    if (row->_value < 0) {
        eng::Log::Warning(std::string("[SeasonalSystem] Define ") + key + " is negative; " + std::to_string(fallback) +
                          " is used");
        return fallback;
    }
    return row->_value;
}

// A value / ratio setting; a ratio of 0 or less, a negative or a non-finite result takes the fallback.
float FloatSetting(const Tables* tables, const char* key, float fallback) {
    const DefineData* row = DefineRow(tables, key);
    if (row == nullptr) {
        return fallback;
    }
    // Both cells are cast before dividing, so 8 / 10 gives 0.8 and not 0. A ratio of 0 or less
    // becomes NAN, which the isfinite test below catches; a plain comparison with 0 would let NAN
    // through.
    const float value = row->_ratio > 0 ? static_cast<float>(row->_value) / static_cast<float>(row->_ratio) : NAN;
    if (!std::isfinite(value) || value < 0.f) {
        eng::Log::Warning(std::string("[SeasonalSystem] Define ") + key + " is not a usable value / ratio; " +
                          std::to_string(fallback) + " is used");
        return fallback;
    }
    return value;
}

} // namespace

// Binds the tables, reads the settings, repairs the saved season and parses the calendar once, so
// later date queries need only a map lookup. The user data must already be loaded, because the two
// repair steps edit its current season. Running it again is fine: the date maps are cleared first
// and the repairs change nothing the second time.
void SeasonalSystem::Init() {
    table_Date = Bind<Seasonal_DateData>();
    table_Theme = Bind<Seasonal_ThemeData>();
    table_Step = Bind<Seasonal_StepData>();
    table_FacilityInfo = Bind<Seasonal_Facility_InfoData>();
    table_ManagerInfo = Bind<Seasonal_Manager_InfoData>();
    table_ManagerUpgrade = Bind<Seasonal_Manager_UpgradeData>();
    table_FacilityUpgrade = Bind<Seasonal_Facility_UpgradeData>();
    table_FacilityEnforce = Bind<Seasonal_Facility_EnforceData>();
    table_BoxType = Bind<Seasonal_Box_TypeData>();
    table_BoxRatio = Bind<Seasonal_Box_RatioData>();
    table_CoinSupply = Bind<Seasonal_Coin_SupplyData>();
    ReadSettings();
    FixManagerLevel();
    FixFacilityEnforceLevel();
    dict_StartDate.clear();
    dict_EndDate.clear();
    // Comes after the repairs, so saved records are still corrected when there is no date table.
    if (table_Date == nullptr) {
        return;
    }
    for (const Seasonal_DateData& row : table_Date->mDataList) {
        dict_StartDate[row._index] = ParseDate(row._start_date);
        dict_EndDate[row._index] = ParseDate(row._end_date);
    }
}

// With no tables loaded every setting takes its fallback, so the fields are always filled after
// this call.
void SeasonalSystem::ReadSettings() {
    const Tables* t = Tables::Instance();
    delivery_cat_speed = FloatSetting(t, "seasonal_delivery_cat_speed", 1.f);
    delivery_cat_time = FloatSetting(t, "seasonal_delivery_cat_time", 1.f);
    manager_type4_coin_cooltime = IntSetting(t, "seasonal_manager_type4_coin_cooltime", 1800);
    seasonal_free_box_recycle = IntSetting(t, "seasonal_free_box_recycle", 28800);
    seasonal_money_supply_time = IntSetting(t, "seasonal_money_supply_time", 30);
    seasonal_money_supply_cooltime = IntSetting(t, "seasonal_money_supply_cooltime", 120);
    seasonal_money_supply_multiple = IntSetting(t, "seasonal_money_supply_multiple", 600);
    seasonal_money_supply_daily_limit = IntSetting(t, "seasonal_money_supply_daily_limit", 50);
    seasonal_money_supply_daily_limit_noads = IntSetting(t, "seasonal_money_supply_daily_limit_noads", 25);
    bribe_get_after_cooltime = IntSetting(t, "bribe_get_after_cooltime", 300);
    seasonal_offline_reward_min_time = IntSetting(t, "seasonal_offline_reward_min_time", 180);
    seasonal_offline_reward_max_time = IntSetting(t, "seasonal_offline_reward_max_time", 7200);
    seasonal_offline_reward_gold = FloatSetting(t, "seasonal_offline_reward_gold", 0.8f);
    seasonal_offline_reward_gem_cost = IntSetting(t, "seasonal_offline_reward_gem_cost", 1);
    seasonal_offline_reward_gem_add_time = IntSetting(t, "seasonal_offline_reward_gem_add_time", 300);
    seasonal_offline_reward_gem_multiple = IntSetting(t, "seasonal_offline_reward_gem_multiple", 5);
    facility_card_gem_cost = FloatSetting(t, "facility_card_gem_cost", 50.f);
    coin_gem_cost = FloatSetting(t, "coin_gem_cost", 1.f);
    seasonal_manager_gem_cost_grade2 = FloatSetting(t, "seasonal_manager_gem_cost_grade2", 25.f);
    seasonal_manager_gem_cost_grade3 = FloatSetting(t, "seasonal_manager_gem_cost_grade3", 50.f);
    // The offline share in whole percent from the integer cells: 53 / 100 in floating point would give 52.
    offline_reward_percent = 80;
    if (const DefineData* row = DefineRow(t, "seasonal_offline_reward_gold")) {
        if (row->_ratio > 0 && row->_value >= 0) {
            // Multiplies before dividing, in 64 bits so that a large cell times 100 does not
            // overflow: 4 / 5 gives 400 / 5 = 80, while dividing first would give 0. Without a
            // usable row the 80 set above stays.
            offline_reward_percent = static_cast<int>(static_cast<int64_t>(row->_value) * 100 / row->_ratio);
        }
    }
}

void SeasonalSystem::FixManagerLevel() {
    for (auto& [idx, record] : GetCurSeason().Managerdata) {
        // Owning a card opens the manager, and the first card is used up by it: level 0 with 5
        // cards becomes level 1 with 4. A record already at level 1 is skipped, so no second card
        // is taken.
        if (record.Level <= 0 && record.Cardcount > 0) {
            record.Level = 1;
            record.Cardcount -= 1;
        }
    }
}

void SeasonalSystem::FixFacilityEnforceLevel() {
    for (auto& [idx, record] : GetCurSeason().Facilitydata) {
        // An opened facility has an enforce level of at least 1; one that is not opened keeps its
        // value.
        if (record.Level > 0 && record.Enforcelevel <= 0) {
            record.Enforcelevel = 1;
        }
    }
}

// Text that does not parse becomes MinValue. As an end date this means the season is never active,
// since now is never earlier than MinValue.
eng::DateTime SeasonalSystem::ParseDate(const std::string& text) {
    eng::DateTime out;
    if (!eng::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", out)) {
        return eng::DateTime::MinValue();
    }
    return out;
}

eng::DateTime SeasonalSystem::Now() {
    // Calendar checks, entry times and last play times all take the clock from here, so they carry
    // the same Unspecified kind.
    return eng::DateTime::SpecifyKind(TimeSystem::GetCurTime(), eng::DateTimeKind::Unspecified);
}

// Keeps a bad amount from turning into a debt; what is only the word used in the warning.
eng::BigInteger SeasonalSystem::NonNegative(const eng::BigInteger& value, const char* what) {
    if (value.IsNegative()) {
        eng::Log::Warning(std::string("[SeasonalSystem] a negative ") + what + " counts as 0");
        return eng::BigInteger(0);
    }
    return value;
}

// ---------------------------------------------------------------------------------------------------------------
// Rows

const Seasonal_DateData* SeasonalSystem::GetSeasonInfo(int seasonIdx) const {
    return table_Date != nullptr ? table_Date->GetData(seasonIdx) : nullptr;
}

const Seasonal_ThemeData* SeasonalSystem::GetThemeInfo(int themeIdx) const {
    return table_Theme != nullptr ? table_Theme->GetData(themeIdx) : nullptr;
}

const Seasonal_ThemeData* SeasonalSystem::GetSeasonThemeInfo(int seasonIdx) const {
    // Goes from the season's date row to the theme that row names; null if either is missing.
    const Seasonal_DateData* season = GetSeasonInfo(seasonIdx);
    return season != nullptr ? GetThemeInfo(season->_theme_index) : nullptr;
}

const Seasonal_ThemeData* SeasonalSystem::GetCurThemeInfo() const {
    // Uses the theme saved with the season the player entered, which can differ from the
    // calendar's running season.
    return GetThemeInfo(GetCurThemeIdx());
}

int SeasonalSystem::GetBalanceGroup(int themeIdx) const {
    const Seasonal_ThemeData* theme = GetThemeInfo(themeIdx);
    return theme != nullptr ? theme->_balance_group : 0;
}

int SeasonalSystem::GetCurBalanceGroup() const {
    return GetBalanceGroup(GetCurThemeIdx());
}

// ---------------------------------------------------------------------------------------------------------------
// Calendar

eng::DateTime SeasonalSystem::GetStartDate(int seasonIdx) const {
    // Reads the map filled by Init, so before Init, or for an unknown season, the answer is
    // MinValue.
    auto it = dict_StartDate.find(seasonIdx);
    return it != dict_StartDate.end() ? it->second : eng::DateTime::MinValue();
}

eng::DateTime SeasonalSystem::GetEndDate(int seasonIdx) const {
    auto it = dict_EndDate.find(seasonIdx);
    return it != dict_EndDate.end() ? it->second : eng::DateTime::MinValue();
}

const Seasonal_DateData* SeasonalSystem::GetActiveSeasonInfo() const {
    if (table_Date == nullptr) {
        return nullptr;
    }
    const eng::DateTime now = Now();
    for (const Seasonal_DateData& row : table_Date->mDataList) {
        // The start is inclusive and the end exclusive. If one season ends at 10:00 and the next
        // starts at 10:00, only the second is active at 10:00. Where seasons overlap, the first
        // row in the table wins.
        if (GetStartDate(row._index) <= now && now < GetEndDate(row._index)) {
            return &row;
        }
    }
    return nullptr;
}

const Seasonal_DateData* SeasonalSystem::GetNextSeasonInfo() const {
    if (table_Date == nullptr) {
        return nullptr;
    }
    const eng::DateTime now = Now();
    const Seasonal_DateData* best = nullptr;
    for (const Seasonal_DateData& row : table_Date->mDataList) {
        const eng::DateTime start = GetStartDate(row._index);
        // Strictly later than now, so a season starting at this very moment counts as active and
        // not as next. Rows need not be in date order: the earliest start is kept, and on a tie
        // the first row.
        if (start > now && (best == nullptr || start < GetStartDate(best->_index))) {
            best = &row;
        }
    }
    return best;
}

int SeasonalSystem::GetActiveSeasonIdx() const {
    const Seasonal_DateData* row = GetActiveSeasonInfo();
    // 0 stands for no season, the same convention HasCurSeason uses for the saved record.
    return row != nullptr ? row->_index : 0;
}

int SeasonalSystem::GetActiveSeasonThemeIdx() const {
    const Seasonal_DateData* row = GetActiveSeasonInfo();
    return row != nullptr ? row->_theme_index : 0;
}

eng::TimeSpan SeasonalSystem::GetActiveRemainTime() const {
    const Seasonal_DateData* row = GetActiveSeasonInfo();
    if (row == nullptr) {
        return {};
    }
    const eng::TimeSpan left = GetEndDate(row->_index) - Now();
    // The clock is read again after the season was found and may have passed the end in between,
    // so a negative rest is cut to zero.
    return left > eng::TimeSpan() ? left : eng::TimeSpan();
}

eng::TimeSpan SeasonalSystem::GetNextStartRemainTime() const {
    const Seasonal_DateData* row = GetNextSeasonInfo();
    if (row == nullptr) {
        return {};
    }
    const eng::TimeSpan left = GetStartDate(row->_index) - Now();
    // Cut to zero for the same reason: the start can pass between the two clock reads.
    return left > eng::TimeSpan() ? left : eng::TimeSpan();
}

// ---------------------------------------------------------------------------------------------------------------
// Season records

SeasonalData& SeasonalSystem::GetSeasonalData() const {
    GameRoot& root = Root();
    // Returns the live user data even from a const method, so changes made through the reference
    // are what the next Save writes.
    return root.UserData().Seasonaldata;
}

SeasonalSeasonData& SeasonalSystem::GetCurSeason() const {
    return GetSeasonalData().Curseason;
}

SeasonalSeasonData& SeasonalSystem::GetPrevSeason() const {
    return GetSeasonalData().Prevseason;
}

int SeasonalSystem::GetCurThemeIdx() const {
    return GetCurSeason().Themeidx;
}

bool SeasonalSystem::HasCurSeason() const {
    return GetCurSeason().Seasonidx != 0;
}

// The player's saved season must also be the one the calendar runs now. An old saved season gives
// false even while another season is active.
bool SeasonalSystem::IsCurSeasonActive() const {
    if (!HasCurSeason()) {
        return false;
    }
    const Seasonal_DateData* active = GetActiveSeasonInfo();
    return active != nullptr && active->_index == GetCurSeason().Seasonidx;
}

bool SeasonalSystem::IsCurSeasonEnded() const {
    // A saved season whose date row is gone has the end date MinValue and so counts as ended.
    return HasCurSeason() && Now() >= GetEndDate(GetCurSeason().Seasonidx);
}

bool SeasonalSystem::HasUnreceivedReward() const {
    return IsCurSeasonEnded() && !GetCurSeason().Isrewardreceived;
}

// Only builds the record and returns it by value; StartNewSeason decides where it goes and saves
// it.
SeasonalSeasonData SeasonalSystem::CreateSeasonData(int seasonIdx) const {
    SeasonalSeasonData data;
    data.Seasonidx = seasonIdx;
    const Seasonal_DateData* season = GetSeasonInfo(seasonIdx);
    data.Themeidx = season != nullptr ? season->_theme_index : 0;
    data.Entertime = Now();
    // Starts equal to the entry time, so a fresh season shows no time away.
    data.Lastplaytime = data.Entertime;
    // Without a theme row there is no starting money and no money entry is made.
    if (const Seasonal_ThemeData* theme = GetThemeInfo(data.Themeidx)) {
        SeasonalCurrencyData& money = data.Currency[kMoney];
        money.Idx = kMoney;
        money.Value.SetValue(NonNegative(eng::BigInteger(theme->_start_gold), "start money"));
    }
    return data;
}

// Enters the season the calendar runs now, and does nothing if there is none. The old season moves
// to Prevseason, replacing what was kept there, so only one past season is remembered.
void SeasonalSystem::StartNewSeason() {
    const Seasonal_DateData* active = GetActiveSeasonInfo();
    if (active == nullptr) {
        return;
    }
    // Entering the season already entered would wipe it.
    if (HasCurSeason() && GetCurSeason().Seasonidx == active->_index) {
        eng::Log::Warning("[SeasonalSystem] season " + std::to_string(active->_index) + " is already entered");
        return;
    }
    SeasonalData& data = GetSeasonalData();
    if (HasCurSeason()) {
        data.Prevseason = std::move(data.Curseason);
    }
    // Assigns a whole new record, which also replaces what the move above left in Curseason.
    data.Curseason = CreateSeasonData(active->_index);
    data.Joincount += 1;
    GameRoot& root = Root();
    // Must follow the assignment: the mission list is chosen by the new record's season, theme and
    // cleared flags.
    root.SeasonalMissionSystem().InitMissionData();
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("event", static_cast<int64_t>(active->_index));
    args.emplace_back("count", static_cast<int64_t>(data.Joincount));
    VsAnalyticsProp::AllEvent("m_seasonal_start", args);
    // Saved last, so the new season, the join count and the mission records just created go out
    // together.
    root.UserData().Save(true);
}

void SeasonalSystem::SetRewardReceived() {
    if (!HasCurSeason()) {
        return;
    }
    SeasonalData& data = GetSeasonalData();
    std::vector<VsParameter> args = GetLogParam();
    args.emplace_back("time", static_cast<int64_t>(data.Curseason.Playtime));
    args.emplace_back("count", static_cast<int64_t>(data.Joincount));
    AddLogSpecParam(args);
    VsAnalyticsProp::AllEvent("m_seasonal_end", args);
    // From here HasUnreceivedReward is false, so GetEntryState no longer answers REWARD for this
    // season.
    data.Curseason.Isrewardreceived = true;
    GameRoot& root = Root();
    root.UserData().Save(true);
}

void SeasonalSystem::SetLastPlayTime() {
    if (!HasCurSeason()) {
        return;
    }
    GetCurSeason().Lastplaytime = Now();
    GameRoot& root = Root();
    root.UserData().Save(true);
}

// The order of the tests is the priority. If season 1 has ended unclaimed while season 2 is
// running, the answer is REWARD; once the reward is received it becomes ENTER, and after
// StartNewSeason it is CONTINUE. WAIT is left for when no season is running and no reward is due.
SeasonalSystem::E_ENTRY_STATE SeasonalSystem::GetEntryState() const {
    if (HasUnreceivedReward()) {
        return E_ENTRY_STATE::REWARD;
    }
    if (IsCurSeasonActive()) {
        return E_ENTRY_STATE::CONTINUE;
    }
    if (GetActiveSeasonInfo() != nullptr) {
        return E_ENTRY_STATE::ENTER;
    }
    return E_ENTRY_STATE::WAIT;
}

bool SeasonalSystem::IsContentsOpen() const {
    GameRoot& root = Root();
    return root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SEASONAL);
}

// ---------------------------------------------------------------------------------------------------------------
// Analytics

std::vector<VsParameter> SeasonalSystem::GetLogParam() const {
    return GetLogParam(GetClearStepCount());
}

// The step is a parameter so that a caller can log a value other than the present clear count. The
// season comes from the saved record, so it is still right after the calendar has moved on.
std::vector<VsParameter> SeasonalSystem::GetLogParam(int step) const {
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("event", static_cast<int64_t>(GetCurSeason().Seasonidx));
    args.emplace_back("step", static_cast<int64_t>(step));
    return args;
}

// Adds the state of the theme's facilities and managers as joined texts. A value is identified
// only by its position, so the lists are built from the theme's rows rather than the saved
// records, and something not yet owned still takes up its place.
void SeasonalSystem::AddLogSpecParam(std::vector<VsParameter>& list) const {
    std::vector<int> facilities;
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        facilities.push_back(info->_index);
    }
    // Sorting by index fixes which position belongs to which facility, whatever order the list
    // came in.
    std::sort(facilities.begin(), facilities.end());
    std::string autoText;
    std::string levelText;
    for (int idx : facilities) {
        const SeasonalFacilityData* record = GetFacilityData(idx, false);
        // 0 is not opened, 1 opened, 2 opened and automatic. Facilities that are automatic, opened
        // and unopened, in that order, give 2, 1, 0.
        const int state = record == nullptr || record->Level <= 0 ? 0 : record->Isauto ? 2 : 1;
        Join(autoText, state);
        // Joined in the same pass as the state, so the same position in both texts means the same
        // facility.
        Join(levelText, record != nullptr ? record->Enforcelevel : 0);
    }
    std::vector<int> managers;
    for (const Seasonal_Manager_InfoData* info : GetManagerInfoList(GetCurThemeIdx())) {
        managers.push_back(info->_index);
    }
    std::sort(managers.begin(), managers.end());
    std::string managerText;
    for (int idx : managers) {
        Join(managerText, GetManagerLevel(idx));
    }
    list.emplace_back("facility_auto", autoText);
    list.emplace_back("facility_lv", levelText);
    list.emplace_back("manager_lv", managerText);
    list.emplace_back("seasonal_x2", static_cast<int64_t>(IsDoubleIncome() ? 1 : 0));
}

// ---------------------------------------------------------------------------------------------------------------
// Play sessions

void SeasonalSystem::StartPlaySession() {
    // A negative sessionStartTime means no session is running. A second start is ignored, so the
    // first start time is kept and the enter event is sent once per session.
    if (!HasCurSeason() || sessionStartTime >= 0.0) {
        return;
    }
    sessionStartTime = eng::Time::RealtimeSinceStartup();
    std::vector<VsParameter> args = GetLogParam(GetClearStepCount());
    AddLogSpecParam(args);
    VsAnalyticsProp::AllEvent("m_seasonal_enter", args);
}

void SeasonalSystem::EndPlaySession() {
    // Without a running session nothing is added or logged, so an exit that follows a pause does
    // no harm.
    if (sessionStartTime < 0.0) {
        return;
    }
    // Must be read before the reset below, because GetSessionTime subtracts sessionStartTime.
    // Started at 100.0 and ended at 160.7 it gives 60; after the reset it would give 161.
    const int elapsed = GetSessionTime();
    sessionStartTime = -1.0;
    SeasonalSeasonData& season = GetCurSeason();
    // The total stops at its limit instead of wrapping round to a negative number. It changes only
    // in memory here; this method does not save.
    season.Playtime = SaturatedAdd(season.Playtime, elapsed);
    std::vector<VsParameter> args = GetLogParam(GetClearStepCount());
    // Logs this session's seconds alone, unlike the season end event, which sends the total play
    // time.
    args.emplace_back("time", static_cast<int64_t>(elapsed));
    AddLogSpecParam(args);
    VsAnalyticsProp::AllEvent("m_seasonal_exit", args);
}

int SeasonalSystem::GetPlayTime() const {
    int time = GetCurSeason().Playtime;
    // Adds the running session without storing it. EndPlaySession moves the same seconds into
    // Playtime and resets the start, so they are never counted twice.
    if (sessionStartTime >= 0.0) {
        time = SaturatedAdd(time, GetSessionTime());
    }
    return time;
}

int SeasonalSystem::GetSessionTime() const {
    const double elapsed = eng::Time::RealtimeSinceStartup() - sessionStartTime;
    // Drops the part second, so 12.9 counts as 12. A negative difference becomes 0, and a value
    // too large for an int is clamped.
    return ClampToInt(static_cast<int64_t>(std::floor(std::max(elapsed, 0.0))));
}
