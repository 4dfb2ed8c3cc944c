#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// Lays the children out in a row, left to right (right to left with reverseArrangement).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace eng
