/*
 * Holds one circle or a set of closed polygon paths and answers point, ray, closest-point and
 * overlap queries on it. kind_ decides which fields count: center_ and radius_ for a circle,
 * points_ for a polygon, with pathEnds_ marking where each path stops. The setters turn away
 * non-finite input, so the queries can rely on finite coordinates. ClosestPoint and Raycast ask
 * Contains first, and Overlaps falls back on it when no edges cross.
 */
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Absolute slack for "on the edge", relative to the coordinates involved: world units may be pixels.
float EdgeTolerance(Vector2 p) {
    // The floor of 1 keeps the slack from vanishing near the origin; at (500, 20) it is 0.005.
    return 1e-5f * std::max({1.f, std::fabs(p.x), std::fabs(p.y)});
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 e = b - a;
    const float len2 = e.SqrMagnitude();
    // Repeated points give an edge without length, which would divide by zero below.
    if (len2 <= 0.f) {
        return a;
    }
    const float t = std::clamp(Vector2::Dot(p - a, e) / len2, 0.f, 1.f);
    return a + e * t;
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const Vector2 r = b - a, s = d - c;
    const float denom = Cross(r, s);
    const float tol = EdgeTolerance(a);
    if (std::fabs(denom) <= 1e-12f) {
        // Parallel: they meet only when collinear and overlapping, i.e. an end point lies on the other.
        return (ClosestOnSegment(c, a, b) - c).Magnitude() <= tol ||
               (ClosestOnSegment(d, a, b) - d).Magnitude() <= tol || (ClosestOnSegment(a, c, d) - a).Magnitude() <= tol;
    }
    // Solves a + r * t = c + s * u. For (0,0)-(2,0) against (1,-1)-(1,1), denom is 4 and both t
    // and u come out as 0.5, so the segments cross at their middles.
    const float t = Cross(c - a, s) / denom;
    const float u = Cross(c - a, r) / denom;
    constexpr float slack = 1e-6f;
    return t >= -slack && t <= 1.f + slack && u >= -slack && u <= 1.f + slack;
}

} // namespace

void Shape2D::Clear() {
    kind_ = Kind::Empty;
    center_ = {};
    radius_ = 0.f;
    points_.clear();
    pathEnds_.clear();
}

void Shape2D::SetCircle(Vector2 center, float radius) {
    Clear();
    // Clear has already run, so a rejected circle leaves the shape empty rather than keeping the
    // earlier one.
    if (!Finite(center) || !std::isfinite(radius) || radius <= 0.f) {
        return;
    }
    kind_ = Kind::Circle;
    center_ = center;
    radius_ = radius;
}

void Shape2D::AddPath(const Vector2* points, size_t count) {
    if (kind_ == Kind::Circle || points == nullptr || count < 3) {
        return;
    }
    if (!std::all_of(points, points + count, Finite)) {
        return;
    }
    points_.insert(points_.end(), points, points + count);
    // Ends are exclusive indices into points_: a triangle followed by a square stores 3 and 7.
    pathEnds_.push_back(static_cast<uint32_t>(points_.size()));
    kind_ = Kind::Polygon;
}

template <class Fn>
void Shape2D::ForEachEdge(Fn&& fn) const {
    uint32_t begin = 0;
    for (const uint32_t end : pathEnds_) {
        for (uint32_t i = begin; i < end; ++i) {
            // The last point joins back to the first of its own path: with ends 3 and 7, point 6
            // connects to point 3.
            const uint32_t next = i + 1 < end ? i + 1 : begin;
            fn(points_[i], points_[next]);
        }
        begin = end;
    }
}

bool Shape2D::Contains(Vector2 p) const {
    if (!Finite(p)) {
        return false;
    }
    if (kind_ == Kind::Circle) {
        return (p - center_).SqrMagnitude() <= radius_ * radius_ * (1.f + 1e-6f);
    }
    if (kind_ != Kind::Polygon) {
        return false;
    }
    const float tol = EdgeTolerance(p);
    bool inside = false;
    bool onEdge = false;
    ForEachEdge([&](Vector2 a, Vector2 b) {
        // Even-odd count of the edges crossed to the right of p. An edge counts only when exactly
        // one end lies above p.y, so a vertex level with p is not counted twice where the outline
        // passes through it, and horizontal edges never reach the division.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) {
                inside = !inside;
            }
        }
        if (!onEdge && (ClosestOnSegment(p, a, b) - p).SqrMagnitude() <= tol * tol) {
            onEdge = true;
        }
    });
    return inside || onEdge;
}

Vector2 Shape2D::ClosestPoint(Vector2 p) const {
    if (kind_ == Kind::Empty || Contains(p)) {
        return p;
    }
    // Contains has ruled out the centre, so the direction to normalize is not zero.
    if (kind_ == Kind::Circle) {
        return center_ + (p - center_).Normalized() * radius_;
    }
    Vector2 best = p;
    float bestDist = std::numeric_limits<float>::infinity();
    ForEachEdge([&](Vector2 a, Vector2 b) {
        const Vector2 c = ClosestOnSegment(p, a, b);
        const float d = (c - p).SqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            best = c;
        }
    });
    return best;
}

bool Shape2D::Extent(Vector2& min, Vector2& max) const {
    if (kind_ == Kind::Circle) {
        min = center_ - Vector2{radius_, radius_};
        max = center_ + Vector2{radius_, radius_};
        return true;
    }
    if (kind_ != Kind::Polygon) {
        return false;
    }
    // A first point exists because kind_ becomes Polygon only once AddPath has stored at least
    // three.
    min = max = points_.front();
    for (const Vector2& v : points_) {
        min = Vector2::Min(min, v);
        max = Vector2::Max(max, v);
    }
    return true;
}

bool Shape2D::IsAxisAlignedBox() const {
    if (kind_ != Kind::Polygon || points_.size() != 4 || pathEnds_.size() != 1) {
        return false;
    }
    const Vector2* p = points_.data();
    // Either winding and either starting edge: sides alternate between horizontal and vertical.
    const bool horizontalFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool verticalFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    // Comparisons are exact, so a slightly turned box fails. The last test rejects four corners
    // collapsed into one point.
    return (horizontalFirst || verticalFirst) && p[0] != p[2];
}

// The circle branch needs a direction of unit length, and distances are in multiples of it. On a
// miss, distance and normal are left untouched.
bool Shape2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const {
    if (kind_ == Kind::Empty || !Finite(origin) || !Finite(direction)) {
        return false;
    }
    if (Contains(origin)) {
        distance = 0.f;
        normal = -direction;
        return true;
    }
    if (kind_ == Kind::Circle) {
        const Vector2 m = origin - center_;
        const float b = Vector2::Dot(m, direction);
        const float c = m.SqrMagnitude() - radius_ * radius_;
        // Roots of t * t + 2 * b * t + c = 0. From (-3,0) along (1,0) at a unit circle on the
        // origin, b is -3, c is 8 and disc is 1, so the entry is at 3 - 1 = 2. The start is
        // outside here, so a positive b means heading away.
        const float disc = b * b - c;
        if (b > 0.f || disc < 0.f) {
            return false;
        }
        const float t = std::max(0.f, -b - std::sqrt(disc));
        if (t > maxDistance) {
            return false;
        }
        distance = t;
        normal = (origin + direction * t - center_).Normalized();
        return true;
    }
    bool hit = false;
    // Starting at maxDistance lets one comparison reject both edges out of range and edges behind
    // a nearer hit.
    float best = maxDistance;
    ForEachEdge([&](Vector2 a, Vector2 b) {
        const Vector2 e = b - a;
        const float denom = Cross(direction, e);
        if (std::fabs(denom) <= 1e-12f) {
            return; // parallel: a grazing ray enters through a neighbouring edge, if at all
        }
        const float t = Cross(a - origin, e) / denom;
        const float u = Cross(a - origin, direction) / denom;
        if (t < 0.f || t > best || u < -1e-6f || u > 1.f + 1e-6f) {
            return;
        }
        Vector2 n = Vector2::Perpendicular(e).Normalized();
        // Paths may wind either way, so the normal is turned to face the ray instead of being
        // derived from the winding.
        if (Vector2::Dot(n, direction) > 0.f) {
            n = -n;
        }
        hit = true;
        best = t;
        normal = n;
    });
    if (hit) {
        distance = best;
    }
    return hit;
}

bool Shape2D::OverlapsCircle(Vector2 center, float radius) const {
    const Vector2 c = ClosestPoint(center);
    return (c - center).SqrMagnitude() <= radius * radius * (1.f + 1e-6f);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    // Empty shapes must leave first: ClosestPoint returns the query point itself for them, which
    // OverlapsCircle would read as distance zero.
    if (kind_ == Kind::Empty || other.kind_ == Kind::Empty) {
        return false;
    }
    if (other.kind_ == Kind::Circle) {
        return OverlapsCircle(other.center_, other.radius_);
    }
    if (kind_ == Kind::Circle) {
        return other.OverlapsCircle(center_, radius_);
    }
    // Two outlines meet when their edges cross, or when one lies wholly inside the other.
    bool crossing = false;
    ForEachEdge([&](Vector2 a, Vector2 b) {
        if (!crossing) {
            other.ForEachEdge([&](Vector2 c, Vector2 d) { crossing = crossing || SegmentsIntersect(a, b, c, d); });
        }
    });
    if (crossing) {
        return true;
    }
    // With no edges crossing, one point per path tells whether that path lies inside the
    // container. Each path is tried because separate paths can lie in different places, and both
    // directions are asked because either shape may be the inner one.
    auto anyPathInside = [](const Shape2D& paths, const Shape2D& container) {
        uint32_t begin = 0;
        for (const uint32_t end : paths.pathEnds_) {
            if (container.Contains(paths.points_[begin])) {
                return true;
            }
            begin = end;
        }
        return false;
    };
    return anyPathInside(other, *this) || anyPathInside(*this, other);
}

} // namespace eng
