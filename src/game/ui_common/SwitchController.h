#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <vector>

// A toggle with an icon set for each state; switching it on by hand runs onClick.
class SwitchController : public eng::Behaviour {
public:
    SwitchController() = default;
    SwitchController(const SwitchController& other)
        : eng::Behaviour(other), switchToggle(other.switchToggle), onIcon(other.onIcon), offIcon(other.offIcon) {}

    eng::Ref<eng::Toggle> switchToggle;
    std::vector<eng::Ref<eng::GameObject>> onIcon;
    std::vector<eng::Ref<eng::GameObject>> offIcon;
    std::function<void()> onClick;
    bool skipEventTrigger = false;

    // Sets the toggle from code: the icons follow, onClick does not run.
    void SetToggle(bool on);
    void SetObject(bool on);
    // The toggle's change: icons, then onClick when switched on by hand.
    void OnClickSwitch(bool on);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
