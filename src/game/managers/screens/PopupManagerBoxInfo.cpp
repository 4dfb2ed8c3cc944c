/*
 * Shows the recruit box's level and experience as text and as a slider, reading them from
 * ManagerSystem once per showing, and opens the odds popup from its info button.
 */
#include "game/managers/screens/PopupManagerBoxInfo.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PopupManagerRecruitInfo.h"

void PopupManagerBoxInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Exp", text_Exp);
    f.Field("text_Level", text_Level);
    f.Field("slider_Value", slider_Value);
    f.Field("btn_Info", btn_Info);
}

void PopupManagerBoxInfo::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void PopupManagerBoxInfo::OnShowBefore() {
    UIBase::OnShowBefore();
    ManagerSystem* managers = ManagerViews::Managers();
    // Without a ManagerSystem the popup still draws, as level 1 with 0 experience.
    const int level = managers != nullptr ? managers->GetManagerBoxLevel() : 1;
    const int exp = managers != nullptr ? managers->GetManagerBoxExp() : 0;
    ManagerViews::SetText(text_Level, eng::Format("LV.{0}", level));
    ManagerViews::SetText(text_Exp, ManagerViews::BoxExpText(level, exp));
    // The text and the slider are fed the same level and exp, so they can't disagree; values that
    // change while the popup is open appear at the next showing.
    if (eng::Slider* slider = slider_Value.Get()) {
        slider->SetValue(ManagerViews::BoxFill(level, exp));
    }
}

void PopupManagerBoxInfo::OnClick_Info() {
    if (UISystem* ui = ManagerViews::UI()) {
        ui->OpenUI<PopupManagerRecruitInfo>();
    }
}
