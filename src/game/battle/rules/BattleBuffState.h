#pragma once

#include "game/framework/ConfigEnums.h"

// One buff or debuff on a fighter: entries of one state are never merged.
class BattleBuffState {
public:
    ConfigEnums::E_BATTLE_BUFF_STATE buffState{};
    // Turns left; BattleLongBuffTurn (999) or more lasts the whole battle.
    int skillTurn = 0;
    // A percentage (0 for a stun).
    float value = 0.f;
};
