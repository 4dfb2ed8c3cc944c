/*
 * Walks the rows of the loaded design tables, calls the GameIconNames builders on their ids,
 * grades and types, and keeps each name together with the row that gave it. Missing() then
 * compares those names with the "sprites" list in each atlas file, reading an atlas once per call
 * and judging a repeated name only at its first row. AddTo() hangs the comparison on the data
 * checker, where each unlisted name becomes a report against its atlas file. The names depend on
 * Tables::Instance(), so the tables have to exist before All() or Missing() is called, or both
 * come back empty.
 */
#include "game/root/BuiltSpriteNames.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/DataChecker.h"
#include "engine/base/Log.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

using RewardType = ConfigEnums::RewardType;
using CardBg = ConfigEnums::E_MANAGER_CARD_BGTYPE;

// T is named by the caller and picks the table; the visitor's type is deduced. A table that is not
// there is skipped, so the remaining tables still give their names.
template <class T, class F>
void EachRow(const Tables& tables, F&& visit) {
    if (const Table<T>* table = tables.GetTable<T>()) {
        for (const T& row : table->mDataList) {
            visit(row);
        }
    }
}

// Gathers names in the order the rows are visited. Missing() relies on that order to blame the
// first row that builds a name.
class Collector {
public:
    std::vector<BuiltSprite> out;

    // A builder that has no name for a row returns nullopt or an empty name, and neither is
    // recorded. Such a row therefore never shows up as a missing sprite.
    void Add(const std::optional<SpriteName>& name, const std::string& source) {
        if (name && !name->name.empty()) {
            out.push_back({*name, source});
        }
    }
    // For builders that give several sprites per row. Each one goes through the single-name
    // overload, so empty names are dropped here too, and all of them carry the same source.
    void Add(const std::optional<std::vector<SpriteName>>& names, const std::string& source) {
        if (names) {
            for (const SpriteName& n : *names) {
                Add(n, source);
            }
        }
    }
};

// The row label used in reports: At("Shop_Info", 70) gives "Shop_Info 70".
std::string At(const char* table, int key) {
    return std::string(table) + " " + std::to_string(key);
}

// The sprite names an atlas file lists; nullopt when the atlas is not catalogued or can't be read.
std::optional<std::set<std::string>> ListedSprites(eng::AssetService& assets, const std::string& atlas) {
    const eng::CatalogueEntry* entry = assets.Catalogue().Find(eng::AssetKind::Atlas, atlas);
    if (entry == nullptr) {
        return std::nullopt;
    }
    std::ifstream in(entry->path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Exceptions are off, so malformed or empty text gives a discarded value instead of throwing.
    // That value is not an object, the block below is skipped and the set stays empty.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    std::set<std::string> names;
    // The order of the tests matters: operator[] on a const json object requires the key to exist,
    // so contains() has to come first.
    if (document.is_object() && document.contains("sprites") && document["sprites"].is_array()) {
        for (const auto& n : document["sprites"]) {
            if (n.is_string()) {
                names.insert(n.get<std::string>());
            }
        }
    }
    return names;
}

} // namespace

// Duplicates are kept, since many rows share a grade or type and so build the same name; Missing()
// folds them. A new icon builder is only covered by the check once a call for it is added here.
std::vector<BuiltSprite> BuiltSpriteNames::All() {
    const Tables* tables = Tables::Instance();
    if (tables == nullptr) {
        return {};
    }
    Collector c;
    EachRow<CurrencyData>(*tables, [&](const CurrencyData& r) {
        c.Add(GameIconNames::CurrencyIcon(r._index), At("Currency", r._index));
    });
    EachRow<Facility_InfoData>(*tables, [&](const Facility_InfoData& r) {
        const std::string at = At("Facility_Info", r._idx);
        c.Add(GameIconNames::FacilityIcon(r._idx), at);
        // Both values of the flag are asked for, because either name can be built from the same
        // row.
        c.Add(GameIconNames::FacilityValueIcon(r._idx, false), at);
        c.Add(GameIconNames::FacilityValueIcon(r._idx, true), at);
    });
    EachRow<Manager_Skill_InfoData>(*tables, [&](const Manager_Skill_InfoData& r) {
        const std::string at = At("Manager_Skill_Info", r._idx);
        c.Add(GameIconNames::SkillIcon(r._idx), at);
        c.Add(GameIconNames::SkillTypeBg(r._skill_type), at);
    });
    EachRow<Manager_InfoData>(*tables, [&](const Manager_InfoData& r) {
        const std::string at = At("Manager_Info", r._idx);
        c.Add(GameIconNames::ManagerIcon(r._idx), at);
        c.Add(GameIconNames::RewardIcon(static_cast<int>(RewardType::Manager), r._idx), at);
        // Every combination of the four backgrounds and the flag is tried, so one manager row
        // makes eight background calls here, whichever of them a screen ends up using.
        for (CardBg bg : {CardBg::NORMAL, CardBg::POPUP, CardBg::LIST, CardBg::BATTLE}) {
            c.Add(GameIconNames::ManagerCardGradeBG(r._grade, false, static_cast<int>(bg)), at);
            c.Add(GameIconNames::ManagerCardGradeBG(r._grade, true, static_cast<int>(bg)), at);
        }
        c.Add(GameIconNames::ManagerGradeTag(r._grade), at);
        c.Add(GameIconNames::ManagerInfoGradeTag(r._grade), at);
        c.Add(GameIconNames::ManagerCardIcon(r._grade), at);
    });
    EachRow<Merge_Item_InfoData>(*tables, [&](const Merge_Item_InfoData& r) {
        c.Add(GameIconNames::RewardIcon(static_cast<int>(RewardType::MergeItem), r._index),
              At("Merge_Item_Info", r._index));
    });
    EachRow<Merge_Unlock_InfoData>(*tables, [&](const Merge_Unlock_InfoData& r) {
        c.Add(GameIconNames::RewardIcon(static_cast<int>(RewardType::MergeUnlock), r._index),
              At("Merge_Unlock_Info", r._index));
    });
    EachRow<Spawner_InfoData>(*tables, [&](const Spawner_InfoData& r) {
        const std::string at = At("Spawner_Info", r._idx);
        c.Add(GameIconNames::SpawnerCreatureIcons(r._idx), at);
        c.Add(GameIconNames::SpawnerTapCreatureIcons(r._idx), at);
    });
    EachRow<Shop_InfoData>(*tables, [&](const Shop_InfoData& r) {
        c.Add(GameIconNames::ShopCurrencyFace(r._index), At("Shop_Info", r._index));
    });
    EachRow<Seasonal_Facility_InfoData>(*tables, [&](const Seasonal_Facility_InfoData& r) {
        c.Add(GameIconNames::RewardIcon(static_cast<int>(RewardType::SeasonalFacility), r._index),
              At("Seasonal_Facility_Info", r._index));
    });
    EachRow<Seasonal_Box_TypeData>(*tables, [&](const Seasonal_Box_TypeData& r) {
        const std::string at = At("Seasonal_Box_Type", r._box_index);
        // This name is spelled out in the row itself, so it is paired with its atlas by hand. The
        // fallback below is added whether or not the row has an icon, so both get checked.
        if (!r._icon.empty()) {
            c.Add(SpriteName{Atlas::Atlas_UI_DynamicShop, r._icon}, at);
        }
        c.Add(GameIconNames::SeasonalBoxFallbackIcon(r._box_index), at);
    });
    // out is a member of a local object, so a plain return would copy the vector; the move avoids
    // that.
    return std::move(c.out);
}

// Works in one pass over All(). The result keeps that order, with at most one entry for each pair
// of atlas and sprite name.
std::vector<BuiltSprite> BuiltSpriteNames::Missing(eng::AssetService& assets) {
    // The atlases read so far. A nullopt result is stored as well, so an atlas that is not
    // catalogued is looked up once and not again for each of its names.
    std::map<std::string, std::optional<std::set<std::string>>> atlases;
    std::vector<BuiltSprite> missing;
    std::set<std::string> seen;
    for (BuiltSprite& built : All()) {
        const std::string atlas(AtlasManager::AtlasName(built.sprite.atlas));
        // The atlas is part of the key, so the same sprite name in two atlases counts as two names
        // and each is checked against its own list.
        if (!seen.insert(atlas + "/" + built.sprite.name).second) {
            continue; // one finding per name, at the first row that builds it
        }
        auto it = atlases.find(atlas);
        if (it == atlases.end()) {
            it = atlases.emplace(atlas, ListedSprites(assets, atlas)).first;
        }
        // With no list at all, every name of that atlas counts as missing. The entry is moved out
        // of the temporary vector from All(), which the loop keeps alive until it ends.
        if (!it->second || it->second->count(built.sprite.name) == 0) {
            missing.push_back(std::move(built));
        }
    }
    return missing;
}

void BuiltSpriteNames::AddTo(eng::DataChecker& checker) {
    checker.AddCheck("built sprite names", [](eng::DataCheckContext& context) {
        const bool ours = Tables::Instance() == nullptr;
        if (ours) {
            eng::ScopedLogCapture quiet; // the tables check reports what does not load
            Tables::CreateNow();
        }
        // The atlases are looked up in the assets of the check's context, while the rows come from
        // Tables::Instance(). The report names the atlas file as the place and the table row as
        // the source.
        for (const BuiltSprite& b : Missing(context.Assets())) {
            const std::string atlas(AtlasManager::AtlasName(b.sprite.atlas));
            context.Report("atlases/" + atlas + ".json", b.source,
                           "the game builds the sprite name '" + b.sprite.name +
                               "' from this row; the atlas does not list it");
        }
    });
}
