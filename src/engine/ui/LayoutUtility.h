#pragma once

namespace eng {

class RectTransform;
class ILayoutElement;

// Reads the combined layout sizes of an object from its enabled layout elements: the highest
// layoutPriority wins, equal priorities take the largest value, negative values are ignored.
class LayoutUtility {
public:
    LayoutUtility() = delete;

    // axis 0 = horizontal, 1 = vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    // At least the min size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);

    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    // The three sizes on an axis in one pass over the components (the layout groups' hot path).
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);

    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

} // namespace eng
