#pragma once

#include "engine/physics2d/Collider2D.h"

#include <vector>

namespace eng {

// One or more closed paths in local space (offset added), combined by the even-odd rule: concave
// outlines work, and a path inside another cuts a hole. Paths with fewer than three points are ignored.
class PolygonCollider2D : public Collider2D {
public:
    // Path 0, the outline most polygons consist of. A unit square until set.
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    int pathCount() const { return 1 + static_cast<int>(morePaths_.size()); }
    // At least one path remains (path 0 is points).
    void SetPathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> path);

    void GetWorldShape(Shape2D& out) const override;

protected:
    uint64_t ShapeKey() const override;
    // The points are a plain list anyone may edit in place.
    bool WatchesOwnShape() const override { return true; }
    void Serialize(Fields& fields) override;

private:
    std::vector<std::vector<Vector2>> morePaths_; // paths 1..n-1
};

} // namespace eng
