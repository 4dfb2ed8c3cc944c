#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The ad-buff popup: a buff started for free, for an ad or for gems.
class PopupAdsBuff : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupAdsBuff"};
    void RedrawTime() {}
};
