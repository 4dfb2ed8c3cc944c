#pragma once

#include "engine/base/BigInteger.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

#include <vector>

template <class T>
class Table;
struct Seasonal_Mission_DataData;
struct Seasonal_Mission_TypeData;
struct SeasonalMissionData;
struct SeasonalMissionValueData;
class SeasonalSystem;

// The missions of the running season: up to three in play, their progress (counters fed by the seasonal rules,
// or the state of facilities and managers) and their clearing. Cleared missions are saved; the list in play is
// rebuilt in table order at start-up and when a season is entered.
class SeasonalMissionSystem : public GameSystem {
public:
    using MissionType = ConfigEnums::E_SEASONAL_MISSION_TYPE;

    SeasonalMissionSystem() = default;

    void Init() override;
    void InitMissionData();
    bool IsMissionOpen() const;
    bool AddNextPlayMission();

    const Seasonal_Mission_DataData* GetMissionInfo(int missionIdx) const;
    const Seasonal_Mission_TypeData* GetMissionTypeInfo(int missionType) const;
    int GetGoalType(int missionType) const;
    SeasonalMissionData& GetMissionData() const;
    int GetClearCount() const;
    SeasonalMissionValueData& GetMissionValueData(int missionIdx);
    bool IsClearMission(int missionIdx) const;
    eng::BigInteger GetMissionValue(int missionIdx) const;
    eng::BigInteger GetFacilityLevelTotal(const SeasonalSystem& seasonalSystem) const;
    void AddMissionValue(MissionType type, const eng::BigInteger& amount);
    void AddMissionValue(MissionType type, int objectIdx, const eng::BigInteger& amount);
    static bool IsMatchObject(const Seasonal_Mission_DataData& info, int objectIdx);
    bool IsClaim(int missionIdx) const;
    bool MissionClear(int missionIdx);
    // Tells the seasonal HUD's mission panel to redraw.
    void RedrawMissionUI();
    eng::Subject<eng::Unit> MissionChanged;

    const std::vector<int>& GetPlayMissionIdxs() const { return list_PlayMissionIdxs; }

    int playMissionCount = 3;

private:
    std::vector<int> list_PlayMissionIdxs;
    const Table<Seasonal_Mission_TypeData>* table_Type = nullptr;
    const Table<Seasonal_Mission_DataData>* table_Data = nullptr;
};
