/*
 * Builds a timeline of child tweens and callbacks and plays it by placing each child at its local
 * time. The building methods check a tween, take it over through the manager's Adopt and keep
 * items_ sorted by start. While playing, Evaluate turns total time into a loop and a time inside
 * it, eases that, and has RunPass move there from local_, forwards or backwards. currentLoop_,
 * local_ and cursorInclusive_ carry the place from one step to the next. A callback can kill the
 * sequence, so active_ is read again after calls that may run one.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr double kTimeEpsilon = 1e-5;
// A huge step over tiny loops replays at most this many of them.
constexpr int kMaxLoopsPerStep = 1000;
} // namespace

TweenSequence::TweenSequence(TweenManager& manager) : Tween(Kind::Sequence, manager) {}

void TweenSequence::SetRelative(bool /*relative*/) {
    // A timeline has no value of its own to be relative to.
}

bool TweenSequence::ValidTime(float seconds, const char* what) const {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning(std::string(what) + ": the time must be a finite number of seconds >= 0; nothing added");
        return false;
    }
    return true;
}

bool TweenSequence::CanNest(Tween* tween) const {
    if (!CanConfigure("Sequence")) {
        return false;
    }
    if (tween == nullptr || !tween->active_) {
        Log::Warning("Sequence: the tween to add is not active; nothing added");
        return false;
    }
    if (tween == this) {
        Log::Warning("Sequence: a sequence can't contain itself; nothing added");
        return false;
    }
    if (tween->parent_ != nullptr) {
        Log::Warning("Sequence: the tween already belongs to a sequence; nothing added");
        return false;
    }
    if (tween->startFired_ || tween->position_ > 0.0 || tween->elapsedDelay_ > 0.0) {
        Log::Warning("Sequence: the tween is already playing on its own; nothing added");
        return false;
    }
    // If B sits in A, adding A to B would make a ring of owners that is never freed; the walk up
    // from B finds A.
    for (const TweenSequence* p = parent_; p != nullptr; p = p->parent_) {
        if (p == tween) {
            Log::Warning("Sequence: the tween contains this sequence; nothing added");
            return false;
        }
    }
    return true;
}

void TweenSequence::AddItem(Item item) {
    // Stable by start time: items at the same time keep the order they were added in.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
}

// Adopt comes first because it refuses a tween that has a parent. On failure the timeline is
// unchanged, and callers see that from parent_.
void TweenSequence::InsertChecked(double atPosition, Tween* tween) {
    std::unique_ptr<Tween> owned = Manager().Adopt(tween);
    if (owned == nullptr) {
        Log::Warning("Sequence: the tween is not one that runs on its own; nothing added");
        return;
    }
    tween->parent_ = this;
    tween->locked_ = true;
    // A finished child has to stay for later loops and rewinds, so its own auto-kill goes off.
    tween->autoKill_ = false;
    tween->hasLink_ = false;
    tween->playing_ = true;
    if (tween->loops_ < 0) {
        Log::Warning("Sequence: endless loops inside a sequence play once");
        tween->loops_ = 1;
    }
    // The delay becomes the tween's place on the timeline.
    atPosition += tween->delay_;
    tween->delay_ = 0.0f;
    tween->elapsedDelay_ = 0.0;
    tween->delayComplete_ = true;
    // Includes the delay, so a later Join lines up with the tween's real start. Inserting at 1
    // with a delay of 0.5 and a total of 2 gives start 1.5 and end 3.5.
    lastInsert_ = atPosition;
    Item item;
    item.start = atPosition;
    item.length = tween->TotalDuration();
    item.tween = std::move(owned);
    duration_ = std::max(duration_, item.start + item.length);
    AddItem(std::move(item));
}

bool TweenSequence::Insert(float atPosition, Tween* tween) {
    if (!ValidTime(atPosition, "Insert") || !CanNest(tween)) {
        return false;
    }
    InsertChecked(atPosition, tween);
    return tween->parent_ == this;
}

bool TweenSequence::Append(Tween* tween) {
    if (!CanNest(tween)) {
        return false;
    }
    InsertChecked(duration_, tween);
    return tween->parent_ == this;
}

bool TweenSequence::Join(Tween* tween) {
    if (!CanNest(tween)) {
        return false;
    }
    InsertChecked(lastInsert_, tween);
    return tween->parent_ == this;
}

bool TweenSequence::Prepend(Tween* tween) {
    if (!CanNest(tween)) {
        return false;
    }
    // Everything moves back by the tween's place on the timeline (endless loops count once).
    const double length = tween->loops_ < 0 ? tween->duration_ : tween->TotalDuration();
    // With delay 0.5 and length 2 the other items move by 2.5, and the tween then runs from 0.5 to
    // 2.5. The equal shift keeps items_ sorted.
    const double shift = tween->delay_ + length;
    for (Item& item : items_) {
        item.start += shift;
    }
    duration_ += shift;
    InsertChecked(0.0, tween);
    return tween->parent_ == this;
}

bool TweenSequence::AppendInterval(float interval) {
    if (!CanConfigure("AppendInterval") || !ValidTime(interval, "AppendInterval")) {
        return false;
    }
    // A Join after an interval starts where the interval starts: appending 1 to a timeline of 3
    // leaves lastInsert_ at 3 and the end at 4.
    lastInsert_ = duration_;
    duration_ += interval;
    return true;
}

bool TweenSequence::PrependInterval(float interval) {
    if (!CanConfigure("PrependInterval") || !ValidTime(interval, "PrependInterval")) {
        return false;
    }
    for (Item& item : items_) {
        item.start += interval;
    }
    duration_ += interval;
    lastInsert_ = 0.0;
    return true;
}

bool TweenSequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (!CanConfigure("InsertCallback") || !ValidTime(atPosition, "InsertCallback")) {
        return false;
    }
    lastInsert_ = atPosition;
    duration_ = std::max(duration_, static_cast<double>(atPosition));
    Item item;
    item.start = atPosition;
    item.callback = std::move(callback);
    AddItem(std::move(item));
    return true;
}

bool TweenSequence::AppendCallback(TweenCallback callback) {
    if (!CanConfigure("AppendCallback")) {
        return false;
    }
    return InsertCallback(static_cast<float>(duration_), std::move(callback));
}

bool TweenSequence::PrependCallback(TweenCallback callback) {
    return InsertCallback(0.0f, std::move(callback));
}

void TweenSequence::Startup() {
    currentLoop_ = 0;
    local_ = 0.0;
    // Lets the first pass fire callbacks that sit exactly at 0.
    cursorInclusive_ = true;
}

double TweenSequence::EaseLocal(double time) const {
    if (ease_ == Ease::Linear && !hasCurve_) {
        return time;
    }
    // A fraction of 0.75 over 4 seconds gives 3. Eases that overshoot can give times off the
    // timeline or moving back, which RunPass meets with its clamp and its backward branch.
    return static_cast<double>(EaseAt(time, duration_)) * duration_;
}

void TweenSequence::RewindChildren() {
    // Last to first, so that when several children move one property the earliest start wins.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Tween* c = items_[i].tween.get();
        if (c != nullptr && c->startupDone_) {
            c->GotoInternal(0.0, Mode::Silent, true);
        }
    }
    local_ = 0.0;
}

void TweenSequence::RunPass(double from, double to, Mode mode) {
    const bool fire = mode == Mode::Update;
    const bool inclusive = cursorInclusive_;
    // Forward, callbacks belong to the span after from, up to and including to: one at 1 fires in
    // 0.5 to 1 and not again in 1 to 1.5. With inclusive set, from itself counts too.
    if (to > from || (to == from && inclusive)) {
        cursorInclusive_ = false;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.tween == nullptr) {
                const bool passed =
                    item.start > from + kTimeEpsilon || (inclusive && item.start >= from - kTimeEpsilon);
                if (fire && item.callback && passed && item.start <= to + kTimeEpsilon) {
                    Fire(item.callback);
                    if (!active_) {
                        return;
                    }
                }
                continue;
            }
            if (item.start > to + kTimeEpsilon) {
                continue;
            }
            Tween* c = item.tween.get();
            // A child at 1.5 with length 2 gets 0.5 when to is 2, and stays at 2 once to passes
            // 3.5.
            const double local = std::clamp(to - item.start, 0.0, item.length);
            // The right position alone isn't enough to skip: a child at its end may still have to
            // complete, and one placed by a pass without callbacks may still owe its start.
            const bool unchanged = c->startupDone_ && c->position_ == local &&
                                   (c->complete_ || local < c->TotalDuration()) && (!fire || c->startFired_);
            if (unchanged) {
                continue;
            }
            c->GotoInternal(local, mode, false);
            if (!active_) {
                return;
            }
        }
    } else if (to < from) {
        cursorInclusive_ = false;
        for (std::size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.tween == nullptr) {
                // Backward, the span takes in to and leaves out from, so a callback at the turning
                // point isn't fired twice.
                if (fire && item.callback && item.start < from - kTimeEpsilon && item.start >= to - kTimeEpsilon) {
                    Fire(item.callback);
                    if (!active_) {
                        return;
                    }
                }
                continue;
            }
            Tween* c = item.tween.get();
            if (!c->startupDone_ || item.start > from + kTimeEpsilon) {
                continue;
            }
            const double local = std::clamp(to - item.start, 0.0, item.length);
            const bool before = to < item.start - kTimeEpsilon;
            // A zero-length child is at position 0 both before and after it ran, so a completed
            // one is still sent back when to lies before its start.
            if (c->position_ == local && !(before && c->complete_)) {
                continue;
            }
            c->GotoInternal(local, mode, before);
            if (!active_) {
                return;
            }
        }
    }
}

// from only tells the direction; a forward pass starts at local_, since from and to count across
// loops.
void TweenSequence::Evaluate(double from, double to, Mode mode, bool rewinding) {
    const double d = duration_;
    if (rewinding || to < from) {
        RewindChildren();
        currentLoop_ = 0;
        cursorInclusive_ = true;
        if (rewinding || to <= 0.0 || d <= 0.0) {
            return;
        }
        // A jump back: put the children where the new time has them, without replaying callbacks.
        int loop = 0;
        double time = 0.0;
        LoopAt(to, loop, time);
        currentLoop_ = loop;
        const bool back = loopType_ == LoopType::Yoyo && loop % 2 != 0;
        // With a length of 3, time 1 in an odd yoyo loop counts from the end: 3 - 1 = 2, before
        // easing.
        const double target = EaseLocal(back ? d - time : time);
        RunPass(0.0, target, mode == Mode::Update ? Mode::Goto : mode);
        local_ = target;
        return;
    }
    // RunPass takes an empty span only while the cursor is inclusive.
    if (d <= 0.0) {
        // Everything sits at time 0 and happens at once.
        cursorInclusive_ = true;
        RunPass(0.0, 0.0, mode);
        return;
    }
    int toLoop = 0;
    double toTime = 0.0;
    LoopAt(to, toLoop, toTime);
    // Going from loop 0 to 1503, 503 / 2 * 2 = 502 loops are skipped and the replay starts at 502,
    // still even.
    if (toLoop - currentLoop_ > kMaxLoopsPerStep) {
        // Skip whole pairs of loops so a yoyo keeps its direction.
        currentLoop_ += (toLoop - currentLoop_ - kMaxLoopsPerStep) / 2 * 2;
    }
    // A step over a loop's end runs in pieces: with length 2, going 1 second on from 1.5 runs 1.5
    // to 2, rewinds, then runs 0 to 0.5. A yoyo runs back from 2 instead.
    for (int loop = currentLoop_; loop <= toLoop; ++loop) {
        if (loop > currentLoop_) {
            currentLoop_ = loop;
            if (loopType_ == LoopType::Yoyo) {
                // The children turn round where the last half left them.
                cursorInclusive_ = false;
            } else {
                RewindChildren();
                cursorInclusive_ = true;
            }
        }
        const bool back = loopType_ == LoopType::Yoyo && loop % 2 != 0;
        const double time = loop == toLoop ? toTime : d;
        const double target = EaseLocal(back ? d - time : time);
        RunPass(local_, target, mode);
        if (!active_) {
            return;
        }
        local_ = target;
    }
}

// The manager calls this after marking the sequence dead. Children stay owned by items_ until the
// sequence is freed, and nested sequences pass the call on through Despawn.
void TweenSequence::DespawnChildren(bool silent) {
    for (Item& item : items_) {
        if (item.tween != nullptr) {
            Manager().Despawn(item.tween.get(), silent);
        }
    }
}

} // namespace eng
