/*
 * Steps a particle effect through time and checks that AutoParticleDisable switches its object off
 * once a one-shot system has finished, but leaves a looping effect or an object without a system
 * on. The component looks for its system when it is added, so the child is built first.
 */
#include "game/ui_common/AutoParticleDisable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoParticleDisableTest, AOneShotSwitchesItsObjectOffALoopNever) {
    eng::Engine engine;
    struct Case {
        bool loop;
        bool offAfter;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.loop);
        eng::GameObject* effect = eng::GameObject::Create("Hit");
        // The system sits on a child, switched off: it is found anyway.
        eng::GameObject* child = eng::GameObject::Create("Burst", effect->transform());
        child->SetActive(false);
        auto* system = child->AddComponent<eng::ParticleSystem>();
        system->main.loop = c.loop;
        // Emission lasts 0.5 s and a particle 0.3 s, so a one-shot is over by 0.8 s. The checks
        // fall at 0.3 s, still on, and 1.3 s, off.
        system->main.duration = 0.5f;
        system->main.startLifetime = 0.3f;
        system->emission.rateOverTime = 0.f;
        system->emission.bursts = {eng::ParticleSystem::Burst{0.f, 5, 1, 0.01f, 1.f}};
        auto* disable = effect->AddComponent<AutoParticleDisable>();
        EXPECT_EQ(disable->particle.Get(), system);
        child->SetActive(true);
        engine.StepSeconds(0.3);
        EXPECT_TRUE(effect->activeSelf());
        engine.StepSeconds(1.0);
        EXPECT_EQ(effect->activeSelf(), !c.offAfter);
        eng::Object::DestroyImmediate(effect);
    }
    // Without a system it does nothing.
    eng::GameObject* empty = eng::GameObject::Create("Empty");
    empty->AddComponent<AutoParticleDisable>();
    engine.StepSeconds(0.5);
    EXPECT_TRUE(empty->activeSelf());
}

} // namespace
