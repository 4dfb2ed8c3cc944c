#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// A selectable that raises onClick when clicked (pressed and released over it without dragging)
// while it is active and interactable, canvas groups above included.
class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UIEvent<>;

    Button() = default;
    // Listeners added at run time belong to the original; a copy starts without any.
    Button(const Button& other) : Selectable(other) {}

    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it as the pointer would (nothing when inactive or not interactable).
    void Press();
};

} // namespace eng
