#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "game/framework/ConfigEnums.h"

#include <functional>
#include <string>
#include <string_view>

// Passes the animation events of a character or screen model on to its owner as text keys.
class AnimatorListener : public eng::Component, public eng::IAnimationEventReceiver {
public:
    AnimatorListener() = default;
    // The callback belongs to the owner of the original.
    AnimatorListener(const AnimatorListener& other) : eng::Component(other) {}

    // Set by the owning character or screen.
    std::function<void(const std::string&)> aniEvent;

    void AnimatonEvent(const std::string& key);
    // Passes the member's name ("CHARACTER_DEATH"); a value outside the enum as its digits.
    void AnimatonEventKey(ConfigEnums::E_ANIMATION_EVENT_KEY key);

    // Events named after the two operations reach them from the animator on this object.
    bool OnAnimationEvent(const eng::AnimationEvent& event) override;
};
