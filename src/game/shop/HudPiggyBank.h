#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The HUD's piggy-bank button, where the piggy bank's gems fly. It comes with the piggy bank's screens; until
// then it stays hidden.
class HudPiggyBank : public eng::Behaviour {
protected:
    void Awake() override {
        if (gameObject()->activeSelf()) {
            gameObject()->SetActive(false);
        }
    }
};
