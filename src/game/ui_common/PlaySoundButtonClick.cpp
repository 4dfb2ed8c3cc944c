/*
 * Hooks one listener to the button at Awake; the sound player and the key are looked up at each
 * click.
 */
#include "game/ui_common/PlaySoundButtonClick.h"

#include "engine/ui/Button.h"
#include "game/framework/SoundPlayer.h"

void PlaySoundButtonClick::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("keySound", keySound);
}

void PlaySoundButtonClick::Awake() {
    eng::Button* button = GetComponent<eng::Button>();
    if (button == nullptr) {
        return;
    }
    eng::Ref<PlaySoundButtonClick> self(this);
    // Captures a Ref instead of this, so a click after the component has gone finds null and plays
    // nothing.
    button->onClick.AddListener([self] {
        PlaySoundButtonClick* relay = self.Get();
        SoundPlayer* sound = SoundPlayer::Instance();
        if (relay != nullptr && sound != nullptr) {
            sound->PlaySound(relay->keySound);
        }
    });
}
