#pragma once

#include "engine/base/BigInteger.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/OrderedMap.h"

// Progress of one chapter or task mission.
struct MissionValueData {
    int Idx = 0;
    eng::BigInteger Value;
    bool Isclear = false;
};

// The chapter missions of the current chapter.
class MissionData {
public:
    eng::ReactiveProperty<int> Chapter{1};
    OrderedMap<int, MissionValueData> Chaptermissions;

    int GetClearCount() const;
    bool IsClearMission(int idx) const;
    // The chapter is done: its missions go and the next chapter starts.
    void CompleteChapter();
};

class TaskMissionData {
public:
    OrderedMap<int, MissionValueData> Taskmissions;

    bool IsClearMission(int idx) const;
};
