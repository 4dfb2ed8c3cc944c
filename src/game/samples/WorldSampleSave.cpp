/*
 * Writes a small, fixed idle world into the current mode's player data, and optionally marks its
 * chapter's missions as cleared. The second variant builds on the first, because the chapter set
 * there decides which missions are marked.
 */
#include "game/samples/WorldSampleSave.h"

#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// Reuses the facility's entry if there is one and overwrites just these fields; others keep their
// values.
FacilityData& Open(StageData& stage, int idx, int level, int believers) {
    FacilityData& data = stage.Facilitydata.GetOrAdd(idx);
    data.Idx = idx;
    data.Isopen.SetValue(true);
    data.Rank = 1;
    data.Level = level;
    data.Believercount.SetValue(believers);
    return data;
}

} // namespace

void WorldSampleSave::Fill(UserDataSystem& data, eng::DateTime now) {
    // Without a current mode nothing is written, not even the cash.
    if (data.CurMode == nullptr) {
        return;
    }
    StageData& stage = data.CurMode->StageData;
    data.CurMode->LastLoginTime = now;
    data.Cash.SetValue(30);
    stage.Missiondata.Chapter.SetValue(2);
    stage.Believercount.SetValue(kBelievers);
    // 1 + 1 + 2 + 1 = 5 believers work, so the Gate gets 8 - 5 = 3. Raising a worker count lowers
    // the Gate's share, and the total stays at 8.
    const int working = kChapelBelievers + kSawmillBelievers + kQuarryBelievers + kLaboratoryBelievers;
    Open(stage, 1, kGateLevel, kBelievers - working);
    Open(stage, 2, 1, kChapelBelievers);
    Open(stage, 3, 1, kSawmillBelievers);
    Open(stage, 6, 1, kQuarryBelievers);
    Open(stage, 7, 1, kLaboratoryBelievers);
    // Gets a build end time but is not marked open, so it does not go through Open.
    FacilityData& creatures = stage.Facilitydata.GetOrAdd(4);
    creatures.Idx = 4;
    creatures.Buildendtime = now.AddSeconds(kCreaturesBuildSeconds);
    stage.CurrencySlot(CurrencyID::Cohesion).SetValue(60);
    stage.CurrencySlot(CurrencyID::Gun).SetValue(0);
    stage.CurrencySlot(CurrencyID::Catnip).SetValue(0);
}

void WorldSampleSave::FillChapterDone(UserDataSystem& data, eng::DateTime now) {
    Fill(data, now);
    if (data.CurMode == nullptr) {
        return;
    }
    MissionData& missions = data.CurMode->StageData.Missiondata;
    const Tables* tables = Tables::Instance();
    // A missing table set, table or chapter row ends in a null row; the loop then clears nothing
    // and the plain sample world remains.
    const Table<Chapter_InfoData>* chapters = tables != nullptr ? tables->GetTable<Chapter_InfoData>() : nullptr;
    const Chapter_InfoData* row = chapters != nullptr ? chapters->GetData(missions.Chapter.Value()) : nullptr;
    // Mission indexes run from 1 up to and including the chapter's mission count.
    for (int idx = 1; row != nullptr && idx <= row->_mission_count; ++idx) {
        MissionValueData& mission = missions.Chaptermissions.GetOrAdd(idx);
        mission.Idx = idx;
        mission.Isclear = true;
    }
}
