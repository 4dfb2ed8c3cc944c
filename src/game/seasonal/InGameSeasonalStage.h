#pragma once

#include "engine/core/Behaviour.h"

// The root component of the loaded seasonal stage. For now only the redraw the reward entry calls.
class InGameSeasonalStage : public eng::Behaviour {
public:
    void RedrawManagers() { ++redrawManagersCalls; }

    int redrawManagersCalls = 0;
};
