#include "engine/physics2d/Collider2D.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DRegistry.h"
#include "engine/physics2d/Shape2D.h"

#include <string>

namespace eng {

Collider2D::Collider2D(const Collider2D& other) : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset) {}

Collider2D::~Collider2D() {
    Unregister();
}

Bounds Collider2D::bounds() const {
    Shape2D shape;
    GetWorldShape(shape);
    const Transform* t = transform();
    const float z = t != nullptr ? t->Position().z : 0.f;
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
    Shape2D shape;
    GetWorldShape(shape);
    return shape.Contains(point);
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    Shape2D shape;
    GetWorldShape(shape);
    return shape.ClosestPoint(point);
}

void Collider2D::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("isTrigger", isTrigger);
    fields.Field("offset", offset);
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
