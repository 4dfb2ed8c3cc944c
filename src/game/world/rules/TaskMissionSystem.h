#pragma once

#include "engine/base/BigInteger.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

#include <vector>

class TaskMissionData;
struct Task_InfoData;

// The stage's hide-on-touch pointer on a button of a facility's panel, once the camera arrived there.
struct TaskGuideRequest {
    enum class Button { Unlock, AddBeliever, Initiation };
    int facilityIdx = 0;
    Button button = Button::Unlock;
    float scale = 1.f;
};

// Task missions: three short goals at a time from Task_Info, the first-chapter set (10000 and up) in
// chapters 1 and 2 and the ordinary set from chapter 2 on. Progress is read from the game state or, for the
// counting types, accumulated from reports while the task is on offer; a finished task is claimed once and
// the next one takes its place. Records live in the current mode's TaskMissionData.
class TaskMissionSystem : public GameSystem {
public:
    using E_TASK_MISSION_TYPE = ConfigEnums::E_TASK_MISSION_TYPE;

    static constexpr int playMissionCount = 3;
    // Tasks numbered from here on belong to the first chapter's set.
    static constexpr int kFirstChapterTaskIdx = 10000;

    void Init() override { InitTaskMissionData(); }
    // Rebuilds the offer from the table order.
    void InitTaskMissionData();
    // Adds value to every offered task of the type and target; tasks not on offer count nothing.
    void AddTaskMissionValue(E_TASK_MISSION_TYPE type, int targetIdx, const eng::BigInteger& value);
    // The progress shown; 0 without a row.
    eng::BigInteger GetTaskMissionValue(int idx) const;
    // Marks the task cleared and offers the next one.
    void TaskMissionClear(int idx);
    bool IsTaskClear(int idx) const;
    // Takes the player to where the task is done.
    void NavigateTaskMission(int idx);
    // Tells the task panel to redraw (only the progress when isRedrawValue).
    void RedrawTaskMissionUI(bool isRedrawValue);
    // The offer or only its progress (true) changed.
    eng::Subject<bool> TaskMissionChanged;
    // What the navigation asks of the running world's stage; nothing happens without one.
    eng::Subject<TaskGuideRequest> TaskGuideRequested;
    // The facility upgrade panel closes.
    eng::Subject<eng::Unit> UpgradePanelHideRequested;
    // The upgrade panel of the facility (its index) opens.
    eng::Subject<int> UpgradePanelShowRequested;

    static const Task_InfoData* TaskInfo(int idx);

    // The tasks on offer, in offer order.
    std::vector<int> list_PlayMissionIdxs;

private:
    static TaskMissionData* Data();
    static bool InChapterSet(int idx, int chapter);
};
