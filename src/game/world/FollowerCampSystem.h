#pragma once

// The follower camp. Not built yet: nothing recharges.
class FollowerCampSystem {
public:
    void Init() {}
    // Per frame, from the root's loop.
    void Update() {}
    // Daily resets.
    void ResetAdsCount() {}
    void ResetGemChargeCount() {}
};
