#pragma once

#include "game/framework/UIAttributes.h"
#include "game/world_ui/InGameFloatingUI.h"

// The tutorial pointer over a facility. With touch-hide on, the next touch takes it away.
class Ingame_GuideClick : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"Ingame_GuideClick", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::GuideClickUI};

    void SetTouchHide(bool flag) { touchHide_ = flag; }
    bool IsTouchHide() const { return touchHide_; }

protected:
    void Update() override;

private:
    bool touchHide_ = false;
};
