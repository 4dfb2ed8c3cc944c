/*
 * Both animation events end in AnimatonEvent, which hands aniEvent a text key; an enum key is
 * turned into text first. With no callback set the key is dropped, yet OnAnimationEvent still
 * returns true.
 */
#include "game/ui_common/AnimatorListener.h"

void AnimatorListener::AnimatonEvent(const std::string& key) {
    if (aniEvent) {
        // A copy: the owner may replace its callback while handling the key.
        const auto callback = aniEvent;
        callback(key);
    }
}

void AnimatorListener::AnimatonEventKey(ConfigEnums::E_ANIMATION_EVENT_KEY key) {
    const std::string_view name = ConfigEnums::Name(key);
    AnimatonEvent(name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name));
}

bool AnimatorListener::OnAnimationEvent(const eng::AnimationEvent& event) {
    // Names must match exactly, spelling included; any other name falls through to false.
    if (event.functionName == "AnimatonEvent") {
        AnimatonEvent(event.stringParameter);
        return true;
    }
    if (event.functionName == "AnimatonEventKey") {
        AnimatonEventKey(static_cast<ConfigEnums::E_ANIMATION_EVENT_KEY>(event.intParameter));
        return true;
    }
    return false;
}
