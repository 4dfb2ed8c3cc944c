#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/UIEvent.h"

// A press-and-hold button: a tap fires once on release; a hold fires repeatedly, first at the slow interval,
// then faster, and the release after it fires nothing.
class ButtonPressed : public eng::Behaviour,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler {
public:
    ButtonPressed() = default;
    // The handlers belong to the owner of the original.
    ButtonPressed(const ButtonPressed& other)
        : eng::Behaviour(other), click_interval(other.click_interval), click_interval_fast(other.click_interval_fast),
          fastPressCnt(other.fastPressCnt), interactable(other.interactable) {}

    float click_interval = 0.1f;
    float click_interval_fast = 0.03f;
    int fastPressCnt = 10;
    // The button's action; owners add their handlers.
    eng::UIEvent<> OnPressed;

    bool Interactable() const { return interactable; }
    // Off plays "Disabled" and ends the repeats; on plays "Normal". Passed on to the button.
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }
    // Ends a hold without firing.
    void OnCancel();
    int PressedCount() const { return pressedCnt; }

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    // Drags are taken and ignored, so a hold inside a list does not scroll it.
    void OnBeginDrag(eng::PointerEventData&) override {}
    void OnDrag(eng::PointerEventData&) override {}
    void OnEndDrag(eng::PointerEventData&) override {}

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fire();
    void PlayState(const char* state);
    void Clear();

    bool interactable = true;
    bool pressed = false;
    float deltaTime = 0.f;
    int pressedCnt = 0;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Button> btn;
};
