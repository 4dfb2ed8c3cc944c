#pragma once

#include "engine/render/Grid.h"
#include "engine/render/RenderContext.h"
#include "engine/render/WorldRenderer.h"

#include <cstdint>
#include <vector>

namespace eng {

class Tilemap;
struct Tile;

// Draws the Tilemap on the same object: each tile's sprite at its cell's anchor, or a placeholder
// filling the cell, labelled with the tile's name. The whole layer sorts as one renderer.
class TilemapRenderer : public WorldRenderer {
public:
    bool PrepareFrame(Bounds& worldBounds) override;
    void Draw(RenderContext& context) override;

protected:
    bool ComputeWorldBounds(Bounds& worldBounds) const override;

private:
    // The tile's rectangle in the tilemap's own space.
    static Rect TileRect(const Tilemap& map, const GridLayout& layout, Vector3Int cell, const Sprite* sprite);
    // The box of every tile in the tilemap's own space; false with no tiles.
    bool LocalBounds(const Tilemap& map, Rect& out) const;
    // Lays the tiles out for drawing again when the tiles, layout, anchor or atlas changed.
    void EnsureDrawList(const Tilemap& map, const GridLayout& layout) const;

    // The tiles in drawing order, each with its rectangle and resolved sprite, cut into runs of one row
    // within one chunk of cells: a frame tests each chunk's box against the view and only walks the
    // runs of the chunks it sees, in the same order as the whole map.
    struct DrawTile {
        Vector3Int cell;
        const Tile* tile;
        const Sprite* sprite;
        Rect local;
    };
    struct Run {
        int chunk;
        int begin, end; // in drawTiles_
    };
    mutable std::vector<DrawTile> drawTiles_;
    mutable std::vector<Run> runs_;
    mutable std::vector<Rect> chunkBounds_;
    mutable std::vector<char> chunkSeen_;
    mutable bool drawValid_ = false;
    mutable uint32_t drawVersion_ = 0;
    mutable GridLayout drawLayout_;
    mutable Vector3 drawAnchor_;
    mutable const Tilemap* drawMap_ = nullptr;
    mutable const void* drawAtlas_ = nullptr;

    // Kept between frames while the tiles and layout stay the same.
    mutable Rect localBounds_;
    mutable bool localValid_ = false;
    mutable uint32_t boundsVersion_ = 0;
    mutable GridLayout boundsLayout_;
    mutable Vector3 boundsAnchor_;
    mutable const Tilemap* boundsMap_ = nullptr;
    WorldFrame frame_;
};

} // namespace eng
