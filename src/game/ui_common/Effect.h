#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui_common/EffectAttributes.h"

#include <functional>
#include <vector>

class EffectSystem;

namespace eng {
class ParticleSystem;
class Transform;
} // namespace eng

// The base of every effect the effect system plays by class. It places and restarts the effect, follows
// a target, and ends it after its life time or at the end of its tween-script animation, whichever comes
// first. Pooled instances are switched off, not destroyed, when they end, and go back to their class's
// free list.
class Effect : public eng::Behaviour {
public:
    Effect() = default;
    Effect(const Effect& other);

    std::vector<eng::Ref<eng::ParticleSystem>> particles;
    eng::Ref<eng::Transform> FollowTrans;
    bool autoRemove = false;
    // Active time counted towards targetTime.
    float deltaTime = 0.f;
    float targetTime = 1.f;
    // Runs instead of the return to the pool when the effect ends.
    std::function<void()> action_endCB;

    // Starts the effect at a world position (local z 0), restarting its particles and tween scripts; an
    // empty follow stops any earlier following.
    virtual void Play(eng::Vector3 worldPos, eng::Transform* followTrans);
    // Plays every particle system without clearing it.
    virtual void Play();
    virtual void Stop();
    void SetAutoRemove(bool value, float time);
    // Ends the effect: its end callback, else back to the effect system's pool.
    virtual void OnForceCollect();

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    friend class EffectSystem;
    // The effect system's bookkeeping: which system played it (its anchor reads null once that system is
    // gone), the place in its in-use list (-1: not in use), and whether it sits in a free list.
    eng::Ref<eng::Object> systemAnchor_;
    EffectSystem* system_ = nullptr;
    int inUseIndex_ = -1;
    bool inFreeList_ = false;
};
