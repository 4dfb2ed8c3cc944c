#pragma once

#include "game/root/GameSystem.h"

// The sniper pass. Not built yet: nothing is claimable.
class SniperPassSystem : public GameSystem {
public:
    void Init() override {}
    // Claimable pass rewards over all rows and tracks.
    int GetRewardableCount() const { return 0; }
};
