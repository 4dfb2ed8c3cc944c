#pragma once

#include <string>
#include <vector>

namespace eng {
class Transform;
}

// Offline income. Not built yet: no offline popup opens; the skip-time grant the reward entry calls is
// recorded in Calls.
class OfflineSystem {
public:
    // Reads the offline correction from Define.
    void Init();
    // Opens or extends the offline-reward popup when it is due and answers true; never due yet.
    bool CheckOfflinePopup() { return false; }
    // Grants time seconds of every offline facility's income, flying it from tr_aniTarget when given.
    void SetSkipTimeReward(int time, eng::Transform* tr_aniTarget) {
        Calls.push_back("SetSkipTimeReward(" + std::to_string(time) +
                        (tr_aniTarget != nullptr ? ",target)" : ",none)"));
    }

    std::vector<std::string> Calls;
    // The divisor of offline income.
    float offline_reward_correction_value = 1.f;
};
