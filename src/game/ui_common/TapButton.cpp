/*
 * Runs a tab's click callback when its toggle switches on, and shows its lock and red dot parts.
 * Awake hooks OnValueChanged to the toggle, and InitToggle supplies the callback that a switch to
 * on then runs. SetToggleOn changes the toggle without that path, so code can select a tab without
 * triggering its action.
 */
#include "game/ui_common/TapButton.h"

#include "engine/anim/Animator.h"
#include "game/framework/VsUtility.h"

// Leaves out _clickCallback, so a copy does nothing on a tap until InitToggle is called on it.
TapButton::TapButton(const TapButton& other)
    : eng::Behaviour(other), toggle(other.toggle), obj_Normal(other.obj_Normal), img_NormalIcon(other.img_NormalIcon),
      text_Normal(other.text_Normal), obj_Check(other.obj_Check), img_CheckIcon(other.img_CheckIcon),
      text_Check(other.text_Check), obj_Lock(other.obj_Lock), text_Lock(other.text_Lock), obj_Reddot(other.obj_Reddot) {
}

void TapButton::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("toggle", toggle);
    f.Field("obj_Normal", obj_Normal);
    f.Field("img_NormalIcon", img_NormalIcon);
    f.Field("text_Normal", text_Normal);
    f.Field("obj_Check", obj_Check);
    f.Field("img_CheckIcon", img_CheckIcon);
    f.Field("text_Check", text_Check);
    f.Field("obj_Lock", obj_Lock);
    f.Field("text_Lock", text_Lock);
    f.Field("obj_Reddot", obj_Reddot);
}

void TapButton::Awake() {
    if (eng::Toggle* t = toggle.Get()) {
        // The listener holds a Ref and looks the tab up on every event, so an event that comes
        // after the tab is gone does nothing.
        eng::Ref<TapButton> self(this);
        t->onValueChanged.AddListener([self](bool on) {
            if (TapButton* tab = self.Get()) {
                tab->OnValueChanged(on);
            }
        });
    }
}

void TapButton::OnValueChanged(bool on) {
    if (on && _clickCallback) {
        // Runs a copy, because the callback may call InitToggle and replace _clickCallback while
        // it is still running.
        const auto callback = _clickCallback;
        callback();
    }
}

void TapButton::SetToggleAni(const std::string& state) {
    eng::Toggle* t = toggle.Get();
    // The animator is looked up on the toggle's object, not on the tab's own; without a toggle or
    // an animator the call does nothing.
    if (auto* animator = t != nullptr ? t->GetComponent<eng::Animator>() : nullptr) {
        animator->Play(state);
    }
}

void TapButton::SetToggleOn(bool on) {
    eng::Toggle* t = toggle.Get();
    // On an inactive or disabled toggle the request is dropped, not kept for later.
    if (t != nullptr && t->isActiveAndEnabled()) {
        t->SetIsOnWithoutNotify(on);
    }
}

void TapButton::SetReddot(bool on) {
    VsUtility::SetActiveCheck(obj_Reddot.Get(), on);
}

void TapButton::SetToggleLock(bool isLock, const std::string& text) {
    // Only the icon and text of the normal face give way to the lock; obj_Normal and the checked
    // face stay as they are.
    VsUtility::SetActiveCheck(img_NormalIcon.Get(), !isLock);
    VsUtility::SetActiveCheck(text_Normal.Get(), !isLock);
    VsUtility::SetActiveCheck(obj_Lock.Get(), isLock);
    VsUtility::SetActiveCheck(text_Lock.Get(), isLock);
    if (isLock) {
        // Unlocking does not bring the dot back, so the caller must call SetReddot again. The text
        // is likewise used only when locking.
        SetReddot(false);
        if (eng::Text* lock = text_Lock.Get()) {
            lock->SetText(text);
        }
    }
}
