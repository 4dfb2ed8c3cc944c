#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace eng {

class GameObject;
class TweenManager;
class TweenSequence;

// Base of every running tween: single values, punches, shakes, jumps and sequences. The TweenManager
// owns them (a sequence owns its children); game code holds a TweenHandle, which turns inactive the
// moment a tween is killed, so nothing ever points at a dead tween. The setters and controls below are
// what TweenHandle forwards to; call them through a handle.
//
// Time model: a tween waits out its delay, then its position runs from 0 to Duration() x loops.
// Values are read from their getter when the delay ends (so a tween queued after another on the same
// property starts where that one stopped), except From() tweens, which apply their start at once.
class Tween {
public:
    enum class Kind { Tweener, Sequence };
    // How a move through time treats callbacks: Update fires them all, Goto only the tween's own
    // update and completion, Silent none (rewinds).
    enum class Mode { Update, Goto, Silent };

    struct Callbacks {
        TweenCallback onStart;        // first time it plays, after the delay
        TweenCallback onPlay;         // every time it goes from paused to playing
        TweenCallback onPause;        // every time it is paused
        TweenCallback onRewind;       // rewound or restarted
        TweenCallback onUpdate;       // every step the value moved
        TweenCallback onStepComplete; // end of every loop
        TweenCallback onComplete;     // end of the last loop
        TweenCallback onKill;         // killed, by hand or on completion
    };

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    Kind GetKind() const { return kind_; }
    TweenId Id() const { return id_; }
    TweenManager& Manager() const { return *manager_; }
    // The sequence that owns this tween, or null for a tween that runs on its own.
    TweenSequence* Parent() const { return parent_; }

    // ---- settings. Those that shape the timeline are refused (one log line) once the tween has started
    // or joined a sequence.
    void SetDelay(float seconds);
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetEase(const AnimationCurve& curve);
    // 0 counts as 1; -1 (or less) loops forever.
    void SetLoops(int loops, LoopType type);
    void SetIntId(int id);
    void SetStringId(std::string id);
    void SetTarget(const void* target);
    // An object target also guards the tween: once the object is destroyed the tween is killed before
    // it would run again.
    void SetTarget(const Object* target);
    void SetIgnoreTimeScale(bool ignore);
    void SetTimeScale(float scale);
    void SetAutoKill(bool autoKill);
    void SetLink(GameObject* gameObject, LinkBehaviour behaviour);
    virtual void SetRelative(bool relative);
    virtual void SetSnapping(bool snapping);
    // From(): the current value becomes the end and the given end value the start, applied now.
    virtual void ApplyFrom(bool relative);
    // From(value): starts from value (or current + value when relative), applied now. The value's type
    // must match the tween's.
    virtual void ApplyFromValue(const std::type_info& type, const void* value, bool relative);
    Callbacks& GetCallbacks() { return callbacks_; }

    // ---- controls. Tweens inside a sequence are driven by it and refuse these (one log line).
    void Play();
    void Pause();
    void TogglePause();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    // Infinite loops can't complete. withCallbacks also fires a sequence's inner callbacks.
    void Complete(bool withCallbacks);
    void Kill(bool complete);
    // Jumps to a position (seconds after the delay, loops included) and pauses unless andPlay.
    void Goto(float position, bool andPlay);
    // One-shot listeners for awaiting: fired once when the tween completes or is killed.
    void AddCompletionWaiter(std::function<void()> done);
    void AddKillWaiter(std::function<void()> done);

    // ---- state
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool IsLocked() const { return locked_; }
    bool HasStarted() const { return startupDone_; }
    // One loop's duration, or every loop's (infinite for endless loops).
    float Duration(bool includeLoops) const;
    float Elapsed(bool includeLoops) const;
    float ElapsedPercentage(bool includeLoops) const;
    float Delay() const { return delay_; }
    float ElapsedDelay() const { return static_cast<float>(elapsedDelay_); }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    float TimeScale() const { return timeScale_; }
    bool IgnoresTimeScale() const { return unscaled_; }
    bool AutoKill() const { return autoKill_; }
    Ease GetEase() const { return ease_; }
    bool HasIntId() const { return hasIntId_; }
    int IntId() const { return intId_; }
    const std::string& StringId() const { return stringId_; }
    // The target for matching; null when none was set or the object target was destroyed.
    const void* Target() const;
    bool Matches(const TweenKey& key) const;

    // ---- manager use
    // Advances by dt seconds (already scaled), waiting out the delay first.
    void Advance(double dt);
    // Applies the link behaviour; false when the tween was killed by it.
    bool CheckLink();
    // True when the object target has been destroyed.
    bool TargetLost() const { return targetIsObject_ && targetObject_.IsNull(); }
    int CreatedFrame() const { return createdFrame_; }

protected:
    Tween(Kind kind, TweenManager& manager);

    // Reads start values: called once, when the tween first moves after its delay.
    virtual void Startup() = 0;
    // Shows the tween at its new position. from and to are full positions (loops included); rewinding
    // says the move goes back to the start.
    virtual void Evaluate(double from, double to, Mode mode, bool rewinding) = 0;
    // Child sequences complete when their parent moves them; they are never killed on their own.
    virtual void OnKilled() {}

    // The ease of this tween at time within one loop of length duration.
    float EaseAt(double time, double duration) const;
    // Splits a full position into the loop it falls in and the time inside that loop.
    void LoopAt(double full, int& loop, double& time) const;
    double TotalDuration() const;
    // Refuses timeline changes after the start (one log line naming what).
    bool CanConfigure(const char* what) const;
    // Refuses controls on tweens inside a sequence (one log line naming what).
    bool CanControl(const char* what) const;
    // Runs a copy so a callback that replaces itself or kills the tween is safe.
    void Fire(const TweenCallback& callback);
    // Moves to a full position, running the startup first when needed, and fires the callbacks the mode
    // allows.
    void GotoInternal(double to, Mode mode, bool rewinding);
    void ResetDelay();

    double duration_ = 0.0;
    bool relative_ = false;
    bool snapping_ = false;
    LoopType loopType_ = LoopType::Restart;
    bool startupDone_ = false;
    bool active_ = true;

private:
    friend class TweenManager;
    friend class TweenSequence;

    void FireWaiters(std::vector<std::function<void()>>& waiters);

    Kind kind_;
    TweenManager* manager_;
    TweenId id_;
    TweenSequence* parent_ = nullptr;
    std::size_t rootIndex_ = 0;
    int createdFrame_ = 0;

    float delay_ = 0.0f;
    int loops_ = 1;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = EaseManager::kDefaultOvershoot;
    float period_ = EaseManager::kDefaultPeriod;
    bool hasCurve_ = false;
    AnimationCurve curve_;
    bool hasIntId_ = false;
    int intId_ = 0;
    std::string stringId_;
    const void* target_ = nullptr;
    Ref<Object> targetObject_;
    bool targetIsObject_ = false;
    bool unscaled_ = false;
    float timeScale_ = 1.0f;
    bool autoKill_ = true;
    Ref<GameObject> link_;
    bool hasLink_ = false;
    LinkBehaviour linkBehaviour_ = LinkBehaviour::KillOnDestroy;
    bool linkWasActive_ = true;
    Callbacks callbacks_;

    bool playing_ = true;
    bool locked_ = false;
    bool startFired_ = false;
    bool complete_ = false;
    bool delayComplete_ = true;
    double elapsedDelay_ = 0.0;
    double position_ = 0.0;
    int completedLoops_ = 0;
    std::vector<std::function<void()>> completionWaiters_;
    std::vector<std::function<void()>> killWaiters_;
};

} // namespace eng
