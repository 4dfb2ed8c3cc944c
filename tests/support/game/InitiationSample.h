#pragma once

#include "engine/base/DateTime.h"

#include <filesystem>

namespace gametest {

// A stage ready for both initiations, written into a data folder as WriteWorldSample does: chapter 3, the Gate at
// level 2 (room for four believers) with one waiting believer, the Chapel at level 3 with two praying, the
// Creature Den and the Altar open, 100 Cohesion and one follower left in the camp (its next arrival one interval
// away), past the first-play tutorial. The daily refill offer has not been made yet.
struct InitiationSample {
    static constexpr int kBelievers = 3;
    static constexpr int kGateBelievers = 1;
    static constexpr int kChapelBelievers = 2;
    static constexpr int kGateLevel = 2;
    static constexpr int kChapelLevel = 3;
    static constexpr int kChapter = 3;
    static constexpr int kFollowers = 1;
    static constexpr int kCohesion = 100;
};

bool WriteInitiationSample(const std::filesystem::path& folder, eng::DateTime now);

} // namespace gametest
