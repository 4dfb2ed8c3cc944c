/*
 * Keeps tiles in a map ordered for drawing and converts between cells and positions. Blocks from
 * the template wait in cells_ until EnsureData turns them into tiles, which is why const methods
 * change mutable state and why the methods that touch tiles call it first. Tiles are written
 * through Put, which keeps bounds_ and version_ in step. Conversions go through Layout, which
 * takes the cell shape from the Grid above.
 */
#include "engine/render/Tilemap.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParentClock.h"
#include "engine/core/Transform.h"
#include "engine/render/Grid.h"

#include <algorithm>

namespace eng {
void Tilemap::EnsureData() const {
    // The template's cells arrive through Serialize after construction; apply them on first use.
    if (applied_ && appliedCells_ == cells_.size()) {
        return;
    }
    applied_ = true;
    // Starts after the blocks already applied, so tiles set since then aren't overwritten by them.
    // With 2 applied and 5 present, blocks 2 to 4 are put; where blocks overlap, the later one
    // wins.
    for (size_t i = appliedCells_; i < cells_.size(); ++i) {
        const TilemapCells& c = cells_[i];
        if (c.width <= 0 || c.height <= 0 || c.tile.empty()) {
            Log::Warning("Tilemap '" + Name() + "': skipped a cell block without a tile or size");
            continue;
        }
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                Put({c.x + x, c.y + y, c.z}, Tile{c.tile, nullptr, Color::White()});
            }
        }
    }
    // Skipped blocks count as applied too, so their warning isn't repeated on each access.
    appliedCells_ = cells_.size();
}

// Callers run EnsureData first, or template cells applied later would replace the new tile. Put
// can't call it itself, because EnsureData calls Put before it has updated appliedCells_ and the
// two would recurse.
void Tilemap::Put(Vector3Int cell, Tile tile) const {
    const Key key{cell.x, cell.y, cell.z};
    ++version_;
    // Removing a tile leaves bounds_ as it was; only CompressBounds and ClearAllTiles shrink it.
    if (tile.name.empty() && tile.sprite == nullptr) {
        tiles_.erase(key);
        return;
    }
    // The first tile starts the box afresh, since merging with an empty box would pull that box's
    // corner into the bounds.
    if (tiles_.empty() && bounds_.size == Vector3Int::Zero()) {
        bounds_ = {cell, {1, 1, 1}};
    } else {
        const Vector3Int lo = Vector3Int::Min(bounds_.min(), cell);
        // The upper corner is exclusive, hence the added one: a box of size (1, 1, 1) at the
        // origin that takes in cell (3, 2, 0) grows to size (4, 3, 1).
        const Vector3Int hi = Vector3Int::Max(bounds_.max(), cell + Vector3Int::One());
        bounds_ = {lo, hi - lo};
    }
    tiles_[key] = std::move(tile);
}

void Tilemap::SetTile(Vector3Int cell, std::string_view tileName) {
    EnsureData();
    Put(cell, Tile{std::string(tileName), nullptr, Color::White()});
}

void Tilemap::SetTile(Vector3Int cell, Sprite* sprite) {
    EnsureData();
    // The tile also takes the sprite's name, so code that reads tile names sees it. A null sprite
    // leaves both empty, which Put treats as removal.
    Put(cell, Tile{sprite != nullptr ? sprite->Name() : std::string(), sprite, Color::White()});
}

void Tilemap::SetTile(Vector3Int cell, const Tile& tile) {
    EnsureData();
    Put(cell, tile);
}

// An empty name clears the block, and a width or height of zero or less changes nothing.
void Tilemap::FillBlock(Vector3Int origin, int width, int height, std::string_view tileName) {
    EnsureData();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Put({origin.x + x, origin.y + y, origin.z}, Tile{std::string(tileName), nullptr, Color::White()});
        }
    }
}

bool Tilemap::HasTile(Vector3Int cell) const {
    return GetTile(cell) != nullptr;
}

// The pointer leads into a std::map, so setting other cells doesn't move it; removing this tile or
// clearing the map ends it.
const Tile* Tilemap::GetTile(Vector3Int cell) const {
    EnsureData();
    auto it = tiles_.find(Key{cell.x, cell.y, cell.z});
    return it != tiles_.end() ? &it->second : nullptr;
}

// Tries the tile's own sprite, then the atlas by name. A sprite found in the atlas is stored in
// the tile, so later calls skip the search; version_ stays the same.
Sprite* Tilemap::GetSprite(Vector3Int cell) const {
    EnsureData();
    auto it = tiles_.find(Key{cell.x, cell.y, cell.z});
    if (it == tiles_.end()) {
        return nullptr;
    }
    Tile& tile = it->second;
    if (Sprite* s = tile.sprite.Get()) {
        return s;
    }
    const SpriteAtlas* a = atlas.Get();
    if (a == nullptr || tile.name.empty()) {
        return nullptr;
    }
    // HasSprite is asked first because the atlas's GetSprite logs each miss, while warnedNames_
    // limits the warning here to one per name.
    if (!a->HasSprite(tile.name)) {
        if (warnedNames_.insert(tile.name).second) {
            Log::Warning("Tilemap '" + Name() + "': atlas '" + a->Name() + "' has no sprite '" + tile.name +
                         "'; drawn as a placeholder");
        }
        return nullptr;
    }
    tile.sprite = a->GetSprite(tile.name);
    return tile.sprite.Get();
}

void Tilemap::ClearAllTiles() {
    // Needed even though everything is cleared: template blocks still waiting would otherwise
    // appear on the next access.
    EnsureData();
    tiles_.clear();
    bounds_ = {};
    ++version_;
}

int Tilemap::tileCount() const {
    EnsureData();
    return static_cast<int>(tiles_.size());
}

BoundsInt Tilemap::cellBounds() const {
    EnsureData();
    return bounds_;
}

// Measures the box anew from the tiles present: cells (1, 1, 0) and (3, 2, 0) give position (1, 1,
// 0) and size (3, 2, 1). The tiles don't change, so version_ isn't raised.
void Tilemap::CompressBounds() {
    EnsureData();
    if (tiles_.empty()) {
        bounds_ = {};
        return;
    }
    Vector3Int lo{tiles_.begin()->first.x, tiles_.begin()->first.y, tiles_.begin()->first.z};
    Vector3Int hi = lo;
    for (const auto& [key, tile] : tiles_) {
        lo = Vector3Int::Min(lo, {key.x, key.y, key.z});
        hi = Vector3Int::Max(hi, {key.x, key.y, key.z});
    }
    bounds_ = {lo, hi + Vector3Int::One() - lo};
}

Grid* Tilemap::layoutGrid() const {
    // Found once, then again only when some object moved to another parent or the grid went; none found is
    // looked for each time, so a grid added later is seen.
    const uint64_t parents = ParentChangeCount();
    if (Grid* cached = grid_.Get(); cached != nullptr && gridParents_ == parents) {
        return cached;
    }
    Grid* found = gameObject() != nullptr ? gameObject()->GetComponentInParent<Grid>(true) : nullptr;
    grid_ = Ref<Grid>(found);
    gridParents_ = parents;
    return found;
}

// Returned by value, so the default layout works the same way as a grid's. The warning is given
// once per tilemap.
GridLayout Tilemap::Layout() const {
    if (const Grid* g = layoutGrid()) {
        return g->Layout();
    }
    if (!warnedNoGrid_) {
        warnedNoGrid_ = true;
        Log::Warning("Tilemap '" + Name() + "' has no Grid above it; using 1 x 1 cells");
    }
    return {};
}

Vector3 Tilemap::cellSize() const {
    return Layout().cellSize;
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    // The grid supplies only the layout; the position goes through this object's own transform.
    return Layout().WorldToCell(transform(), world);
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return Layout().CellToWorld(transform(), cell);
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    return Layout().GetCellCenterWorld(transform(), cell);
}

Vector3Int Tilemap::LocalToCell(Vector3 local) const {
    return Layout().LocalToCell(local);
}

Vector3 Tilemap::CellToLocal(Vector3Int cell) const {
    return Layout().CellToLocal(cell);
}

Vector3 Tilemap::GetCellCenterLocal(Vector3Int cell) const {
    return Layout().GetCellCenterLocal(cell);
}

void Tilemap::Serialize(Fields& f) {
    Component::Serialize(f);
    f.Field("color", color);
    f.Field("tileAnchor", tileAnchor);
    f.Field("atlas", atlas);
    // Only the template blocks are a field; tiles set at run time live in tiles_ and aren't part
    // of it.
    f.Field("tiles", cells_);
}

} // namespace eng
