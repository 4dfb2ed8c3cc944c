/*
 * Plays a sound as the popup is about to show, if a player exists.
 */
#include "game/ui_common/PopupUpdate.h"

#include "game/framework/SoundPlayer.h"

void PopupUpdate::OnShowBefore() {
    UIBase::OnShowBefore();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("effect_update_popup");
    }
}
