#pragma once

#include "engine/core/Ref.h"
#include "game/seasonal/InGameSeasonalStage.h"
#include "game/world/InGameMode.h"

// The seasonal game mode; its stage is the loaded stage's root component.
class InGameSeasonal : public InGameMode {
public:
    eng::Ref<InGameSeasonalStage> stage;
};
