#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng {

class Shape2D;

// Base of the 2D colliders that world taps and hit boxes query. A collider takes part in Physics2D
// queries while it is enabled on an active object; its own tests below are purely geometric and work
// either way (tutorials read the bounds of objects that may be hidden).
class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    // A copy starts unregistered; it joins the queries when its own OnEnable runs.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger = false;
    // Shift of the shape in the object's local space.
    Vector2 offset{};

    // World-space axis-aligned box around the shape; z is the object's world z, with no depth.
    // A collider without a shape gives an empty box at its position.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // The point itself when it is inside, else the nearest point of the outline.
    Vector2 ClosestPoint(Vector2 point) const;

    // Writes the outline in world space into out (cleared first).
    virtual void GetWorldShape(Shape2D& out) const = 0;

    // Order in which colliders joined the queries (later = larger); 0 while not taking part.
    uint64_t EnableSequence() const { return enableSequence_; }

    void Serialize(Fields& fields) override;

protected:
    // Joining and leaving the queries; a subclass that overrides these calls them first.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shapes are rebuilt on every query, so bad values would repeat forever: say it once per collider.
    void WarnOnce(std::string_view problem) const;

private:
    friend class Physics2DRegistry;
    void Unregister();

    uint64_t enableSequence_ = 0;
    size_t registryIndex_ = 0; // where the registry holds it while enabled
    mutable bool warned_ = false;
};

} // namespace eng
