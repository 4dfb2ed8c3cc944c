#pragma once

#include "engine/base/Vector.h"

#include <array>
#include <cstdint>

namespace eng {

// A seedable stream of random numbers (xoshiro128**, seeded through splitmix). Same seed, same
// sequence on every platform, so tests and replays can pin it. Copy it to fork a stream.
// Every draw goes through NextUInt, so a test can subclass it to script exact outcomes.
class RandomSource {
public:
    using StateType = std::array<std::uint32_t, 4>;

    explicit RandomSource(std::uint32_t seed = 0x5EED1234u) { Seed(seed); }
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
    virtual ~RandomSource() = default;

    void Seed(std::uint32_t seed);

    // Uniform over every 32-bit value.
    virtual std::uint32_t NextUInt();
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Both ends inclusive; the arguments may come in either order. Non-finite input gives a log line
    // and min (or 0).
    float Range(float min, float max);
    // [0, 1], both ends inclusive.
    float Value();
    // Uniform inside the unit circle: Magnitude() <= 1.
    Vector2 InsideUnitCircle();
    // Uniform inside the unit sphere: Magnitude() <= 1.
    Vector3 InsideUnitSphere();
    // Uniform on the unit sphere's surface.
    Vector3 OnUnitSphere();

    // The whole generator state, to snapshot and restore a stream exactly.
    StateType State() const { return state_; }
    // An all-zero state would only ever produce zeros, so it is refused (log line, state kept).
    void SetState(const StateType& state);

private:
    StateType state_{};
};

} // namespace eng
