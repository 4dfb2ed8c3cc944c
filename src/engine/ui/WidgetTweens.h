#pragma once

#include "engine/base/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class ScrollRect;
class Slider;

// Tweens of widget values, with the slider or scroll view as target (DOKill(slider) stops them; a
// destroyed widget is never touched). The slider's value goes through SetValue, so onValueChanged
// fires as it moves; with snapping the value moves in whole numbers.
TweenHandle DOValue(Slider* slider, float endValue, float duration, bool snapping = false);
// Scroll positions are normalised (0 left/bottom .. 1 right/top).
TweenHandle DONormalizedPos(ScrollRect* scrollRect, Vector2 endValue, float duration, bool snapping = false);
TweenHandle DOHorizontalNormalizedPos(ScrollRect* scrollRect, float endValue, float duration, bool snapping = false);
TweenHandle DOVerticalNormalizedPos(ScrollRect* scrollRect, float endValue, float duration, bool snapping = false);

} // namespace eng
