#pragma once

// Seasonal missions. Not built yet.
class SeasonalMissionSystem {
public:
    void Init() {}
};
