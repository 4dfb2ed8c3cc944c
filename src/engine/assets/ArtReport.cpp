/*
 * Lists sprites that the assets name but that have no SVG drawing. Find indexes the catalogued
 * SVGs, then goes through atlases, templates and tables in turn, and hands each miss to one shared
 * lambda that keeps the first report for an atlas and sprite pair. The atlas pass has to come
 * first, because it fills the artRequired flags that later gaps copy. Files that can't be read add
 * no gaps, nor does JSON that can't be parsed. Gaps are returned in the order they were found.
 */
#include "engine/assets/ArtReport.h"

#include "engine/assets/AssetService.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

struct Art {
    // atlas -> sprites with an SVG
    std::map<std::string, std::set<std::string>, std::less<>> byAtlas;
    // Sprite names of all atlases pooled, for table cells, which give a sprite without its atlas.
    std::set<std::string, std::less<>> any;

    bool Has(const std::string& atlas, const std::string& sprite) const {
        const auto it = byAtlas.find(atlas);
        return it != byAtlas.end() && it->second.count(sprite) > 0;
    }
};

Art CollectArt(const AssetCatalogue& catalogue) {
    Art art;
    for (const CatalogueEntry* e : catalogue.Entries(AssetKind::Other)) {
        const std::string& rel = e->relativePath;
        if (rel.rfind("art/", 0) != 0 || rel.size() < 4 || rel.compare(rel.size() - 4, 4, ".svg") != 0) {
            continue;
        }
        // Cuts the 4 characters of "art/" and the 4 of ".svg": "art/Common/star.svg" has 19, so
        // the 11 of "Common/star" remain.
        const std::string rest = rel.substr(4, rel.size() - 8);
        const auto slash = rest.find('/');
        // Exactly one slash may be left; a flatter or deeper path doesn't give an atlas and sprite
        // pair and is passed over.
        if (slash == std::string::npos || rest.find('/', slash + 1) != std::string::npos) {
            continue;
        }
        art.byAtlas[rest.substr(0, slash)].insert(rest.substr(slash + 1));
        art.any.insert(rest.substr(slash + 1));
    }
    return art;
}

// Every string in a template that reads as "<Atlas>/<sprite>" or "<Atlas>[<sprite>]" of a catalogued atlas.
void CollectReferences(const Json& j, const std::string& pointer, const AssetCatalogue& catalogue,
                       const std::function<void(const std::string&, const std::string&, const std::string&)>& found) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            // The pointer grows by one key or index per level, so the second string of a top-level
            // "icons" array is found at "/icons/1".
            CollectReferences(value, pointer + "/" + key, catalogue, found);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            CollectReferences(j[i], pointer + "/" + std::to_string(i), catalogue, found);
        }
    } else if (j.is_string()) {
        std::string s = j.get<std::string>();
        std::string atlas, sprite;
        // "Common[star]" has 12 characters with '[' at 6, so the sprite is the 12 - 6 - 2 = 4
        // characters from 7 on, "star".
        if (!s.empty() && s.back() == ']' && s.find('[') != std::string::npos) {
            atlas = s.substr(0, s.find('['));
            sprite = s.substr(s.find('[') + 1, s.size() - s.find('[') - 2);
        } else if (const auto slash = s.rfind('/'); slash != std::string::npos) {
            // Splitting at the last slash leaves any folder prefix with the atlas:
            // "Atlas/Common/star" gives "Atlas/Common", which the loop below trims to "Common".
            atlas = s.substr(0, slash);
            sprite = s.substr(slash + 1);
        }
        for (const char* prefix : {"Atlas/", "atlases/"}) {
            if (atlas.rfind(prefix, 0) == 0) {
                atlas = atlas.substr(std::string(prefix).size());
            }
        }
        // This lookup tells references from ordinary text: "and/or" also splits in two, but counts
        // only if an atlas named "and" is catalogued.
        if (!atlas.empty() && !sprite.empty() && catalogue.Find(AssetKind::Atlas, atlas) != nullptr) {
            found(atlas, sprite, pointer);
        }
    }
}

bool IsSpriteColumn(const std::string& name) {
    const auto ends = [&](const std::string& tail) {
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return ends("_icon") || ends("_image");
}

// Splits one CSV line; quoted cells may hold commas (tables never put line breaks in sprite cells).
std::vector<std::string> Cells(const std::string& line) {
    // Starts with one cell and adds one per unquoted comma, so "a,,b" gives three cells and an
    // empty line gives one empty cell.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote, and the extra step skips
            // its twin; a lone quote ends the quoted part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.emplace_back();
        } else if (c != '\r') {
            out.back() += c;
        }
    }
    return out;
}

} // namespace

std::vector<ArtGap> ArtReport::Find(AssetService& assets) {
    const AssetCatalogue& catalogue = assets.Catalogue();
    const Art art = CollectArt(catalogue);
    std::vector<ArtGap> gaps;
    std::set<std::pair<std::string, std::string>> reported;
    std::map<std::string, bool> required;
    const auto gap = [&](const std::string& atlas, const std::string& sprite, const std::string& file,
                         const std::string& where) {
        // The pair is the key, so a sprite missing from an atlas's own list isn't reported again
        // when templates use it; the first place found is the one shown.
        if (reported.emplace(atlas, sprite).second) {
            gaps.push_back({atlas, sprite, file, where, required[atlas]});
        }
    };

    for (const CatalogueEntry* e : catalogue.Entries(AssetKind::Atlas)) {
        std::string text;
        // Parsing runs with exceptions off, so bad JSON yields a discarded value and an unreadable
        // file a null one; neither is an object, and the next test drops both.
        const Json j = ReadText(e->path, text) ? Json::parse(text, nullptr, false) : Json();
        if (!j.is_object()) {
            continue; // the atlas itself reports its damage when it loads
        }
        required[e->key] = j.value("artRequired", false);
        const auto sprites = j.find("sprites");
        if (sprites == j.end()) {
            continue;
        }
        size_t i = 0;
        const auto check = [&](const std::string& name, const std::string& where) {
            if (!art.Has(e->key, name)) {
                gap(e->key, name, e->relativePath, where);
            }
        };
        if (sprites->is_array()) {
            for (const auto& n : *sprites) {
                if (n.is_string()) {
                    check(n.get<std::string>(), "/sprites/" + std::to_string(i));
                }
                // Counts non-string elements too, so the reported index is the real position in
                // the array.
                ++i;
            }
        } else if (sprites->is_object()) {
            for (const auto& [name, value] : sprites->items()) {
                (void)value;
                check(name, "/sprites/" + name);
            }
        }
    }

    for (const CatalogueEntry* e : catalogue.Entries(AssetKind::Template)) {
        std::string text;
        if (!ReadText(e->path, text)) {
            continue;
        }
        const Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            continue; // the template check reports it
        }
        CollectReferences(j, "", catalogue,
                          [&](const std::string& atlas, const std::string& sprite, const std::string& pointer) {
                              if (!art.Has(atlas, sprite)) {
                                  gap(atlas, sprite, e->relativePath, pointer);
                              }
                          });
    }

    for (const CatalogueEntry* e : catalogue.Entries(AssetKind::Table)) {
        std::string text;
        if (!ReadText(e->path, text)) {
            continue;
        }
        std::istringstream in(text);
        std::string line;
        std::vector<std::string> header;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::vector<std::string> cells = Cells(line);
            if (number == 1) {
                header = cells;
                continue;
            }
            // Stops at the shorter of row and header: cells beyond the header have no column name
            // to judge them by.
            for (size_t c = 0; c < cells.size() && c < header.size(); ++c) {
                if (IsSpriteColumn(header[c]) && !cells[c].empty() && art.any.count(cells[c]) == 0) {
                    // The atlas is left blank, so a name missing from several tables is reported
                    // once, and its required flag reads false.
                    gap("", cells[c], e->relativePath, "line " + std::to_string(number) + ", " + header[c]);
                }
            }
        }
    }
    return gaps;
}

} // namespace eng
