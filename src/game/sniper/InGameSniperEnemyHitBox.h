#pragma once

#include "engine/core/Behaviour.h"

// A part of an enemy that a shot can hit. The hit boxes themselves come with the battle; the part is named
// here already because the damage rules take it.
class InGameSniperEnemyHitBox : public eng::Behaviour {
public:
    enum class E_HIT_PART : int { Head = 0, Body = 1, Tail = 2 };
};
