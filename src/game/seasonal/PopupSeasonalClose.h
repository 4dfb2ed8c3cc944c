#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

// The seasonal event's end popup with the rewards not yet received. It comes with the seasonal event. The address has
// no template yet, so opening it logs that and shows nothing.
class PopupSeasonalClose : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalClose"};

    // Fills the rewards not yet received.
    void SetInfo() {}
    // Runs when the popup closes.
    std::function<void()> OnCloseAction;
};
