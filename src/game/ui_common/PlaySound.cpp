/*
 * Passes the serialized soundKey to the SoundPlayer, and does nothing when there is no player
 * instance.
 */
#include "game/ui_common/PlaySound.h"

#include "game/framework/SoundPlayer.h"

void PlaySound::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("soundKey", soundKey);
}

void PlaySound::PlaySoundDirect() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(soundKey);
    }
}
