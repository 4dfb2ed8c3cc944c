#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Shape2D.h"

#include <cmath>

namespace eng {

void BoxCollider2D::GetWorldShape(Shape2D& out) const {
    out.Clear();
    const Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        WarnOnce("box size or offset is not a finite number");
        return;
    }
    // Negative sizes mean the same box; a zero side has no area to hit.
    const Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    if (h.x <= 0.f || h.y <= 0.f) {
        return;
    }
    const Vector2 local[4] = {offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + Vector2{h.x, h.y},
                              offset + Vector2{-h.x, h.y}};
    Vector2 world[4];
    for (int i = 0; i < 4; ++i) {
        world[i] = t->TransformPoint(Vector3(local[i])).XY();
    }
    out.AddPath(world, 4);
}

uint64_t BoxCollider2D::ShapeKey() const {
    return MixKey(MixKey(kKeySeed, size), offset);
}

void BoxCollider2D::Serialize(Fields& fields) {
    Collider2D::Serialize(fields);
    Vector2 value = size; // through the clock, so a loaded size is seen like a set one
    fields.Field("size", value);
    size = value;
}

} // namespace eng
