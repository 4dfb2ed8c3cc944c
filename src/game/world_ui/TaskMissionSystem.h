#pragma once

#include "engine/base/BigInteger.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

// Task missions. Not built yet: progress reported here goes nowhere.
class TaskMissionSystem : public GameSystem {
public:
    void Init() override {}
    // Adds to every running task mission of the type and target (-1: any).
    void AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE /*type*/, int /*target*/,
                             const eng::BigInteger& /*amount*/) {}
    // Asks the main HUD to redraw its task-mission panel.
    void RedrawTaskMissionUI(bool /*isRedrawValue*/) {}
};
