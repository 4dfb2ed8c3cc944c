#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorService.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace eng {

// The simple one-clip player: plays its clip when enabled (playAutomatically), raises the clip's events
// like an Animator (handlers by name, IAnimationEventReceiver components) and stops at the end of a
// non-looping clip. Advanced by AnimatorService in the animator phase.
class Animation : public Behaviour, private AnimatorService::Client {
public:
    AnimationClip clip;
    bool playAutomatically = true;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Animation() = default;
    explicit Animation(AnimationClip defaultClip) : clip(std::move(defaultClip)) {}
    // A copy plays the same clip but has no handlers: those belong to the original object's components.
    Animation(const Animation& other);

    // Restarts the clip from its start. False when the clip has no name.
    bool Play();
    // Plays only when name is the clip's; logs once per unknown name.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && name == clip.name; }
    // Normalised time of the current or last play; 0 after Stop.
    float normalizedTime() const { return static_cast<float>(time_); }
    // Runs the clip by deltaTime seconds (times speed) now, events included. The service calls it.
    void Advance(float deltaTime);

    int RegisterEvent(std::string functionName, AnimationEventHandlers::Handler handler, Object* owner = nullptr);
    void UnregisterEvent(int id);

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceFrame(float deltaTime, float unscaledDeltaTime) override;
    void WarnOnce(const std::string& key, const std::string& message);

    AnimationEventHandlers events_;
    double time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;
    std::unordered_set<std::string> warned_;
};

} // namespace eng
