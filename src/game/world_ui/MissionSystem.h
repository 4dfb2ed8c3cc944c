#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"

// Chapter missions. Not built yet beyond the chapter number, which the save already holds.
class MissionSystem : public GameSystem {
public:
    void Init() override {}
    // The current mode's chapter (1 before the save is loaded).
    int GetChapter() const;

    // Missions cleared in the chapter.
    eng::ReactiveProperty<int> CurClearCount{0};
};
