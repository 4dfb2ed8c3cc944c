/*
 * Moves a play head through one clip and delivers the events it passes. Play checks the clip and
 * rewinds; Advance turns elapsed seconds into normalised time, gathers the events between the old
 * and new positions, stores the new state and only then calls handlers through events_. fresh_
 * marks the first step after Play, which also counts events at its own starting instant.
 */
#include "engine/anim/Animation.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <cmath>
#include <vector>

namespace eng {

// The playback state and warned_ take their member defaults, so a copy of a playing object begins
// stopped at 0.
Animation::Animation(const Animation& other)
    : Behaviour(other), AnimatorService::Client(), clip(other.clip), playAutomatically(other.playAutomatically),
      speed(other.speed), updateMode(other.updateMode) {}

void Animation::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f.Field("clip", clip);
    f.Field("playAutomatically", playAutomatically);
    f.Field("speed", speed);
    f.Field("updateMode", updateMode);
}

void Animation::OnEnable() {
    if (Engine* e = Engine::Current()) {
        e->Service<AnimatorService>().Add(this, this);
    }
    if (playAutomatically) {
        Play();
    }
}

void Animation::OnDisable() {
    if (Engine* e = Engine::Current()) {
        if (auto* service = e->FindService<AnimatorService>()) {
            service->Remove(this);
        }
    }
    Stop();
}

bool Animation::Play() {
    if (clip.name.empty()) {
        WarnOnce("", "the clip has no name; nothing to play");
        return false;
    }
    clip.Sanitize("Animation on '" + Name() + "'");
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    return true;
}

bool Animation::Play(std::string_view name) {
    if (name != clip.name) {
        // The prefix keeps a clip name such as "speed" from sharing a key with the speed warning.
        WarnOnce("clip:" + std::string(name), "no clip named '" + std::string(name) + "'");
        return false;
    }
    return Play();
}

void Animation::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) {
        Log::Warning("Animation on '" + Name() + "': " + message);
    }
}

void Animation::Stop() {
    playing_ = false;
    fresh_ = false;
    time_ = 0;
}

void Animation::AdvanceFrame(float deltaTime, float unscaledDeltaTime) {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

void Animation::Advance(float deltaTime) {
    if (!playing_) {
        return;
    }
    double step = std::isfinite(deltaTime) && deltaTime > 0.f ? deltaTime : 0.0;
    // Written as a negation so that NaN is caught too. Even with step 0, a fresh play raises its
    // events at time 0.
    if (!(speed >= 0.f) || !std::isfinite(speed)) {
        WarnOnce("speed", "speed must be a finite number >= 0; treated as 0");
        step = 0;
    } else {
        step *= speed;
    }
    if (!(clip.length > 0.f) || !std::isfinite(clip.length)) {
        clip.Sanitize("Animation on '" + Name() + "'"); // edited since Play
    }
    const double from = time_;
    // With length 2, speed 1.5 and a 0.5 s frame, step is 0.75 and the head moves by 0.375. A
    // looping clip keeps counting past 1, the whole part being its cycle.
    double to = from + step / clip.length;
    const bool ends = !clip.loop && to >= 1.0 - AnimationClip::kTimeEpsilon;
    if (ends) {
        to = std::max(to, 1.0);
    }
    // Holds copies, so a handler may edit the clip while the rest go out. Stop does not cancel
    // those already gathered.
    std::vector<AnimationEvent> passed;
    clip.ForEachEventIn(from, to, fresh_, [&](const AnimationEvent& e) { passed.push_back(e); });
    time_ = to;
    fresh_ = false;
    // Cleared before dispatch, so a Play called by a handler is not undone here.
    if (ends) {
        playing_ = false;
    }
    // Handlers may Play or Stop again; they see the state after this step.
    for (const AnimationEvent& e : passed) {
        if (!events_.Dispatch(e, *this, "Animation")) {
            return;
        }
    }
}

int Animation::RegisterEvent(std::string functionName, AnimationEventHandlers::Handler handler, Object* owner) {
    return events_.Add(std::move(functionName), std::move(handler), owner);
}

void Animation::UnregisterEvent(int id) {
    events_.Remove(id);
}

} // namespace eng
