#pragma once

#include "engine/base/Vector.h"

namespace eng {

// Components on a graphic's object or its parents that can refuse a raycast at a screen point
// (masks outside their rect, canvas groups that let raycasts through).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace eng
