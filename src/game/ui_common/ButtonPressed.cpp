/*
 * Turns pointer events into calls of OnPressed. Pointer down only sets the pressed flag; while it
 * is set, Update fires on a timer and counts the shots in pressedCnt, and pointer up fires only if
 * that count is still zero. Clear resets flag, timer and count together.
 */
#include "game/ui_common/ButtonPressed.h"

#include "engine/core/Time.h"
#include "game/framework/SoundPlayer.h"

void ButtonPressed::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("interactable", interactable);
    f.Field("click_interval", click_interval);
    f.Field("click_interval_fast", click_interval_fast);
    f.Field("fastPressCnt", fastPressCnt);
}

void ButtonPressed::Awake() {
    animator = GetComponent<eng::Animator>();
    btn = GetComponent<eng::Button>();
    // A button on the same object overrides the serialized interactable.
    if (eng::Button* button = btn.Get()) {
        interactable = button->interactable();
    }
}

void ButtonPressed::PlayState(const char* state) {
    if (eng::Animator* a = animator.Get()) {
        a->Play(state, 0, 0.f);
    }
}

void ButtonPressed::SetInteractable(bool value) {
    if (!value) {
        PlayState("Disabled");
        pressedCnt = 0;
    } else {
        PlayState("Normal");
    }
    interactable = value;
    if (eng::Button* button = btn.Get()) {
        button->SetInteractable(value);
    }
}

void ButtonPressed::OnCancel() {
    Clear();
}

void ButtonPressed::Clear() {
    pressed = false;
    deltaTime = 0.f;
    pressedCnt = 0;
}

void ButtonPressed::Fire() {
    // A copy: a handler may switch this button off or replace the handlers.
    const eng::UIEvent<> handlers = OnPressed;
    handlers.Invoke();
}

void ButtonPressed::OnPointerDown(eng::PointerEventData& /*eventData*/) {
    if (interactable) {
        pressed = true;
    }
}

void ButtonPressed::Update() {
    if (!pressed) {
        return;
    }
    // SetInteractable(false) zeroes the count but leaves the flag set; the hold ends here.
    if (!interactable) {
        pressed = false;
        return;
    }
    // With the defaults, shots 1 to 10 wait 0.1 s each and later ones 0.03 s.
    const float interval = pressedCnt < fastPressCnt ? click_interval : click_interval_fast;
    // Tested before this frame's time is added: at 0.04 s a frame the sum is 0.12 after three
    // updates, and the fourth fires.
    if (deltaTime > interval) {
        PlayState("Pressed");
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlaySound("btn");
        }
        Fire();
        deltaTime = 0.f;
        ++pressedCnt;
    }
    deltaTime += eng::Time::DeltaTime();
}

void ButtonPressed::OnPointerUp(eng::PointerEventData& /*eventData*/) {
    if (!interactable) {
        return;
    }
    pressed = false;
    if (pressedCnt <= 0) {
        PlayState("Pressed");
        Fire();
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlaySound("btn");
        }
    }
    deltaTime = 0.f;
    pressedCnt = 0;
}

void ButtonPressed::OnDisable() {
    Clear();
}

void ButtonPressed::OnDestroy() {
    Clear();
}
