#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/tween/TweenHandle.h"

#include <string>

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

// Tweens of UI values, named as game code knows them. Each makes the tweened object its target, so
// DOKill(object) stops them and a destroyed object is never written to. A null object logs and
// returns an empty handle.

// Alpha and colour of any graphic (images, texts).
TweenHandle DOFade(Graphic* graphic, float endValue, float duration);
TweenHandle DOColor(Graphic* graphic, Color endValue, float duration);
TweenHandle DOFade(CanvasGroup* group, float endValue, float duration);
TweenHandle DOFillAmount(Image* image, float endValue, float duration);

// Anchored position and size delta of a rect.
TweenHandle DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);
TweenHandle DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
TweenHandle DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
TweenHandle DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);

// Types endValue out character by character (rich-text tags appear whole). The text is replaced at the
// start.
TweenHandle DOText(Text* text, std::string endValue, float duration);

} // namespace eng
