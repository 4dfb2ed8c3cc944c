#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The options popup. It comes with the platform screens. The address has no template yet, so opening it logs that and
// shows nothing.
class PopupOption : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupOption"};
};
