/*
 * Places a grid's cells with a separate start offset for the last line, so that an incomplete line
 * is aligned by itself. Axis 0 is left to the base class; the pass for the other axis sets both x
 * and y of each child.
 */
#include "game/ui_common/CenterGridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

void CenterGridLayoutGroup::SetCellsAlongAxis(int axis) {
    if (axis == 0) {
        GridLayoutGroup::SetCellsAlongAxis(axis);
        return;
    }
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    const Arrangement full = ComputeArrangement();
    const int perLine = std::max(1, full.cellsPerMainAxis);
    const int remainder = n % perLine;
    // With 3 cells per line, 7 children leave a last line of 1; 6 leave no remainder, so the last
    // line is a full 3.
    const int lastCount = remainder == 0 ? perLine : remainder;
    // The last line as a block of its own along the start axis.
    Arrangement last = full;
    if (startAxis_ == Axis::Horizontal) {
        last.columns = std::min(lastCount, full.columns);
        // The block's width is its cells plus the gaps between them: 2 cells of 100 with a spacing
        // of 10 take 210.
        last.startOffset.x = GetStartOffset(0, static_cast<float>(last.columns) * cellSize_.x +
                                                   static_cast<float>(last.columns - 1) * spacing_.x);
    } else {
        last.rows = std::min(lastCount, full.rows);
        last.startOffset.y = GetStartOffset(1, static_cast<float>(last.rows) * cellSize_.y +
                                                   static_cast<float>(last.rows - 1) * spacing_.y);
    }
    for (int i = 0; i < n; ++i) {
        const Arrangement& a = i >= n - lastCount ? last : full;
        int column = 0;
        int row = 0;
        CellOf(a, i, column, row);
        SetChildAlongAxis(children[i], 0, a.startOffset.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                          cellSize_.x);
        SetChildAlongAxis(children[i], 1, a.startOffset.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                          cellSize_.y);
    }
}
