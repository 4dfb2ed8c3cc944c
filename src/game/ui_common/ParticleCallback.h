#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

#include <functional>

// Tells endCB when the particle system on its object has stopped and its last particle died.
class ParticleCallback : public eng::Behaviour, public eng::IParticleSystemStoppedReceiver {
public:
    std::function<void()> endCB;

    void OnParticleSystemStopped() override;

protected:
    void Start() override;
};
