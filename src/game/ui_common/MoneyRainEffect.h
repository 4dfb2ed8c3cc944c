#pragma once

#include "game/ui_common/Effect.h"

// Money falling over the world; it lasts two seconds.
class MoneyRainEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/MoneyRain", false, false};
    static constexpr float kLifeSeconds = 2.f;

    using Effect::Play;
    void Play(eng::Vector3 worldPos, eng::Transform* followTrans) override;
};
