#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {

class Toggle;

// Keeps at most one of its toggles on. Unless allowSwitchOff is set, one is always on once the group
// has toggles: switching the last one off is refused.
class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    // Toggles join a group themselves; a copy starts empty.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    // Switches every other toggle off because toggle turned on.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns one toggle on when none is and switching off is not allowed; keeps only the first when
    // several are on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    // The registered toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

    void Serialize(Fields& fields) override;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    void Prune() const;

    mutable std::vector<Ref<Toggle>> toggles_;
};

} // namespace eng
