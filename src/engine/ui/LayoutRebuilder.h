#pragma once

namespace eng {

class RectTransform;

// Runs the layout pass over a tree: every layout element computes its sizes bottom-up, then every
// controller places top-down, widths before heights (heights of wrapped text depend on widths).
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    // Lays out the tree under rect now, rect as the root (its own parent group is not consulted).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Lays out the tree under rect now when something it was laid out from changed since, else leaves it as
    // it is: a screen that redraws in place pays for layout only when the redraw changed it. Either way
    // rect's layout is current afterwards, and the layout phase won't lay it out again.
    static void RebuildLayoutIfDirty(RectTransform* rect);
    // Queues the layout root of rect for the layout phase of this frame.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The rect whose rebuild covers rect: the topmost of the unbroken chain of enabled layout groups
    // above it, else rect itself.
    static RectTransform* FindLayoutRoot(RectTransform* rect);
};

} // namespace eng
