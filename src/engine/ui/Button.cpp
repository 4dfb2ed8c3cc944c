/*
 * Raises onClick for a left click or a direct Press, as long as the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

} // namespace eng
