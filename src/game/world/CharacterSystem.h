#pragma once

#include "engine/reactive/ReactiveProperty.h"

// Believer counts and the initiation lock. Not built yet: no believer works and the world has no cap.
class CharacterSystem {
public:
    void Init() {}
    // Believers assigned to facilities.
    int GetBelieverWorkCount() const { return 0; }
    bool IsMaxVesk() const { return false; }

    // True while a gate or altar initiation runs.
    bool IsFollowerChanging = false;
    // The stage's believer cap.
    eng::ReactiveProperty<int> BelieverMaxCount{0};
};
