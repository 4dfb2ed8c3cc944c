/*
 * Keeps the short list of missions in play and decides when each can be claimed. The list holds
 * only indexes and is rebuilt from the table, while counters and cleared flags live in the current
 * season's saved record. Gameplay reports events through AddMissionValue, IsClaim compares
 * progress with the goal, and MissionClear marks the mission, drops it from the list and draws the
 * next one. Lookups use the theme of the season the player has entered, so the list must be
 * rebuilt when that season changes.
 */
#include "game/seasonal/rules/SeasonalMissionSystem.h"

#include "game/data/SeasonalData.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <algorithm>

namespace {

SeasonalSystem* Seasons(GameRoot& root) {
    return &root.SeasonalSystem();
}

constexpr int kAppear = static_cast<int>(ConfigEnums::E_SEASONAL_MISSION_GOAL::APPEAR);

} // namespace

// SeasonalSystem::Init must have run before this: until its date table is bound no season counts
// as active, and the list would stay empty.
void SeasonalMissionSystem::Init() {
    const Tables* tables = Tables::Instance();
    table_Type = tables != nullptr ? tables->GetTable<Seasonal_Mission_TypeData>() : nullptr;
    table_Data = tables != nullptr ? tables->GetTable<Seasonal_Mission_DataData>() : nullptr;
    InitMissionData();
}

void SeasonalMissionSystem::InitMissionData() {
    // Cleared before the open check, so a season that has ended leaves no old missions in play.
    list_PlayMissionIdxs.clear();
    if (!IsMissionOpen()) {
        return;
    }
    // Each successful call adds exactly one index, so the loop ends at playMissionCount or when no
    // candidate is left. With 3 slots and 2 uncleared missions it stops at 2.
    while (static_cast<int>(list_PlayMissionIdxs.size()) < playMissionCount && AddNextPlayMission()) {
    }
}

bool SeasonalMissionSystem::IsMissionOpen() const {
    const SeasonalSystem* seasons = Seasons(Root());
    return seasons != nullptr && seasons->IsCurSeasonActive();
}

// Takes the first row in table order that belongs to the current theme, is not cleared and is not
// in play yet. Theme 0 means no season has been entered. Returns false when nothing could be
// added, which is what stops the loop in InitMissionData.
bool SeasonalMissionSystem::AddNextPlayMission() {
    const SeasonalSystem* seasons = Seasons(Root());
    const int theme = seasons != nullptr ? seasons->GetCurThemeIdx() : 0;
    if (table_Data == nullptr || theme == 0) {
        return false;
    }
    for (const Seasonal_Mission_DataData& row : table_Data->mDataList) {
        if (row._theme_index != theme || IsClearMission(row._index) ||
            std::find(list_PlayMissionIdxs.begin(), list_PlayMissionIdxs.end(), row._index) !=
                list_PlayMissionIdxs.end()) {
            continue;
        }
        list_PlayMissionIdxs.push_back(row._index);
        // Called for its side effect: it creates the saved record, so the mission has a counter at
        // once.
        GetMissionValueData(row._index);
        return true;
    }
    return false;
}

const Seasonal_Mission_DataData* SeasonalMissionSystem::GetMissionInfo(int missionIdx) const {
    const SeasonalSystem* seasons = Seasons(Root());
    if (table_Data == nullptr || seasons == nullptr) {
        return nullptr;
    }
    // The lookup takes the index together with the current theme, so a mission of another theme is
    // not found and its callers treat it as absent.
    return table_Data->GetData(missionIdx, seasons->GetCurThemeIdx());
}

const Seasonal_Mission_TypeData* SeasonalMissionSystem::GetMissionTypeInfo(int missionType) const {
    return table_Type != nullptr ? table_Type->GetData(missionType) : nullptr;
}

int SeasonalMissionSystem::GetGoalType(int missionType) const {
    const Seasonal_Mission_TypeData* row = GetMissionTypeInfo(missionType);
    return row != nullptr ? row->_goaltype : 0;
}

SeasonalMissionData& SeasonalMissionSystem::GetMissionData() const {
    return Seasons(Root())->GetCurSeason().Missiondata;
}

int SeasonalMissionSystem::GetClearCount() const {
    return GetMissionData().Clearcount;
}

// Finds or creates the record. A new one must get its Idx here, since the map entry starts out
// default-made.
SeasonalMissionValueData& SeasonalMissionSystem::GetMissionValueData(int missionIdx) {
    OrderedMap<int, SeasonalMissionValueData>& missions = GetMissionData().Missions;
    SeasonalMissionValueData* record = missions.Find(missionIdx);
    if (record == nullptr) {
        record = &missions[missionIdx];
        record->Idx = missionIdx;
    }
    return *record;
}

bool SeasonalMissionSystem::IsClearMission(int missionIdx) const {
    // Uses Find rather than GetMissionValueData, so asking about a mission never adds a record to
    // the save data.
    const SeasonalMissionValueData* record = GetMissionData().Missions.Find(missionIdx);
    return record != nullptr && record->Isclear;
}

eng::BigInteger SeasonalMissionSystem::GetFacilityLevelTotal(const SeasonalSystem& seasonalSystem) const {
    eng::BigInteger total(0);
    for (const Seasonal_Facility_InfoData* info : seasonalSystem.GetFacilityInfoList(seasonalSystem.GetCurThemeIdx())) {
        total += eng::BigInteger(seasonalSystem.GetFacilityLevel(info->_index));
    }
    return total;
}

// Progress has two sources. APPEAR missions read the counter that AddMissionValue has built up;
// the others read the present state of facilities and managers, so progress made before the
// mission came into play counts too. A missing row or an unhandled type gives 0.
eng::BigInteger SeasonalMissionSystem::GetMissionValue(int missionIdx) const {
    const Seasonal_Mission_DataData* row = GetMissionInfo(missionIdx);
    const SeasonalSystem* seasons = Seasons(Root());
    if (row == nullptr || seasons == nullptr) {
        return eng::BigInteger(0);
    }
    const Seasonal_Mission_TypeData* type = GetMissionTypeInfo(row->_seasonal_mission_type);
    if (type != nullptr && type->_goaltype == kAppear) {
        const SeasonalMissionValueData* record = GetMissionData().Missions.Find(missionIdx);
        return record != nullptr ? record->Value : eng::BigInteger(0);
    }
    const int object = row->_seasonal_object_index;
    switch (static_cast<MissionType>(row->_seasonal_mission_type)) {
    case MissionType::FACILITY_LEVEL:
        return eng::BigInteger(seasons->GetFacilityLevel(object));
    case MissionType::FACILITY_LEVEL_TOTAL:
        return GetFacilityLevelTotal(*seasons);
    case MissionType::FACILITY_UNLOCK:
        // Yes/no states become 1 or 0, so that IsClaim can compare them with a numeric goal like
        // any other progress.
        return eng::BigInteger(seasons->IsOpenFacility(object) ? 1 : 0);
    case MissionType::FACILITY_AUTO:
        return eng::BigInteger(seasons->IsAutoFacility(object) ? 1 : 0);
    case MissionType::MANAGER_LEVEL:
        return eng::BigInteger(seasons->GetManagerLevel(object));
    default:
        return eng::BigInteger(0);
    }
}

void SeasonalMissionSystem::AddMissionValue(MissionType type, const eng::BigInteger& amount) {
    // Passing -1 as the object matches rows that accept any object, and MANAGER_UPGRADE_COUNT
    // rows, but not a row that names a particular object.
    AddMissionValue(type, -1, amount);
}

// A row with object -1 accepts every object: row -1 matches object 7, row 7 matches 7, row 5 does
// not. MANAGER_UPGRADE_COUNT ignores its object column altogether.
bool SeasonalMissionSystem::IsMatchObject(const Seasonal_Mission_DataData& info, int objectIdx) {
    if (info._seasonal_mission_type == static_cast<int>(MissionType::MANAGER_UPGRADE_COUNT)) {
        return true;
    }
    return info._seasonal_object_index == -1 || info._seasonal_object_index == objectIdx;
}

void SeasonalMissionSystem::AddMissionValue(MissionType type, int objectIdx, const eng::BigInteger& amount) {
    // Amounts of 0 or less are dropped, so a counter can only grow.
    if (amount <= eng::BigInteger(0) || !IsMissionOpen()) {
        return;
    }
    for (int idx : list_PlayMissionIdxs) {
        const Seasonal_Mission_DataData* row = GetMissionInfo(idx);
        if (row == nullptr || row->_seasonal_mission_type != static_cast<int>(type) ||
            !IsMatchObject(*row, objectIdx)) {
            continue;
        }
        // Only APPEAR missions are counted; the rest are computed on demand in GetMissionValue.
        // GetGoalType gives 0 for a missing type row, so the separate null test keeps such a row
        // out whatever number APPEAR has.
        if (GetGoalType(row->_seasonal_mission_type) != kAppear ||
            GetMissionTypeInfo(row->_seasonal_mission_type) == nullptr) {
            continue;
        }
        SeasonalMissionValueData& record = GetMissionValueData(idx);
        if (!record.Isclear) {
            record.Value += amount;
        }
    }
    // Raised after the loop, so a subscriber that clears a mission does not change the list while
    // it is being walked. It fires even when no mission matched.
    RedrawMissionUI();
}

bool SeasonalMissionSystem::IsClaim(int missionIdx) const {
    if (!IsMissionOpen()) {
        return false;
    }
    const Seasonal_Mission_DataData* row = GetMissionInfo(missionIdx);
    if (row == nullptr || IsClearMission(missionIdx)) {
        return false;
    }
    // Reaching the goal exactly is enough: with a goal of 10, a value of 10 can be claimed and 9
    // cannot.
    return GetMissionValue(missionIdx) >= row->_mission_goal;
}

// Checks IsClaim itself, so a second call for the same mission returns false and neither counts
// nor logs it again.
bool SeasonalMissionSystem::MissionClear(int missionIdx) {
    if (!IsClaim(missionIdx)) {
        return false;
    }
    // Must be set before AddNextPlayMission runs; otherwise the mission just removed from the list
    // would qualify again and could be drawn straight back.
    GetMissionValueData(missionIdx).Isclear = true;
    GetMissionData().Clearcount += 1;
    if (const SeasonalSystem* seasons = Seasons(Root())) {
        std::vector<VsParameter> args = seasons->GetLogParam();
        args.emplace_back("mission", static_cast<int64_t>(missionIdx));
        seasons->AddLogSpecParam(args);
        VsAnalyticsProp::AllEvent("m_seasonal_mission_clear", args);
    }
    list_PlayMissionIdxs.erase(std::remove(list_PlayMissionIdxs.begin(), list_PlayMissionIdxs.end(), missionIdx),
                               list_PlayMissionIdxs.end());
    AddNextPlayMission();
    RedrawMissionUI();
    return true;
}

void SeasonalMissionSystem::RedrawMissionUI() {
    MissionChanged.OnNext();
}
