#include "engine/reactive/DisposeOnDestroy.h"

#include "engine/core/GameObject.h"

namespace eng {

DisposeOnDestroy& DisposeOnDestroy::For(GameObject* object) {
    // GetComponent skips components pending destroy, so a component that is already on its way out
    // is not reused.
    if (auto* existing = object->GetComponent<DisposeOnDestroy>()) {
        return *existing;
    }
    return *object->AddComponent<DisposeOnDestroy>();
}

} // namespace eng
