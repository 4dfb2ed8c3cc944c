#pragma once

#include "game/world/Facility_Base.h"

// The battle facility. Its doors and battle scene come with the battle rules.
class Facility_Dungeon : public Facility_Base {
public:
    void ShowDoor(bool /*isOpen*/, bool /*isAni*/) {}
};
