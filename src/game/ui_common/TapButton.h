#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <string>

// A tab of the bottom and side bars: a normal face, a checked face, a lock face and a red dot. Switching
// the tab on runs its click callback.
class TapButton : public eng::Behaviour {
public:
    TapButton() = default;
    TapButton(const TapButton& other);

    eng::Ref<eng::Toggle> toggle;
    eng::Ref<eng::GameObject> obj_Normal;
    eng::Ref<eng::Image> img_NormalIcon;
    eng::Ref<eng::Text> text_Normal;
    eng::Ref<eng::GameObject> obj_Check;
    eng::Ref<eng::Image> img_CheckIcon;
    eng::Ref<eng::Text> text_Check;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::Text> text_Lock;
    eng::Ref<eng::GameObject> obj_Reddot;

    void InitToggle(std::function<void()> action) { _clickCallback = std::move(action); }
    void OnValueChanged(bool on);
    void SetToggleAni(const std::string& state);
    // Without the change event, and only while the toggle is active and enabled.
    void SetToggleOn(bool on);
    void SetReddot(bool on);
    // Locking shows the lock face with its text and hides the red dot.
    void SetToggleLock(bool isLock, const std::string& text);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    std::function<void()> _clickCallback;
};
