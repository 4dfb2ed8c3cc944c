#pragma once

#include "engine/core/Behaviour.h"

// The root component of the loaded seasonal stage. For now only the redraw the reward entry calls; the stage
// has no managers to redraw yet.
class InGameSeasonalStage : public eng::Behaviour {
public:
    virtual void RedrawManagers() {}
};
