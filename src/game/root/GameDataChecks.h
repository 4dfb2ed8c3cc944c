#pragma once

namespace eng {
class DataCheckContext;
class DataChecker;
} // namespace eng

// The data checker's checks of what the game's code names rather than what the data names: the first scene
// and the scene of every game type must exist and be scenes, and every settings asset the game reads must
// exist and be taken by its reader without a complaint (each complaint is a finding).
class GameDataChecks {
public:
    static void CheckScenes(eng::DataCheckContext& context);
    static void CheckSettings(eng::DataCheckContext& context);
    // Adds both to the checker as "scenes" and "game settings", and the built sprite names' check.
    static void AddTo(eng::DataChecker& checker);
};
