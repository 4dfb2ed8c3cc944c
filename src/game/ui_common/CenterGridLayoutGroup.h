#pragma once

#include "engine/ui/GridLayoutGroup.h"

// A grid whose last, incomplete line is placed by the child alignment on its own: with centre alignment
// the odd cells of the last row sit centred under the full rows.
class CenterGridLayoutGroup : public eng::GridLayoutGroup {
protected:
    void SetCellsAlongAxis(int axis) override;
};
