#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class ParticleSystem;
}

// Plays a set of particle systems together (bound to buttons and animation events in templates).
class PlayParticles : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::ParticleSystem>> particles;

    void Play();

    void Serialize(eng::Fields& f) override;
};
