#pragma once

#include "game/framework/UISystem.h"

#include <functional>
#include <string>
#include <vector>

namespace textfit {

// A screen the check opens: its template's address and how the game opens it.
struct ScreenEntry {
    std::string address;
    std::function<void(UISystem&)> open;
    std::function<UIBase*(UISystem&)> find;
    std::function<void(UISystem&)> close;
    // What the open screen lacks that the game would have filled in, empty when it shows it all.
    std::function<std::string(UIBase&)> missing;
};

// Every page, popup and mode HUD template, each opened with what the game gives it; the main HUD and the
// loading page are up in the world already.
const std::vector<ScreenEntry>& Screens();

} // namespace textfit
