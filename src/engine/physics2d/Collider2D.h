#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/physics2d/Shape2D.h"
#include "engine/physics2d/ShapeValues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng {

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
    ShapeVector offset{};

    // World-space axis-aligned box around the shape; z is the object's world z, with no depth.
    // A collider without a shape gives an empty box at its position.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // Where a finite point lies against a world extent: outside it (a miss), inside it, or just outside it,
    // within the slack the outline test allows (the outline decides).
    enum class ExtentTest { Outside, Inside, Edge };
    static ExtentTest PointInExtent(Vector2 point, Vector2 min, Vector2 max) {
        if (point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y) {
            return ExtentTest::Inside;
        }
        const Vector2 size = max - min;
        const float slack = 1e-5f * std::max({1.f, std::fabs(point.x), std::fabs(point.y)}) +
                            1e-6f * std::max(std::fabs(size.x), std::fabs(size.y));
        if (point.x < min.x - slack || point.x > max.x + slack || point.y < min.y - slack || point.y > max.y + slack) {
            return ExtentTest::Outside;
        }
        return ExtentTest::Edge;
    }
    // The point itself when it is inside, else the nearest point of the outline.
    Vector2 ClosestPoint(Vector2 point) const;

    // Writes the outline in world space into out (cleared first).
    virtual void GetWorldShape(Shape2D& out) const = 0;
    // The world outline kept from the last call, rebuilt only when this object or a parent moved or the
    // shape's own values changed: taps and shots ask it of every collider under them.
    const Shape2D& WorldShape() const;
    // The object's world z as of WorldShape() (queries order by it).
    float WorldZ() const;

    // Order in which colliders joined the queries (later = larger); 0 while not taking part.
    uint64_t EnableSequence() const { return enableSequence_; }

    void Serialize(Fields& fields) override;

protected:
    // Joining and leaving the queries; a subclass that overrides these calls them first.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A hash of every value GetWorldShape reads besides the transforms (size, radius, points, offset).
    virtual uint64_t ShapeKey() const = 0;
    // Whether the shape reads values that don't note their changes on the shape clock (so the queries look at
    // this collider's key before each one).
    virtual bool WatchesOwnShape() const { return false; }
    // Helpers for ShapeKey.
    static uint64_t MixKey(uint64_t h, float v);
    static uint64_t MixKey(uint64_t h, Vector2 v) { return MixKey(MixKey(h, v.x), v.y); }
    static constexpr uint64_t kKeySeed = 0xcbf29ce484222325ull;

    // Bad values would repeat on every rebuild: say it once per collider.
    void WarnOnce(std::string_view problem) const;

private:
    friend class Physics2DRegistry;
    void Unregister();
    void RefreshWorldShape() const;

    uint64_t enableSequence_ = 0;
    size_t registryIndex_ = 0; // where the registry holds it while enabled
    mutable bool warned_ = false;
    // The kept outline and what it was built from; a copy starts without one.
    mutable Shape2D worldShape_;
    mutable Vector2 worldMin_{};
    mutable Vector2 worldMax_{};
    mutable float worldZ_ = 0.f;
    mutable bool hasExtent_ = false;
    mutable bool axisBox_ = false;      // the outline is its extent
    mutable uint64_t shapeBuiltAt_ = 0; // the transforms' change clock when built
    mutable uint64_t shapeKey_ = 0;
    mutable bool shapeBuilt_ = false;
};

} // namespace eng
