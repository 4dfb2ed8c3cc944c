#pragma once

#include "engine/base/Vector.h"
#include "engine/input/Touch.h"

namespace eng {

// One pointer as of this frame, for the UI event system: the mouse (its left button) or a finger.
// The mouse is listed whenever it has been seen, hovering or not; fingers while they are down and on
// the frame they lift.
struct PointerSample {
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId; // fingerId for touches
    Vector2 position{};
    Vector2 delta{}; // since last frame
    // Began / Ended on the press and release frames; Moved or Stationary otherwise, hovering included.
    TouchPhase phase = TouchPhase::Stationary;
    // Held this frame: true from Began on, false on the release frame and while hovering.
    bool pressed = false;
    bool isTouch = false;
    Vector2 scrollDelta{}; // mouse only
};

} // namespace eng
