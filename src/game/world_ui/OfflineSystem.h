#pragma once

#include "game/root/GameSystem.h"

namespace eng {
class Transform;
}

// Offline income. Not built yet: no offline popup opens and a skip-time grant gives nothing, since no facility
// earns yet.
class OfflineSystem : public GameSystem {
public:
    // Reads the offline correction from Define.
    void Init() override;
    // Opens or extends the offline-reward popup when it is due and answers true; never due yet.
    bool CheckOfflinePopup() { return false; }
    // Grants time seconds of every offline facility's income, flying it from tr_aniTarget when given.
    virtual void SetSkipTimeReward(int /*time*/, eng::Transform* /*tr_aniTarget*/) {}

    // The divisor of offline income.
    float offline_reward_correction_value = 1.f;
};
