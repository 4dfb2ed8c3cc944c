#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// Scrolling a scroll view so that an item of its content is in view.
class ScrollViewFocusFunctions {
public:
    // The normalised position (0..1 per axis, 1 = top on the vertical axis) that centres the item in the
    // view, clamped to the content's range. An axis whose content fits the view reads 0. The view's
    // current position without a scroll view, content or item.
    static eng::Vector2 CalculateFocusedScrollPosition(const eng::ScrollRect* scrollView,
                                                       const eng::RectTransform* item);
    // Moves the view there at once, along the axes that scroll.
    static void FocusOnItem(eng::ScrollRect* scrollView, const eng::RectTransform* item);
};
