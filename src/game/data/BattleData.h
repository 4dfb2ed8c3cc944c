#pragma once

#include "engine/base/DateTime.h"

#include <vector>

struct BattleData {
    int Stage = 1;
    int Speed = 1;
    std::vector<int> Battledeck;
    int Totalbattlecount = 0;
    int Sweepfreecount = 0;
    int Sweepadscount = 0;
    int Sweepgemcount = 0;
    int Sweeptotalcount = 0;
    // The zero date when no cooldown runs.
    eng::DateTime Sweepadscooltime;
};
