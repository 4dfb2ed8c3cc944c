/*
 * Drives a behaviour from Awake to OnDestroy, using flags so that a repeated or nested request
 * falls through instead of running a callback twice. RunAwake registers with the engine, RunEnable
 * joins the frame work and queues Start, and RunDisable and RunDestroy take the behaviour out
 * again. With no current engine the callbacks still run, but nothing is registered, queued or
 * started as a routine.
 */
#include "engine/core/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace eng {

namespace {
// Both parameters are taken by value because the coroutine frame must own them across the wait; a
// reference could dangle by the time action runs.
Routine InvokeAfter(std::function<void()> action, double seconds) {
    co_await WaitForSeconds(seconds);
    action();
}
} // namespace

Behaviour::~Behaviour() {
    // A destroyed behaviour left the engine's lists then and can't join them again.
    if (destroyed_) {
        return;
    }
    if (Engine* e = Engine::Current()) {
        e->UnregisterBehaviour(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // An inactive object or a behaviour that has not awoken only records the flag; RunEnable reads
    // it later through isActiveAndEnabled().
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy() || !awoken_) {
        return;
    }
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

void Behaviour::RunAwake() {
    if (awoken_ || destroyed_) {
        return;
    }
    // Set before Awake() so that a nested call returns at once. Registering first also puts this
    // behaviour ahead of those awoken from inside its Awake().
    awoken_ = true;
    if (Engine* e = Engine::Current()) {
        e->RegisterBehaviour(this);
    }
    Awake();
}

void Behaviour::Update() {
    hasUpdate_ = false;
    if (Engine* e = Engine::Current()) {
        e->BehaviourLacks(this, Engine::Phase::Update);
    }
}

void Behaviour::LateUpdate() {
    hasLateUpdate_ = false;
    if (Engine* e = Engine::Current()) {
        e->BehaviourLacks(this, Engine::Phase::LateUpdate);
    }
}

void Behaviour::RunEnable() {
    if (enableCalled_ || destroyed_ || !isActiveAndEnabled()) {
        return;
    }
    enableCalled_ = true;
    OnEnable();
    // OnEnable() may have disabled this behaviour again, which clears the flag; joining the
    // engine's lists then would leave a disabled behaviour in them.
    if (enableCalled_) {
        if (Engine* e = Engine::Current()) {
            e->BehaviourEnabled(this);
        }
    }
    if (!started_ && !startQueued_) {
        if (Engine* e = Engine::Current()) {
            startQueued_ = true;
            e->QueueStart(this);
        }
    }
}

void Behaviour::RunDisable() {
    if (!enableCalled_) {
        return;
    }
    // Cleared before OnDisable(), so disabling again from inside the callback does nothing.
    enableCalled_ = false;
    if (Engine* e = Engine::Current()) {
        e->BehaviourDisabled(this);
    }
    OnDisable();
}

void Behaviour::RunDestroy() {
    if (destroyed_) {
        return;
    }
    // From here RunAwake and RunEnable refuse, even when called from OnDestroy().
    destroyed_ = true;
    if (Engine* e = Engine::Current()) {
        e->Routines().StopAll(this);
        e->UnregisterBehaviour(this);
    }
    // OnDestroy() is paired with Awake(), so a behaviour that never awoke gets neither.
    if (awoken_) {
        OnDestroy();
    }
}

void Behaviour::RunStart() {
    // Set before the call, so HasStarted() is already true inside Start().
    started_ = true;
    Start();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    Engine* e = Engine::Current();
    if (e == nullptr) {
        Log::Error("StartCoroutine: no engine is running");
        return {};
    }
    return e->Routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (Engine* e = Engine::Current()) {
        e->Routines().Stop(handle);
    }
}

void Behaviour::StopAllCoroutines() {
    if (Engine* e = Engine::Current()) {
        e->Routines().StopAll(this);
    }
}

void Behaviour::Invoke(std::function<void()> action, float seconds) {
    // The routine belongs to this behaviour, so StopAllCoroutines() cancels a waiting action too.
    StartCoroutine(InvokeAfter(std::move(action), seconds));
}

} // namespace eng
