/*
 * Declares the component that links a toggle, its animator and the pointer events. The serialized
 * fields are public setup data, while the private members hold what belongs to one running
 * instance.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/routine/Routine.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/Toggle.h"

#include <string>

// Drives a toggle's animator states ("Normal", "Selected", "Disabled") and plays the press sound.
class ToggleAnimController : public eng::Behaviour, public eng::IPointerClickHandler, public eng::IPointerDownHandler {
public:
    ToggleAnimController() = default;
    // Copies the setup only; the watchers, the pending sound and the last key belong to each
    // instance, and Awake builds the watchers anew.
    ToggleAnimController(const ToggleAnimController& other)
        : eng::Behaviour(other), IsBtnSound(other.IsBtnSound), toggle(other.toggle), anim(other.anim),
          pressTime(other.pressTime) {}

    bool IsBtnSound = true;
    eng::Ref<eng::Toggle> toggle;
    eng::Ref<eng::Animator> anim;
    // Seconds between the press and its sound.
    float pressTime = 0.02f;

    // Plays the state for the toggle's present value; reset allows a repeat, end skips to the last
    // frame.
    void Refresh(bool reset, bool end);
    void TriggerAndPlay(const std::string& key, bool end);
    const std::string& CurrentTrigger() const { return curTrigger; }

    void OnPointerClick(eng::PointerEventData& eventData) override;
    void OnPointerDown(eng::PointerEventData& eventData) override;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine PressSound();
    void PlayFromStart(const char* state);
    bool Usable() const;

    // The sound still waiting, kept so that the next press can stop it.
    eng::RoutineHandle waitPressed;
    // The last key played by TriggerAndPlay; empty lets the next one through.
    std::string curTrigger;
    eng::CompositeDisposable watches;
};
