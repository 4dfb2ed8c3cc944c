/*
 * Looks missions up by index to tell whether they are cleared, and moves the chapter on.
 */
#include "game/data/MissionData.h"

int MissionData::GetClearCount() const {
    int count = 0;
    for (const auto& [idx, mission] : Chaptermissions) {
        if (mission.Isclear) {
            ++count;
        }
    }
    return count;
}

bool MissionData::IsClearMission(int idx) const {
    const MissionValueData* mission = Chaptermissions.Find(idx);
    // A mission without a record counts as not cleared.
    return mission != nullptr && mission->Isclear;
}

void MissionData::CompleteChapter() {
    // Emptied before Chapter changes, so its subscribers no longer find the old missions.
    Chaptermissions.clear();
    Chapter.SetValue(Chapter.Value() + 1);
}

bool TaskMissionData::IsClearMission(int idx) const {
    const MissionValueData* mission = Taskmissions.Find(idx);
    return mission != nullptr && mission->Isclear;
}
