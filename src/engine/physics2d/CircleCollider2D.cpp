/*
 * Supplies what sets a circle apart from other colliders: its world outline, the key that tells
 * the base class when the kept outline is stale, and the stored radius.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CircleCollider2D::GetWorldShape(Shape2D& out) const {
    out.Clear();
    const Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    const float r = radius;
    if (!std::isfinite(r) || r < 0.f || !std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        WarnOnce("circle radius must be a finite number >= 0");
        return;
    }
    const Vector3 scale = t->LossyScale();
    // The absolute values keep a mirrored object's radius positive: radius 0.5 under a lossy scale
    // of (-3, 2) becomes 1.5, from the larger magnitude.
    const float worldRadius = r * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.SetCircle(t->TransformPoint(Vector3(offset)).XY(), worldRadius);
}

uint64_t CircleCollider2D::ShapeKey() const {
    return MixKey(MixKey(kKeySeed, static_cast<float>(radius)), offset);
}

void CircleCollider2D::Serialize(Fields& fields) {
    Collider2D::Serialize(fields);
    float value = radius; // through the clock, so a loaded radius is seen like a set one
    fields.Field("radius", value);
    radius = value;
}

} // namespace eng
