#pragma once

#include <optional>
#include <string>
#include <vector>

namespace art {

// What a sprite's SVG says about itself on its root element:
//   <svg width="128" height="128" data-pivot="0.5 0.1" data-border="24 24 24 24" data-ppu="64">
// pivot is normalised in the sprite (from its bottom-left), border is the nine-slice border in pixels
// (left, bottom, right, top), ppu the pixels per world unit when the atlas's default does not fit.
struct SpriteMeta {
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0.f, 0.f, 0.f, 0.f};
    std::optional<float> pixelsPerUnit;
};

struct PackRequest {
    std::string sourceJson; // assets/atlases/<Atlas>.json: the names the game asks for, in order
    std::string artDir;     // assets/art/<Atlas>: <sprite>.svg
    std::string rasterDir;  // <sprite>.png of each SVG, as the rasteriser wrote them
    std::string outDir;     // gets <Atlas>.png and <Atlas>.json
    int padding = 2;        // transparent pixels between sprites; the edge pixel is repeated into them
};

struct PackedSprite {
    std::string name;
    // In the texture, from its top-left corner.
    int x = 0, y = 0, width = 0, height = 0;
    SpriteMeta meta;
};

struct PackResult {
    bool written = false;
    int width = 0;
    int height = 0;
    std::vector<PackedSprite> sprites; // those with art, in atlas order
    std::vector<std::string> placeholders;
    // One line per SVG or picture that could not be used; each such sprite stays a placeholder.
    std::vector<std::string> warnings;
};

// Turns a folder of rasterised SVGs into one texture per atlas plus the atlas file the engine reads:
// every name of the source atlas, then every SVG it does not name, each with its rect, pivot and
// nine-slice border; names without art stay placeholders. Nothing here stops a build: a picture that
// can't be read is one warning and a placeholder.
class AtlasPacker {
public:
    // Reads the data-* attributes of the SVG's root element; false (defaults kept) with the reason.
    static bool ReadMeta(const std::string& svgText, SpriteMeta& meta, std::string& error);
    // Runs the rasteriser (rsvg-convert) on one SVG; false with the reason when it fails.
    static bool Rasterise(const std::string& rasteriser, const std::string& svgPath, const std::string& pngPath,
                          std::string& error);
    static PackResult Pack(const PackRequest& request);
};

} // namespace art
