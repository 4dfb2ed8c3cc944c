/*
 * Starts the base effect first, then schedules removal after kLifeSeconds.
 */
#include "game/ui_common/MoneyRainEffect.h"

void MoneyRainEffect::Play(eng::Vector3 worldPos, eng::Transform* followTrans) {
    Effect::Play(worldPos, followTrans);
    SetAutoRemove(true, kLifeSeconds);
}
