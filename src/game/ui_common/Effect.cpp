#include "game/ui_common/Effect.h"

#include "engine/core/GameObject.h"

void Effect::OnForceCollect() {
    if (gameObject() != nullptr) {
        gameObject()->SetActive(false);
    }
}
