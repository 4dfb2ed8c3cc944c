/*
 * Hands placement to Effect::Play, then arms removal after kLifeSeconds.
 */
#include "game/ui_common/MoneyDirectionalEffect.h"

void MoneyDirectionalEffect::Play(eng::Vector3 worldPos, eng::Transform* followTrans) {
    Effect::Play(worldPos, followTrans);
    SetAutoRemove(true, kLifeSeconds);
}
