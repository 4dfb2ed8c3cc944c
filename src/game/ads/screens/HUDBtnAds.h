#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// One of the main HUD's ad-buff buttons (goods, speed, workman): shown once its content opens, it shows the
// buff's time left and opens the ad-buff popup.
class HUDBtnAds : public eng::Behaviour {
public:
    static constexpr float kRedrawSeconds = 0.3f;

    int buffType = 0;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Text> text_Time;
    eng::Ref<eng::GameObject> obj_Bubble;
    eng::Ref<eng::GameObject> obj_Bubble_Time;
    eng::Ref<eng::Text> text_Bubble_Time;
    eng::Ref<eng::GameObject> obj_Bubble_Max;
    eng::Ref<eng::GameObject> obj_Bubble_Free;

    // Shows the button once its content is open (subscribing to its opening until then).
    void Init();
    void RedrawTime();
    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();
    float timer_ = 0.f;
    bool listening_ = false;
};
