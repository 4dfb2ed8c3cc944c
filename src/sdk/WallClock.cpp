/*
 * Takes UTC straight from the system and keeps no state.
 */
#include "sdk/WallClock.h"

namespace sdk {

eng::DateTime SystemWallClock::UtcNow() {
    return eng::DateTime::UtcNowFromSystem();
}

} // namespace sdk
