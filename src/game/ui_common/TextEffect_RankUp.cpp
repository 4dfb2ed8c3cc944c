/*
 * Arms the removal after kLifeSeconds, then plays the rank-up sound if a player exists.
 */
#include "game/ui_common/TextEffect_RankUp.h"

#include "game/framework/SoundPlayer.h"

void TextEffect_RankUp::ShowEffect() {
    SetAutoRemove(true, kLifeSeconds);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("rank_up");
    }
}
