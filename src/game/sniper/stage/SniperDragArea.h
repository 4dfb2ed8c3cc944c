#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IEventSystemHandler.h"

// The battle view's invisible touch area: dragging it pans the camera.
class SniperDragArea : public eng::Behaviour, public eng::IDragHandler {
public:
    void OnDrag(eng::PointerEventData& eventData) override;
};
