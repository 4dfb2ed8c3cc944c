#pragma once

// The sniper pass. Not built yet: nothing is claimable.
class SniperPassSystem {
public:
    void Init() {}
    // Claimable pass rewards over all rows and tracks.
    int GetRewardableCount() const { return 0; }
};
