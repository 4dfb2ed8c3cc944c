#pragma once

#include "engine/base/Vector.h"

#include <cstdint>
#include <vector>

namespace eng {

// A collider's outline in world space: a circle, or one or more closed paths (boxes, polygons, holes).
// Paths combine by the even-odd rule, so a path inside another cuts a hole. Edges count as inside.
// Colliders rebuild it for every query into a scratch shape that keeps its capacity.
class Shape2D {
public:
    enum class Kind { Empty, Circle, Polygon };

    void Clear();
    void SetCircle(Vector2 center, float radius);
    // Appends a closed path; fewer than three points (or any non-finite point) add nothing.
    void AddPath(const Vector2* points, size_t count);

    Kind GetKind() const { return kind_; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    Vector2 Center() const { return center_; }
    float Radius() const { return radius_; }
    int PathCount() const { return static_cast<int>(pathEnds_.size()); }

    bool Contains(Vector2 p) const;
    // The point itself when inside, else the nearest point of the outline (p itself for an empty shape).
    Vector2 ClosestPoint(Vector2 p) const;
    // Axis-aligned extent; false for an empty shape.
    bool Extent(Vector2& min, Vector2& max) const;
    // One path of four corners along the axes: the shape is its extent.
    bool IsAxisAlignedBox() const;
    // Where a ray (unit direction) first enters within maxDistance. A ray starting inside hits at
    // distance 0 with the normal facing back along the ray.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;
    // Any common point (touching counts).
    bool Overlaps(const Shape2D& other) const;

private:
    template <class Fn>
    void ForEachEdge(Fn&& fn) const;
    bool OverlapsCircle(Vector2 center, float radius) const;

    Kind kind_ = Kind::Empty;
    Vector2 center_{};
    float radius_ = 0.f;
    std::vector<Vector2> points_;    // every path's vertices back to back
    std::vector<uint32_t> pathEnds_; // one past the last vertex of each path
};

} // namespace eng
