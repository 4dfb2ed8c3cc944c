/*
 * Turns a tilemap's cells into rectangles, bounds and sprite draws, with two independent caches
 * behind it. LocalBounds keeps the box around the tiles and EnsureDrawList keeps the laid-out
 * tiles; each stores the inputs it was built from and rebuilds when one differs. Both caches hold
 * coordinates in the tilemap's own space, so moving the object costs no rebuild. PrepareFrame must
 * succeed before Draw, because it stores the world frame that Draw uses both to cull and to place
 * tiles.
 */
#include "engine/render/TilemapRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Tilemap.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace eng {

// Places the sprite so that its pivot lands on the cell's anchor point. With cells of 1 x 1, a
// corner at (3, 0), an anchor of (0.5, 0.5) and a 2 x 1 sprite whose pivot is (0.5, 0.5), the
// anchor point is (3.5, 0.5) and the result starts at (2.5, 0) with size 2 x 1. A sprite may
// therefore reach beyond its cell.
Rect TilemapRenderer::TileRect(const Tilemap& map, const GridLayout& layout, Vector3Int cell, const Sprite* sprite) {
    const Vector3 corner = layout.CellToLocal(cell);
    if (sprite == nullptr) {
        return {corner.x, corner.y, layout.cellSize.x, layout.cellSize.y};
    }
    const Vector3 anchor{corner.x + map.tileAnchor.x * layout.cellSize.x,
                         corner.y + map.tileAnchor.y * layout.cellSize.y, 0.f};
    const Vector2 size = sprite->size();
    const Vector2 pivot = sprite->pivot();
    return {anchor.x - pivot.x * size.x, anchor.y - pivot.y * size.y, size.x, size.y};
}

bool TilemapRenderer::LocalBounds(const Tilemap& map, Rect& out) const {
    const GridLayout layout = map.Layout();
    const uint32_t version = map.TilesVersion();
    // Everything TileRect reads from the layout and the map must be compared here, or a change to
    // it would leave an old box in use.
    const bool same = localValid_ && boundsMap_ == &map && boundsVersion_ == version &&
                      boundsLayout_.cellSize == layout.cellSize && boundsLayout_.cellGap == layout.cellGap &&
                      boundsAnchor_ == map.tileAnchor;
    if (!same) {
        bool any = false;
        Vector2 lo, hi;
        map.ForEachTile([&](Vector3Int cell, const Tile&) {
            const Rect r = TileRect(map, layout, cell, map.GetSprite(cell));
            // The first tile sets both corners outright, so the default corners never stretch the
            // box towards the origin.
            lo = any ? Vector2::Min(lo, r.Min()) : r.Min();
            hi = any ? Vector2::Max(hi, r.Max()) : r.Max();
            any = true;
        });
        // A map without tiles leaves this false, which also makes the next call walk the map
        // again.
        localValid_ = any;
        localBounds_ = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
        boundsMap_ = &map;
        boundsVersion_ = version;
        boundsLayout_ = layout;
        boundsAnchor_ = map.tileAnchor;
    }
    out = localBounds_;
    return localValid_;
}

bool TilemapRenderer::ComputeWorldBounds(Bounds& worldBounds) const {
    const Tilemap* map = GetComponent<Tilemap>();
    Rect local;
    if (map == nullptr || transform() == nullptr || !LocalBounds(*map, local)) {
        return false;
    }
    worldBounds = WorldQuad::Of(WorldFrame::Of(*transform()), local).bounds();
    return true;
}

bool TilemapRenderer::PrepareFrame(Bounds& worldBounds) {
    if (!ComputeWorldBounds(worldBounds)) {
        return false;
    }
    // The transform needs no null check here, since ComputeWorldBounds has already answered false
    // without one.
    frame_ = WorldFrame::Of(*transform());
    return true;
}

// The list stores pointers to the map's tiles, so it relies on TilesVersion changing whenever
// those pointers would stop being good.
void TilemapRenderer::EnsureDrawList(const Tilemap& map, const GridLayout& layout) const {
    const uint32_t version = map.TilesVersion();
    const void* atlas = map.atlas.Get();
    if (drawValid_ && drawMap_ == &map && drawVersion_ == version && drawAtlas_ == atlas &&
        drawLayout_.cellSize == layout.cellSize && drawLayout_.cellGap == layout.cellGap &&
        drawAnchor_ == map.tileAnchor) {
        return;
    }
    // Chunks of kChunk x kChunk cells: a screen sees a few of them, each a few hundred tiles at most.
    constexpr int kChunk = 16;
    // Rounds towards negative infinity, so chunks stay 16 cells wide across zero: -1 and -16 give
    // chunk -1, and -17 gives -2. Plain integer division would put -1 into chunk 0 together with 0
    // to 15.
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    drawTiles_.clear();
    runs_.clear();
    chunkBounds_.clear();
    std::map<std::tuple<int, int, int>, int> chunkIds;
    map.ForEachTile([&](Vector3Int cell, const Tile& tile) {
        const Sprite* sprite = map.GetSprite(cell);
        const Rect local = TileRect(map, layout, cell, sprite);
        const auto key = std::make_tuple(cell.z, floorDiv(cell.y, kChunk), floorDiv(cell.x, kChunk));
        // A chunk's id is its index in chunkBounds_, handed out when its first tile turns up;
        // try_emplace leaves the id of a known chunk alone.
        auto [it, added] = chunkIds.try_emplace(key, static_cast<int>(chunkBounds_.size()));
        if (added) {
            chunkBounds_.push_back(local);
        } else {
            Rect& box = chunkBounds_[static_cast<size_t>(it->second)];
            const Vector2 lo = Vector2::Min(box.Min(), local.Min());
            const Vector2 hi = Vector2::Max(box.Max(), local.Max());
            box = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
        }
        const int index = static_cast<int>(drawTiles_.size());
        // Read before the push_back below, which may move the vector's storage and leave this
        // pointer dangling.
        const DrawTile* prev = drawTiles_.empty() ? nullptr : &drawTiles_.back();
        // Starts a new run when the chunk, row or z changes. Cells x = 14 to 17 visited in a row
        // at y = 0 give two runs, [0, 2) for chunk 0 and [2, 4) for chunk 1. A non-null prev means
        // a run exists already, so runs_.back() is valid.
        if (prev == nullptr || runs_.back().chunk != it->second || prev->cell.y != cell.y || prev->cell.z != cell.z) {
            runs_.push_back({it->second, index, index});
        }
        drawTiles_.push_back({cell, &tile, sprite, local});
        runs_.back().end = index + 1;
    });
    // Sized together with chunkBounds_, because Draw indexes both with the same chunk id.
    chunkSeen_.assign(chunkBounds_.size(), 0);
    drawValid_ = true;
    drawMap_ = &map;
    drawVersion_ = version;
    drawAtlas_ = atlas;
    drawLayout_ = layout;
    drawAnchor_ = map.tileAnchor;
}

void TilemapRenderer::Draw(RenderContext& context) {
    const Tilemap* map = GetComponent<Tilemap>();
    if (map == nullptr) {
        return;
    }
    const GridLayout layout = map->Layout();
    EnsureDrawList(*map, layout);
    const Color tint = map->color * MaterialTint();
    const bool gray = MaterialGrayscale();
    // A tile's box lies inside its chunk's, so a chunk the view misses has no tile it sees.
    for (size_t i = 0; i < chunkBounds_.size(); ++i) {
        // Decided once per chunk up front, since a chunk comes back in a separate run for each of
        // its rows.
        chunkSeen_[i] = context.View().Sees(WorldQuad::Of(frame_, chunkBounds_[i]).bounds()) ? 1 : 0;
    }
    for (const Run& run : runs_) {
        if (chunkSeen_[static_cast<size_t>(run.chunk)] == 0) {
            continue;
        }
        for (int i = run.begin; i < run.end; ++i) {
            const DrawTile& t = drawTiles_[static_cast<size_t>(i)];
            // The tile keeps the sprite it resolved to; one that went (or changed) is looked up again
            // and the list is laid out anew next frame.
            const Sprite* sprite = t.tile->sprite.Get();
            Rect local = t.local;
            // The recorded sprite pointer is only compared, not followed, so it may outlive its
            // sprite. A difference alone does not mean a change: GetSprite may still resolve the
            // cell to the recorded sprite, and then the kept rectangle holds.
            if (sprite != t.sprite) {
                sprite = map->GetSprite(t.cell);
                if (sprite != t.sprite) {
                    local = TileRect(*map, layout, t.cell, sprite);
                    drawValid_ = false;
                }
            }
            const WorldQuad quad = WorldQuad::Of(frame_, local);
            // Tested per tile as well, because a chunk that is partly in view also holds tiles
            // outside it.
            if (!context.View().Sees(quad.bounds())) {
                continue;
            }
            if (sprite != nullptr) {
                context.DrawSprite(*sprite, frame_, local, t.tile->color * tint, false, false, gray);
            } else {
                context.DrawPlaceholder(quad, t.tile->name, t.tile->color * tint);
            }
        }
    }
}

} // namespace eng
