#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

class InGameMode;
class PanAndZoom;
namespace eng {
class GameObject;
class RectTransform;
} // namespace eng

// What the tutorial steps share: the running mode, its camera controller and this frame's primary pointer.
namespace tutorialsteps {

InGameMode* CurrentMode();
PanAndZoom* CameraController(InGameMode* mode);
// A camera size from data kept to the controller's zoom limits (a size of 0 or less would break the
// camera's projections).
float ClampCameraSize(InGameMode* mode, float size);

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
