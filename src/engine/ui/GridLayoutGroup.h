#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

// Lays the children out in cells of one size, line by line along the start axis from the start corner.
// The block of used cells is placed inside the padding by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v) { SetProperty(cellSize_, v); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 v) { SetProperty(spacing_, v); }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner v) { SetProperty(startCorner_, v); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis v) { SetProperty(startAxis_, v); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint v) { SetProperty(constraint_, v); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int v) { SetProperty(constraintCount_, std::max(1, v)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void Serialize(Fields& fields) override;

protected:
    // How the cells fall for the current children and rect: cells per line along the start axis, the
    // used columns and rows, and the block's offset from the top-left.
    struct Arrangement {
        int cellsPerMainAxis = 1;
        int columns = 1;
        int rows = 1;
        Vector2 startOffset;
    };
    Arrangement ComputeArrangement() const;
    // Cell (column, row) of the child at index, counted from the top-left, for an arrangement.
    void CellOf(const Arrangement& arrangement, int index, int& column, int& row) const;
    // Sizes the cells (axis 0) or places them (axis 1: both coordinates, sizes are known by then).
    virtual void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100.f, 100.f};
    Vector2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace eng
