#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

// The seasonal HUD's money-supply offer: when an upgrade is out of reach it slides in with an amount of
// seasonal money for an ad and counts down. Tapping it pauses the countdown while its popup is open; a
// refusal resumes it, a taken supply or the end of the countdown starts the supply's cool-down.
class HUD_Btn_SeasonalSupply : public eng::Behaviour {
public:
    // Anchored X of the button off screen and in place.
    static constexpr float kHiddenX = 250.f;
    static constexpr float kShownX = 60.f;
    static constexpr float kSlideSeconds = 0.2f;

    HUD_Btn_SeasonalSupply() = default;
    HUD_Btn_SeasonalSupply(const HUD_Btn_SeasonalSupply& other)
        : eng::Behaviour(other), btn(other.btn), img_Icon(other.img_Icon), img_TimeFilled(other.img_TimeFilled),
          text_Time(other.text_Time), text_Value(other.text_Value) {}

    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_TimeFilled;
    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::Text> text_Value;

    float limitTime = 0.f;
    eng::BigInteger value{0};

    void ResetSupply();
    bool IsShow() const { return limitTime > 0.f; }
    // Its popup is open: the countdown waits for the answer.
    bool IsPaused() const { return pausedTime > 0.f; }
    void Show();
    void Hide();
    void RedrawTime();
    void RefreshValue();
    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSupplyAnswer(bool isReward);

    float pausedTime = 0.f;
};
