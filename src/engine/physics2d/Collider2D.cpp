/*
 * Keeps a world-space outline for each collider and answers bounds, point and closest-point
 * questions from it. Reads go through RefreshWorldShape, which asks the subclass for a new outline
 * only when the transform's stamp or the shape key shows a change. Enabling adds the collider to
 * the engine's registry; disabling, destroying and destruction all lead to Unregister.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DRegistry.h"
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace eng {

// The registration number is not copied and stays 0, so destroying a copy that was never enabled
// leaves the registry alone.
Collider2D::Collider2D(const Collider2D& other) : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset) {}

Collider2D::~Collider2D() {
    Unregister();
}

void Collider2D::RefreshWorldShape() const {
    const Transform* t = transform();
    if (t == nullptr) {
        worldShape_.Clear();
        worldZ_ = 0.f;
        shapeBuilt_ = false;
        return;
    }
    const uint64_t key = ShapeKey();
    // Both checks are needed: the key covers the shape's own values but not the transforms, and
    // the stamp covers movement but not an edited size or offset.
    if (shapeBuilt_ && key == shapeKey_ && t->WorldChangeStamp() <= shapeBuiltAt_) {
        return;
    }
    GetWorldShape(worldShape_);
    hasExtent_ = worldShape_.Extent(worldMin_, worldMax_);
    axisBox_ = hasExtent_ && worldShape_.IsAxisAlignedBox();
    worldZ_ = t->Position().z;
    shapeKey_ = key;
    shapeBuiltAt_ = Transform::StampClock();
    shapeBuilt_ = true;
}

const Shape2D& Collider2D::WorldShape() const {
    RefreshWorldShape();
    return worldShape_;
}

float Collider2D::WorldZ() const {
    RefreshWorldShape();
    return worldZ_;
}

uint64_t Collider2D::MixKey(uint64_t h, float v) {
    // Hashing the bit pattern keeps an unchanged NaN equal to itself, so a bad value does not
    // force a rebuild on each call. Multiplying after each value makes order count, so (1, 2) and
    // (2, 1) get different keys.
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
}

Bounds Collider2D::bounds() const {
    const Shape2D& shape = WorldShape();
    const Transform* t = transform();
    const float z = t != nullptr ? worldZ_ : 0.f;
    Vector2 min, max;
    if (!shape.Extent(min, max)) {
        const Vector3 at = t != nullptr ? t->Position() : Vector3{};
        return Bounds(at, Vector3::Zero());
    }
    Bounds b;
    b.SetMinMax(Vector3(min, z), Vector3(max, z));
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // This call must come first, since it refreshes the extent and box flag read below.
    const Shape2D& shape = WorldShape();
    if (!hasExtent_ || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    // Most colliders are far from the point, and most are unturned boxes: both are answered from the kept
    // extent without walking the outline. Near the extent's edge (where the outline test allows slack) the
    // outline decides.
    switch (PointInExtent(point, worldMin_, worldMax_)) {
    case ExtentTest::Outside:
        return false;
    case ExtentTest::Inside:
        return axisBox_ || shape.Contains(point);
    case ExtentTest::Edge:
        break;
    }
    return shape.Contains(point);
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    return WorldShape().ClosestPoint(point);
}

void Collider2D::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("isTrigger", isTrigger);
    Vector2 value = offset; // through the clock, so a loaded offset is seen like a set one
    fields.Field("offset", value);
    offset = value;
}

void Collider2D::OnEnable() {
    if (Engine* e = Engine::Current()) {
        e->Service<Physics2DRegistry>().Add(this);
    }
}

void Collider2D::OnDisable() {
    Unregister();
}

void Collider2D::OnDestroy() {
    Unregister();
}

void Collider2D::Unregister() {
    // Several teardown steps may reach this for one collider; the zero left by the first makes the
    // later ones do nothing.
    if (enableSequence_ == 0) {
        return;
    }
    if (Engine* e = Engine::Current()) {
        if (auto* registry = e->FindService<Physics2DRegistry>()) {
            registry->Remove(this);
        }
    }
    enableSequence_ = 0;
}

void Collider2D::WarnOnce(std::string_view problem) const {
    if (warned_) {
        return;
    }
    warned_ = true;
    Log::Warning("Collider on '" + Name() + "': " + std::string(problem) + "; it hits nothing");
}

} // namespace eng
