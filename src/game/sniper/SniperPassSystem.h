#pragma once

#include "game/root/GameSystem.h"

// The sniper pass. Not built yet: nothing is claimable.
class SniperPassSystem : public GameSystem {
public:
    void Init() override {}
    // Claimable pass rewards over all rows and tracks.
    int GetRewardableCount() const { return rewardableCountStandIn; }

    // Stand-in until the pass rules land (tests set it).
    int rewardableCountStandIn = 0;
};
