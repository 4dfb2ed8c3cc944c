#pragma once

#include "game/world/InGameMode.h"

// The sniper battle's mode: the root component of the scene "SniperScene". Not built yet.
class InGameSniper : public InGameMode {
public:
    void Load() override {
        InGameMode::Load();
        HideLoadingCover();
    }
};
