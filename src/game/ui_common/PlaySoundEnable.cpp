/*
 * Schedules a sound or music track at enable and, for music only, asks the player to recover the
 * earlier track at disable.
 */
#include "game/ui_common/PlaySoundEnable.h"

#include "engine/tween/DOTween.h"
#include "game/framework/SoundPlayer.h"

void PlaySoundEnable::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("keySound", keySound);
    f.Field("BGM", BGM);
    f.Field("delay", delay);
}

void PlaySoundEnable::OnEnable() {
    // The key and the BGM flag are copied here, so changing them during the wait does not alter
    // what plays. A negative delay counts as 0.
    eng::DOTween::Sequence().AppendInterval(delay > 0.f ? delay : 0.f).AppendCallback([key = keySound, music = BGM] {
        SoundPlayer* sound = SoundPlayer::Instance();
        if (sound == nullptr) {
            return;
        }
        if (music) {
            sound->PlayBGM(key, false);
        } else {
            sound->PlaySound(key);
        }
    });
}

void PlaySoundEnable::OnDisable() {
    if (!BGM) {
        return;
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->RecoveryBGM();
    }
}
