#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The sniper mode's entry popup. It comes with the sniper mode. The address has no template yet, so opening it logs
// that and shows nothing.
class PopupSniperEnter : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSniperEnter"};
};
