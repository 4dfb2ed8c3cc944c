#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>

// Plays the sound an animation event names ("PlaySound" with the key as its text).
class PlaySoundAnimationKey : public eng::Behaviour, public eng::IAnimationEventReceiver {
public:
    bool mute = false;

    void PlaySound(const std::string& key);
    bool OnAnimationEvent(const eng::AnimationEvent& event) override;

    void Serialize(eng::Fields& f) override;
};
