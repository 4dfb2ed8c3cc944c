/*
 * Drives particle systems in fixed quarter-second frames and checks how many particles live,
 * whether the system counts as playing, stopped or alive, and when a stop is reported. The fixture
 * builds a one-shot burst that most tests start from, and then steps the engine by frame count.
 * Playing and being alive are separate: a system may be alive through its running cycle, its
 * remaining particles or a living child. Counts change when frames run, except where a clear
 * removes particles at once.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Counts the stop reports that reach the object.
class StopCounter : public Component, public IParticleSystemStoppedReceiver {
public:
    void OnParticleSystemStopped() override { ++stops; }
    int stops = 0;
};

class ParticleSystemTest : public ::testing::Test {
protected:
    // A one-shot system: 30 particles at once that live 1 s, and a cycle of 2 s.
    ParticleSystem* MakeBurst(const char* name, Transform* parent = nullptr) {
        // The component begins playing as soon as it is added, but the burst goes out on the first
        // frame, so the settings made below still apply to it.
        ParticleSystem* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->main.loop = false;
        ps->main.duration = 2.f;
        ps->main.startLifetime = 1.f;
        ps->emission.rateOverTime = 0.f;
        ps->emission.bursts = {ParticleSystem::Burst{0.f, 30, 1, 0.01f, 1.f}};
        // A shared fixed seed, so two systems built here produce the same particles.
        ps->randomSeed = 7;
        return ps;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // 0.25 is exact in binary, so four frames make exactly 1 s and the lifetime checks do
            // not drift.
            engine.Step(0.25);
        }
    }

    Engine engine;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenTheSystemStopsAndReports) {
    ParticleSystem* ps = MakeBurst("Hit");
    // One stop must reach both the component on the object and the callback set on the system.
    ps->main.stopAction = ParticleSystemStopAction::Callback;
    auto* counter = ps->gameObject()->AddComponent<StopCounter>();
    int callbacks = 0;
    ps->SetStoppedCallback([&] { ++callbacks; });

    EXPECT_TRUE(ps->isPlaying()); // plays on awake
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 30);
    EXPECT_NE(ps->GetComponent<ParticleSystemRenderer>(), nullptr); // added for drawing
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 30);
    Frames(1); // 1 s: every particle's life is up
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive()); // the cycle still runs (no more bursts in it)
    EXPECT_NEAR(ps->time(), 1.f, 1e-6f);
    // Frame 8 reaches the 2 s cycle's end with no particles left, which is when the system stops
    // and reports.
    Frames(4);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(counter->stops, 1);
    EXPECT_EQ(callbacks, 1);
    // Another second while stopped must not bring a second report.
    Frames(4);
    EXPECT_EQ(counter->stops, 1);

    // Played again: a fresh cycle with a fresh burst.
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, RateMaxParticlesAndLooping) {
    ParticleSystem* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->main.duration = 0.5f; // loops twice a second
    ps->main.startLifetime = 100.f;
    ps->emission.rateOverTime = 10.f;
    ps->emission.bursts = {ParticleSystem::Burst{0.f, 3, 1, 0.01f, 1.f}};
    Frames(4); // 1 s: 10 from the rate, 3 per cycle from the burst
    // 10 * 1 s from the rate, plus 3 for each of the cycles starting at 0 and 0.5 s: 16. The 100 s
    // lifetime keeps any from dying.
    EXPECT_EQ(ps->particleCount(), 16);
    EXPECT_TRUE(ps->isEmitting());

    // Another second would add up to 16 more, but the cap lets in only 2.
    ps->main.maxParticles = 18;
    Frames(4);
    EXPECT_EQ(ps->particleCount(), 18);
}

TEST_F(ParticleSystemTest, StopPauseClearAndChildren) {
    ParticleSystem* parent = MakeBurst("Parent");
    ParticleSystem* child = MakeBurst("Child", parent->transform());
    child->main.playOnAwake = false;
    // Needed as well as the flag above, because the child already started playing when it was
    // created.
    child->Stop(false);
    Frames(1);
    EXPECT_EQ(child->particleCount(), 0);

    // Clearing takes effect in the call itself; no frame runs before the count is read.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    parent->Play(true);
    Frames(1);
    EXPECT_EQ(parent->particleCount(), 30);
    EXPECT_EQ(child->particleCount(), 30);

    parent->Pause(true);
    // 2 s pass, twice the particles' lifetime, so the 30 survive only because the pause stops
    // their ageing.
    Frames(8);
    EXPECT_EQ(child->particleCount(), 30); // frozen
    EXPECT_TRUE(parent->IsAlive(true));

    parent->Play(true);
    // Passing false leaves the child playing. The parent's particles are 0.25 s old, so the three
    // frames below bring them to the end of their 1 s.
    parent->Stop(false, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(parent->IsAlive(false)); // its particles live on
    Frames(3);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true)); // the child still plays its cycle
    parent->Clear(true);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndDisableStopAction) {
    ParticleSystem* a = MakeBurst("A");
    ParticleSystem* b = MakeBurst("B");
    // A range instead of one speed, so matching positions say something about the random numbers.
    a->main.startSpeed = {1.f, 4.f};
    b->main.startSpeed = {1.f, 4.f};
    a->main.stopAction = ParticleSystemStopAction::Disable;
    Frames(2);
    // Stops the test on a mismatch, since the loop indexes both systems with one count.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (int i = 0; i < a->particleCount(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position) << i;
    }
    // Two particles of one system must differ in speed; otherwise the comparison above would pass
    // without any randomness.
    const float spread = a->particles()[0].velocity.Magnitude() - a->particles()[1].velocity.Magnitude();
    EXPECT_NE(spread, 0.f);

    // Ten frames in total are 2.5 s, past the 2 s cycle. Both systems have ended, but only the one
    // with the Disable action switches its object off.
    Frames(8);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

} // namespace
} // namespace eng
