#pragma once

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ShapeValues.h"

namespace eng {

// A circle around offset. It stays round under non-uniform scale: the radius grows with the larger of
// the object's lossy x and y scale, as the phone engine does.
class CircleCollider2D : public Collider2D {
public:
    ShapeFloat radius = 0.5f;

    void GetWorldShape(Shape2D& out) const override;

protected:
    uint64_t ShapeKey() const override;
    void Serialize(Fields& fields) override;
};

} // namespace eng
