#pragma once

#include "game/platform/VsParameter.h"
#include "game/root/GameSystem.h"

#include <vector>

// AB tests. None is running yet: Init puts back any table an earlier run swapped and the player takes part
// in no test.
class ABTestSystem : public GameSystem {
public:
    // First of the systems' Init, because a test may swap the tables the others read.
    void Init() override;

    // One parameter per test the player takes part in.
    std::vector<VsParameter> ABTestParameters;
};
