/*
 * Ties a toggle to two icon sets and a click action: a toggle change reaches OnClickSwitch, while
 * SetToggle raises skipEventTrigger so that only the icons react.
 */
#include "game/ui_common/SwitchController.h"

void SwitchController::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("switchToggle", switchToggle);
    f.Field("onIcon", onIcon);
    f.Field("offIcon", offIcon);
}

void SwitchController::Awake() {
    if (eng::Toggle* t = switchToggle.Get()) {
        // The listener holds a Ref and checks it, as the toggle may outlive this controller.
        eng::Ref<SwitchController> self(this);
        t->onValueChanged.AddListener([self](bool on) {
            if (SwitchController* c = self.Get()) {
                c->OnClickSwitch(on);
            }
        });
    }
}

void SwitchController::SetToggle(bool on) {
    skipEventTrigger = true;
    if (eng::Toggle* t = switchToggle.Get()) {
        t->SetIsOn(on);
    }
    // Cleared here too, in case the toggle reported no change.
    skipEventTrigger = false;
}

void SwitchController::SetObject(bool on) {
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

void SwitchController::OnClickSwitch(bool on) {
    SetObject(on);
    if (on && !skipEventTrigger && onClick) {
        // Runs a copy, so the action may replace onClick while it is running.
        const auto action = onClick;
        action();
    }
    skipEventTrigger = false;
}
