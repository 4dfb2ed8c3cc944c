#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>

namespace eng {

class Routine;
struct RoutineHandle;

// A component with a life cycle: Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy.
class Behaviour : public Component {
public:
    Behaviour() { asBehaviour_ = this; }
    // A copy starts its own life cycle from the beginning.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) { asBehaviour_ = this; }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a waiting routine owned by this behaviour. A routine that meets no wait has finished when
    // this returns. Routines stop when the owner is destroyed or its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls a member-like action after a delay in scaled seconds (no repeat).
    void Invoke(std::function<void()> action, float seconds);

    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // Overridden by behaviours with per-frame work (an override may be protected). The frame calls only
    // the behaviours that have them: these defaults take their behaviour off the phase's list the first
    // time they run. They are private so no override can call them and be taken off by mistake.
    virtual void Update();
    virtual void LateUpdate();

    friend class GameObject;
    friend class Component;
    friend class Engine;
    friend class BehaviourList;
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    void RunStart();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false; // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool hasUpdate_ = true;     // until the default Update runs
    bool hasLateUpdate_ = true; // until the default LateUpdate runs
    // Order of registration with the engine (the order the phases call behaviours in); 0 before.
    uint64_t registrationSequence_ = 0;
    // Places in the engine's Update and LateUpdate lists.
    int listSlot_[2] = {-1, -1};
};

} // namespace eng
