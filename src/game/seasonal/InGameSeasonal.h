#pragma once

#include "engine/core/Ref.h"
#include "game/seasonal/InGameSeasonalStage.h"
#include "game/world/InGameMode.h"

// The seasonal game mode: the root component of the scene "SeasonalScene"; its stage is the loaded stage's
// root component. Not built yet beyond what the player data calls.
class InGameSeasonal : public InGameMode {
public:
    void Load() override {
        InGameMode::Load();
        HideLoadingCover();
    }
    // The seasonal offline popup, opened on resume (none until the season's rules exist).
    void OpenOfflinePopup() {}

    eng::Ref<InGameSeasonalStage> stage;
};
