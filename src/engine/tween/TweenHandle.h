#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace eng {

class SequenceHandle;

// What game code holds instead of a tween: a small value that names one. Every setter and control is
// chainable and does nothing once the tween is gone (killed, completed with auto-kill, or its engine
// ended), so a handle can be kept in a field and used at any time:
//   moveTween = DOLocalMove(t, target, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn);
//   moveTween.Kill();
// Code written in the pointer style reads the same: moveTween->SetEase(...)->OnComplete(fn).
template <class Self>
class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }
    // The live tween, or null.
    Tween* Get() const {
        TweenManager* manager = TweenManager::Find();
        return manager != nullptr ? manager->Resolve(id_) : nullptr;
    }
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    // A handle whose tween is gone compares equal to nullptr.
    bool operator==(std::nullptr_t) const { return !IsActive(); }
    friend bool operator==(const TweenHandleBase& a, const TweenHandleBase& b) { return a.id_ == b.id_; }
    // Forgets the tween (it keeps running).
    void Reset() { id_ = {}; }
    Self* operator->() { return static_cast<Self*>(this); }
    const Self* operator->() const { return static_cast<const Self*>(this); }

    // ---- settings
    Self SetDelay(float seconds) const {
        return Apply([&](Tween& t) { t.SetDelay(seconds); });
    }
    Self SetEase(Ease ease) const {
        return Apply([&](Tween& t) { t.SetEase(ease, EaseManager::kDefaultOvershoot, EaseManager::kDefaultPeriod); });
    }
    // overshoot for the back eases, number of flashes for the flash eases.
    Self SetEase(Ease ease, float overshoot) const {
        return Apply([&](Tween& t) { t.SetEase(ease, overshoot, EaseManager::kDefaultPeriod); });
    }
    Self SetEase(Ease ease, float amplitude, float period) const {
        return Apply([&](Tween& t) { t.SetEase(ease, amplitude, period); });
    }
    Self SetEase(const AnimationCurve& curve) const {
        return Apply([&](Tween& t) { t.SetEase(curve); });
    }
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Apply([&](Tween& t) { t.SetLoops(loops, type); });
    }
    Self SetId(int id) const {
        return Apply([&](Tween& t) { t.SetIntId(id); });
    }
    Self SetId(std::string id) const {
        return Apply([&](Tween& t) { t.SetStringId(std::move(id)); });
    }
    // Object targets (transforms, components) also guard the tween: it is killed once they are destroyed.
    Self SetTarget(const Object* target) const {
        return Apply([&](Tween& t) { t.SetTarget(target); });
    }
    Self SetTarget(const void* target) const {
        return Apply([&](Tween& t) { t.SetTarget(target); });
    }
    Self SetTarget(std::nullptr_t) const { return SetTarget(static_cast<const void*>(nullptr)); }
    // true: advance by unscaled time (runs while the game's time scale is 0).
    Self SetUpdate(bool ignoreTimeScale) const {
        return Apply([&](Tween& t) { t.SetIgnoreTimeScale(ignoreTimeScale); });
    }
    Self SetTimeScale(float scale) const {
        return Apply([&](Tween& t) { t.SetTimeScale(scale); });
    }
    // The end value is added to the start value read when the tween starts.
    Self SetRelative(bool relative = true) const {
        return Apply([&](Tween& t) { t.SetRelative(relative); });
    }
    Self SetSnapping(bool snapping = true) const {
        return Apply([&](Tween& t) { t.SetSnapping(snapping); });
    }
    // Plays from the given end value back to the current one; the start is applied at once.
    Self From(bool relative = false) const {
        return Apply([&](Tween& t) { t.ApplyFrom(relative); });
    }
    // Plays from value (current + value when relative) to the end value; the start is applied at once.
    template <class T>
    Self From(T value, bool relative = false) const {
        return Apply([&](Tween& t) { t.ApplyFromValue(typeid(T), &value, relative); });
    }
    // false keeps a completed tween alive (to restart or rewind it) until it is killed.
    Self SetAutoKill(bool autoKill = true) const {
        return Apply([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    // Ties the tween to an object's life: killed when it is destroyed, plus the behaviour on disable.
    Self SetLink(GameObject* gameObject, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const {
        return Apply([&](Tween& t) { t.SetLink(gameObject, behaviour); });
    }

    // ---- callbacks (one of each kind; setting one again replaces it)
    Self OnStart(TweenCallback fn) const { return SetCallback(&Tween::Callbacks::onStart, std::move(fn)); }
    Self OnPlay(TweenCallback fn) const { return SetCallback(&Tween::Callbacks::onPlay, std::move(fn)); }
    Self OnPause(TweenCallback fn) const { return SetCallback(&Tween::Callbacks::onPause, std::move(fn)); }
    Self OnRewind(TweenCallback fn) const { return SetCallback(&Tween::Callbacks::onRewind, std::move(fn)); }
    Self OnUpdate(TweenCallback fn) const { return SetCallback(&Tween::Callbacks::onUpdate, std::move(fn)); }
    Self OnStepComplete(TweenCallback fn) const {
        return SetCallback(&Tween::Callbacks::onStepComplete, std::move(fn));
    }
    Self OnComplete(TweenCallback fn) const { return SetCallback(&Tween::Callbacks::onComplete, std::move(fn)); }
    Self OnKill(TweenCallback fn) const { return SetCallback(&Tween::Callbacks::onKill, std::move(fn)); }

    // ---- controls
    Self Play() const {
        return Apply([](Tween& t) { t.Play(); });
    }
    Self Pause() const {
        return Apply([](Tween& t) { t.Pause(); });
    }
    Self TogglePause() const {
        return Apply([](Tween& t) { t.TogglePause(); });
    }
    void Restart(bool includeDelay = true) const {
        Apply([&](Tween& t) { t.Restart(includeDelay); });
    }
    void Rewind(bool includeDelay = true) const {
        Apply([&](Tween& t) { t.Rewind(includeDelay); });
    }
    void Complete(bool withCallbacks = false) const {
        Apply([&](Tween& t) { t.Complete(withCallbacks); });
    }
    void Kill(bool complete = false) const {
        Apply([&](Tween& t) { t.Kill(complete); });
    }
    void Goto(float position, bool andPlay = false) const {
        Apply([&](Tween& t) { t.Goto(position, andPlay); });
    }

    // ---- state (a dead tween reads as not playing, not complete, zero everything)
    bool IsPlaying() const {
        return Read([](const Tween& t) { return t.IsPlaying(); }, false);
    }
    bool IsComplete() const {
        return Read([](const Tween& t) { return t.IsComplete(); }, false);
    }
    float Duration(bool includeLoops = true) const {
        return Read([&](const Tween& t) { return t.Duration(includeLoops); }, 0.0f);
    }
    float Elapsed(bool includeLoops = true) const {
        return Read([&](const Tween& t) { return t.Elapsed(includeLoops); }, 0.0f);
    }
    float ElapsedPercentage(bool includeLoops = true) const {
        return Read([&](const Tween& t) { return t.ElapsedPercentage(includeLoops); }, 0.0f);
    }
    float Delay() const {
        return Read([](const Tween& t) { return t.Delay(); }, 0.0f);
    }
    float ElapsedDelay() const {
        return Read([](const Tween& t) { return t.ElapsedDelay(); }, 0.0f);
    }
    int Loops() const {
        return Read([](const Tween& t) { return t.Loops(); }, 0);
    }
    int CompletedLoops() const {
        return Read([](const Tween& t) { return t.CompletedLoops(); }, 0);
    }
    float TimeScale() const {
        return Read([](const Tween& t) { return t.TimeScale(); }, 0.0f);
    }

    // ---- waiting routines: co_await tween.WaitForCompletion();
    // Resumes after the tween completed or was killed (at once when it is gone already).
    detail::WaitAwaiter WaitForCompletion() const {
        return WaitFor([](Tween& t, std::function<void()> done) { t.AddCompletionWaiter(std::move(done)); });
    }
    // Resumes after the tween was killed.
    detail::WaitAwaiter WaitForKill() const {
        return WaitFor([](Tween& t, std::function<void()> done) { t.AddKillWaiter(std::move(done)); });
    }

protected:
    template <class Fn>
    Self Apply(Fn&& fn) const {
        if (Tween* t = Get()) {
            fn(*t);
        }
        return static_cast<const Self&>(*this);
    }
    template <class Fn, class R>
    R Read(Fn&& fn, R fallback) const {
        const Tween* t = Get();
        return t != nullptr ? fn(*t) : fallback;
    }
    Self SetCallback(TweenCallback Tween::Callbacks::*member, TweenCallback fn) const {
        return Apply([&](Tween& t) { t.GetCallbacks().*member = std::move(fn); });
    }
    template <class Subscribe>
    detail::WaitAwaiter WaitFor(Subscribe subscribe) const {
        const TweenId id = id_;
        return WaitForCallback([id, subscribe](std::function<void()> done) {
            TweenManager* manager = TweenManager::Find();
            Tween* t = manager != nullptr ? manager->Resolve(id) : nullptr;
            if (t == nullptr) {
                done();
                return;
            }
            subscribe(*t, std::move(done));
        });
    }

    TweenId id_;
};

// A handle to any tween: values, transform helpers, punches, shakes, jumps, sequences.
class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    TweenHandle() = default;
    using TweenHandleBase::TweenHandleBase;
    explicit TweenHandle(const Tween* tween) : TweenHandleBase(tween != nullptr ? tween->Id() : TweenId{}) {}
    // The same tween as a sequence; an empty handle when it is not one.
    SequenceHandle AsSequence() const;
};

} // namespace eng
