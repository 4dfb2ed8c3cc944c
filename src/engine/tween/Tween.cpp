/*
 * Runs the clock shared by tweens and sequences: settings, playback controls, delay, loop
 * counting, callbacks and link behaviour. Advance spends the delay first and hands what is left to
 * GotoInternal, the one place where a tween moves through time; Goto, Restart, Rewind and Complete
 * end there too. GotoInternal runs the subclass's Startup once, updates position_, completedLoops_
 * and complete_, calls the subclass's Evaluate and then fires what the mode allows. A callback may
 * kill the tween at any point, so active_ is tested again after each one before more state is
 * touched. Killing itself is left to the manager.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Frame steps are floats summed in doubles; positions this close to a boundary count as on it, so a
// tween of 0.75 s ends on frame 45 at 60 fps whatever the rounding of 1/60.
constexpr double kTimeEpsilon = 1e-5;
// A huge step over tiny loops must not stall the frame firing callbacks.
constexpr int kMaxStepCallbacks = 1000;

} // namespace

// A sequence starts out Linear whatever the manager's default ease is; a tweener takes that
// default. Both take the default auto-kill.
Tween::Tween(Kind kind, TweenManager& manager) : kind_(kind), manager_(&manager) {
    ease_ = kind == Kind::Sequence ? Ease::Linear : manager.DefaultEase();
    autoKill_ = manager.DefaultAutoKill();
}

Tween::~Tween() = default;

// ---- settings

bool Tween::CanConfigure(const char* what) const {
    // A killed tween is refused without a log line, since calls through an old handle are
    // ordinary; only a locked one warns.
    if (!active_) {
        return false;
    }
    if (locked_) {
        Log::Warning(std::string(what) + ": a tween can't be changed once it has started or joined a sequence");
        return false;
    }
    return true;
}

bool Tween::CanControl(const char* what) const {
    if (!active_) {
        return false;
    }
    if (parent_ != nullptr) {
        Log::Warning(std::string(what) + ": a tween inside a sequence is controlled through its sequence");
        return false;
    }
    return true;
}

void Tween::SetDelay(float seconds) {
    if (!CanConfigure("SetDelay")) {
        return;
    }
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning("SetDelay: the delay must be a finite number of seconds >= 0; using 0");
        seconds = 0.0f;
    }
    delay_ = seconds;
    ResetDelay();
}

// Unlike the delay and the loops, the ease may change while the tween runs, so only active_ is
// checked. Numbers outside the enum go through EaseManager::FromNumber, and non-finite parameters
// become the defaults before the flash truncation, which turns 4.7 into 4.
void Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (!active_) {
        return;
    }
    const int number = static_cast<int>(ease);
    if (number < static_cast<int>(Ease::Unset) || number > static_cast<int>(Ease::InOutFlash)) {
        ease = EaseManager::FromNumber(number);
    }
    if (!std::isfinite(overshootOrAmplitude)) {
        overshootOrAmplitude = EaseManager::kDefaultOvershoot;
    }
    if (!std::isfinite(period)) {
        period = EaseManager::kDefaultPeriod;
    }
    // A flash counts whole flashes.
    if (EaseManager::IsFlash(ease)) {
        overshootOrAmplitude = std::trunc(overshootOrAmplitude);
    }
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    // EaseAt prefers a curve whenever hasCurve_ is set, so picking a named ease has to drop the
    // curve. Setting a curve leaves ease_ alone, and GetEase still reports the old one.
    hasCurve_ = false;
    curve_ = AnimationCurve();
}

void Tween::SetEase(const AnimationCurve& curve) {
    if (!active_) {
        return;
    }
    curve_ = curve;
    hasCurve_ = true;
}

void Tween::SetLoops(int loops, LoopType type) {
    if (!CanConfigure("SetLoops")) {
        return;
    }
    const int typeNumber = static_cast<int>(type);
    if (typeNumber < 0 || typeNumber > static_cast<int>(LoopType::Incremental)) {
        Log::Warning("SetLoops: unknown loop type " + std::to_string(typeNumber) + "; using Restart");
        type = LoopType::Restart;
    }
    // Leaves loops_ either -1 or at least 1: -5 becomes -1, 0 becomes 1. Other methods rely on
    // this and read any negative value as endless.
    loops_ = loops < -1 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::SetIntId(int id) {
    hasIntId_ = true;
    intId_ = id;
}

void Tween::SetStringId(std::string id) {
    stringId_ = std::move(id);
}

// A plain pointer can't be watched for destruction, so this overload clears the object guard an
// earlier object target may have left; otherwise TargetLost would go on judging the tween by the
// old object.
void Tween::SetTarget(const void* target) {
    const void* from = target_;
    target_ = target;
    targetObject_ = nullptr;
    targetIsObject_ = false;
    // The manager is told only on a real change, and after target_ is updated; it gets the old
    // pointer because the tween no longer holds it.
    if (from != target_ && manager_ != nullptr) {
        manager_->Retarget(*this, from);
    }
}

void Tween::SetTarget(const Object* target) {
    const void* from = target_;
    target_ = target;
    targetObject_ = const_cast<Object*>(target);
    targetIsObject_ = target != nullptr;
    if (from != target_ && manager_ != nullptr) {
        manager_->Retarget(*this, from);
    }
}

void Tween::SetIgnoreTimeScale(bool ignore) {
    unscaled_ = ignore;
}

void Tween::SetTimeScale(float scale) {
    // Zero is accepted. A bad value keeps the current scale, where SetDelay falls back to 0.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("SetTimeScale: a tween's time scale must be a finite value >= 0; keeping " +
                     std::to_string(timeScale_));
        return;
    }
    timeScale_ = scale;
}

void Tween::SetAutoKill(bool autoKill) {
    if (parent_ != nullptr) {
        return; // the sequence decides when its children go
    }
    autoKill_ = autoKill;
}

void Tween::SetLink(GameObject* gameObject, LinkBehaviour behaviour) {
    if (!active_) {
        return;
    }
    if (parent_ != nullptr) {
        Log::Warning("SetLink: a tween inside a sequence lives as long as its sequence; link the sequence");
        return;
    }
    if (gameObject == nullptr) {
        Log::Warning("SetLink: no game object given; the tween stays unlinked");
        return;
    }
    const int number = static_cast<int>(behaviour);
    if (number < 0 || number > static_cast<int>(LinkBehaviour::RewindAndKillOnDisable)) {
        Log::Warning("SetLink: unknown link behaviour " + std::to_string(number) + "; using KillOnDestroy");
        behaviour = LinkBehaviour::KillOnDestroy;
    }
    link_ = gameObject;
    hasLink_ = true;
    linkBehaviour_ = behaviour;
    // Records the state at link time, so CheckLink sees a change only from here on. Linking to an
    // object that is already inactive doesn't count as a disable.
    linkWasActive_ = gameObject->activeInHierarchy();
}

void Tween::SetRelative(bool relative) {
    if (CanConfigure("SetRelative")) {
        relative_ = relative;
    }
}

void Tween::SetSnapping(bool snapping) {
    snapping_ = snapping;
}

void Tween::ApplyFrom(bool /*relative*/) {
    Log::Warning("From: this kind of tween can't start from a value");
}

void Tween::ApplyFromValue(const std::type_info& /*type*/, const void* /*value*/, bool /*relative*/) {
    Log::Warning("From: this kind of tween can't start from a value");
}

// ---- controls

void Tween::Play() {
    if (!CanControl("Play")) {
        return;
    }
    // A completed tween can't simply play on: it needs a rewind, restart or jump back to clear
    // complete_ first.
    if (!playing_ && !complete_) {
        playing_ = true;
        Fire(callbacks_.onPlay);
    }
}

void Tween::Pause() {
    if (!CanControl("Pause")) {
        return;
    }
    if (playing_) {
        playing_ = false;
        Fire(callbacks_.onPause);
    }
}

void Tween::TogglePause() {
    if (playing_) {
        Pause();
    } else {
        Play();
    }
}

void Tween::ResetDelay() {
    elapsedDelay_ = 0.0;
    delayComplete_ = delay_ <= 0.0f;
}

// Goes back to 0 silently and plays. onPlay fires here only if the tween was paused and has
// already started once; before the first start, GotoInternal fires it together with onStart.
void Tween::Restart(bool includeDelay) {
    if (!CanControl("Restart")) {
        return;
    }
    const bool wasPaused = !playing_;
    if (includeDelay) {
        ResetDelay();
    }
    GotoInternal(0.0, Mode::Silent, true);
    if (!active_) {
        return;
    }
    playing_ = true;
    Fire(callbacks_.onRewind);
    if (active_ && wasPaused && startFired_) {
        Fire(callbacks_.onPlay);
    }
}

void Tween::Rewind(bool includeDelay) {
    if (!CanControl("Rewind")) {
        return;
    }
    // Cleared before the move so that onRewind handlers already see a paused tween.
    playing_ = false;
    if (includeDelay) {
        ResetDelay();
    }
    GotoInternal(0.0, Mode::Silent, true);
    if (active_) {
        Fire(callbacks_.onRewind);
    }
}

void Tween::Complete(bool withCallbacks) {
    if (!CanControl("Complete") || loops_ < 0) {
        return;
    }
    // Marks the delay as spent, so a tween completed during its delay doesn't wait out the rest
    // later.
    delayComplete_ = true;
    elapsedDelay_ = delay_;
    // An already complete tween isn't moved and fires nothing again, but is still killed here if
    // auto-kill has been turned on since.
    if (!complete_) {
        GotoInternal(TotalDuration(), withCallbacks ? Mode::Update : Mode::Goto, false);
    }
    if (active_ && complete_ && autoKill_) {
        manager_->Kill(this);
    }
}

void Tween::Kill(bool complete) {
    if (!CanControl("Kill")) {
        return;
    }
    if (complete && loops_ >= 0) {
        Complete(false);
    }
    manager_->Kill(this);
}

void Tween::Goto(float position, bool andPlay) {
    if (!CanControl("Goto")) {
        return;
    }
    // NaN and infinity become 0 and negatives are clamped to 0; finite loops also cap the position
    // at the total. With a duration of 2 and 3 loops, Goto(10) lands on 6.
    double to = std::isfinite(position) ? std::max(0.0, static_cast<double>(position)) : 0.0;
    if (loops_ >= 0) {
        to = std::min(to, TotalDuration());
    }
    delayComplete_ = true;
    elapsedDelay_ = delay_;
    GotoInternal(to, Mode::Goto, to <= 0.0);
    if (!active_) {
        return;
    }
    // Set directly, so a jump fires neither onPlay nor onPause. A jump to the very end leaves the
    // tween stopped even with andPlay.
    playing_ = andPlay && !complete_;
    if (complete_ && autoKill_) {
        manager_->Kill(this);
    }
}

void Tween::AddCompletionWaiter(std::function<void()> done) {
    if (!done) {
        return;
    }
    // Runs at once if the tween is already complete or dead, because nothing would fire the waiter
    // later.
    if (!active_ || complete_) {
        done();
        return;
    }
    completionWaiters_.push_back(std::move(done));
}

void Tween::AddKillWaiter(std::function<void()> done) {
    if (!done) {
        return;
    }
    if (!active_) {
        done();
        return;
    }
    killWaiters_.push_back(std::move(done));
}

void Tween::FireWaiters(std::vector<std::function<void()>>& waiters) {
    // The list is emptied before any waiter runs, so each fires once and a waiter that adds
    // another doesn't change the vector being looped over.
    auto pending = std::move(waiters);
    waiters.clear();
    for (auto& done : pending) {
        done();
    }
}

// ---- state

double Tween::TotalDuration() const {
    // Infinity for endless loops lets callers compare and clamp without a special case, even when
    // one loop has zero length.
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? TotalDuration() : duration_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) {
        return static_cast<float>(position_);
    }
    int loop = 0;
    double time = 0.0;
    LoopAt(position_, loop, time);
    return static_cast<float>(time);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const double d = includeLoops ? TotalDuration() : duration_;
    // Avoids dividing by zero or infinity: an endless tween reports 0, a zero-length one 1 when
    // complete and 0 before.
    if (!(d > 0.0) || std::isinf(d)) {
        return d > 0.0 ? 0.0f : (complete_ ? 1.0f : 0.0f);
    }
    return static_cast<float>(Elapsed(includeLoops) / d);
}

const void* Tween::Target() const {
    return TargetLost() ? nullptr : target_;
}

bool Tween::Matches(const TweenKey& key) const {
    switch (key.GetKind()) {
    case TweenKey::Kind::Target:
        // Target() turns null once an object target is destroyed, and a null key never matches, so
        // tweens without a target can't be picked up by a null key.
        return key.Target() != nullptr && Target() == key.Target();
    case TweenKey::Kind::IntId:
        return hasIntId_ && intId_ == key.IntId();
    case TweenKey::Kind::StringId:
        return !stringId_.empty() && stringId_ == key.StringId();
    }
    return false;
}

// ---- time

float Tween::EaseAt(double time, double duration) const {
    const auto t = static_cast<float>(time), d = static_cast<float>(duration);
    return hasCurve_ ? EaseManager::Evaluate(curve_, t, d) : EaseManager::Evaluate(ease_, t, d, overshoot_, period_);
}

void Tween::LoopAt(double full, int& loop, double& time) const {
    // With zero length, position can't tell loops apart, so the loop index comes from the
    // completed count.
    if (duration_ <= 0.0) {
        loop = std::max(0, completedLoops_ - 1);
        time = 0.0;
        return;
    }
    // The end belongs to the last loop, not to the start of one more: duration 2 with 3 loops at 6
    // gives loop 2, time 2, so the end value is shown.
    if (loops_ >= 0 && full >= TotalDuration()) {
        loop = loops_ - 1;
        time = duration_;
        return;
    }
    // Duration 2 at 5 gives loop 2, time 1. At 3.999995 the epsilon already counts loop 2, and the
    // clamp turns the slightly negative time into 0. The cap keeps the cast to int from
    // overflowing.
    const double k = std::min(std::floor((full + kTimeEpsilon) / duration_), static_cast<double>(INT_MAX - 1));
    loop = static_cast<int>(k);
    time = std::clamp(full - k * duration_, 0.0, duration_);
}

void Tween::Fire(const TweenCallback& callback) {
    if (callback) {
        TweenCallback copy = callback;
        copy();
    }
}

void Tween::Advance(double dt) {
    if (!active_ || !playing_) {
        return;
    }
    if (!delayComplete_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay_ - kTimeEpsilon) {
            return;
        }
        // The part of the step beyond the delay moves the tween. With a delay of 0.5, 0.45 waited
        // and a step of 0.1, 0.05 is passed on, so timing doesn't depend on the frame rate.
        dt = std::max(0.0, elapsedDelay_ - delay_);
        elapsedDelay_ = delay_;
        delayComplete_ = true;
    }
    GotoInternal(position_ + dt, Mode::Update, false);
}

void Tween::GotoInternal(double to, Mode mode, bool rewinding) {
    if (!active_) {
        return;
    }
    if (!startupDone_) {
        if (rewinding) {
            // Nothing has been shown yet, so there is nothing to put back.
            position_ = 0.0;
            completedLoops_ = 0;
            complete_ = false;
            return;
        }
        // Locked before Startup runs, so from here on the delay, loops and relative setting can't
        // change under the values it reads.
        locked_ = true;
        startupDone_ = true;
        Startup();
    }
    // Only Update starts a tween for callbacks. One first moved by Goto or Complete(false) runs
    // Startup without onStart, which then waits for the first Update.
    if (mode == Mode::Update && !startFired_) {
        startFired_ = true;
        Fire(callbacks_.onStart);
        if (!active_) {
            return;
        }
        Fire(callbacks_.onPlay);
        if (!active_) {
            return;
        }
    }
    const double total = TotalDuration();
    // Written as a negation so that NaN also becomes 0.
    if (!(to > 0.0)) {
        to = 0.0;
    }
    if (loops_ >= 0 && to > total - kTimeEpsilon) {
        to = total;
    }
    const double from = position_;
    const int previousLoops = completedLoops_;
    const bool wasComplete = complete_;
    // State is stored before Evaluate and the callbacks, so they see the new position, loop count
    // and completion.
    position_ = to;
    // A zero-length tween with finite loops completes on its first forward move, even to position
    // 0. An endless one counts one loop per Update instead, since dividing by the duration is
    // impossible.
    if (duration_ <= 0.0) {
        if (rewinding) {
            completedLoops_ = 0;
            complete_ = false;
        } else if (loops_ < 0) {
            if (mode == Mode::Update && completedLoops_ < INT_MAX) {
                ++completedLoops_;
            }
        } else {
            completedLoops_ = loops_;
            complete_ = true;
        }
    } else {
        complete_ = loops_ >= 0 && to >= total;
        // Uses the same epsilon as LoopAt, so the count and the loop shown agree at a boundary.
        completedLoops_ =
            complete_ ? loops_
                      : static_cast<int>(std::min(std::floor((to + kTimeEpsilon) / duration_), double{INT_MAX - 1}));
    }

    Evaluate(from, to, mode, rewinding);
    if (!active_) {
        return;
    }
    if (mode != Mode::Silent) {
        Fire(callbacks_.onUpdate);
        if (!active_) {
            return;
        }
    }
    if (mode == Mode::Update) {
        // One call per loop crossed: moving from 0.4 to 1.6 with a duration of 0.5 takes the count
        // from 0 to 3 and fires three times. A backward move gives a negative number and fires
        // none.
        const int steps = std::min(completedLoops_ - previousLoops, kMaxStepCallbacks);
        for (int i = 0; i < steps; ++i) {
            Fire(callbacks_.onStepComplete);
            if (!active_) {
                return;
            }
        }
    }
    // Only the change to complete counts, so staying at the end doesn't repeat onComplete. The
    // waiters run last, after onComplete, and whatever the mode.
    if (complete_ && !wasComplete) {
        playing_ = false;
        if (mode != Mode::Silent) {
            Fire(callbacks_.onComplete);
            if (!active_) {
                return;
            }
        }
        FireWaiters(completionWaiters_);
    }
}

bool Tween::CheckLink() {
    if (!hasLink_ || !active_) {
        return active_;
    }
    GameObject* go = link_.Get();
    if (go == nullptr) {
        // Destroyed: stop before the tween could write to anything that belonged to it.
        manager_->Kill(this);
        return false;
    }
    const bool activeNow = go->activeInHierarchy();
    const bool enabled = activeNow && !linkWasActive_;
    const bool disabled = !activeNow && linkWasActive_;
    // Stored before the switch, because the actions below can run callbacks and each change should
    // be acted on once.
    linkWasActive_ = activeNow;
    switch (linkBehaviour_) {
    case LinkBehaviour::PauseOnDisable:
        // Tests the state, not the change: a tween played again while its object is inactive is
        // paused at the next check.
        if (!activeNow && playing_) {
            Pause();
        }
        break;
    case LinkBehaviour::PauseOnDisablePlayOnEnable:
    case LinkBehaviour::PauseOnDisableRestartOnEnable:
        if (!activeNow && playing_) {
            Pause();
        } else if (enabled) {
            if (linkBehaviour_ == LinkBehaviour::PauseOnDisablePlayOnEnable) {
                Play();
            } else {
                Restart(true);
            }
        }
        break;
    case LinkBehaviour::PlayOnEnable:
        if (enabled) {
            Play();
        }
        break;
    case LinkBehaviour::RestartOnEnable:
        if (enabled) {
            Restart(true);
        }
        break;
    case LinkBehaviour::KillOnDisable:
        if (!activeNow) {
            Kill(false);
        }
        break;
    // Needs nothing here: the null check above kills the tween for every behaviour once the object
    // is gone.
    case LinkBehaviour::KillOnDestroy:
        break;
    case LinkBehaviour::CompleteOnDisable:
        // Acts on the change only, so a tween restarted while the object is inactive isn't
        // completed again at every check.
        if (disabled) {
            Complete(false);
        }
        break;
    case LinkBehaviour::CompleteAndKillOnDisable:
        if (!activeNow) {
            Kill(true);
        }
        break;
    case LinkBehaviour::RewindOnDisable:
        if (disabled) {
            Rewind(true);
        }
        break;
    case LinkBehaviour::RewindAndKillOnDisable:
        if (!activeNow) {
            Rewind(true);
            // The onRewind callback may already have killed the tween; Kill then returns through
            // CanControl.
            Kill(false);
        }
        break;
    }
    return active_;
}

} // namespace eng
