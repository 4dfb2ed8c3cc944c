/*
 * Slides a switch between two knob positions worked out in Awake. A click only sets a flag; Update
 * then calls Step each frame until the shared progress passes 1, and only there does isOn flip and
 * the listener run. During the slide isOn therefore still names the state being left, and the
 * colours, icons and knob all take their start from it.
 */
#include "game/ui_common/ToggleController.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace {

// Every switch slides by the same progress value; it lives with the engine, so each game starts at 0.
class SharedSlide : public eng::EngineService {
public:
    // Runs from 0 to just past 1 during a slide and is set back to 0 at its end.
    float t = 0.f;
};

// k = 0 gives a and k = 1 gives b; it does not limit k, so callers clamp it first.
eng::Color Mix(eng::Color a, eng::Color b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

} // namespace

// Reads 0 when no slide service is found.
float ToggleController::SharedProgress() {
    const auto* slide = eng::Engine::FindCurrentService<SharedSlide>();
    return slide != nullptr ? slide->t : 0.f;
}

// Copies the setup and isOn, but not the listener, a slide in progress or the positions, which
// Awake works out for the copy.
ToggleController::ToggleController(const ToggleController& other)
    : eng::Behaviour(other), isOn(other.isOn), onColorBg(other.onColorBg), offColorBg(other.offColorBg),
      toggleBgImage(other.toggleBgImage), toggle(other.toggle), toggleBtn(other.toggleBtn), handle(other.handle),
      handleOffset(other.handleOffset), onIcon(other.onIcon), offIcon(other.offIcon), speed(other.speed),
      direction(other.direction) {}

void ToggleController::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("isOn", isOn);
    f.Field("onColorBg", onColorBg);
    f.Field("offColorBg", offColorBg);
    f.Field("toggleBgImage", toggleBgImage);
    f.Field("toggle", toggle);
    f.Field("toggleBtn", toggleBtn);
    f.Field("handle", handle);
    f.Field("handleOffset", handleOffset);
    f.Field("onIcon", onIcon);
    f.Field("offIcon", offIcon);
    f.Field("speed", speed);
    f.Field("direction", direction);
}

void ToggleController::Awake() {
    if (eng::GameObject* knob = handle.Get()) {
        // Stays null if the handle's transform is no RectTransform; the knob then counts as 0 wide
        // and is not moved.
        handleTransform = dynamic_cast<eng::RectTransform*>(knob->transform());
    }
    handleSize = handleTransform != nullptr ? handleTransform->sizeDelta().x : 0.f;
    const float track = toggle != nullptr ? toggle->sizeDelta().x : 0.f;
    // Distance from the middle of the track to the knob's middle at either end. A track of 100, a
    // knob of 40 and an offset of 5 give 50 - 20 - 5 = 25: with rightOn, on is at 25 and off at
    // -25, and leftOn swaps them.
    const float d = track / 2.f - handleSize / 2.f - handleOffset;
    onPosX = direction == dir::rightOn ? d : -d;
    offPosX = -onPosX;
    if (eng::Button* button = toggleBtn.Get()) {
        eng::Ref<ToggleController> self(this);
        button->onClick.AddListener([self] {
            if (ToggleController* c = self.Get()) {
                c->Switching();
            }
        });
    }
}

// Puts the look in place without a slide, so an Init made before Start shows at once. It relies on
// the positions from Awake.
void ToggleController::Start() {
    if (eng::Image* bg = toggleBgImage.Get()) {
        bg->color = isOn ? onColorBg : offColorBg;
    }
    if (eng::RectTransform* knob = handleTransform.Get()) {
        knob->SetLocalPosition({isOn ? onPosX : offPosX, 0.f, 0.f});
    }
    SetIcons(isOn);
}

void ToggleController::SetIcons(bool on) {
    for (const auto& icon : onIcon) {
        if (icon != nullptr) {
            icon->SetActive(on);
        }
    }
    for (const auto& icon : offIcon) {
        if (icon != nullptr) {
            icon->SetActive(!on);
        }
    }
}

// Blocks or allows clicks only; a slide already running goes on to its end.
void ToggleController::Interactable(bool value) {
    if (eng::Button* button = toggleBtn.Get()) {
        button->SetInteractable(value);
    }
}

void ToggleController::DoYourStaff() {
    if (clickAction) {
        clickAction(isOn);
    }
}

void ToggleController::Switching() {
    // Setting the flag again during a slide neither restarts nor reverses it.
    switching = true;
}

void ToggleController::Update() {
    if (switching) {
        Step(eng::Time::DeltaTime());
    }
}

void ToggleController::Step(float dt) {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    // A reference, so each addition below, also those inside fade, moves the shared value itself.
    float& t = engine->Service<SharedSlide>().t;
    const float stepBy = speed * dt;
    // Both icon sets are switched on first, since an icon hidden by SetIcons or by an earlier
    // slide could not be seen fading in.
    for (const auto& icon : onIcon) {
        if (icon != nullptr) {
            icon->SetActive(true);
        }
    }
    for (const auto& icon : offIcon) {
        if (icon != nullptr) {
            icon->SetActive(true);
        }
    }
    t += stepBy;
    if (eng::Image* bg = toggleBgImage.Get()) {
        bg->color = isOn ? Mix(onColorBg, offColorBg, Clamp01(t)) : Mix(offColorBg, onColorBg, Clamp01(t));
    }
    // The icons of the state being left fade out, the others in.
    auto fade = [&](const std::vector<eng::Ref<eng::GameObject>>& icons, float from, float to) {
        for (const auto& icon : icons) {
            eng::GameObject* go = icon.Get();
            if (go == nullptr) {
                continue;
            }
            if (auto* group = go->GetComponent<eng::CanvasGroup>()) {
                // Each icon with a CanvasGroup moves the progress on, so the slide's length
                // depends on their number as well as on speed. With speed 2, a frame of 0.05 s and
                // one such icon per side, t grows by 4 x 0.1 = 0.4 a frame and the slide ends in
                // the third; with no groups it grows by 0.2.
                t += stepBy;
                group->alpha = from + (to - from) * Clamp01(t);
            } else if (to == 0.f) {
                // An icon without a CanvasGroup cannot fade, so it switches in the slide's first
                // frame.
                go->SetActive(false);
            } else if (from == 0.f) {
                go->SetActive(true);
            }
        }
    };
    fade(onIcon, isOn ? 1.f : 0.f, isOn ? 0.f : 1.f);
    fade(offIcon, isOn ? 0.f : 1.f, isOn ? 1.f : 0.f);
    t += stepBy;
    const float fromX = isOn ? onPosX : offPosX;
    const float toX = isOn ? offPosX : onPosX;
    if (eng::RectTransform* knob = handleTransform.Get()) {
        // Clamping makes the last frame, where t is past 1, land the knob exactly on toX.
        knob->SetLocalPosition({fromX + (toX - fromX) * Clamp01(t), 0.f, 0.f});
    }
    if (t > 1.f) {
        switching = false;
        t = 0.f;
        // The state flips before the listener runs, so clickAction receives the new value, and the
        // cleared flag and progress let it start another slide.
        isOn = !isOn;
        DoYourStaff();
    }
}
