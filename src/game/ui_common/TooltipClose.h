#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IEventSystemHandler.h"

// Closes a tooltip when the pointer goes down on this object.
class TooltipClose : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    eng::Ref<eng::GameObject> tooltipPanel;

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void Serialize(eng::Fields& f) override;
};
