/*
 * Builds tweens that move one value of a component through a getter and a setter handed to
 * DOTween::To. Each function turns null away first, then captures a Ref rather than the raw
 * pointer, because the lambdas run after the function has returned, when the component may be
 * gone. The raw pointer is used once more, as the tween's target.
 */
#include "engine/render/RenderTweens.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"

namespace eng {

TweenHandle DOColor(SpriteRenderer* renderer, Color endValue, float duration) {
    if (renderer == nullptr) {
        Log::Warning("DOColor: no sprite renderer; nothing tweened");
        return {};
    }
    // Both lambdas hold a copy of this Ref and test it on each call: with the renderer gone, the
    // getter answers white and the setter writes nothing.
    Ref<SpriteRenderer> ref(renderer);
    return DOTween::To<Color>([ref] { return ref ? ref->color : Color::White(); },
                              [ref](Color c) {
                                  if (ref) {
                                      ref->color = c;
                                  }
                              },
                              endValue, duration)
        .SetTarget(renderer);
}

TweenHandle DOFade(SpriteRenderer* renderer, float endValue, float duration) {
    if (renderer == nullptr) {
        Log::Warning("DOFade: no sprite renderer; nothing tweened");
        return {};
    }
    Ref<SpriteRenderer> ref(renderer);
    // Unlike DOColor, which overwrites all four channels at each write, this leaves red, green and
    // blue free to be changed by other code during the fade.
    return DOTween::To<float>([ref] { return ref ? ref->color.a : 0.f; },
                              [ref](float a) {
                                  if (ref) {
                                      ref->color.a = a;
                                  }
                              },
                              endValue, duration)
        .SetTarget(renderer);
}

TweenHandle DOOrthoSize(Camera* camera, float endValue, float duration) {
    if (camera == nullptr) {
        Log::Warning("DOOrthoSize: no camera; nothing tweened");
        return {};
    }
    Ref<Camera> ref(camera);
    return DOTween::To<float>([ref] { return ref ? ref->orthographicSize : 0.f; },
                              [ref](float s) {
                                  if (ref) {
                                      ref->orthographicSize = s;
                                  }
                              },
                              endValue, duration)
        .SetTarget(camera);
}

} // namespace eng
