#pragma once

#include "engine/base/Vector.h"

#include <string>
#include <vector>

// A tool for whoever draws: every sprite of the game's atlases in a grid, each over a plain cell with its
// name under it, one header per atlas, so a screenshot shows the whole art at a glance (placeholders too).
class ContactSheet {
public:
    static constexpr int kColumns = 10;
    static constexpr int kCell = 150;  // pixels a side, the picture fitted into its upper 120
    static constexpr int kHeader = 40; // an atlas's name above its sprites

    // Every atlas of the assets folder, or just those named; unknown names are logged and skipped.
    static std::vector<std::string> Atlases(const std::vector<std::string>& wanted);
    // The screen the sheet of these atlases needs.
    static eng::Vector2Int ScreenSize(const std::vector<std::string>& atlases);
    // Builds the sheet in the current engine's active scene: a camera and one screen canvas.
    static void Build(const std::vector<std::string>& atlases);
};
