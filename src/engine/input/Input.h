#pragma once

#include "engine/base/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>
#include <vector>

namespace eng {

// Polled input of the current engine, named as game code written for a phone engine expects. Reads the
// engine's InputSystem; before anything was injected every query answers "nothing pressed".
// Positions are screen pixels with the origin at the bottom-left. Touches do not move the mouse.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // An index outside 0..touchCount()-1 logs and gives a default (stationary) touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool touchSupported();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static const std::string& inputString();
};

} // namespace eng
