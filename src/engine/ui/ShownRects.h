#pragma once

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// ForEachShownRect goes down the whole tree.
inline constexpr int kAllShownLevels = -1;

// Calls f(rect) for every shown (active-self) rect under parent, depth first in sibling order, down to `levels`
// levels below it (kAllShownLevels: all of them). A hidden rect hides what is under it. What a panel or a bar
// covers on screen is made of these.
template <typename F>
void ForEachShownRect(const Transform& parent, int levels, F&& f) {
    if (levels == 0) {
        return;
    }
    const int count = parent.ChildCount();
    for (int i = 0; i < count; ++i) {
        const auto* rect = FastCast<const RectTransform>(parent.GetChild(i));
        if (rect != nullptr && rect->gameObject()->activeSelf()) {
            f(*rect);
            ForEachShownRect(*rect, levels - 1, f);
        }
    }
}

} // namespace eng
