/*
 * Plays the animator state that matches the toggle and sounds a button press. Awake finds both
 * components and sets up two watchers, which replay a state when the toggle's value or its
 * interactable flag changes. OnEnable and outside callers go through Refresh instead, which skips
 * a state already triggered. Pointer events switch the toggle on and start the delayed sound; the
 * watcher then handles the animation.
 */
#include "game/ui_common/ToggleAnimController.h"

#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/ui_common/EveryValueChanged.h"

void ToggleAnimController::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("IsBtnSound", IsBtnSound);
    f.Field("toggle", toggle);
    f.Field("anim", anim);
    f.Field("pressTime", pressTime);
}

void ToggleAnimController::Awake() {
    // A field left empty in the template falls back to the component on the same object.
    if (toggle == nullptr) {
        toggle = GetComponent<eng::Toggle>();
    }
    if (anim == nullptr) {
        anim = GetComponent<eng::Animator>();
    }
    if (toggle == nullptr || anim == nullptr) {
        // With no toggle or no animator there is nothing to drive, so the component removes itself
        // and sets up no watchers.
        eng::Object::Destroy(this);
        return;
    }
    eng::Ref<ToggleAnimController> self(this);
    eng::Ref<eng::Toggle> watched = toggle;
    // The watchers read the toggle through their own Ref, and a toggle that is gone counts as
    // false.
    watches.Add(ObserveEveryValueChanged<bool>([watched] { return watched != nullptr && watched->interactable(); },
                                               [self](const bool& interactable) {
                                                   ToggleAnimController* c = self.Get();
                                                   // Only the change to not interactable plays a state
                                                   // here; turning interactable again plays nothing
                                                   // from this watcher.
                                                   if (c != nullptr && !interactable) {
                                                       c->PlayFromStart("Disabled");
                                                   }
                                               }));
    watches.Add(ObserveEveryValueChanged<bool>([watched] { return watched != nullptr && watched->isOn(); },
                                               [self](const bool& on) {
                                                   if (ToggleAnimController* c = self.Get()) {
                                                       c->PlayFromStart(on ? "Selected" : "Normal");
                                                   }
                                               }));
}

void ToggleAnimController::OnDestroy() {
    watches.Dispose();
}

void ToggleAnimController::OnEnable() {
    // Forgetting the last key makes Refresh play the state anew after each enable, even if it is
    // the same one.
    curTrigger.clear();
    Refresh(false, false);
}

// Plays unconditionally from time 0 and leaves curTrigger alone, so the watchers are not held back
// by the repeat check in TriggerAndPlay.
void ToggleAnimController::PlayFromStart(const char* state) {
    if (eng::Animator* a = anim.Get()) {
        a->Play(state, 0, 0.f);
    }
}

void ToggleAnimController::Refresh(bool reset, bool end) {
    // With reset the same state plays again; without it a key equal to curTrigger is skipped.
    if (reset) {
        curTrigger.clear();
    }
    eng::Toggle* t = toggle.Get();
    if (t == nullptr) {
        return;
    }
    if (t->interactable()) {
        TriggerAndPlay(t->isOn() ? "Selected" : "Normal", end);
    } else {
        PlayFromStart("Disabled");
    }
}

void ToggleAnimController::TriggerAndPlay(const std::string& key, bool end) {
    eng::Animator* a = anim.Get();
    if (a == nullptr || curTrigger == key) {
        return;
    }
    // Clears triggers left over from earlier calls, so that none of them can pull the animator out
    // of the new state.
    for (const char* trigger : {"Disabled", "Selected", "Normal"}) {
        a->ResetTrigger(trigger);
    }
    // The last argument is the normalized time: with end the state jumps to its final frame (1),
    // otherwise it plays from the start (0).
    a->Play(key, 0, end ? 1.f : 0.f);
    a->SetTrigger(key);
    curTrigger = key;
}

bool ToggleAnimController::Usable() const {
    const eng::Toggle* t = toggle.Get();
    return t != nullptr && t->isActiveAndEnabled() && t->IsInteractable();
}

void ToggleAnimController::OnPointerClick(eng::PointerEventData& /*eventData*/) {
    // Tabs switch on by a tap; only another tab of the group switches them off.
    if (Usable() && !toggle->isOn()) {
        // Goes through the notifying setter, so listeners such as a tab's click callback run.
        toggle->SetIsOn(true);
    }
}

void ToggleAnimController::OnPointerDown(eng::PointerEventData& /*eventData*/) {
    if (!Usable()) {
        return;
    }
    if (waitPressed) {
        // A new press replaces a sound still waiting. With a pressTime of 0.02 s, two presses 0.01
        // s apart give one sound, 0.02 s after the second.
        StopCoroutine(waitPressed);
    }
    waitPressed = StartCoroutine(PressSound());
}

eng::Routine ToggleAnimController::PressSound() {
    co_await Config::WaitForSeconds(pressTime);
    // Read after the wait, so switching the flag off in the meantime still silences this press.
    if (IsBtnSound) {
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlaySound("btn");
        }
    }
}
