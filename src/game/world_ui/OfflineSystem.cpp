#include "game/world_ui/OfflineSystem.h"

#include "engine/base/Log.h"
#include "game/framework/Tables.h"

#include <cmath>

void OfflineSystem::Init() {
    const Tables* tables = Tables::Instance();
    if (tables == nullptr) {
        return;
    }
    const float value = tables->GetDefineFloat("offline_reward_correction_value", 1.f);
    // The income is divided by it: a correction under a hundredth would divide by zero.
    if (!std::isfinite(value) || value < 0.01f) {
        eng::Log::Warning("[OfflineSystem] Define offline_reward_correction_value is below 0.01; 1 is used");
        offline_reward_correction_value = 1.f;
        return;
    }
    offline_reward_correction_value = value;
}
