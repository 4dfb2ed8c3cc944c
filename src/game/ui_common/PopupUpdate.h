#pragma once

#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The notice that more content comes with an update; it only plays its sound.
class PopupUpdate : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupUpdate"};

    void OnShowBefore() override;
};
