/*
 * Holds four whole-number side insets, sums them per axis and passes them to Fields by name; a
 * left of 3 and a right of 5 make horizontal() 8.
 */
#pragma once

#include "engine/core/Fields.h"

namespace eng {

// Padding of a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    void Serialize(Fields& f) {
        f.Field("left", left);
        f.Field("right", right);
        f.Field("top", top);
        f.Field("bottom", bottom);
    }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace eng
