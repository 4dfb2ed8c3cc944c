#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace eng {

class Transform;

// A rectangular cell layout in some local space: cell (x, y, z) covers [x, x + 1) * (cellSize + cellGap)
// on each axis (the gap is the empty strip after each cell). An axis of zero size has only cell 0.
struct GridLayout {
    Vector3 cellSize{1.f, 1.f, 0.f};
    Vector3 cellGap;

    Vector3Int LocalToCell(Vector3 local) const;
    // The cell's corner nearest the origin (its bottom-left).
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3 GetCellCenterLocal(Vector3Int cell) const;
    // Through a transform (null: the world itself).
    Vector3Int WorldToCell(const Transform* space, Vector3 world) const;
    Vector3 CellToWorld(const Transform* space, Vector3Int cell) const;
    Vector3 GetCellCenterWorld(const Transform* space, Vector3Int cell) const;
};

// The cell layout of an object; tilemaps below a Grid share it, each through its own transform.
class Grid : public Component {
public:
    Vector3 cellSize{1.f, 1.f, 0.f};
    Vector3 cellGap;

    GridLayout Layout() const { return {cellSize, cellGap}; }
    Vector3Int WorldToCell(Vector3 world) const { return Layout().WorldToCell(transform(), world); }
    Vector3 CellToWorld(Vector3Int cell) const { return Layout().CellToWorld(transform(), cell); }
    Vector3 GetCellCenterWorld(Vector3Int cell) const { return Layout().GetCellCenterWorld(transform(), cell); }
    Vector3Int LocalToCell(Vector3 local) const { return Layout().LocalToCell(local); }
    Vector3 CellToLocal(Vector3Int cell) const { return Layout().CellToLocal(cell); }
    Vector3 GetCellCenterLocal(Vector3Int cell) const { return Layout().GetCellCenterLocal(cell); }

    void Serialize(Fields& f) override;
};

} // namespace eng
