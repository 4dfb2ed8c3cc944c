#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// The seasonal HUD's coin-supply offer: shown exactly while the coin supply is ready, it opens the coin
// supply popup (an ad or gems for the level's coins).
class HUD_Btn_SeasonalCoinSupply : public eng::Behaviour {
public:
    static constexpr float kHiddenX = 250.f;
    static constexpr float kShownX = 60.f;
    static constexpr float kSlideSeconds = 0.2f;

    HUD_Btn_SeasonalCoinSupply() = default;
    HUD_Btn_SeasonalCoinSupply(const HUD_Btn_SeasonalCoinSupply& other)
        : eng::Behaviour(other), btn(other.btn), img_Icon(other.img_Icon), text_Value(other.text_Value),
          obj_Time(other.obj_Time) {}

    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::GameObject> obj_Time;

    void ResetSupply() { isShow = false; }
    bool IsShow() const { return isShow; }
    void Show();
    void Hide();
    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    bool isShow = false;
};
