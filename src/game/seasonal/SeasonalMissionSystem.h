#pragma once

#include "game/root/GameSystem.h"

// Seasonal missions. Not built yet.
class SeasonalMissionSystem : public GameSystem {
public:
    void Init() override {}
};
