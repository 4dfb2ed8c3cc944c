/*
 * Starts the listed particle systems in list order; a reference that yields null is skipped, so
 * one missing system does not hold up the rest.
 */
#include "game/ui_common/PlayParticles.h"

#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"

void PlayParticles::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("particles", particles);
}

void PlayParticles::Play() {
    for (const eng::Ref<eng::ParticleSystem>& ref : particles) {
        if (eng::ParticleSystem* system = ref.Get()) {
            system->Play();
        }
    }
}
