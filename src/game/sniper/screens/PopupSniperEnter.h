#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
}

// The way from the idle world into the sniper mode, opened by the main HUD's sniper button.
class PopupSniperEnter : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSniperEnter"};
    static constexpr int kEnterTarget = 24;

    eng::Ref<eng::Button> btn_Enter;

    void OnClick_Enter();

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;
};
