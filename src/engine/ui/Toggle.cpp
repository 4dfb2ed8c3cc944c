/*
 * Keeps an on/off state, shows it by fading a graphic in or out, and coordinates it with an
 * optional group. A left click flips the state through Set, which lets the group overrule a
 * switch-off before the graphic and listeners see the result. Group membership follows the active
 * state: enabling registers, disabling unregisters.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {
namespace {
constexpr float kFadeSeconds = 0.1f;
}

// onValueChanged is left out, so a copy starts without listeners; the group reference is copied,
// but registration waits for OnEnable.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), toggleTransition(other.toggleTransition), graphic(other.graphic), isOn_(other.isOn_),
      group_(other.group_) {}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Passing false keeps group_, so the next OnEnable can rejoin the same group.
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start() {
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

// Unregistering reads group_, so it must precede the assignment. Re-entering the same group
// unregisters first, then registers again.
void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    // Leave the old group even when inactive: better too often than a stale member.
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(this);
    }
    if (setMemberValue) {
        group_ = newGroup;
    }
    if (newGroup != nullptr && IsActive()) {
        newGroup->RegisterToggle(this);
        if (isOn_) {
            newGroup->NotifyToggleOn(this);
        }
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) {
        return;
    }
    // Stored before the group is asked, so AnyTogglesOn runs with this toggle already off.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g != nullptr && g->isActiveAndEnabled() && IsActive()) {
        // The last toggle of a group that forbids switching off stays on. The change is still reported
        // (as on), which callers written for the phone engine expect.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    // isOn_ is final here: a refused switch-off fades to 1, not 0.
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    InternalToggle();
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic.Get()) {
        g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : kFadeSeconds, true);
    }
}

void Toggle::Serialize(Fields& fields) {
    Selectable::Serialize(fields);
    fields.Field("toggleTransition", toggleTransition);
    fields.Field("graphic", graphic);
    fields.Field("group", group_);
    fields.Field("isOn", isOn_);
}

} // namespace eng
