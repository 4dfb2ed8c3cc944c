#pragma once

// The sniper pass. Not built yet: nothing is claimable.
class SniperPassSystem {
public:
    void Init() {}
    // Claimable pass rewards over all rows and tracks.
    int GetRewardableCount() const { return rewardableCountStandIn; }

    // Stand-in until the pass rules land (tests set it).
    int rewardableCountStandIn = 0;
};
