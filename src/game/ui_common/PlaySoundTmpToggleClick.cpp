/*
 * Hooks one listener to the dropdown at Awake; the new value is ignored, and the key is read at
 * each change.
 */
#include "game/ui_common/PlaySoundTmpToggleClick.h"

#include "engine/ui/Dropdown.h"
#include "game/framework/SoundPlayer.h"

void PlaySoundTmpToggleClick::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("keySound", keySound);
}

void PlaySoundTmpToggleClick::Awake() {
    eng::Dropdown* dropdown = GetComponent<eng::Dropdown>();
    if (dropdown == nullptr) {
        return;
    }
    eng::Ref<PlaySoundTmpToggleClick> self(this);
    // Captures a Ref instead of this, so a change after the component has gone finds null and
    // plays nothing.
    dropdown->onValueChanged.AddListener([self](int) {
        PlaySoundTmpToggleClick* relay = self.Get();
        SoundPlayer* sound = SoundPlayer::Instance();
        if (relay != nullptr && sound != nullptr) {
            sound->PlaySound(relay->keySound);
        }
    });
}
