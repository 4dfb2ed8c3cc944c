#pragma once

#include "engine/base/Color.h"
#include "engine/base/RandomSource.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

// A value picked between min and max for every new particle (equal ends: a constant).
struct ParticleRange {
    float min = 0.f;
    float max = 0.f;
    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {} // NOLINT: a constant reads naturally
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
    void Serialize(Fields& f) {
        f.Field("min", min);
        f.Field("max", max);
    }
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Cone = 0, Circle = 1, Sphere = 2, Edge = 3, Point = 4 };

// Told when a particle system on the same object with stop action Callback has stopped and its last
// particle died.
class IParticleSystemStoppedReceiver {
public:
    virtual ~IParticleSystemStoppedReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

struct Particle {
    Vector3 position; // in the simulation space
    Vector3 velocity;
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    float size = 1.f;
    float rotation = 0.f; // degrees about z
    Color color = Color::White();
    // The colour as drawn: the start colour fading out over the particle's life.
    Color CurrentColor(bool fadeOut) const;
};

// Emits and moves simple particles, deterministically: every random pick comes from the system's own
// stream, seeded from eng::Random when it first plays (or from randomSeed), or from an injected source.
// It simulates in the update; a ParticleSystemRenderer on the same object draws it (one is added at
// Start when missing), unless uiParticle says a UI canvas draws the particles itself.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        ParticleRange startDelay = 0.f;
        ParticleRange startLifetime = 5.f;
        ParticleRange startSpeed = 5.f;
        ParticleRange startSize = 1.f;
        ParticleRange startRotation = 0.f; // degrees
        Color startColor = Color::White();
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        float simulationSpeed = 1.f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
        void Serialize(Fields& f);
    };
    struct Burst {
        float time = 0.f;
        int count = 10;
        int cycleCount = 1; // 0: every interval for the whole cycle
        float repeatInterval = 0.01f;
        float probability = 1.f;
        void Serialize(Fields& f);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<Burst> bursts;
        void Serialize(Fields& f);
    };
    // Where particles start and which way they go, in the system's XY plane.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.f;
        float angle = 25.f; // cone: spread either side of the system's up, degrees
        void Serialize(Fields& f);
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    // Particles fade from the start colour's alpha to 0 over their life.
    bool fadeOut = true;
    // Drawn inside a UI canvas by the UI module instead of by a world renderer.
    bool uiParticle = false;
    // 0: seeded from eng::Random when it first plays.
    uint32_t randomSeed = 0;

    // Play and Stop act on every particle system below this one too, unless withChildren is false.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmittingAndClear);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Still emitting or still has particles.
    bool IsAlive(bool withChildren = true) const;
    // Emits count particles now.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in world space, whatever the simulation space.
    Vector3 WorldPosition(const Particle& p) const;

    // Non-owning; null goes back to the system's own stream.
    void SetRandomSource(RandomSource* source) { externalRandom_ = source; }
    // Called (with stop action Callback) when the system has stopped and its particles are gone, after
    // the receivers on the same object.
    void SetStoppedCallback(std::function<void()> callback) { stoppedCallback_ = std::move(callback); }

    // Advances the simulation by dt seconds (before simulationSpeed), as the update does.
    void Simulate(float dt);

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);
    RandomSource& Rng();
    void Restart();
    // age: how long before the end of this step the particle was born.
    void EmitOne(float age);
    // Emits what falls in [from, to) of the cycle; 'after' is the rest of the step beyond 'to'.
    void RunEmission(float from, float to, float after);
    void FinishStop();

    std::vector<Particle> particles_;
    RandomSource ownRandom_;
    RandomSource* externalRandom_ = nullptr;
    std::function<void()> stoppedCallback_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool seeded_ = false;
    bool stopPending_ = false;
    float time_ = 0.f;
    float delayLeft_ = 0.f;
    float emitCarry_ = 0.f;
};

} // namespace eng
