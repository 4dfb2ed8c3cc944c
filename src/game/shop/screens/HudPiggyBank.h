#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

// The HUD's piggy-bank button with its gauge: hidden until the bank's content opens, then it follows the gems
// held (towards the minimum first, then towards the capacity) and opens the bank. The piggy bank's gems fly
// to it, or to where it was last seen.
class HudPiggyBank : public eng::Behaviour {
public:
    HudPiggyBank() = default;
    HudPiggyBank(const HudPiggyBank& other)
        : eng::Behaviour(other), btn_PiggyBank(other.btn_PiggyBank), img_Icon(other.img_Icon),
          slider_Value(other.slider_Value), text_Value(other.text_Value) {}

    eng::Ref<eng::Button> btn_PiggyBank;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Slider> slider_Value;
    eng::Ref<eng::Text> text_Value;

    // Where the button was last seen (the flight target while it is hidden).
    eng::Vector3 vec3_piggyPos;

    void Redraw(int value);
    void OnClick();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RememberPos();

    eng::CompositeDisposable disposable_;
};
