/*
 * Keeps a toggle group exclusive by switching members off through the toggles' own setters.
 * Toggles enter and leave by RegisterToggle and UnregisterToggle, and NotifyToggleOn turns the
 * others off when one comes on. EnsureValidState repairs the group as a whole when it starts or is
 * enabled. The methods that read or walk the list prune dead references first, which is why the
 * list is mutable and const queries may shrink it.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

void ToggleGroup::Prune() const {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return t == nullptr; });
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) {
        return;
    }
    Prune();
    // Registering twice keeps the first position, and that position decides which toggle
    // EnsureValidState favours.
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t == nullptr || t.Get() == toggle; });
}

// With A, B and C registered, a call for B switches A and C off and leaves B as it is. A toggle
// outside the group changes nobody.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    Prune();
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) {
        Log::Warning("ToggleGroup '" + Name() + "': a toggle that is not in the group turned on; ignored");
        return;
    }
    // Switching one off may run listeners that change the group: walk a copy.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& ref : members) {
        Toggle* other = ref.Get();
        if (other == nullptr || other == toggle) {
            continue;
        }
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::EnsureValidState() {
    Prune();
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        Toggle* first = toggles_.front().Get();
        first->SetIsOn(true);
        NotifyToggleOn(first);
    }
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* keep = on.front();
        for (Toggle* t : on) {
            if (t != keep) {
                t->SetIsOn(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    Prune();
    // The lambda dereferences without a null check, relying on the Prune just above.
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    Prune();
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_) {
        if (t->isOn()) {
            out.push_back(t.Get());
        }
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the loop because a group that forbids switching off would refuse to let its last
    // toggle go; the caller's setting returns afterwards.
    allowSwitchOff = true;
    Prune();
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& ref : members) {
        if (Toggle* t = ref.Get()) {
            if (sendCallback) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("allowSwitchOff", allowSwitchOff);
}

} // namespace eng
