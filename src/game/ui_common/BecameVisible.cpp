/*
 * Forwards the renderer's visibility events to a single callback as a bool and drops them while
 * none is set; setting another callback replaces the earlier one.
 */
#include "game/ui_common/BecameVisible.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

void BecameVisible::Reset() {
    if (GetComponent<eng::WorldRenderer>() == nullptr) {
        gameObject()->AddComponent<eng::SpriteRenderer>();
    }
}

void BecameVisible::OnBecameVisible() {
    if (cb_BecameVisible) {
        cb_BecameVisible(true);
    }
}

void BecameVisible::OnBecameInvisible() {
    if (cb_BecameVisible) {
        cb_BecameVisible(false);
    }
}
