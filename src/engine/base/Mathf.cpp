/*
 * Implements the Mathf functions too long for the header: spring smoothing, power-of-two rounding
 * and 2D gradient noise. The functions keep no state of their own; SmoothDamp's velocity lives
 * with the caller and must be passed back on the next call. ClosestPowerOfTwo builds on
 * NextPowerOfTwo, while PerlinNoise hashes the four lattice corners around a point and blends
 * their gradients.
 */
#include "engine/base/Mathf.h"

#include "engine/base/Log.h"

#include <array>
#include <string>

namespace eng {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Written as a negation so NaN also returns here. currentVelocity stays untouched, and the
    // division by deltaTime further down never sees zero.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap approximation of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is what caps the speed; an infinite maxSpeed leaves it unchanged. The
    // target is then pulled in to match, so the overshoot test needs originalTarget.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // Must be taken before currentVelocity is overwritten, because output uses it too.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: landing past the target snaps onto it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    constexpr int kLargest = 1 << 30;
    // Doubling past 2^30 would overflow int and the loop could not finish. Exactly 2^30 passes and
    // is returned as is.
    if (value > kLargest) {
        Log::Warning("Mathf::NextPowerOfTwo: " + std::to_string(value) + " has no int power of two above it; using " +
                     std::to_string(kLargest));
        return kLargest;
    }
    int p = 1;
    while (p < value) {
        p <<= 1;
    }
    return p;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    constexpr int kLargest = 1 << 30;
    // Caught here so that large values don't trigger NextPowerOfTwo's warning.
    if (value >= kLargest) {
        return kLargest;
    }
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    // For 5 the neighbours are 4 and 8, and 1 < 3 picks 4; for 6 the distances tie at 2, so 8
    // wins.
    return (value - previous < next - value) ? previous : next;
}

namespace {

// Ken Perlin's reference permutation; fixed so noise is identical on every run and machine.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Hash(int xi, int yi) {
    // Both masks keep the index in 0..255, so xi + 1 = 256 wraps to 0 and the pattern tiles
    // without a seam.
    return kPermutation[(kPermutation[xi & 255] + yi) & 255];
}

float Fade(float t) {
    // Slope and curvature are zero at 0 and 1, which hides creases between cells.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Eight gradient directions (edges and diagonals) keep the 2D output within [-1, 1].
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float Mathf::PerlinNoise(float x, float y) {
    // Converting NaN or infinity to int would be undefined, so these get the midpoint.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    // The lattice repeats every 256 units, so folding the input first changes nothing but keeps
    // huge coordinates inside int range. fmod is exact, so the fractional part is preserved.
    x = std::fmod(x, 256.0f);
    y = std::fmod(y, 256.0f);
    const float fx = std::floor(x), fy = std::floor(y);
    // Floor and mask handle negatives: x = -0.25 gives cell 255 with dx = 0.75.
    const int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const float n00 = Gradient(Hash(xi, yi), dx, dy);
    const float n10 = Gradient(Hash(xi + 1, yi), dx - 1.0f, dy);
    const float n01 = Gradient(Hash(xi, yi + 1), dx, dy - 1.0f);
    const float n11 = Gradient(Hash(xi + 1, yi + 1), dx - 1.0f, dy - 1.0f);
    const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // At whole coordinates the offsets and weights are zero, so the result is exactly 0.5.
    return Clamp01(0.5f + 0.5f * n);
}

} // namespace eng
