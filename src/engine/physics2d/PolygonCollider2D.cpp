/*
 * Keeps a polygon collider's outline as local-space paths and turns them into a world-space
 * Shape2D on request. Path 0 lives in points and the others in morePaths_, so path n is
 * morePaths_[n - 1] throughout. Edits notify nothing from here; ShapeKey digests the offset and
 * every path, so a change shows as a different key.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Shape2D.h"

#include <cmath>
#include <string>

namespace eng {

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 1) {
        Log::Warning("PolygonCollider2D on '" + Name() + "': path count " + std::to_string(count) +
                     " is below 1; keeping one path");
        count = 1;
    }
    // Shrinking drops the paths with the highest indices; growing appends empty ones, which
    // GetWorldShape skips without a warning.
    morePaths_.resize(static_cast<size_t>(count - 1));
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index == 0) {
        return points;
    }
    if (index < 0 || index >= pathCount()) {
        Log::Warning("PolygonCollider2D on '" + Name() + "': no path " + std::to_string(index));
        return {};
    }
    return morePaths_[static_cast<size_t>(index - 1)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> path) {
    if (index < 0) {
        Log::Warning("PolygonCollider2D on '" + Name() + "': no path " + std::to_string(index));
        return;
    }
    if (index == 0) {
        points = std::move(path);
        return;
    }
    if (index >= pathCount()) {
        // Writing past the end grows the list first: index 3 on a one-path collider sets the count
        // to 4, leaves paths 1 and 2 empty and stores the new path in morePaths_[2].
        SetPathCount(index + 1);
    }
    morePaths_[static_cast<size_t>(index - 1)] = std::move(path);
}

uint64_t PolygonCollider2D::ShapeKey() const {
    // Path lengths go in too, so points moving from one path to the next change the key.
    uint64_t h = MixKey(kKeySeed, offset);
    auto add = [&h](const std::vector<Vector2>& path) {
        h = MixKey(h, static_cast<float>(path.size()));
        for (const Vector2& p : path) {
            h = MixKey(h, p);
        }
    };
    add(points);
    for (const auto& path : morePaths_) {
        add(path);
    }
    return h;
}

void PolygonCollider2D::GetWorldShape(Shape2D& out) const {
    out.Clear();
    const Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    std::vector<Vector2> world;
    auto add = [&](const std::vector<Vector2>& path) {
        if (path.empty()) {
            return;
        }
        world.clear();
        for (const Vector2& p : path) {
            const Vector2 local = p + offset;
            // One bad point drops its whole path but not the others: the return leaves only the
            // lambda, and the half-filled buffer is cleared when the next path starts.
            if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
                WarnOnce("a polygon point is not a finite number");
                return;
            }
            world.push_back(t->TransformPoint(Vector3(local)).XY());
        }
        if (world.size() < 3) {
            WarnOnce("a polygon path has fewer than three points");
            return;
        }
        out.AddPath(world.data(), world.size());
    };
    add(points);
    for (const auto& path : morePaths_) {
        add(path);
    }
}

void PolygonCollider2D::Serialize(Fields& fields) {
    Collider2D::Serialize(fields);
    fields.Field("points", points);
    fields.Field("extraPaths", morePaths_);
}

} // namespace eng
