/*
 * Implements the static tweening calls by passing them to a TweenManager, and keeps no state of
 * its own here. Calls that create tweens or change settings ask for TweenManager::Current();
 * controls and queries ask for TweenManager::Find(). Either may give null: creators then return an
 * empty handle, setters do nothing, controls report 0 and queries answer with a default. Controls
 * by key and their "All" forms share one helper and differ only in whether a key is passed.
 */
#include "engine/tween/DOTween.h"

#include "engine/tween/TweenSequence.h"

#include <memory>

namespace eng {
namespace {

// A null key stands for no filter, as the "All" calls use it. The key is borrowed from the caller
// and needs to live only until this returns.
int ForEach(const TweenKey* key, const std::function<void(Tween&)>& fn) {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->ForEach(key, fn) : 0;
}

} // namespace

TweenHandle DOTween::To(std::function<void(float)> setter, float startValue, float endValue, float duration) {
    if (!setter) {
        Log::Warning("DOTween.To needs a setter; nothing tweened");
        return {};
    }
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        return {};
    }
    // The value lives in the tween itself, so the getter always reads where the setter left it.
    auto value = std::make_shared<float>(startValue);
    // Both lambdas share ownership of the value, so it lives as long as either of them and needs
    // nothing from the caller's stack. With startValue 3 the getter reads 3 until the first set.
    return TweenHandle(manager->Create<ValueTweener<float>>([value] { return *value; },
                                                            [value, setter = std::move(setter)](float v) {
                                                                *value = v;
                                                                // Called after the value is stored, so the getter
                                                                // already gives v while the caller's setter runs.
                                                                setter(v);
                                                            },
                                                            endValue, duration));
}

SequenceHandle DOTween::Sequence() {
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        return {};
    }
    return SequenceHandle(manager->Create<TweenSequence>());
}

// The interval is the sequence's whole content, so its step completes when the delay has run: with
// a delay of 2, the callback comes after 2 seconds of the sequence's time. The flag is handed to
// SetUpdate, which picks the clock.
SequenceHandle DOTween::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    return Sequence().AppendInterval(delay).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

// The address of a reference is never null, so a key that matches nothing can't turn into a
// KillAll.
int DOTween::Kill(const TweenKey& targetOrId, bool complete) {
    return ForEach(&targetOrId, [complete](Tween& t) { t.Kill(complete); });
}

int DOTween::Complete(const TweenKey& targetOrId, bool withCallbacks) {
    return ForEach(&targetOrId, [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

int DOTween::Pause(const TweenKey& targetOrId) {
    return ForEach(&targetOrId, [](Tween& t) { t.Pause(); });
}

int DOTween::Play(const TweenKey& targetOrId) {
    return ForEach(&targetOrId, [](Tween& t) { t.Play(); });
}

int DOTween::TogglePause(const TweenKey& targetOrId) {
    return ForEach(&targetOrId, [](Tween& t) { t.TogglePause(); });
}

int DOTween::Restart(const TweenKey& targetOrId, bool includeDelay) {
    return ForEach(&targetOrId, [includeDelay](Tween& t) { t.Restart(includeDelay); });
}

int DOTween::Rewind(const TweenKey& targetOrId, bool includeDelay) {
    return ForEach(&targetOrId, [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}

// Passing nullptr in place of a key is all that separates this group from the keyed calls above.
int DOTween::KillAll(bool complete) {
    return ForEach(nullptr, [complete](Tween& t) { t.Kill(complete); });
}

int DOTween::CompleteAll(bool withCallbacks) {
    return ForEach(nullptr, [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

int DOTween::PauseAll() {
    return ForEach(nullptr, [](Tween& t) { t.Pause(); });
}

int DOTween::PlayAll() {
    return ForEach(nullptr, [](Tween& t) { t.Play(); });
}

// Without a manager the answer is false, whatever the key.
bool DOTween::IsTweening(const TweenKey& targetOrId, bool alsoCheckIfIsPlaying) {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr && manager->IsTweening(targetOrId, alsoCheckIfIsPlaying);
}

int DOTween::TotalActiveTweens() {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->TotalActive() : 0;
}

int DOTween::TotalPlayingTweens() {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->TotalPlaying() : 0;
}

// The fallback is the ease the settings start with, so callers see the same default before a
// manager exists.
Ease DOTween::DefaultEase() {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->DefaultEase() : Ease::OutQuad;
}

// With no current manager the value is dropped, not stored for a later one; the other setters
// behave the same way.
void DOTween::SetDefaultEase(Ease ease) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->SetDefaultEase(ease);
    }
}

void DOTween::SetDefaultAutoKill(bool autoKill) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->SetDefaultAutoKill(autoKill);
    }
}

// 1 is the neutral factor, so code that multiplies by the result still works without a manager.
float DOTween::TimeScale() {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->TimeScale() : 1.0f;
}

void DOTween::SetTimeScale(float scale) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->SetTimeScale(scale);
    }
}

// The pointer converts to a temporary TweenKey that lives until the call returns, long enough for
// the helper to borrow it. A null target still arrives as a key, not as the null pointer that
// means every tween. The shortcuts below work the same way.
int DOKill(const Object* target, bool complete) {
    return DOTween::Kill(target, complete);
}
int DOComplete(const Object* target, bool withCallbacks) {
    return DOTween::Complete(target, withCallbacks);
}
int DOPause(const Object* target) {
    return DOTween::Pause(target);
}
int DOPlay(const Object* target) {
    return DOTween::Play(target);
}
int DORestart(const Object* target, bool includeDelay) {
    return DOTween::Restart(target, includeDelay);
}
int DORewind(const Object* target, bool includeDelay) {
    return DOTween::Rewind(target, includeDelay);
}

} // namespace eng
