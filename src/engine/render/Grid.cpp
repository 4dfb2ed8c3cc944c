/*
 * Maps points to integer cells and back, axis by axis, with a stride of cell size plus gap. The
 * world versions only wrap the local ones: they go through the transform's inverse on the way in
 * and through the transform on the way out, or skip it when it is null.
 */
#include "engine/render/Grid.h"

#include "engine/base/Mathf.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

int CellOf(float v, float stride) {
    // Flooring rather than truncating keeps cells even across zero: with stride 1, -0.2 falls in
    // cell -1, not 0. The check also avoids dividing by a zero stride.
    return stride > 0.f ? Mathf::FloorToInt(v / stride) : 0;
}

} // namespace

Vector3Int GridLayout::LocalToCell(Vector3 local) const {
    const Vector3 stride = cellSize + cellGap;
    return {CellOf(local.x, stride.x), CellOf(local.y, stride.y), CellOf(local.z, stride.z)};
}

Vector3 GridLayout::CellToLocal(Vector3Int cell) const {
    const Vector3 stride = cellSize + cellGap;
    return {static_cast<float>(cell.x) * stride.x, static_cast<float>(cell.y) * stride.y,
            static_cast<float>(cell.z) * stride.z};
}

Vector3 GridLayout::GetCellCenterLocal(Vector3Int cell) const {
    // Half the cell size, not half the stride, leaves the gap out: with size 1 and gap 0.5, cell 1
    // starts at 1.5 and its centre is 2.
    return CellToLocal(cell) + cellSize * 0.5f;
}

Vector3Int GridLayout::WorldToCell(const Transform* space, Vector3 world) const {
    return LocalToCell(space != nullptr ? space->InverseTransformPoint(world) : world);
}

Vector3 GridLayout::CellToWorld(const Transform* space, Vector3Int cell) const {
    const Vector3 local = CellToLocal(cell);
    return space != nullptr ? space->TransformPoint(local) : local;
}

Vector3 GridLayout::GetCellCenterWorld(const Transform* space, Vector3Int cell) const {
    const Vector3 local = GetCellCenterLocal(cell);
    return space != nullptr ? space->TransformPoint(local) : local;
}

void Grid::Serialize(Fields& f) {
    Component::Serialize(f);
    f.Field("cellSize", cellSize);
    f.Field("cellGap", cellGap);
}

} // namespace eng
