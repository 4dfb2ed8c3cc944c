#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ParticleCallback;

// The small burst where a flying icon lands. It frees itself (switches off) when its particles end.
class Fx_GoodsHit : public eng::Behaviour {
public:
    eng::Ref<ParticleCallback> particleCallback;

    void InitEndCB();
    // Restarts the burst and plays its sound.
    void ShowFx();
    void HideFx();
    void ParticleEnd();

    void Serialize(eng::Fields& f) override;
};
