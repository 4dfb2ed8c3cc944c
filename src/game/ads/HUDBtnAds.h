#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// One of the HUD's ad-buff buttons (speed, goods, workman). The buffs come with the ads; until then the
// button stays hidden.
class HUDBtnAds : public eng::Behaviour {
public:
    // Shows the button once its content is open (never, for now).
    void Init() { Hide(); }
    // Redraws the buff's time left.
    void RedrawTime() {}

protected:
    void Awake() override { Hide(); }

private:
    void Hide() {
        if (gameObject()->activeSelf()) {
            gameObject()->SetActive(false);
        }
    }
};
