/*
 * Supplies the float vectors and integer grid vectors used for positions, directions and cells.
 * The float types share one pattern: lengths derive from the squared magnitude, compound
 * assignments call the plain operators, and Lerp clamps t before handing over to LerpUnclamped.
 * Implicit conversions run from integer to float and from fewer components to more; the way back
 * takes a named call such as XY, XYZ or FloorToInt. Vectors too short to have a usable direction
 * get a fixed result from the normalizing and angle methods instead of an error.
 */
#pragma once

#include "engine/base/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Plain value vectors with the semantics game code written for a phone engine expects: Lerp clamps,
// Normalized() of a (near) zero vector is zero, == is exact (use Approximately for tolerance).
// Header-only so hot math inlines everywhere.

namespace detail {
// Length at or below which Normalized gives zero. It is an absolute limit, not relative to other
// values in use: (0.000005, 0) has a direction but still normalizes to zero.
inline constexpr float kVectorEpsilon = 1e-5f;
} // namespace detail

// A vector in the plane with x to the right and y up, as the unit directions below fix it.
// Operands are taken by value, so a result can be assigned back to one of its own inputs.
struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Skips the square root. MoveTowards and ClampMagnitude compare this with a squared limit and
    // take the root only when they need a direction.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        const float m = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the comparison too, so it
        // also ends up as zero.
        return m > detail::kVectorEpsilon ? Vector2{x / m, y / m} : Zero();
    }
    // A vector at or below the cut-off is overwritten with zero, so its direction is lost.
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t outside 0..1 extrapolates along the line: from 2 to 6 with t = 1.5 gives 8. At t = 1
    // rounding can leave the result slightly off b, since it is computed as a + (b - a).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Steps along the straight line to target without passing it. From (0, 0) to (3, 4) with a
    // step of 2, sq is 25 against 4, so the unit direction (0.6, 0.8) is scaled to (1.2, 1.6). A
    // negative step moves away from target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 d = target - current;
        const float sq = d.SqrMagnitude();
        // The zero test avoids dividing by a zero length, which a negative step could otherwise
        // reach. The sign test is needed because squaring drops the sign: a step of -5 would look
        // like a reach of 5 and snap to target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
            // Returning target itself, not a computed point, lets a caller detect arrival with the
            // exact ==.
            return target;
        }
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    // Component by component, not a dot product: (2, 3) and (4, 5) give (8, 15).
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // Unsigned angle in degrees, 0 when either vector is (near) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // The product of both lengths with a single square root, so neither input has to be
        // normalized first.
        const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // This limits the product of the lengths, not each length. Two vectors 1e-8 long give
        // 1e-16 and count as zero, while one 1e-6 long against a unit vector is still measured,
        // although Normalized would turn it into zero.
        if (denom < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the ratio of parallel vectors just past 1, where acos returns NaN; the
        // clamp keeps it in range.
        return std::acos(std::clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The z part of the cross product tells the side of the turn: (1, 0) to (0, 1) gives 1, so
        // +90, and the reverse gives -90. Zero counts as positive, so opposite vectors normally
        // give +180, not -180.
        const float sign = (from.x * to.y - from.y * to.x) < 0.0f ? -1.0f : 1.0f;
        return Angle(from, to) * sign;
    }
    // Shortens v to maxLength and keeps its direction: (3, 4) with a limit of 2 becomes (1.2,
    // 1.6). A vector within the limit comes back unchanged, with no rounding from a divide and
    // multiply.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength && sq > 0.0f) {
            return v / std::sqrt(sq) * maxLength;
        }
        return v;
    }
    // A quarter turn counter-clockwise that keeps the length: Right becomes Up.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Mirrors direction at the line the normal stands on. The normal must have unit length, since
    // nothing here divides by it: (1, -1) on the normal (0, 1) has dot -1 and gives (1, 1). The
    // opposite normal gives the same result.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }

    // The compound forms go through the plain operators, so each component formula stands in one
    // place.
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator+(Vector2 a) { return a; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // There is no zero check: at run time a zero divisor gives infinities or NaN under IEEE
    // floats, unlike the integer vectors, which return zero.
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Under this test 0 equals -0, and a vector holding a NaN is not equal even to itself. The
    // language derives != from it.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

// The 3D counterpart of Vector2, with x right, y up and z forward. With these axes Cross(Right,
// Up) is Forward.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Implicit on purpose: 2D code hands positions to 3D transforms all the time.
    constexpr Vector3(const Vector2& v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    // Drops z. Converting the result back gives z = 0, so a round trip through Vector2 loses the
    // depth.
    constexpr Vector2 XY() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        // The same cut-off as in Vector2, applied to the full 3D length, so a vector with tiny x
        // and y survives if z is large enough.
        return m > detail::kVectorEpsilon ? Vector3{x / m, y / m, z / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: swapping a and
    // b flips the result, so Cross(Up, Right) is Back. SignedAngle takes its sign from this.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // From the origin to (0, 0, 10) a step of 4 gives (0, 0, 4), while a step of 12 covers the
    // distance and lands exactly on target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 d = target - current;
        const float sq = d.SqrMagnitude();
        // As in 2D, equal points are handled before the division, and a negative step is kept from
        // being squared into a positive reach.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    // Unsigned angle in degrees, 0 when either vector is (near) zero.
    static float Angle(Vector3 from, Vector3 to) {
        const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) {
            return 0.0f;
        }
        // The clamp keeps acos defined when rounding takes the ratio a little outside -1..1.
        return std::acos(std::clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees from 'from' to 'to', signed by the turn around 'axis'.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // Just the side the axis points to matters, not its length. Right to Up has the cross
        // product (0, 0, 1), so it is +90 around Forward and -90 around Back. The size is the full
        // angle between the vectors; they are not flattened onto the plane of the axis first.
        const float sign = Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f;
        return Angle(from, to) * sign;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sq = v.SqrMagnitude();
        // Compared in squares, so vectors already within the limit need no square root. (0, 0, 10)
        // with a limit of 3 has 100 against 9 and becomes (0, 0, 3).
        if (sq > maxLength * maxLength && sq > 0.0f) {
            return v / std::sqrt(sq) * maxLength;
        }
        return v;
    }
    // Needs a unit normal as in 2D. With (0, 2, 0) instead of (0, 1, 0), the direction (0, -1, 0)
    // would come back as (0, 7, 0) rather than (0, 1, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    // The part of v that lies along onNormal. Dividing by the squared length means onNormal may
    // have any usable length: (3, 4, 0) onto (2, 0, 0) has dot 6 and sq 4, so the factor 1.5 gives
    // (3, 0, 0).
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sq = Dot(onNormal, onNormal);
        // sq is a squared length, so this cut-off stands for a length of 1e-6; below it the
        // projection is zero instead of a division by almost nothing.
        return sq < 1e-12f ? Zero() : onNormal * (Dot(v, onNormal) / sq);
    }
    // What remains of v once its part along the normal is removed: (3, 4, 0) with the normal (0,
    // 1, 0) leaves (3, 0, 0). A near-zero normal projects to zero, so v comes back unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator+(Vector3 a) { return a; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// Four floats treated alike: w counts in lengths, dot products and comparisons just as x, y and z
// do.
struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // Implicit, with w = 0 unless given. A Vector2 can't be passed directly where a Vector4 is
    // expected, because that would chain two user-defined conversions; go through Vector3.
    constexpr Vector4(const Vector3& v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}

    // Drops w and does not divide by it.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const {
        const float m = Magnitude();
        // Measures all four components: (1, 1, 1, 1) has length 2 and gives 0.5 in each.
        return m > detail::kVectorEpsilon ? *this / m : Zero();
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    // The same formula as in the smaller vectors, written with the operators; t is not limited
    // here.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 d = target - current;
        const float sq = d.SqrMagnitude();
        // The same two guards as in Vector2 and Vector3, so a change to the arrival rule belongs
        // in all three types.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }

    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator+(Vector4 a) { return a; }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

// Integer grid coordinates (tiles, cells). They widen to float vectors implicitly, as game code expects.
struct Vector2Int {
    // Whole-number components, so sums and comparisons are exact as long as they fit an int.
    int x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    // One way only, since going back needs a choice of rounding. A float holds whole numbers
    // exactly up to 16,777,216; beyond that a coordinate may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Computed in int, so the sum must fit: components up to 32,767 in magnitude do, while two of
    // 32,768 add up to 2^31 and overflow.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    // Straight-line distance, not a count of grid steps: (0, 0) to (3, 4) is 5.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // Flooring keeps cells even across zero: -0.5 belongs to cell -1, where a plain cast would put
    // it in cell 0 together with 0.5.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Half to even, like Mathf::RoundToInt.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator+(Vector2Int a) { return a; }
    // The factor is an int, so a float passed here is truncated first: (4, 6) * 0.5f gives (0, 0).
    // Convert to Vector2 before scaling by a fraction.
    friend constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2Int operator/(Vector2Int a, int s) {
        // Integer division by zero is undefined, so a zero divisor gives the zero vector.
        // Otherwise each component truncates toward zero: (-7, 7) / 2 is (-3, 3).
        return s == 0 ? Vector2Int{} : Vector2Int{a.x / s, a.y / s};
    }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
};

// Grid coordinates with a third axis, using the same directions as Vector3. The int range limits
// of Vector2Int hold here too.
struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0) : x(xValue), y(yValue), z(zValue) {}
    // Implicit, so a 2D cell can be passed where a 3D one is expected; it lands on layer 0 unless
    // zValue says otherwise.
    constexpr Vector3Int(Vector2Int v, int zValue = 0) : x(v.x), y(v.y), z(zValue) {}

    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    constexpr Vector2Int XY() const { return {x, y}; }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // Three squares have to fit an int here, so components up to 26,754 in magnitude are within
    // range, less than in 2D.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Rounds each component by itself with the same half-to-even rule as the 2D version: (0.5,
    // 1.5, 2.5) gives (0, 2, 2).
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    constexpr Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
    constexpr Vector3Int& operator*=(int s) { return *this = *this * s; }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator+(Vector3Int a) { return a; }
    friend constexpr Vector3Int operator*(Vector3Int a, int s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3Int operator*(int s, Vector3Int a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3Int operator/(Vector3Int a, int s) {
        // Zero divisor and truncation work as in Vector2Int.
        return s == 0 ? Vector3Int{} : Vector3Int{a.x / s, a.y / s, a.z / s};
    }
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// Component-wise comparison with a tolerance, for code (and tests) that must not rely on exact floats.
inline bool Approximately(Vector2 a, Vector2 b, float eps = 1e-5f) {
    // The tolerance is inclusive, and absolute rather than scaled to the values. Near 1000
    // neighbouring floats are about 6e-5 apart, so the default accepts only equal ones there; pass
    // a larger eps for big coordinates. A NaN component makes the result false.
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}
inline bool Approximately(Vector3 a, Vector3 b, float eps = 1e-5f) {
    // Also chosen for a Vector2 compared with a Vector3: the Vector2 widens with z = 0, so the
    // other z must be within eps of zero.
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}
inline bool Approximately(Vector4 a, Vector4 b, float eps = 1e-5f) {
    // Each component is tested by itself, so the distance between accepted vectors can reach twice
    // eps, when all four differ by the full amount.
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps &&
           std::fabs(a.w - b.w) <= eps;
}

} // namespace eng
