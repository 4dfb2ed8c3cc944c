#pragma once

#include "engine/base/RandomSource.h"

#include <cstdint>

namespace eng {

// The process-wide random stream game code draws from (main thread only). Tests swap in their own
// seeded RandomSource with SetSource so every draw is predictable.
class Random {
public:
    Random() = delete;

    // The source in use: the injected one, or the default (seeded from the OS at first use).
    static RandomSource& Source();
    // Injects a source the caller keeps alive; nullptr restores the default.
    static void SetSource(RandomSource* source);

    // Reseeds the source in use.
    static void InitState(std::uint32_t seed) { Source().Seed(seed); }
    static RandomSource::StateType GetState() { return Source().State(); }
    static void SetState(const RandomSource::StateType& state) { Source().SetState(state); }

    static int Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
    static Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Source().OnUnitSphere(); }
};

} // namespace eng
