#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"

// Believer counts and the initiation lock. Not built yet: no believer works and the world has no cap.
class CharacterSystem : public GameSystem {
public:
    void Init() override {}
    // Believers assigned to facilities.
    int GetBelieverWorkCount() const { return 0; }
    bool IsMaxVesk() const { return false; }

    // True while a gate or altar initiation runs.
    bool IsFollowerChanging = false;
    // The stage's believer cap.
    eng::ReactiveProperty<int> BelieverMaxCount{0};
};
