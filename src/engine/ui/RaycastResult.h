#pragma once

#include "engine/base/Vector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

class BaseRaycaster;

// One object under a screen point, as a raycaster found it. The event system sorts them topmost first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The raycaster that found it.
    Ref<BaseRaycaster> module;
    // From the camera along its view, world units; 0 for overlay canvases.
    float distance = 0.f;
    // Position in the raycaster's own list of hits.
    int index = 0;
    // Draw position inside its canvas (later = on top); 0 for world objects.
    int depth = 0;
    // Draw position of the sorting layer, and the order inside it.
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition{};
    Vector3 worldNormal{};
    Vector2 screenPosition{};

    bool isValid() const { return module != nullptr && gameObject != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

} // namespace eng
