#pragma once

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ShapeValues.h"

namespace eng {

// A rectangle of size around offset in local space; follows the object's rotation and lossy scale, so a
// rotated or skewed parent turns it into the matching parallelogram.
class BoxCollider2D : public Collider2D {
public:
    ShapeVector size{Vector2{1.f, 1.f}};

    void GetWorldShape(Shape2D& out) const override;

protected:
    uint64_t ShapeKey() const override;
    void Serialize(Fields& fields) override;
};

} // namespace eng
