#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

namespace eng {
class GameObject;
class RectTransform;
} // namespace eng

// What the tutorial steps share: this frame's primary pointer and where UI elements are on the screen. The
// running mode's camera is the scene's side (TutorialCamera.h).
namespace tutorialsteps {

// The primary pointer (mouse button or first touch) as of this frame.
bool PressedThisFrame();
bool ReleasedThisFrame();
eng::Vector2 PointerPosition();
eng::Vector2 ScreenSize();

// Lower bound inclusive, upper bound exclusive on both axes.
inline bool Contains(const eng::Rect& r, eng::Vector2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// The screen rectangle of a UI element through its root canvas (overlay, camera or world).
bool ScreenRectOf(const eng::RectTransform* rect, eng::Rect& out);

} // namespace tutorialsteps
