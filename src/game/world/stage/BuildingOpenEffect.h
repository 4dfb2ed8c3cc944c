#pragma once

#include "game/ui_common/Effect.h"

// The burst over a facility when it opens, with its fireworks sound. The facility templates carry one and
// switch it on themselves.
class BuildingOpenEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/BuildingOpen", true, false};

    void Play(eng::Vector3 worldPos, eng::Transform* followTrans) override;
    using Effect::Play;
};
