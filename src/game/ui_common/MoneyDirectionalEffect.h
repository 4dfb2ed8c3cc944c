#pragma once

#include "game/ui_common/Effect.h"

// A money burst at a point in the world; it lasts a second.
class MoneyDirectionalEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/MoneyDirectional", false, false};
    static constexpr float kLifeSeconds = 1.f;

    using Effect::Play;
    void Play(eng::Vector3 worldPos, eng::Transform* followTrans) override;
};
