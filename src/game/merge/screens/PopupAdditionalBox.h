#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The merge inventory's boxes: what is stored and the slots. Its pages come with the inventory screens.
class PopupAdditionalBox : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupAdditionalBox"};
};
