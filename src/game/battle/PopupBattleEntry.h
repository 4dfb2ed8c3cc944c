#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The battle entry popup. It comes with the battles. The address has no template yet, so opening it logs that and shows
// nothing.
class PopupBattleEntry : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupBattleEntry"};
};
