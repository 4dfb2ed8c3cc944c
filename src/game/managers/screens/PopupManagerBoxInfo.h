#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
class Slider;
class Text;
} // namespace eng

// The recruit box's level and progress, with the way to its odds.
class PopupManagerBoxInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupManagerBoxInfo", false, false};

    eng::Ref<eng::Text> text_Exp;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Slider> slider_Value;
    eng::Ref<eng::Button> btn_Info;

    void OnClick_Info();

    void OnCreate() override;
    void OnShowBefore() override;

    void Serialize(eng::Fields& f) override;
};
