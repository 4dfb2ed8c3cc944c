/*
 * Turns animation events into sounds: OnAnimationEvent filters by function name and hands the key
 * to PlaySound, which respects mute.
 */
#include "game/ui_common/PlaySoundAnimationKey.h"

#include "engine/anim/AnimationEvent.h"
#include "game/framework/SoundPlayer.h"

void PlaySoundAnimationKey::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("mute", mute);
}

void PlaySoundAnimationKey::PlaySound(const std::string& key) {
    if (mute) {
        return;
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

bool PlaySoundAnimationKey::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.functionName != "PlaySound") {
        return false;
    }
    PlaySound(event.stringParameter);
    // The event counts as handled even when mute or a missing player kept it silent.
    return true;
}
