#pragma once

#include "game/ui_common/Effect.h"

// The "rank up" text over a facility on the world canvas; it shows for four seconds.
class TextEffect_RankUp : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffect_RankUp", false, true};
    static constexpr float kLifeSeconds = 4.f;

    void ShowEffect();
};
