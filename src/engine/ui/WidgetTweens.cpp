/*
 * Builds tweens for sliders and scroll views: each function gives DOTween::ToProperty the widget
 * with a getter and a setter, then sets snapping on the handle it returns. Values are written
 * through the widgets' own setters rather than into fields.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace eng {

TweenHandle DOValue(Slider* slider, float endValue, float duration, bool snapping) {
    return DOTween::ToProperty<float>(
               slider, [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); }, endValue,
               duration)
        .SetSnapping(snapping);
}

// Moves both axes as one value, so it overwrites what a single-axis tween on the same scroll view
// writes.
TweenHandle DONormalizedPos(ScrollRect* scrollRect, Vector2 endValue, float duration, bool snapping) {
    return DOTween::ToProperty<Vector2>(
               scrollRect, [](const ScrollRect& s) { return s.normalizedPosition(); },
               [](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); }, endValue, duration)
        .SetSnapping(snapping);
}

// Reads and writes the horizontal position by itself, so the vertical one can have its own tween.
TweenHandle DOHorizontalNormalizedPos(ScrollRect* scrollRect, float endValue, float duration, bool snapping) {
    return DOTween::ToProperty<float>(
               scrollRect, [](const ScrollRect& s) { return s.horizontalNormalizedPosition(); },
               [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, endValue, duration)
        .SetSnapping(snapping);
}

TweenHandle DOVerticalNormalizedPos(ScrollRect* scrollRect, float endValue, float duration, bool snapping) {
    return DOTween::ToProperty<float>(
               scrollRect, [](const ScrollRect& s) { return s.verticalNormalizedPosition(); },
               [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, endValue, duration)
        .SetSnapping(snapping);
}

} // namespace eng
