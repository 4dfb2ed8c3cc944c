#pragma once

#include "game/world/InGameMode.h"

// The idle world's mode: the root component of the scene "InGameBase". The stage, facilities and
// characters are not built yet; its set-up ends, as the stage's will, by starting the start-up queue.
class InGameBase : public InGameMode {
public:
    void Load() override;
};
