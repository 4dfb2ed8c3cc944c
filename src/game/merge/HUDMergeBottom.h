#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The merge board's bottom bar. Its tabs come with the board's screens; the rules already ask it to redraw
// the bestiary badge.
class HUDMergeBottom : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HUDMergeBottom", true, false};

    void RedrawBestiaryReddot() {}
};
