#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace eng {

// One collider met by a cast. Reads false when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Transform> transform;
    // Where the cast entered the shape (the origin when it started inside or had no length).
    Vector2 point{};
    // Outward surface normal; against the cast for a start inside, zero for a cast without length.
    Vector2 normal{};
    float distance = 0.f;
    // distance as a share of the cast's length; 0 for casts without a finite length.
    float fraction = 0.f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace eng
