/*
 * Lays children out in a grid of equally sized cells and reports how much room that grid wants.
 * The two CalculateLayoutInput methods turn the child count and constraint into column and row
 * counts, then into sizes. SetLayoutHorizontal gives the children their cell size, and
 * SetLayoutVertical places them on both axes through ComputeArrangement and CellOf. The order
 * matters: under the flexible constraint the height depends on the width the rect already has.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {
namespace {
// Rounds up, so a part-filled line counts as a whole one: 7 cells at 3 per line give 3 lines. No
// cells give 0, so callers that need a line raise the result to 1.
int CeilDiv(int n, int d) {
    return d > 0 ? n / d + (n % d > 0 ? 1 : 0) : 1;
}

// Cells that fit in length, at least 1; unlimited when a cell takes no room.
int CellsThatFit(float length, float cell, float gap) {
    if (cell + gap <= 0.f) {
        return INT_MAX;
    }
    // The last cell needs no gap after it, so one gap is added to the length: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a length that fits exactly from
    // losing a cell to rounding.
    const float n = std::floor((length + gap + 0.001f) / (cell + gap));
    // The comparison comes before the cast because converting a float too large for int is
    // undefined.
    return std::max(1, n >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(n));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(1, constraintCount_);
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        // Asks for a roughly square grid: 10 children prefer 4 columns, though the minimum stays
        // at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float h = static_cast<float>(padding_.horizontal());
    // Each column brings a gap and the surplus one is taken off: 3 columns of 100 with gaps of 10
    // and padding of 20 want 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(1, constraintCount_);
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt != nullptr ? rt->rect().width : 0.f;
        // Reads the rect's current width, so widths must be set before this runs or the row count
        // follows a stale width.
        const int columns = CellsThatFit(width - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        minRows = CeilDiv(n, columns);
    }
    const float space =
        static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

GridLayoutGroup::Arrangement GridLayoutGroup::ComputeArrangement() const {
    Arrangement a;
    const int n = static_cast<int>(rectChildren().size());
    const RectTransform* rt = rectTransform();
    const Rect rect = rt != nullptr ? rt->rect() : Rect{};
    const int count = std::max(1, constraintCount_);
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) {
            cellsY = CeilDiv(n, cellsX);
        }
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) {
            cellsX = CeilDiv(n, cellsY);
        }
    } else {
        // Both counts are at least 1 and may be INT_MAX when a cell takes no room; the clamps
        // below bring columns and rows down to what the children use.
        cellsX = CellsThatFit(rect.width - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(rect.height - static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
    }
    const int used = std::max(1, n);
    if (startAxis_ == Axis::Horizontal) {
        // The line length is kept unclamped for CellOf, while columns is cut to the children
        // present. With 2 children and room for 5, the block is 2 columns wide and is aligned as
        // such.
        a.cellsPerMainAxis = cellsX;
        a.columns = std::clamp(cellsX, 1, used);
        a.rows = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, a.cellsPerMainAxis)));
    } else {
        a.cellsPerMainAxis = cellsY;
        a.rows = std::clamp(cellsY, 1, used);
        a.columns = std::clamp(cellsX, 1, std::max(1, CeilDiv(n, a.cellsPerMainAxis)));
    }
    const Vector2 required{static_cast<float>(a.columns) * cellSize_.x + static_cast<float>(a.columns - 1) * spacing_.x,
                           static_cast<float>(a.rows) * cellSize_.y + static_cast<float>(a.rows - 1) * spacing_.y};
    a.startOffset = {GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    return a;
}

void GridLayoutGroup::CellOf(const Arrangement& a, int index, int& column, int& row) const {
    if (startAxis_ == Axis::Horizontal) {
        column = index % a.cellsPerMainAxis;
        row = index / a.cellsPerMainAxis;
    } else {
        column = index / a.cellsPerMainAxis;
        row = index % a.cellsPerMainAxis;
    }
    // Relies on the values of Corner: odd ones are on the right, 2 and 3 at the bottom. In a block
    // of 3 columns and 2 rows filled horizontally, index 4 is column 1, row 1; from LowerRight it
    // becomes column 1, row 0.
    const int corner = static_cast<int>(startCorner_);
    if (corner % 2 == 1) {
        column = a.columns - 1 - column;
    }
    if (corner / 2 == 1) {
        row = a.rows - 1 - row;
    }
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes only: positions need the heights, which are known in the vertical pass.
        for (RectTransform* child : children) {
            child->SetPlacement(Vector2::Up(), Vector2::Up(), child->anchoredPosition(), cellSize_);
        }
        return;
    }
    const Arrangement a = ComputeArrangement();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        int column = 0;
        int row = 0;
        CellOf(a, i, column, row);
        SetChildAlongAxis(children[i], 0, a.startOffset.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                          cellSize_.x);
        SetChildAlongAxis(children[i], 1, a.startOffset.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                          cellSize_.y);
    }
}

void GridLayoutGroup::Serialize(Fields& fields) {
    LayoutGroup::Serialize(fields);
    fields.Field("cellSize", cellSize_);
    fields.Field("spacing", spacing_);
    fields.Field("startCorner", startCorner_);
    fields.Field("startAxis", startAxis_);
    fields.Field("constraint", constraint_);
    fields.Field("constraintCount", constraintCount_);
    // The field is handed over directly, without SetConstraintCount, so its lower limit of 1 is
    // applied again here.
    constraintCount_ = std::max(1, constraintCount_);
}

} // namespace eng
