#pragma once

#include <string>
#include <vector>

namespace eng {
class Transform;
}

// Offline income. For now only the skip-time grant the reward entry calls, recorded in Calls.
class OfflineSystem {
public:
    // Grants time seconds of every offline facility's income, flying it from tr_aniTarget when given.
    void SetSkipTimeReward(int time, eng::Transform* tr_aniTarget) {
        Calls.push_back("SetSkipTimeReward(" + std::to_string(time) +
                        (tr_aniTarget != nullptr ? ",target)" : ",none)"));
    }

    std::vector<std::string> Calls;
};
