/*
 * Start asks the particle system for a stop callback, and the handler forwards it to endCB when
 * one is set.
 */
#include "game/ui_common/ParticleCallback.h"

void ParticleCallback::Start() {
    if (auto* system = GetComponent<eng::ParticleSystem>()) {
        system->main.stopAction = eng::ParticleSystemStopAction::Callback;
    }
}

void ParticleCallback::OnParticleSystemStopped() {
    if (endCB) {
        endCB();
    }
}
