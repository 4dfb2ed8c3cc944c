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
    // What every GPU we ship on can load: a set that needs more goes on further pages.
    int maxPageSide = 4096;
    // A page decodes on one thread: a set whose pages would hold more texels than this each goes on pages
    // of half the side (while its sprites still fit), so the game decodes them side by side.
    long long maxPageTexels = 2048LL * 2048;
    // Larger pictures are stored shrunk to this (their sprites keep their size, drawn from fewer texels).
    int maxSpriteSide = 2400;
};

struct PackedSprite {
    std::string name;
    int page = 0;
    // In its page, from the top-left corner, in the page's texels.
    int x = 0, y = 0, width = 0, height = 0;
    // The picture's own size; larger than width x height when it was stored shrunk.
    int sourceWidth = 0, sourceHeight = 0;
    SpriteMeta meta;
};

struct PackedPage {
    std::string image; // file name next to the atlas file
    int width = 0, height = 0;
};

struct PackResult {
    bool written = false;
    // The first page's size.
    int width = 0;
    int height = 0;
    std::vector<PackedPage> pages;
    std::vector<PackedSprite> sprites; // those with art, in atlas order
    std::vector<std::string> placeholders;
    // One line per SVG or picture that could not be used; each such sprite stays a placeholder.
    std::vector<std::string> warnings;
};

// Turns a folder of rasterised SVGs into the textures of an atlas (one page, or as many as its pictures
// need at maxPageSide a side, each cut to what it holds) plus the atlas file the engine reads:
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
