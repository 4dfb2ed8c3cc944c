/*
 * Answers event queries through references to the event system and the raycasters, giving null
 * when the one needed isn't there.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"

namespace eng {

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const {
    return eventSystem_.Get();
}

// Read from the event system at the time of the call, so a handler that changes the selection
// changes what later handlers see.
GameObject* BaseEventData::selectedObject() const {
    const EventSystem* system = eventSystem_.Get();
    return system != nullptr ? system->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    // Uses the hit stored for the press, which stays separate from the current hit that
    // enterEventCamera reads.
    const BaseRaycaster* module = pointerPressRaycast.module.Get();
    return module != nullptr ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    const BaseRaycaster* module = pointerCurrentRaycast.module.Get();
    return module != nullptr ? module->eventCamera() : nullptr;
}

} // namespace eng
