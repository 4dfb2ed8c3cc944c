#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace eng {

// Scalar maths with the phone engine's semantics, so ported game formulas give the same numbers:
// Lerp clamps, Sign(0) is 1, Round goes half to even, angles are in degrees where named so.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (denormal), as the phone engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Where value sits between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }

    // Wraps t into [0, length]; 0 when length is not positive.
    static float Repeat(float t, float length) {
        if (!(length > 0.0f)) {
            return 0.0f;
        }
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Bounces t between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // Shortest signed difference in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) {
            return target;
        }
        return MoveTowards(current, current + delta, maxDelta);
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target (the phone engine's formula). currentVelocity carries
    // between calls; maxSpeed caps the speed (Infinity for none). A non-positive deltaTime is a no-op.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), independent of the FPU rounding mode.
    static float Round(float f) {
        if (!std::isfinite(f)) {
            return f;
        }
        const float lower = std::floor(f);
        const float diff = f - lower;
        if (diff > 0.5f) {
            return lower + 1.0f;
        }
        if (diff < 0.5f) {
            return lower;
        }
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    // The int conversions saturate at the int range and map NaN to 0 instead of invoking UB.
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Fold(values, true); }
    static constexpr int Min(std::initializer_list<int> values) { return Fold(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Fold(values, false); }
    static constexpr int Max(std::initializer_list<int> values) { return Fold(values, false); }

    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Exp(float power) { return std::exp(power); }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value; 0 for non-positive input, capped at 2^30 (with a log line).
    static int NextPowerOfTwo(int value);
    // The nearer of the powers of two around value (ties go up).
    static int ClosestPowerOfTwo(int value);

    // Classic 2D gradient noise, deterministic, in [0, 1]; the lattice repeats every 256 units.
    static float PerlinNoise(float x, float y);

private:
    static int ToIntSaturated(float f) {
        if (std::isnan(f)) {
            return 0;
        }
        if (f >= 2147483648.0f) {
            return std::numeric_limits<int>::max();
        }
        if (f <= -2147483648.0f) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(f);
    }
    template <typename T>
    static constexpr T Fold(std::initializer_list<T> values, bool takeMin) {
        if (values.size() == 0) {
            return T{};
        }
        T result = *values.begin();
        for (T v : values) {
            if (takeMin ? v < result : v > result) {
                result = v;
            }
        }
        return result;
    }
};

} // namespace eng
