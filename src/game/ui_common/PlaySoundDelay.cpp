#include "game/ui_common/PlaySoundDelay.h"

#include "engine/tween/DOTween.h"
#include "game/framework/SoundPlayer.h"

void PlaySoundDelay::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("delay", delay);
    f.Field("soundKey", soundKey);
}

void PlaySoundDelay::PlaySound() {
    // The key, not the component: the sound plays whatever becomes of this object.
    eng::DOTween::Sequence().AppendInterval(delay > 0.f ? delay : 0.f).AppendCallback([key = soundKey] {
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlaySound(key);
        }
    });
}
