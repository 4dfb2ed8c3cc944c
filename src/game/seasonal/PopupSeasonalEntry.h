#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The seasonal event's entry popup. It comes with the seasonal event. The address has no template yet, so opening it
// logs that and shows nothing.
class PopupSeasonalEntry : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalEntry"};
};
