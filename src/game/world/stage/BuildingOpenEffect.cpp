/*
 * Plays the effect through its base class, then adds the fireworks sound when a sound player
 * exists.
 */
#include "game/world/stage/BuildingOpenEffect.h"

#include "game/framework/SoundPlayer.h"

void BuildingOpenEffect::Play(eng::Vector3 worldPos, eng::Transform* followTrans) {
    Effect::Play(worldPos, followTrans);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("effect_fireworks");
    }
}
