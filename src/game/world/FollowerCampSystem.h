#pragma once

#include "game/root/GameSystem.h"

// The follower camp. Not built yet: nothing recharges.
class FollowerCampSystem : public GameSystem {
public:
    void Init() override {}
    // Per frame, from the root's loop.
    void Update() {}
    // Daily resets.
    void ResetAdsCount() {}
    void ResetGemChargeCount() {}
};
