#pragma once

#include "engine/render/Grid.h"
#include "engine/render/RenderContext.h"
#include "engine/render/WorldRenderer.h"

#include <cstdint>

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
