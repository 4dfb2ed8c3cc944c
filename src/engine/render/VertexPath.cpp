/*
 * Resamples a Bezier path into vertices at even distances and answers position, direction, normal
 * and nearest-point queries on the resulting polyline. The constructor does all the sampling;
 * later queries only read its arrays, which run in parallel with one entry per vertex. Queries by
 * distance become queries by time, and queries by time go through CalculatePercentOnPathData,
 * which yields two vertex indices and a blend factor. The closest-point queries produce the same
 * triple from a position, so both kinds interpolate alike.
 */
#include "engine/render/VertexPath.h"

#include "engine/base/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {

VertexPath::VertexPath(const BezierPath& path, float spacing) {
    // Written as a negated comparison so that NaN is replaced too, along with zero and negative
    // values.
    if (!(spacing > 0.f)) {
        spacing = 0.1f;
    }
    // A dense polyline first, then vertices at equal distances along it.
    std::vector<Vector3> dense;
    std::vector<float> along;
    if (path.NumSegments() == 0) {
        dense.push_back(path.NumPoints() > 0 ? path.GetPoint(0) : Vector3::Zero());
    } else {
        dense.push_back(path.GetPoint(0));
        for (int s = 0; s < path.NumSegments(); ++s) {
            // Neighbouring segments share an end point, so segment s starts at point 3s and ends
            // at 3s + 3.
            const Vector3 p0 = path.GetPoint(s * 3), p1 = path.GetPoint(s * 3 + 1);
            const Vector3 p2 = path.GetPoint(s * 3 + 2), p3 = path.GetPoint(s * 3 + 3);
            const float net = Vector3::Distance(p0, p1) + Vector3::Distance(p1, p2) + Vector3::Distance(p2, p3);
            // The curve is no shorter than its chord and no longer than its control polygon, so
            // their mean serves as a cheap length estimate. It gives about ten samples per
            // spacing: an estimate of 2 with spacing 0.5 makes 40 divisions. The limits guard
            // short curves against too few samples and tiny spacings against huge ones.
            const float estimate = (Vector3::Distance(p0, p3) + net) * 0.5f;
            const int divisions = std::clamp(static_cast<int>(std::ceil(estimate / spacing * 10.f)), 8, 100000);
            // Starts at 1 because the sample at 0 is already there, as the path's first point or
            // the end of the previous segment.
            for (int i = 1; i <= divisions; ++i) {
                dense.push_back(path.Evaluate(s, static_cast<float>(i) / static_cast<float>(divisions)));
            }
        }
    }
    along.assign(dense.size(), 0.f);
    for (size_t i = 1; i < dense.size(); ++i) {
        along[i] = along[i - 1] + Vector3::Distance(dense[i - 1], dense[i]);
    }
    length_ = along.back();
    // A whole number of gaps is fitted to the length: 2.3 at spacing 0.5 rounds 4.6 to 5 gaps of
    // 0.46. At least one gap is made, so a path of no length still gets two vertices, at the same
    // place.
    const int gaps = length_ > 0.f ? std::max(1, static_cast<int>(std::lround(length_ / spacing))) : 1;
    points_.reserve(static_cast<size_t>(gaps) + 1);
    size_t j = 0;
    for (int i = 0; i <= gaps; ++i) {
        const float d = length_ * static_cast<float>(i) / static_cast<float>(gaps);
        // j is not reset between vertices: d only grows, so one sweep over the dense line serves
        // them all. The bound keeps j + 1 a valid index.
        while (j + 2 < dense.size() && along[j + 1] < d) {
            ++j;
        }
        const size_t k = std::min(j + 1, dense.size() - 1);
        const float span = along[k] - along[j];
        const float f = span > 0.f ? Mathf::Clamp01((d - along[j]) / span) : 0.f;
        // The last vertex copies the end point itself, so rounding cannot leave the path short of
        // it.
        points_.push_back(i == gaps ? dense.back() : Vector3::LerpUnclamped(dense[j], dense[k], f));
        times_.push_back(static_cast<float>(i) / static_cast<float>(gaps));
    }
    // Tangents from the neighbours; normals in the path's plane.
    const size_t n = points_.size();
    Vector3 lo = points_[0], hi = points_[0];
    for (const Vector3& p : points_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    const Vector3 size = hi - lo;
    // Picks the axis to cross the tangents with: Up for a path that extends further in z than in
    // y, Back otherwise. The normal is perpendicular to both, so for a flat path it stays in the
    // path's plane.
    const Vector3 up = size.z > size.y ? Vector3::Up() : Vector3::Back();
    tangents_.resize(n);
    normals_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // The end vertices have one neighbour only and use themselves as the other point.
        const Vector3 a = points_[i > 0 ? i - 1 : 0];
        const Vector3 b = points_[i + 1 < n ? i + 1 : n - 1];
        Vector3 t = (b - a).Normalized();
        // Coinciding neighbours give no direction, so the path's starting derivative stands in,
        // and Right if that is zero as well.
        if (t == Vector3::Zero()) {
            t = path.NumSegments() > 0 ? path.Derivative(0, 0.f).Normalized() : Vector3::Right();
            if (t == Vector3::Zero()) {
                t = Vector3::Right();
            }
        }
        tangents_[i] = t;
        normals_[i] = -Vector3::Cross(t, up);
    }
}

Vector3 VertexPath::GetPoint(int index) const {
    return index >= 0 && index < NumPoints() ? points_[static_cast<size_t>(index)] : Vector3::Zero();
}

float VertexPath::GetTime(int index) const {
    return index >= 0 && index < NumPoints() ? times_[static_cast<size_t>(index)] : 0.f;
}

Vector3 VertexPath::GetTangent(int index) const {
    return index >= 0 && index < NumPoints() ? tangents_[static_cast<size_t>(index)] : Vector3::Zero();
}

Vector3 VertexPath::GetNormal(int index) const {
    return index >= 0 && index < NumPoints() ? normals_[static_cast<size_t>(index)] : Vector3::Zero();
}

TimeOnPathData VertexPath::CalculatePercentOnPathData(float t, EndOfPathInstruction end) const {
    if (!std::isfinite(t)) {
        t = 0.f;
    }
    switch (end) {
    case EndOfPathInstruction::Loop:
        // Keeps the fractional part: 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 becomes
        // 0, so under Loop the end of the path reads as its start; use Stop to reach the last
        // vertex.
        t -= std::floor(t);
        break;
    case EndOfPathInstruction::Reverse:
        // Runs back after the end, so 1.25 becomes 0.75.
        t = Mathf::PingPong(t, 1.f);
        break;
    case EndOfPathInstruction::Stop:
        t = Mathf::Clamp01(t);
        break;
    }
    const int n = NumPoints();
    if (n < 2) {
        // Both indices are 0 here, which the index getters answer with the origin on an empty
        // path.
        return {};
    }
    // Times are i / (n - 1), so the segment is found directly.
    int prev = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(n - 1))), 0, n - 2);
    // These two loops correct the guess by a step where float rounding put it on the wrong side of
    // a vertex.
    while (prev > 0 && times_[static_cast<size_t>(prev)] > t) {
        --prev;
    }
    while (prev + 2 < n && times_[static_cast<size_t>(prev + 1)] <= t) {
        ++prev;
    }
    const int next = prev + 1;
    const float t0 = times_[static_cast<size_t>(prev)];
    const float t1 = times_[static_cast<size_t>(next)];
    return {prev, next, t1 > t0 ? Mathf::Clamp01((t - t0) / (t1 - t0)) : 0.f};
}

Vector3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    const TimeOnPathData d = CalculatePercentOnPathData(t, end);
    return Vector3::LerpUnclamped(GetPoint(d.previousIndex), GetPoint(d.nextIndex), d.percentBetweenIndices);
}

// The distance may lie outside the path, and end decides what that means. On a path of length 4,
// distance 5 is time 1.25, which Loop turns into 1 unit from the start.
Vector3 VertexPath::GetPointAtDistance(float d, EndOfPathInstruction end) const {
    return GetPointAtTime(TimeForDistance(d), end);
}

Vector3 VertexPath::GetDirection(float t, EndOfPathInstruction end) const {
    const TimeOnPathData d = CalculatePercentOnPathData(t, end);
    return Vector3::LerpUnclamped(GetTangent(d.previousIndex), GetTangent(d.nextIndex), d.percentBetweenIndices)
        .Normalized();
}

Vector3 VertexPath::GetDirectionAtDistance(float d, EndOfPathInstruction end) const {
    return GetDirection(TimeForDistance(d), end);
}

// The int indices select the per-vertex overload, so this does not call itself. For callers too,
// an int argument means a vertex and a float a time.
Vector3 VertexPath::GetNormal(float t, EndOfPathInstruction end) const {
    const TimeOnPathData d = CalculatePercentOnPathData(t, end);
    return Vector3::LerpUnclamped(GetNormal(d.previousIndex), GetNormal(d.nextIndex), d.percentBetweenIndices)
        .Normalized();
}

Quaternion VertexPath::GetRotation(float t, EndOfPathInstruction end) const {
    return Quaternion::LookRotation(GetDirection(t, end), GetNormal(t, end));
}

Quaternion VertexPath::GetRotationAtDistance(float d, EndOfPathInstruction end) const {
    return GetRotation(TimeForDistance(d), end);
}

TimeOnPathData VertexPath::CalculateClosestPointOnPathData(Vector3 point) const {
    const int n = NumPoints();
    if (n < 2) {
        return {};
    }
    TimeOnPathData best;
    float bestSq = Mathf::Infinity;
    for (int i = 0; i + 1 < n; ++i) {
        const Vector3 a = points_[static_cast<size_t>(i)];
        const Vector3 ab = points_[static_cast<size_t>(i) + 1] - a;
        const float lenSq = ab.SqrMagnitude();
        // Projects the point onto the segment and clamps to its ends. For a segment from (0, 0, 0)
        // to (2, 0, 0) and the point (1.5, 1, 0) this is 3 / 4 = 0.75. A segment of zero length
        // counts as its start, avoiding a division by zero.
        const float f = lenSq > 0.f ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / lenSq) : 0.f;
        const float sq = (a + ab * f - point).SqrMagnitude();
        // The strict comparison keeps the earliest segment among equally near ones.
        if (sq < bestSq) {
            bestSq = sq;
            best = {i, i + 1, f};
        }
    }
    return best;
}

Vector3 VertexPath::GetClosestPointOnPath(Vector3 point) const {
    const TimeOnPathData d = CalculateClosestPointOnPathData(point);
    return Vector3::LerpUnclamped(GetPoint(d.previousIndex), GetPoint(d.nextIndex), d.percentBetweenIndices);
}

float VertexPath::GetClosestTimeOnPath(Vector3 point) const {
    const TimeOnPathData d = CalculateClosestPointOnPathData(point);
    return Mathf::Lerp(GetTime(d.previousIndex), GetTime(d.nextIndex), d.percentBetweenIndices);
}

float VertexPath::GetClosestDistanceAlongPath(Vector3 point) const {
    // Works because times are shares of the whole length.
    return GetClosestTimeOnPath(point) * length_;
}

int VertexPath::GetClosestVertexIndex(Vector3 point) const {
    int best = 0;
    float bestSq = Mathf::Infinity;
    for (int i = 0; i < NumPoints(); ++i) {
        const float sq = (points_[static_cast<size_t>(i)] - point).SqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            best = i;
        }
    }
    return best;
}

} // namespace eng
