#pragma once

#include "engine/base/DateTime.h"

class GameRoot;

// A mid-season player for trying the seasonal stage and for tests: the sample idle world at chapter 4 (the
// seasonal event open), the season running at `now` entered, its first three facilities open (levels 10, 5
// and 3), the first two automated, and some seasonal money in hand; last played at `now`.
class SeasonSampleSave {
public:
    static constexpr int kOpenFacilities = 3;
    static constexpr int kAutoFacilities = 2;
    static constexpr int kMoney = 5000;

    // Puts the sample into the root's loaded player data. False when no season runs at `now`.
    static bool Fill(GameRoot& root, eng::DateTime now);
};
