#include "engine/render/TilemapRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Tilemap.h"

namespace eng {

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
    const bool same = localValid_ && boundsMap_ == &map && boundsVersion_ == version &&
                      boundsLayout_.cellSize == layout.cellSize && boundsLayout_.cellGap == layout.cellGap &&
                      boundsAnchor_ == map.tileAnchor;
    if (!same) {
        bool any = false;
        Vector2 lo, hi;
        map.ForEachTile([&](Vector3Int cell, const Tile&) {
            const Rect r = TileRect(map, layout, cell, map.GetSprite(cell));
            lo = any ? Vector2::Min(lo, r.Min()) : r.Min();
            hi = any ? Vector2::Max(hi, r.Max()) : r.Max();
            any = true;
        });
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
    frame_ = WorldFrame::Of(*transform());
    return true;
}

void TilemapRenderer::Draw(RenderContext& context) {
    const Tilemap* map = GetComponent<Tilemap>();
    if (map == nullptr) {
        return;
    }
    const GridLayout layout = map->Layout();
    const Color tint = map->color * MaterialTint();
    const bool gray = MaterialGrayscale();
    map->ForEachTile([&](Vector3Int cell, const Tile& tile) {
        const Sprite* sprite = map->GetSprite(cell);
        const Rect local = TileRect(*map, layout, cell, sprite);
        const WorldQuad quad = WorldQuad::Of(frame_, local);
        if (!context.View().Sees(quad.bounds())) {
            return;
        }
        if (sprite != nullptr) {
            context.DrawSprite(*sprite, frame_, local, tile.color * tint, false, false, gray);
        } else {
            context.DrawPlaceholder(quad, tile.name, tile.color * tint);
        }
    });
}

} // namespace eng
