#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The popup that matches a manager to a facility. It comes with the managers. The address has no template yet, so
// opening it logs that and shows nothing.
class PopupManagerMatching : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupManagerMatching"};

    void SetInfo(int /*facilityIdx*/) {}
};
