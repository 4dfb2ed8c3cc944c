#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ToggleGroup;

// An on/off selectable: a click flips it. Its graphic (a check mark) shows while it is on. In a group
// only one toggle is on at a time, and the last one can't be switched off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = UIEvent<bool>;
    enum class ToggleTransition { None = 0, Fade = 1 };

    Toggle() = default;
    // Listeners added at run time belong to the original; a copy starts without any. It joins the
    // group when it is enabled.
    Toggle(const Toggle& other);

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // Shown while on (faded in and out with the Fade transition).
    Ref<Graphic> graphic;
    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value and raises onValueChanged when it changed.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);
    void SetToggleGroup(ToggleGroup* group, bool setMemberValue);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace eng
