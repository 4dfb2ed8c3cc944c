#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

namespace eng {

class Camera;
class RectTransform;

// Screen ↔ rect conversions. The camera is the one the rect's canvas is seen through: null for
// overlay canvases, whose world units are screen pixels (Canvas::EventCamera gives the right one).
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // The point where the screen point's ray meets the rect's plane, in world space; false when the ray
    // runs parallel to the plane or there is no rect.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The same point in the rect's local space (origin at the pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // Whether the screen point falls inside the rect, inset per side by padding (left, bottom, right,
    // top; negative grows it), as the phone engine's raycast padding works. Edges count as inside.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                             Vector4 padding = {});
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // The screen box around the rect's corners.
    static Rect ScreenRect(const RectTransform* rect, const Camera* camera);
};

} // namespace eng
