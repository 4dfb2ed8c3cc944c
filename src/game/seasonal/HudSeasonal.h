#pragma once

#include "engine/base/Vector.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <optional>

// The seasonal stage's HUD with its mission rows and bottom bar. It comes with the seasonal stage; until then
// its address has no template and it never loads, so the rules find no HUD to redraw.
class HudSeasonal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/HudSeasonal"};

    // The tabs of the bottom bar that reward icons fly to.
    enum class E_TAB : int { MANAGER = 0, MODIFY = 1 };

    void RedrawMission() {}
    // Points the player at a package that has just come on sale.
    void ShowPackageGuide(int /*shopIdx*/) {}
    // The world position of a bottom-bar tab; none while the bar is not built.
    std::optional<eng::Vector3> GetTabPosition(E_TAB /*tab*/) const { return std::nullopt; }
};
