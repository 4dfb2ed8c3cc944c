/*
 * Runs a particle effect as a small state machine (stopped, playing, paused) whose clock is
 * advanced by Simulate, normally from Update. A step first moves and removes the particles it
 * already has, then works through the start delay and the emission cycle, and finally checks
 * whether the system has come to rest. RunEmission decides how many particles fall due and how old
 * each is by the end of the step, and EmitOne builds them, so a long frame spreads its particles
 * out instead of bunching them. Stop requests and a finished one-shot cycle both set stopPending_,
 * which holds the stop action back until the last particle is gone. Random picks go through Rng,
 * so their order is part of what a fixed seed replays.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The alpha falls linearly with the life left: an alpha of 0.8 with 0.5 of 2 seconds remaining is
// drawn as 0.2. A start lifetime of 0 returns the plain colour, which also avoids dividing by it.
Color Particle::CurrentColor(bool fadeOut) const {
    if (!fadeOut || startLifetime <= 0.f) {
        return color;
    }
    return color.WithAlpha(color.a * Mathf::Clamp01(remainingLifetime / startLifetime));
}

void ParticleSystem::MainModule::Serialize(Fields& f) {
    f.Field("duration", duration);
    f.Field("loop", loop);
    f.Field("startDelay", startDelay);
    f.Field("startLifetime", startLifetime);
    f.Field("startSpeed", startSpeed);
    f.Field("startSize", startSize);
    f.Field("startRotation", startRotation);
    f.Field("startColor", startColor);
    f.Field("gravityModifier", gravityModifier);
    f.Field("maxParticles", maxParticles);
    f.Field("simulationSpeed", simulationSpeed);
    f.Field("playOnAwake", playOnAwake);
    f.Field("useUnscaledTime", useUnscaledTime);
    f.Field("simulationSpace", simulationSpace);
    f.Field("stopAction", stopAction);
}

void ParticleSystem::Burst::Serialize(Fields& f) {
    f.Field("time", time);
    f.Field("count", count);
    f.Field("cycleCount", cycleCount);
    f.Field("repeatInterval", repeatInterval);
    f.Field("probability", probability);
}

void ParticleSystem::EmissionModule::Serialize(Fields& f) {
    f.Field("enabled", enabled);
    f.Field("rateOverTime", rateOverTime);
    f.Field("bursts", bursts);
}

void ParticleSystem::ShapeModule::Serialize(Fields& f) {
    f.Field("enabled", enabled);
    f.Field("shapeType", shapeType);
    f.Field("radius", radius);
    f.Field("angle", angle);
}

void ParticleSystem::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f.Field("main", main);
    f.Field("emission", emission);
    f.Field("shape", shape);
    f.Field("fadeOut", fadeOut);
    f.Field("uiParticle", uiParticle);
    // The seed passes through an int for the field and is cast back afterwards, so a value loaded
    // by the field reaches randomSeed. Seeds above the int range show as negative numbers in the
    // data and come back to the same bits.
    int seed = static_cast<int>(randomSeed);
    f.Field("randomSeed", seed);
    randomSeed = static_cast<uint32_t>(seed);
}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    fn(*this);
    if (withChildren && gameObject() != nullptr) {
        for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
            // This system was already handled before the loop, so it is skipped if the search
            // returns it as well.
            if (ps != this) {
                fn(*ps);
            }
        }
    }
}

// An injected source wins and leaves the own stream untouched. Otherwise the own stream is seeded
// on first use; with randomSeed 0 that takes one number from the shared source.
RandomSource& ParticleSystem::Rng() {
    if (externalRandom_ != nullptr) {
        return *externalRandom_;
    }
    if (!seeded_) {
        ownRandom_.Seed(randomSeed != 0 ? randomSeed : Random::Source().NextUInt());
        seeded_ = true;
    }
    return ownRandom_;
}

// Particles still alive from an earlier StopEmitting are kept and live on beside the new ones.
// Clearing stopPending_ cancels a stop action that was still waiting for them.
void ParticleSystem::Restart() {
    state_ = State::Playing;
    emitting_ = true;
    stopPending_ = false;
    time_ = 0.f;
    emitCarry_ = 0.f;
    // A fixed seed replays the same particles on every play; the stream is seeded at its first draw,
    // so settings made right after the component is added still count.
    seeded_ = seeded_ && randomSeed == 0;
    const ParticleRange& delay = main.startDelay;
    // Equal ends are tested here although Pick does the same, because evaluating Rng() would
    // already seed the stream.
    delayLeft_ = std::max(0.f, delay.min == delay.max ? delay.min : delay.Pick(Rng()));
}

// A paused system resumes where it was, with its clock and delay intact; a stopped one starts from
// the beginning; a playing one is left alone.
void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Paused) {
            ps.state_ = State::Playing;
        } else if (ps.state_ == State::Stopped) {
            ps.Restart();
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        // Taken before the particles are cleared, so a stop that ends something is told apart from
        // one on an idle system, which must not trigger the stop action. An already pending action
        // stays pending.
        const bool wasAlive = ps.state_ != State::Stopped || !ps.particles_.empty();
        ps.state_ = State::Stopped;
        ps.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            ps.particles_.clear();
        }
        // The stop action runs in the next update, once the last particle is gone.
        ps.stopPending_ = ps.stopPending_ || wasAlive;
    });
}

// A stopped system whose last particles are still flying is not paused; they keep moving until
// they die.
void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) {
            ps.state_ = State::Paused;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    // ForEach is not const, hence the cast; the lambda reads state and changes nothing. A system
    // paused in the middle of emission counts as alive even with no particles.
    const_cast<ParticleSystem*>(this)->ForEach(withChildren, [&alive](ParticleSystem& ps) {
        alive = alive || !ps.particles_.empty() || (ps.state_ != State::Stopped && ps.emitting_);
    });
    return alive;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && transform() != nullptr) {
        return transform()->TransformPoint(p.position);
    }
    return p.position;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne(0.f);
    }
}

// Adds one particle as it should look at the end of the step, having been born age seconds
// earlier. At the maxParticles limit the new particle is dropped, and no random number is drawn
// for it.
void ParticleSystem::EmitOne(float age) {
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) {
        return;
    }
    RandomSource& rng = Rng();
    Vector3 origin;
    Vector3 right = Vector3::Right();
    Vector3 up = Vector3::Up();
    // World particles take the object's position and rotation at birth and are then independent of
    // it. Local ones start around zero with unrotated axes, since the transform is applied when
    // they are placed in the world.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && transform() != nullptr) {
        origin = transform()->Position();
        const Quaternion r = transform()->Rotation();
        right = r * right;
        up = r * up;
    }
    Vector3 offset;
    Vector3 dir = up;
    if (shape.enabled) {
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
            const float a = rng.Range(-shape.angle, shape.angle) * Mathf::Deg2Rad;
            dir = up * std::cos(a) + right * std::sin(a);
            offset = right * rng.Range(-shape.radius, shape.radius);
            break;
        }
        case ParticleSystemShapeType::Circle: {
            const float a = rng.Range(0.f, 360.f) * Mathf::Deg2Rad;
            dir = right * std::cos(a) + up * std::sin(a);
            // The square root spreads the starts evenly over the disc: half the radius holds a
            // quarter of the area, and a draw of 0.25 gives exactly half the radius.
            offset = dir * (shape.radius * std::sqrt(rng.Value()));
            break;
        }
        case ParticleSystemShapeType::Sphere: {
            const Vector3 d = rng.OnUnitSphere();
            dir = right * d.x + up * d.y + Vector3::Cross(right, up) * d.z;
            offset = dir * (shape.radius * rng.Value());
            break;
        }
        case ParticleSystemShapeType::Edge:
            offset = right * rng.Range(-shape.radius, shape.radius);
            break;
        case ParticleSystemShapeType::Point:
            break;
        }
    }
    Particle p;
    p.startLifetime = std::max(0.f, main.startLifetime.Pick(rng));
    p.remainingLifetime = p.startLifetime - age;
    // A particle whose whole life fits inside the step is not added: a lifetime of 0.1 with an age
    // of 0.15 leaves nothing to show. A lifetime of 0 ends here too.
    if (p.remainingLifetime <= 0.f) {
        return;
    }
    p.velocity = dir * main.startSpeed.Pick(rng);
    p.position = origin + offset + p.velocity * age;
    p.size = std::max(0.f, main.startSize.Pick(rng));
    p.rotation = main.startRotation.Pick(rng);
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::RunEmission(float from, float to, float after) {
    if (!emission.enabled) {
        return;
    }
    RandomSource& rng = Rng();
    for (const Burst& b : emission.bursts) {
        const float interval = std::max(1e-4f, b.repeatInterval);
        // A cycle count of 0 gets a large cap, and the loop normally ends at the break once t
        // passes the step or the duration. The interval floor above keeps t advancing when
        // repeatInterval is 0.
        const int cycles = b.cycleCount > 0 ? b.cycleCount : 1 << 20;
        for (int i = 0; i < cycles; ++i) {
            const float t = b.time + static_cast<float>(i) * interval;
            // The interval includes from and excludes to, so a burst lying on the border of two
            // steps fires in the later one and not twice.
            if (t >= to || t >= main.duration) {
                break;
            }
            if (t < from) {
                continue;
            }
            // The chance is drawn once for each repeat of the burst, so its particles appear
            // together or not at all.
            if (b.probability < 1.f && rng.Value() > b.probability) {
                continue;
            }
            for (int k = 0; k < b.count; ++k) {
                EmitOne(to - t + after);
            }
        }
    }
    if (emission.rateOverTime > 0.f) {
        // The fraction of a particle left over is carried to the next step, so low rates still
        // emit at high frame rates. At 10 per second, a 0.25 second step gives 2.5: two particles,
        // aged 0.15 and 0.05, and a carry of 0.5. An equal next step gives three.
        emitCarry_ += emission.rateOverTime * (to - from);
        const int n = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= static_cast<float>(n);
        // The k-th newest was born (k + carry) / rate before the end of the interval.
        for (int k = n - 1; k >= 0; --k) {
            EmitOne((static_cast<float>(k) + emitCarry_) / emission.rateOverTime + after);
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused) {
        return;
    }
    dt *= std::max(0.f, main.simulationSpeed);
    // Existing particles move before new ones are emitted, because EmitOne has already advanced
    // the new ones by their age and they would otherwise move twice.
    if (dt > 0.f && !particles_.empty()) {
        const Vector3 gravity{0.f, -9.81f * main.gravityModifier, 0.f};
        for (Particle& p : particles_) {
            p.remainingLifetime -= dt;
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
        }
        particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.remainingLifetime <= 0.f; }),
                         particles_.end());
    }
    if (state_ == State::Playing && emitting_ && dt > 0.f) {
        float left = dt;
        if (delayLeft_ > 0.f) {
            delayLeft_ -= left;
            // Time beyond the end of the delay goes to emission: 0.3 left of the delay in a 0.5
            // step leaves 0.2 to emit in.
            left = delayLeft_ > 0.f ? 0.f : -delayLeft_;
            delayLeft_ = std::max(0.f, delayLeft_);
        }
        const float duration = std::max(1e-4f, main.duration);
        // A step may cross the end of a cycle. With a duration of 1, a clock at 0.75 and a step of
        // 0.5, the first pass covers 0.75 to 1 with 0.25 left over as extra age, and the second
        // covers 0 to 0.25 of the next cycle. The duration floor keeps a looping system with
        // duration 0 from repeating empty passes forever.
        while (left > 0.f) {
            const float step = std::min(left, duration - time_);
            left -= step;
            RunEmission(time_, time_ + step, left);
            time_ += step;
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0.f;
                } else {
                    time_ = duration;
                    emitting_ = false;
                    break;
                }
            }
        }
    }
    // A one-shot system stays Playing after its cycle ends, until its last particle dies. This
    // check also runs when dt is 0.
    if (state_ == State::Playing && !emitting_ && particles_.empty()) {
        state_ = State::Stopped;
        stopPending_ = true;
    }
    if (stopPending_ && state_ == State::Stopped && particles_.empty()) {
        FinishStop();
    }
}

void ParticleSystem::FinishStop() {
    // Cleared before the action runs, so the action happens once and a callback may play or stop
    // the system again without its request being wiped.
    stopPending_ = false;
    GameObject* go = gameObject();
    if (go == nullptr) {
        return;
    }
    switch (main.stopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        go->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(go);
        break;
    case ParticleSystemStopAction::Callback: {
        // Receivers are collected first, because a callback may add or remove components and upset
        // a loop over the live list. The second cast skips a reference that has become null.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : go->Components()) {
            if (dynamic_cast<IParticleSystemStoppedReceiver*>(c.get()) != nullptr) {
                receivers.emplace_back(c.get());
            }
        }
        for (const auto& c : receivers) {
            if (auto* r = dynamic_cast<IParticleSystemStoppedReceiver*>(c.Get())) {
                r->OnParticleSystemStopped();
            }
        }
        if (stoppedCallback_) {
            // Calling a copy lets the callback replace itself through SetStoppedCallback while it
            // is running.
            auto callback = stoppedCallback_;
            callback();
        }
        break;
    }
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) {
        // Children are left out, so each system follows its own playOnAwake.
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    // A hidden system starts over when shown again; no stop action for being hidden.
    particles_.clear();
    // Play does nothing on a system that is already Playing, so without this reset the next
    // OnEnable would not restart it.
    state_ = State::Stopped;
    emitting_ = false;
    stopPending_ = false;
}

void ParticleSystem::Start() {
    if (!uiParticle && GetComponent<ParticleSystemRenderer>() == nullptr) {
        gameObject()->AddComponent<ParticleSystemRenderer>();
    }
}

void ParticleSystem::Update() {
    Simulate(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace eng
