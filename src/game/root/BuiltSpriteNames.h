#pragma once

#include "game/root/GameIconNames.h"

#include <string>
#include <vector>

namespace eng {
class AssetService;
class DataChecker;
} // namespace eng

// A sprite name the code builds from a design-table row, with the row it came from ("Shop_Info 70").
struct BuiltSprite {
    SpriteName sprite;
    std::string source;
};

// Every sprite name the icon builders make from the rows of the loaded design tables. A name no atlas lists
// draws as a blank card, and nothing in the data says so, since the data never spells these names out.
class BuiltSpriteNames {
public:
    // Over every row of the tables Tables::Instance() holds; empty without tables.
    static std::vector<BuiltSprite> All();
    // Those of All() whose atlas file (atlases/<Atlas>.json) does not list them.
    static std::vector<BuiltSprite> Missing(eng::AssetService& assets);
    // Adds "built sprite names" to the data checker: loads the checked folder's tables, reports each missing name.
    static void AddTo(eng::DataChecker& checker);
};
