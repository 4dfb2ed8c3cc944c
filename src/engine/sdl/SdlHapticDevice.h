#pragma once

#include "engine/platform/HapticsService.h"

struct _SDL_GameController;

namespace eng {

// Vibration on the desktop: the rumble of the first connected game controller, opened when a rumble comes and
// let go when it is unplugged.
class SdlHapticDevice final : public HapticDevice {
public:
    SdlHapticDevice();
    ~SdlHapticDevice() override;
    SdlHapticDevice(const SdlHapticDevice&) = delete;
    SdlHapticDevice& operator=(const SdlHapticDevice&) = delete;

    bool Rumble(float strength, int milliseconds) override;

private:
    bool EnsureController();

    bool initialised_ = false;
    _SDL_GameController* controller_ = nullptr;
};

} // namespace eng
