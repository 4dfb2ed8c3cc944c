#pragma once

#include "engine/base/Vector.h"

namespace eng {

enum class TouchPhase {
    Began,      // the finger touched this frame
    Moved,      // it moved this frame
    Stationary, // down, but it did not move this frame
    Ended,      // lifted this frame
    Canceled,   // the system took the touch away (too many fingers, focus lost)
};

// One finger as of this frame. Positions are screen pixels with the origin at the bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{}; // since last frame
    float deltaTime = 0.f;   // unscaled seconds since the touch last changed
    TouchPhase phase = TouchPhase::Stationary;
    int tapCount = 0; // quick taps in a row at about the same place, this one included
};

} // namespace eng
