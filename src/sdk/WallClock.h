#pragma once

#include "engine/base/DateTime.h"

namespace sdk {

// The device's calendar clock. The game never reads the system clock itself: the reference clock
// falls back to this one, and tests put a fake in its place (PlatformServices::SetWallClock).
class WallClock {
public:
    virtual ~WallClock() = default;
    // Now, in UTC (kind Utc).
    virtual eng::DateTime UtcNow() = 0;
    // Now, in the device's time zone (kind Local).
    virtual eng::DateTime Now() { return UtcNow().ToLocalTime(); }
};

// The desktop clock: the system's wall time.
class SystemWallClock final : public WallClock {
public:
    eng::DateTime UtcNow() override;
};

} // namespace sdk
