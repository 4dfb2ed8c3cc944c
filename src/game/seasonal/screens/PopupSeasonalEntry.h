#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

struct Seasonal_ThemeData;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// The way into the season: its theme and time left with the Enter button, or the countdown to the next one.
class PopupSeasonalEntry : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalEntry"};

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_Title_Shadow;
    eng::Ref<eng::GameObject> obj_Time;
    eng::Ref<eng::Text> text_RemainTime;
    eng::Ref<eng::GameObject> obj_Reward;
    eng::Ref<eng::GameObject> obj_Wait;
    eng::Ref<eng::Text> text_WaitTime;
    eng::Ref<eng::Button> btn_Entry;

    void Redraw();
    void RedrawRemainTime();
    void RedrawWaitTime();
    void OnClick_Entry();
    void Hide() override;
    const Seasonal_ThemeData* GetEntryThemeInfo() const;

    bool IsWait() const { return isWait; }
    bool IsEnter() const { return isEnter; }

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    float timer = 0.f;
    bool isEnter = false;
    bool isWait = false;
};
