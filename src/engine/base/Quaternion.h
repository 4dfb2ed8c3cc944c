#pragma once

#include "engine/base/Vector.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Rotation quaternion. Euler angles are in degrees with the phone engine's convention: a rotation
// turns around Z first, then X, then Y (q = qY * qX * qZ), so data authored there reads the same here.
struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        const double hx = xDegrees * kDeg2RadD * 0.5, hy = yDegrees * kDeg2RadD * 0.5, hz = zDegrees * kDeg2RadD * 0.5;
        const double sx = std::sin(hx), cx = std::cos(hx);
        const double sy = std::sin(hy), cy = std::cos(hy);
        const double sz = std::sin(hz), cz = std::cos(hz);
        // qY * qX * qZ, expanded.
        return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
                static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // Degrees, each in [0, 360). X comes out in [0, 90] or [270, 360); at gimbal lock Z is 0.
    Vector3 EulerAngles() const {
        const double qx = x, qy = y, qz = z, qw = w;
        const double n = qx * qx + qy * qy + qz * qz + qw * qw;
        if (n < 1e-12) {
            return Vector3::Zero();
        }
        const double s = 2.0 / n;
        const double m02 = s * (qx * qz + qw * qy), m12 = s * (qy * qz - qw * qx), m22 = 1.0 - s * (qx * qx + qy * qy);
        const double m10 = s * (qx * qy + qw * qz), m11 = 1.0 - s * (qx * qx + qz * qz);
        const double m00 = 1.0 - s * (qy * qy + qz * qz), m20 = s * (qx * qz - qw * qy);
        const double cosX = std::sqrt(m10 * m10 + m11 * m11);
        // atan2 rather than asin keeps X accurate near +-90 degrees.
        const double ax = std::atan2(-m12, cosX);
        double ay = 0.0, az = 0.0;
        if (cosX > 1e-6) {
            ay = std::atan2(m02, m22);
            az = std::atan2(m10, m11);
        } else {
            ay = std::atan2(-m20, m00);
        }
        return {WrapDegrees(ax * kRad2DegD), WrapDegrees(ay * kRad2DegD), WrapDegrees(az * kRad2DegD)};
    }

    // A zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const float m = axis.Magnitude();
        if (m < 1e-6f) {
            return Identity();
        }
        const double half = degrees * kDeg2RadD * 0.5;
        const float s = static_cast<float>(std::sin(half)) / m;
        return {axis.x * s, axis.y * s, axis.z * s, static_cast<float>(std::cos(half))};
    }

    // Angle in degrees and unit axis of this rotation.
    void ToAngleAxis(float& degrees, Vector3& axis) const {
        const Quaternion q = Normalized();
        const float cw = std::clamp(q.w, -1.0f, 1.0f);
        degrees = 2.0f * std::acos(cw) * static_cast<float>(kRad2DegD);
        const float s = std::sqrt(std::max(0.0f, 1.0f - cw * cw));
        axis = s < 1e-6f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
    }

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
    // A degenerate quaternion normalises to the identity rather than to NaNs.
    Quaternion Normalized() const {
        const float m = Magnitude();
        if (m < 1e-6f) {
            return Identity();
        }
        return {x / m, y / m, z / m, w / m};
    }
    void Normalize() { *this = Normalized(); }

    static Quaternion Inverse(Quaternion q) {
        const float n = Dot(q, q);
        if (n < 1e-12f) {
            return Identity();
        }
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
        return d > 1.0f - kEqualEpsilon ? 0.0f : 2.0f * std::acos(d) * static_cast<float>(kRad2DegD);
    }

    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        a = a.Normalized();
        b = b.Normalized();
        float d = Dot(a, b);
        if (d < 0.0f) {
            // Take the short way round.
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f) {
            return LerpRaw(a, b, t).Normalized();
        }
        const float theta = std::acos(std::min(d, 1.0f));
        const float sinTheta = std::sin(theta);
        const float wa = std::sin((1.0f - t) * theta) / sinTheta;
        const float wb = std::sin(t * theta) / sinTheta;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // Normalised linear blend along the short way; cheaper than Slerp, fine for small steps.
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        if (Dot(a, b) < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
        }
        return LerpRaw(a, b, t).Normalized();
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
        const float angle = Angle(from, to);
        if (angle == 0.0f) {
            return to;
        }
        return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
    }

    // Rotation that turns 'from' onto 'to'.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        const Vector3 a = from.Normalized(), b = to.Normalized();
        if (a == Vector3::Zero() || b == Vector3::Zero()) {
            return Identity();
        }
        const float d = Vector3::Dot(a, b);
        if (d < -0.999999f) {
            // Opposite: any axis perpendicular to 'from' will do.
            Vector3 axis = Vector3::Cross(Vector3::Right(), a);
            if (axis.SqrMagnitude() < 1e-6f) {
                axis = Vector3::Cross(Vector3::Up(), a);
            }
            return AngleAxis(180.0f, axis);
        }
        const Vector3 c = Vector3::Cross(a, b);
        return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
    }

    // Rotation whose forward (+Z) looks along 'forward' with its up as close to 'up' as possible.
    // A zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        const Vector3 f = forward.Normalized();
        if (f == Vector3::Zero()) {
            return Identity();
        }
        Vector3 r = Vector3::Cross(up, f);
        if (r.SqrMagnitude() < 1e-12f) {
            // Up parallel to forward: the only sensible answer is the shortest turn from +Z.
            return FromToRotation(Vector3::Forward(), f);
        }
        r = r.Normalized();
        const Vector3 u = Vector3::Cross(f, r);
        // Columns r, u, f form the rotation matrix.
        const float m00 = r.x, m01 = u.x, m02 = f.x;
        const float m10 = r.y, m11 = u.y, m12 = f.y;
        const float m20 = r.z, m21 = u.z, m22 = f.z;
        const float trace = m00 + m11 + m22;
        Quaternion q;
        if (trace > 0.0f) {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.Normalized();
    }

    // a * b applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion o) { return *this = *this * o; }

    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }

    // Same rotation up to float noise (the phone engine's rule); q and -q compare unequal.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEqualEpsilon; }

private:
    static constexpr double kDeg2RadD = 0.017453292519943295;
    static constexpr double kRad2DegD = 57.29577951308232;
    static constexpr float kEqualEpsilon = 1e-6f;

    static constexpr Quaternion LerpRaw(Quaternion a, Quaternion b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static float WrapDegrees(double degrees) {
        double r = std::fmod(degrees, 360.0);
        if (r < 0.0) {
            r += 360.0;
        }
        float f = static_cast<float>(r);
        // Rounding can land exactly on 360; -0 reads badly in logs.
        if (f >= 360.0f || f == 0.0f) {
            f = 0.0f;
        }
        return f;
    }
};

// Component-wise with a tolerance; note q and -q are the same rotation but not Approximately equal.
inline bool Approximately(Quaternion a, Quaternion b, float eps = 1e-5f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps &&
           std::fabs(a.w - b.w) <= eps;
}

} // namespace eng
