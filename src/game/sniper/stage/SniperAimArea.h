#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IEventSystemHandler.h"

// The aim button's invisible touch area: press to raise the scope, drag to move it, release to fire.
class SniperAimArea : public eng::Behaviour,
                      public eng::IPointerDownHandler,
                      public eng::IDragHandler,
                      public eng::IPointerUpHandler {
public:
    bool pressed = false;

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;

protected:
    // Switched off mid-press (the HUD closed): the aim is dropped, no shot.
    void OnDisable() override;
};
