#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The HUD's package offer buttons. The offers come with the shop's screens; until then the group stays
// hidden.
class HudPackageGroup : public eng::Behaviour {
public:
    // Binds and refreshes the buttons.
    void Init() { Hide(); }

protected:
    void Awake() override { Hide(); }

private:
    void Hide() {
        if (gameObject()->activeSelf()) {
            gameObject()->SetActive(false);
        }
    }
};
