/*
 * Polls the particle system on each update and deactivates the object when a non-looping one is no
 * longer alive. Awake searches the children only if the template has not set one.
 */
#include "game/ui_common/AutoParticleDisable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void AutoParticleDisable::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("particle", particle);
}

void AutoParticleDisable::Awake() {
    if (particle.Get() == nullptr) {
        particle = GetComponentInChildren<eng::ParticleSystem>(true);
    }
}

void AutoParticleDisable::Update() {
    eng::ParticleSystem* system = particle.Get();
    if (system != nullptr && !system->main.loop && !system->IsAlive(true)) {
        gameObject()->SetActive(false);
    }
}
