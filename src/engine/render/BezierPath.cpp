/*
 * Keeps a chain of cubic segments as one flat point list in which neighbouring segments share an
 * anchor, so segment s starts at index 3s. With automatic controls the anchor list is the source
 * and PlaceControls rebuilds the points from it; with explicit controls the point list stands
 * alone.
 */
#include "engine/render/BezierPath.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace eng {

BezierPath::BezierPath(std::vector<Vector3> anchors, float autoControlLength)
    : anchors_(std::move(anchors)), autoControlLength_(autoControlLength), auto_(true) {
    PlaceControls();
}

BezierPath BezierPath::FromPoints(std::vector<Vector3> points) {
    BezierPath path;
    if (points.size() > 1 && (points.size() - 1) % 3 != 0) {
        Log::Warning("BezierPath: " + std::to_string(points.size()) +
                     " points is not anchors and control pairs (3n + 1); the extra points are dropped");
        // Six points become (6 - 1) / 3 * 3 + 1 = 4; two or three leave a lone anchor and no
        // segment.
        points.resize((points.size() - 1) / 3 * 3 + 1);
    }
    path.points_ = std::move(points);
    ++path.version_;
    return path;
}

Vector3 BezierPath::GetPoint(int index) const {
    return index >= 0 && index < NumPoints() ? points_[static_cast<size_t>(index)] : Vector3::Zero();
}

void BezierPath::AddAnchor(Vector3 anchor) {
    if (auto_ || points_.empty()) {
        auto_ = true;
        anchors_.push_back(anchor);
        PlaceControls();
        return;
    }
    // Explicit controls: continue straight from the last anchor.
    const Vector3 last = points_.back();
    // Controls at one and two thirds make the segment straight, with constant speed in t.
    points_.push_back(Vector3::Lerp(last, anchor, 1.f / 3.f));
    points_.push_back(Vector3::Lerp(last, anchor, 2.f / 3.f));
    points_.push_back(anchor);
    ++version_;
}

void BezierPath::PlaceControls() {
    ++version_;
    points_.clear();
    const size_t n = anchors_.size();
    if (n == 0) {
        return;
    }
    points_.assign(n == 1 ? 1 : (n - 1) * 3 + 1, Vector3::Zero());
    for (size_t i = 0; i < n; ++i) {
        points_[i * 3] = anchors_[i];
    }
    if (n == 1) {
        return;
    }
    const float k = autoControlLength_;
    // Inner anchors: controls along the line from the previous neighbour's side to the next's, each
    // reaching a share of the distance to its neighbour, so the curve passes through smoothly.
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vector3 a = anchors_[i];
        const Vector3 toPrev = anchors_[i - 1] - a;
        const Vector3 toNext = anchors_[i + 1] - a;
        // Unit vectors give both neighbours equal say in the tangent, however far away they are.
        // They cancel when both lie the same way, and the next one then sets the direction. With k
        // = 0.3 and neighbours 10 and 20 away, the controls sit 3 behind and 6 ahead.
        Vector3 dir = (toNext.Normalized() - toPrev.Normalized()).Normalized();
        if (dir == Vector3::Zero()) {
            dir = toNext.Normalized();
        }
        points_[i * 3 - 1] = a - dir * (toPrev.Magnitude() * k);
        points_[i * 3 + 1] = a + dir * (toNext.Magnitude() * k);
    }
    // End anchors aim at their neighbour's nearer control (straight along the chord for two anchors).
    if (n == 2) {
        points_[1] = Vector3::LerpUnclamped(anchors_[0], anchors_[1], k);
        points_[2] = Vector3::LerpUnclamped(anchors_[1], anchors_[0], k);
    } else {
        // Needs the inner loop's result: with three anchors, points_[2] and points_[4] are already
        // placed.
        points_[1] = (points_[0] + points_[2]) * 0.5f;
        const size_t last = points_.size() - 1;
        points_[last - 1] = (points_[last] + points_[last - 2]) * 0.5f;
    }
}

// A segment out of range, even past the end, gives the first point. At t = 0.5 the weights are
// 1/8, 3/8, 3/8 and 1/8.
Vector3 BezierPath::Evaluate(int segment, float t) const {
    if (segment < 0 || segment >= NumSegments()) {
        return points_.empty() ? Vector3::Zero() : points_.front();
    }
    const Vector3* p = &points_[static_cast<size_t>(segment) * 3];
    const float u = 1.f - t;
    return p[0] * (u * u * u) + p[1] * (3.f * u * u * t) + p[2] * (3.f * u * t * t) + p[3] * (t * t * t);
}

// The result is a rate per unit of t, not a unit direction: a straight, evenly spaced segment 9
// long gives length 9.
Vector3 BezierPath::Derivative(int segment, float t) const {
    if (segment < 0 || segment >= NumSegments()) {
        return Vector3::Zero();
    }
    const Vector3* p = &points_[static_cast<size_t>(segment) * 3];
    const float u = 1.f - t;
    return (p[1] - p[0]) * (3.f * u * u) + (p[2] - p[1]) * (6.f * u * t) + (p[3] - p[2]) * (3.f * t * t);
}

} // namespace eng
