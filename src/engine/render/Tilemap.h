#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Grid.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What a cell holds: a tile name (what path finding and game rules read), optionally the sprite
// drawn for it. A tile with a name but no sprite takes the sprite of that name from the tilemap's
// atlas, or is drawn as a placeholder.
struct Tile {
    std::string name;
    Ref<Sprite> sprite;
    Color color = Color::White();
};

// A box of integer cells: position is its minimum corner, size its extent (max exclusive).
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;
    Vector3Int min() const { return position; }
    Vector3Int max() const { return position + size; }
    bool Contains(Vector3Int p) const {
        return p.x >= position.x && p.y >= position.y && p.z >= position.z && p.x < position.x + size.x &&
               p.y < position.y + size.y && p.z < position.z + size.z;
    }
    friend bool operator==(const BoundsInt& a, const BoundsInt& b) {
        return a.position == b.position && a.size == b.size;
    }
};

// Cells given in a template: the tile 'tile' on the block of width x height cells from (x, y, z).
struct TilemapCells {
    int x = 0, y = 0, z = 0;
    int width = 1, height = 1;
    std::string tile;
    void Serialize(Fields& f) {
        f.Field("x", x);
        f.Field("y", y);
        f.Field("z", z);
        f.Field("width", width);
        f.Field("height", height);
        f.Field("tile", tile);
    }
};

// One layer of tiles on the cells of the Grid above it (a TilemapRenderer on the same object draws
// it). Cells are converted through this object's transform and the grid's cell size and gap; without
// a grid, cells are 1 x 1 (one log line).
class Tilemap : public Component {
public:
    Color color = Color::White();
    // Where in its cell a tile's sprite pivot sits, as a fraction of the cell.
    Vector3 tileAnchor{0.5f, 0.5f, 0.f};
    // Where tile names find their sprites.
    AssetRef<SpriteAtlas> atlas;

    // An empty name (or a null sprite) removes the tile.
    void SetTile(Vector3Int cell, std::string_view tileName);
    void SetTile(Vector3Int cell, Sprite* sprite);
    void SetTile(Vector3Int cell, const Tile& tile);
    // The same tile on every cell of a width x height block from origin.
    void FillBlock(Vector3Int origin, int width, int height, std::string_view tileName);
    bool HasTile(Vector3Int cell) const;
    // Null for an empty cell.
    const Tile* GetTile(Vector3Int cell) const;
    // The sprite drawn for a cell (the tile's own or the atlas's by name); null when none.
    Sprite* GetSprite(Vector3Int cell) const;
    void ClearAllTiles();
    int tileCount() const;

    // Grows as tiles are set and shrinks only through CompressBounds, as editors expect.
    BoundsInt cellBounds() const;
    // Shrinks cellBounds to the tiles present.
    void CompressBounds();

    Grid* layoutGrid() const;
    // The grid's layout, or 1 x 1 cells (one log line) without a grid.
    GridLayout Layout() const;
    Vector3 cellSize() const;
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3Int LocalToCell(Vector3 local) const;
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3 GetCellCenterLocal(Vector3Int cell) const;

    // Tiles in drawing order: back rows (higher y) first, left to right, lower z first. fn(cell, tile).
    template <class Fn>
    void ForEachTile(Fn&& fn) const {
        EnsureData();
        for (const auto& [key, tile] : tiles_) {
            fn(Vector3Int{key.x, key.y, key.z}, tile);
        }
    }
    // Counts every change of the tiles, so renderers know when to refresh what they keep.
    uint32_t TilesVersion() const {
        EnsureData();
        return version_;
    }

    // "tiles": the template's cells, applied when the map is first used.
    void Serialize(Fields& f) override;

private:
    struct Key {
        int x, y, z;
        friend bool operator<(const Key& a, const Key& b) {
            if (a.z != b.z) {
                return a.z < b.z;
            }
            if (a.y != b.y) {
                return a.y > b.y;
            }
            return a.x < b.x;
        }
    };
    void EnsureData() const;
    void Put(Vector3Int cell, Tile tile) const;

    std::vector<TilemapCells> cells_;
    mutable size_t appliedCells_ = 0;
    mutable bool applied_ = false;
    mutable std::map<Key, Tile> tiles_;
    mutable BoundsInt bounds_;
    mutable uint32_t version_ = 0;
    mutable bool warnedNoGrid_ = false;
    mutable Ref<Grid> grid_;
    mutable uint64_t gridParents_ = 0;
    mutable std::set<std::string, std::less<>> warnedNames_;
};

} // namespace eng
