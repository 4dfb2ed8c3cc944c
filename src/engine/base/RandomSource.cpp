#include "engine/base/RandomSource.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Rejection loops end after this many tries. A real stream essentially never gets here; a scripted
// test source that repeats one word would otherwise spin for ever.
constexpr int kMaxRejections = 64;

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void RandomSource::Seed(std::uint32_t seed) {
    // splitmix spreads a small seed over the whole state and never yields four zero words.
    std::uint64_t sm = seed;
    const std::uint64_t a = SplitMix64(sm), b = SplitMix64(sm);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
              static_cast<std::uint32_t>(b >> 32)};
    if (state_ == StateType{}) {
        state_[0] = 1;
    }
}

std::uint32_t RandomSource::NextUInt() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased for any span without a division per draw.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const auto threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        for (int tries = 0; low < threshold && tries < kMaxRejections; ++tries) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float RandomSource::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomSource::Range(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Log::Warning("Random.Range: bounds must be finite numbers");
        return std::isfinite(min) ? min : 0.0f;
    }
    const float t = Value();
    const double v = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    // Rounding back to float must not step outside the requested ends.
    return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

Vector2 RandomSource::InsideUnitCircle() {
    // Rejection keeps the distribution uniform and the length test exact.
    for (int tries = 0; tries < kMaxRejections; ++tries) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
    return Vector2::Zero();
}

Vector3 RandomSource::InsideUnitSphere() {
    for (int tries = 0; tries < kMaxRejections; ++tries) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
    return Vector3::Zero();
}

Vector3 RandomSource::OnUnitSphere() {
    for (int tries = 0; tries < kMaxRejections; ++tries) {
        const Vector3 p = InsideUnitSphere();
        // Tiny vectors would normalise with poor precision (or to zero).
        if (p.SqrMagnitude() > 1e-4f) {
            return p / p.Magnitude();
        }
    }
    return Vector3::Up();
}

void RandomSource::SetState(const StateType& state) {
    if (state == StateType{}) {
        Log::Warning("Random.SetState: an all-zero state is invalid; keeping the current state");
        return;
    }
    state_ = state;
}

} // namespace eng
