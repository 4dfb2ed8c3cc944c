#pragma once

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueTweener.h"

#include <functional>
#include <type_traits>

namespace eng {

// The tweening entry point game code is written against: make tweens and sequences, and control
// them by target or id.
//
// Helpers for other types (images, texts, canvas groups, sliders, cameras, ...) are one call of
// ToProperty: it guards the object with a Ref (a destroyed object is never touched, and its tweens are
// killed) and makes the object the target, so DOKill(object) finds them:
//   TweenHandle DOFade(CanvasGroup* group, float endValue, float duration) {
//       return DOTween::ToProperty<float>(
//           group, [](const CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); },
//           endValue, duration);
//   }
// float for one channel (alpha, fill amount, orthographic size), Vector2 for anchored positions, Color
// for colours; callers chain the usual setters (SetEase, SetDelay, OnComplete, ...) on the result.
class DOTween {
public:
    DOTween() = delete;

    // Tweens a value from its getter's reading (when the tween starts) to endValue.
    // T is float, double, int, Vector2, Vector3, Color or Quaternion, taken from endValue.
    template <TweenableValue T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        if (!getter || !setter) {
            Log::Warning("DOTween.To needs both a getter and a setter; nothing tweened");
            return {};
        }
        TweenManager* manager = TweenManager::Current();
        if (manager == nullptr) {
            return {};
        }
        return TweenHandle(manager->Create<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration));
    }
    // Tweens a property of an engine object through get(const O&) and set(O&, T); see the note above.
    template <TweenableValue T, class O, class Get, class Set>
    static TweenHandle ToProperty(O* object, Get get, Set set, T endValue, float duration) {
        static_assert(std::is_base_of_v<Object, O>, "ToProperty tweens engine objects; use To for anything else");
        if (object == nullptr) {
            Log::Warning("DOTween.ToProperty: no object given; nothing tweened");
            return {};
        }
        Ref<O> ref(object);
        auto getter = [ref, get]() -> T {
            const O* o = ref.Get();
            return o != nullptr ? static_cast<T>(get(*o)) : T{};
        };
        auto setter = [ref, set](T v) {
            if (O* o = ref.Get()) {
                set(*o, v);
            }
        };
        return To<T>(std::move(getter), std::move(setter), endValue, duration).SetTarget(object);
    }
    // A tween of a plain number handed to setter, from startValue to endValue (timers, progress values).
    static TweenHandle To(std::function<void(float)> setter, float startValue, float endValue, float duration);

    // An empty sequence to build on; plays from the next frame, linear unless eased.
    static SequenceHandle Sequence();
    // Calls callback after delay seconds, by unscaled time unless ignoreTimeScale is false.
    static SequenceHandle DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

    // Controls by target or id, over the tweens that run on their own (a sequence's children go with
    // it). Each returns how many tweens it touched.
    static int Kill(const TweenKey& targetOrId, bool complete = false);
    static int Complete(const TweenKey& targetOrId, bool withCallbacks = false);
    static int Pause(const TweenKey& targetOrId);
    static int Play(const TweenKey& targetOrId);
    static int TogglePause(const TweenKey& targetOrId);
    static int Restart(const TweenKey& targetOrId, bool includeDelay = true);
    static int Rewind(const TweenKey& targetOrId, bool includeDelay = true);
    static int KillAll(bool complete = false);
    static int CompleteAll(bool withCallbacks = false);
    static int PauseAll();
    static int PlayAll();
    static bool IsTweening(const TweenKey& targetOrId, bool alsoCheckIfIsPlaying = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Settings of the current engine's tweens. The default ease applies to tweens made afterwards
    // (OutQuad unless changed); sequences stay linear.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
    static void SetDefaultAutoKill(bool autoKill);
    // Multiplies every tween's step, scaled or unscaled.
    static float TimeScale();
    static void SetTimeScale(float scale);
};

// The per-object shortcuts (transform.DOKill() and friends) for any object target.
int DOKill(const Object* target, bool complete = false);
int DOComplete(const Object* target, bool withCallbacks = false);
int DOPause(const Object* target);
int DOPlay(const Object* target);
int DORestart(const Object* target, bool includeDelay = true);
int DORewind(const Object* target, bool includeDelay = true);

} // namespace eng
