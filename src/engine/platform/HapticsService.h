#pragma once

#include "engine/core/Engine.h"

#include <memory>

namespace eng {

// Something that can shake in the player's hands: a phone's motor, a game controller's rumble.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    // strength 0..1 for the given milliseconds. False when nothing is there to shake now.
    virtual bool Rumble(float strength, int milliseconds) = 0;
};

// The engine's vibration: hands a rumble to the installed device. Without one (a headless run, a desktop with
// no controller) a rumble does nothing, said once in the log.
class HapticsService : public EngineService {
public:
    void SetDevice(std::unique_ptr<HapticDevice> device) { device_ = std::move(device); }
    HapticDevice* Device() const { return device_.get(); }
    // strength is clamped to 0..1; a length of 0 or less does nothing. False when nothing shook.
    bool Rumble(float strength, int milliseconds);

private:
    std::unique_ptr<HapticDevice> device_;
    bool warned_ = false;
};

} // namespace eng
