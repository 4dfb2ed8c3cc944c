#pragma once

#include "engine/core/GameObject.h"
#include "game/world/screens/HUDTotal.h"

namespace gametest {

// The HUD slides its bars away with its guide layer hidden, and back with the layer shown.
inline bool HudShown(const HUDTotal& hud) {
    return hud.gameObject()->activeSelf() && hud.parent_Guide.Get() != nullptr && hud.parent_Guide->activeSelf();
}

} // namespace gametest
