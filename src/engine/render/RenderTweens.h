#pragma once

#include "engine/base/Color.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Camera;
class SpriteRenderer;

// Tweens of the 2D world's values. Each makes the component its target, so DOKill(renderer) stops
// them and a destroyed component is never written to. A null component logs and returns an empty
// handle.
TweenHandle DOColor(SpriteRenderer* renderer, Color endValue, float duration);
// Alpha only; the colour's other channels stay as they are while it runs.
TweenHandle DOFade(SpriteRenderer* renderer, float endValue, float duration);
// The orthographic size (half the visible height).
TweenHandle DOOrthoSize(Camera* camera, float endValue, float duration);

} // namespace eng
