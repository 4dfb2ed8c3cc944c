#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

// A sliding on/off switch: a click slides the knob across, fading the background colour and the state
// icons, and reports the new state when the slide ends.
class ToggleController : public eng::Behaviour {
public:
    enum class dir : int { leftOn = 0, rightOn = 1 };

    ToggleController() = default;
    ToggleController(const ToggleController& other);

    bool isOn = false;
    eng::Color onColorBg = eng::Color::White();
    eng::Color offColorBg = eng::Color::Gray();
    eng::Ref<eng::Image> toggleBgImage;
    eng::Ref<eng::RectTransform> toggle;
    eng::Ref<eng::Button> toggleBtn;
    eng::Ref<eng::GameObject> handle;
    float handleOffset = 0.f;
    std::vector<eng::Ref<eng::GameObject>> onIcon;
    std::vector<eng::Ref<eng::GameObject>> offIcon;
    float speed = 1.f;
    dir direction = dir::rightOn;

    // Sets the state only; the look follows at the first update or the next slide.
    void Init(bool value) { isOn = value; }
    void Interactable(bool value);
    void setToggleListener(std::function<void(bool)> action) { clickAction = std::move(action); }
    void DoYourStaff();
    // Starts a slide; a click during one changes nothing.
    void Switching();
    bool IsSwitching() const { return switching; }
    float OnPosX() const { return onPosX; }
    float OffPosX() const { return offPosX; }

    // The slide's progress, one value shared by every switch of the running game.
    static float SharedProgress();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetIcons(bool on);
    void Step(float dt);

    eng::Ref<eng::RectTransform> handleTransform;
    float handleSize = 0.f;
    float onPosX = 0.f;
    float offPosX = 0.f;
    bool switching = false;
    std::function<void(bool)> clickAction;
};
