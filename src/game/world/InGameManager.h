#pragma once

#include "game/world/InGameCharacter.h"

// The manager figure standing at a facility. Its looks come with the manager rules; for now it remembers
// which manager it shows.
class InGameManager : public InGameCharacter {
public:
    void LoadCharacter(int managerIdx) { ShownManager = managerIdx; }
    void ShowEquipEff(bool /*isShow*/, bool /*isAbilityUP*/) {}

    int ShownManager = 0;
};
