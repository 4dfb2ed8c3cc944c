#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

// Switches its object off once its one-shot particle system has finished, which hands a pooled battle
// effect back as free. A looping system never finishes.
class AutoParticleDisable : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> particle;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
};
