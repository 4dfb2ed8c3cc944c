#pragma once

#include "engine/core/Behaviour.h"

// The root component of the loaded seasonal stage. It comes with the seasonal stage; until then its redraws do
// nothing.
class InGameSeasonalStage : public eng::Behaviour {
public:
    void RedrawManagers() {}
    void RedrawFacilities() {}
    void RedrawUpgradeUI() {}
    void RedrawPackageDecos() {}
    void PlayPackageOpen(int /*shopIdx*/) {}
};
