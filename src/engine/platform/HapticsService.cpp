/*
 * Hands a clamped rumble to the installed device and logs once per service when nothing shook.
 */
#include "engine/platform/HapticsService.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool HapticsService::Rumble(float strength, int milliseconds) {
    // NaN has to be turned away here, because clamp would let it through.
    if (milliseconds <= 0 || !std::isfinite(strength)) {
        return false;
    }
    const float clamped = std::clamp(strength, 0.f, 1.f);
    if (device_ != nullptr && device_->Rumble(clamped, milliseconds)) {
        return true;
    }
    if (!warned_) {
        warned_ = true;
        Log::Info("Haptics: no device to vibrate (connect a game controller for rumble)");
    }
    return false;
}

} // namespace eng
