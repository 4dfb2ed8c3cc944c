/*
 * Plays a controller's state machines, one per layer, and reports what happened through callbacks.
 * Advance turns elapsed seconds into a step, StepLayer carries a layer through playback, fades and
 * transitions, and AdvancePass and Reconcile queue notices in pending_, which Dispatch delivers
 * once the layers have moved. Play and the parameter setters change stored state and leave the
 * hooks to the next step. Queries, setters and Advance go through Bound, which rebuilds layers_
 * and parameters_ when the controller asset has changed; the stepping code relies on those vectors
 * matching the controller's order and size.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/IAnimatorStateListener.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Tolerance in normalised time: a pass that rounding leaves just short of a clip's end or an exit
// time still counts as having reached it.
constexpr double kEps = AnimationClip::kTimeEpsilon;
// State changes one layer may make in one step; stops controllers whose transitions chase each other.
constexpr int kMaxChangesPerStep = 8;

const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "Float";
    case AnimatorParameterType::Int:
        return "Int";
    case AnimatorParameterType::Bool:
        return "Bool";
    case AnimatorParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}

// Both kinds live in ParameterValue::b, so FindParameter can let either be reached through the
// other's accessors.
bool IsBoolLike(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

} // namespace

// Members left out of the list take their defaults, so bound_ and layers_ start empty and the
// first call to Bound builds them. Pass ids and the warned_ set are the copy's own as well.
Animator::Animator(const Animator& other)
    : Behaviour(other), AnimatorService::Client(), runtimeAnimatorController(other.runtimeAnimatorController),
      speed(other.speed), updateMode(other.updateMode), keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable) {}

// Binds at once, even when the same controller is set again, so the call also resets states and
// parameters.
void Animator::SetController(AnimatorController* controller) {
    runtimeAnimatorController.asset = controller;
    Bind(controller);
}

void Animator::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f.Field("controller", runtimeAnimatorController);
    f.Field("speed", speed);
    f.Field("updateMode", updateMode);
    f.Field("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
}

void Animator::OnEnable() {
    // With no current engine there is no service to join; the animator then moves when Advance is
    // called directly.
    if (Engine* e = Engine::Current()) {
        e->Service<AnimatorService>().Add(this, this);
    }
}

// Leaves the service before the reset. The lookup tolerates a missing engine or service, so
// disabling still reaches the reset below.
void Animator::OnDisable() {
    if (Engine* e = Engine::Current()) {
        if (auto* service = e->FindService<AnimatorService>()) {
            service->Remove(this);
        }
    }
    if (!keepAnimatorStateOnDisable) {
        Bind(runtimeAnimatorController.Get());
    }
}

// --- binding -------------------------------------------------------------------------------------------

const AnimatorController* Animator::Bound() const {
    const AnimatorController* c = runtimeAnimatorController.Get();
    // The second test covers a bound controller that is gone: both pointers are then null and
    // compare equal, yet layers built from it remain and must be dropped.
    if (c != bound_.Get() || (c == nullptr && !layers_.empty())) {
        Bind(c);
    }
    return c;
}

// Const because queries trigger it too; what it rebuilds is mutable. It invalidates references
// into layers_ and pointers into parameters_, so it must not run in the middle of a step.
void Animator::Bind(const AnimatorController* controller) const {
    // Dropping the old passes raises no exit hooks: the states were not left, the animator was reset.
    bound_ = controller;
    layers_.clear();
    parameters_.clear();
    if (controller == nullptr) {
        return;
    }
    for (const AnimatorParameter& p : controller->Parameters()) {
        // Entries keep the controller's order, since conditions and FindParameter use one index
        // for both lists. A trigger starts unset whatever its defaultBool holds.
        parameters_.push_back({p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool});
    }
    for (const AnimatorLayer& l : controller->Layers()) {
        LayerState s;
        s.weight = l.weight;
        s.current.state = l.defaultState;
        // The counter is not restarted by a rebind, so the new pass cannot be taken for one from
        // before the reset.
        s.current.id = nextPassId_++;
        layers_.push_back(std::move(s));
    }
}

void Animator::Rebind() {
    Bind(runtimeAnimatorController.Get());
}

// The key decides what counts as the same problem, not the text. Play, ValidLayer and
// FindParameter share the key "controller", so the first of them to find none is the one that
// logs.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned_.insert(key).second) {
        Log::Warning("Animator on '" + Name() + "': " + message);
    }
}

bool Animator::ValidLayer(int layer) const {
    if (Bound() == nullptr) {
        WarnOnce("controller", "has no controller");
        return false;
    }
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        WarnOnce("layer:" + std::to_string(layer), "has no layer " + std::to_string(layer));
        return false;
    }
    return true;
}

// Reads bound_ rather than calling Bound, because stepping code calls this while holding
// references into layers_, which a rebind would destroy. A layer or state outside the controller's
// range gives a default-constructed info.
AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    const AnimatorController* c = bound_.Get();
    if (c == nullptr || layer < 0 || layer >= c->LayerCount()) {
        return info;
    }
    const AnimatorLayer& l = c->Layers()[layer];
    if (state < 0 || state >= static_cast<int>(l.states.size())) {
        return info;
    }
    const AnimatorState& s = l.states[state];
    info.name = s.clip.name;
    info.layerName = l.name;
    info.normalizedTime = static_cast<float>(time);
    info.length = s.clip.length;
    info.speed = s.speed;
    info.loop = s.clip.loop;
    return info;
}

// --- queries and control -------------------------------------------------------------------------------

int Animator::layerCount() const {
    // Called for its effect: without it, layers_ could still be empty or belong to the previous
    // controller.
    Bound();
    return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* c = Bound();
    return c != nullptr ? c->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? layers_[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!ValidLayer(layer)) {
        return;
    }
    // Tested first because std::clamp passes NaN through, every comparison with it being false.
    // Infinities are fine: they clamp to 0 or 1.
    if (std::isnan(weight)) {
        WarnOnce("weight", "layer weight must be a number");
        return;
    }
    layers_[layer].weight = std::clamp(weight, 0.f, 1.f);
}

// Checks the range itself instead of using ValidLayer, so probing for a layer or state logs
// nothing.
bool Animator::HasState(int layer, std::string_view stateName) const {
    const AnimatorController* c = Bound();
    return c != nullptr && layer >= 0 && layer < c->LayerCount() && c->Layers()[layer].FindState(stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer)) {
        return {};
    }
    const LayerState& s = layers_[layer];
    return Info(layer, s.current.state, s.current.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer) || !layers_[layer].inTransition) {
        return {};
    }
    const LayerState& s = layers_[layer];
    return Info(layer, s.next.state, s.next.time);
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && layers_[layer].inTransition;
}

// Replaces the layer's current pass and cancels a running fade. Hooks wait for the next step,
// where Reconcile compares pass ids; of two Play calls made between steps, the first pass was
// never entered and so raises no hooks.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController* c = Bound();
    if (c == nullptr) {
        WarnOnce("controller", "has no controller; Play(\"" + std::string(stateName) + "\") ignored");
        return false;
    }
    int state = -1;
    if (layer == -1) {
        // The search ends at the first hit and leaves its index in layer. If nothing is found,
        // layer stays -1, and the state test below returns before it is used as an index.
        for (int i = 0; i < c->LayerCount() && state < 0; ++i) {
            state = c->Layers()[i].FindState(stateName);
            layer = state >= 0 ? i : -1;
        }
    } else if (ValidLayer(layer)) {
        state = c->Layers()[layer].FindState(stateName);
    } else {
        return false;
    }
    if (state < 0) {
        WarnOnce("state:" + std::string(stateName), "has no state named '" + std::string(stateName) + "'");
        return false;
    }
    LayerState& s = layers_[layer];
    double start = 0;
    // The default is minus infinity, so it has to be recognised before the finiteness test, which
    // would otherwise report it as a bad time.
    if (normalizedTime == kFromStartUnlessPlaying) {
        // During a fade the target is what counts as playing, so asking for the state being left
        // starts it afresh.
        if (s.inTransition ? s.next.state == state : s.current.state == state) {
            return true;
        }
    } else if (!std::isfinite(normalizedTime)) {
        WarnOnce("time", "Play(\"" + std::string(stateName) + "\") needs a finite normalised time; starting at 0");
    } else {
        start = std::max(0.0, static_cast<double>(normalizedTime));
    }
    // Saves the old pass's final time while its id is still in the layer; after the assignment its
    // exit hook would report an outdated time.
    SyncEntered(s);
    s.current = Pass{state, nextPassId_++, start, true, false};
    s.next = Pass{};
    s.inTransition = false;
    return true;
}

// --- parameters ----------------------------------------------------------------------------------------

Animator::ParameterValue* Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    const AnimatorController* c = Bound();
    if (c == nullptr) {
        WarnOnce("controller", "has no controller");
        return nullptr;
    }
    const int i = c->FindParameter(name);
    if (i < 0) {
        WarnOnce("parameter:" + std::string(name), "parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    const AnimatorParameterType actual = c->Parameters()[i].type;
    // Bool and Trigger may stand in for each other; Int and Float may not, since they are stored
    // in different members.
    if (actual != type && !(IsBoolLike(actual) && IsBoolLike(type))) {
        WarnOnce("type:" + std::string(name), "parameter '" + std::string(name) + "' is a " +
                                                  ParameterTypeName(actual) + ", not a " + ParameterTypeName(type));
        return nullptr;
    }
    // Points into parameters_, so it is good until the next rebind. Callers use it at once and do
    // not keep it.
    return &parameters_[i];
}

// On a Bool parameter this works like setting it to true, but StartTransition clears just real
// triggers, so the Bool stays set.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger)) {
        p->b = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger)) {
        p->b = false;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Bool)) {
        p->b = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = FindParameter(name, AnimatorParameterType::Bool);
    return p != nullptr && p->b;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Int)) {
        p->i = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(name, AnimatorParameterType::Int);
    return p != nullptr ? p->i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Float)) {
        p->f = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(name, AnimatorParameterType::Float);
    return p != nullptr ? p->f : 0.f;
}

// True when all conditions hold, and so also for an empty list, as with a transition that has just
// an exit time. It reads bound_ directly to keep the step's references valid.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    const auto& params = bound_->Parameters();
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameterType type = params[c.parameter].type;
        const ParameterValue& v = parameters_[c.parameter];
        // Comparing as double keeps every int exact. Bools become 1 or 0, the same form the parser
        // gives their thresholds. A NaN float fails both Greater and Less.
        const double value = type == AnimatorParameterType::Int     ? static_cast<double>(v.i)
                             : type == AnimatorParameterType::Float ? static_cast<double>(v.f)
                                                                    : (v.b ? 1.0 : 0.0);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = value == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = value != c.threshold;
            break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// --- stepping ------------------------------------------------------------------------------------------

void Animator::AdvanceFrame(float deltaTime, float unscaledDeltaTime) {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

void Animator::Advance(float deltaTime) {
    const AnimatorController* c = Bound();
    if (c == nullptr) {
        return;
    }
    // A negative, zero or non-finite delta becomes a step of 0, which still runs: hooks owed for
    // Play are delivered and transitions whose conditions hold can start.
    double step = std::isfinite(deltaTime) && deltaTime > 0.f ? deltaTime : 0.0;
    // Written as a negated comparison so that NaN is caught along with negative speeds.
    if (!(speed >= 0.f) || !std::isfinite(speed)) {
        WarnOnce("speed", "speed must be a finite number >= 0; treated as 0");
        step = 0;
    } else {
        step *= speed;
    }
    // Layers share the parameters, so a trigger spent by a lower layer is already cleared when a
    // higher one is stepped.
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        StepLayer(layer, step);
    }
    Dispatch();
}

// Normalised time per second. A 4 second clip at state speed 2 gives 0.5, so one run takes 2
// seconds. The animator's own speed is already in the step and must not be applied again.
double Animator::Rate(int layer, const Pass& pass) const {
    const AnimatorState& s = bound_->Layers()[layer].states[pass.state];
    return s.speed / s.clip.length;
}

// Moves one pass to toTime, queuing the clip events on the way and then completion if the end was
// reached, so an event at the very end is heard before Complete.
void Animator::AdvancePass(int layer, Pass& pass, double toTime) {
    const AnimatorState& s = bound_->Layers()[layer].states[pass.state];
    s.clip.ForEachEventIn(pass.time, toTime, pass.fresh, [&](const AnimationEvent& e) {
        Notice n;
        n.hook = Hook::Event;
        n.layer = layer;
        n.event = e;
        pending_.push_back(std::move(n));
    });
    // Time does not run backwards and is not wrapped or capped: a looping clip at 2.25 is a
    // quarter into its third cycle, and a finished one keeps counting past 1.
    pass.time = std::max(pass.time, toTime);
    // Cleared even by a step of length 0; otherwise an event at the start position could be
    // reported again next time.
    pass.fresh = false;
    if (!s.clip.loop && !pass.completed && pass.time >= 1.0 - kEps) {
        pass.completed = true;
        pending_.push_back({Hook::Complete, layer, Info(layer, pass.state, pass.time), {}});
    }
}

// Spends the step's seconds piece by piece: play up to a transition or the end of a fade, switch,
// then give what is left to the new state. Time is therefore not lost at a switch, even when
// several fall within one step.
void Animator::StepLayer(int layer, double seconds) {
    const AnimatorLayer& l = bound_->Layers()[layer];
    LayerState& s = layers_[layer];
    Reconcile(layer); // hooks for Play and Rebind since the last step
    double remaining = seconds;
    for (int change = 0;; ++change) {
        if (s.inTransition) {
            // Both states run during a cross-fade; the transition's clock follows the animator's speed only.
            const double used = std::clamp(s.transitionDuration - s.transitionElapsed, 0.0, remaining);
            AdvancePass(layer, s.current, s.current.time + used * Rate(layer, s.current));
            AdvancePass(layer, s.next, s.next.time + used * Rate(layer, s.next));
            s.transitionElapsed += used;
            remaining -= used;
            // The fade outlasts the step. Transitions are not examined while it runs, so a trigger
            // set meanwhile stays set until the fade has ended.
            if (s.transitionElapsed < s.transitionDuration - 1e-9) {
                return;
            }
            // With 0.2 s of a 0.25 s fade elapsed and 0.1 s to spend, the fade takes 0.05 s and
            // the target state gets the other 0.05 s. Times are saved before current is
            // overwritten, for the exit hook. The target keeps its id, so it is not entered twice.
            SyncEntered(s);
            s.current = s.next;
            s.next = Pass{};
            s.inTransition = false;
            Reconcile(layer);
            continue;
        }
        const AnimatorState& state = l.states[s.current.state];
        const double rate = Rate(layer, s.current);
        const double now = s.current.time;
        const double end = now + remaining * rate;
        // The transition that becomes possible first within this step wins; ties go to the listed order.
        int chosen = -1;
        double at = 0;
        auto consider = [&](int index) {
            const AnimatorTransition& t = l.transitions[index];
            // This bar applies to any-state transitions; one listed from a state to itself may
            // restart it.
            if (t.from == AnimatorTransition::kAnyState && t.to == s.current.state && !t.canTransitionToSelf) {
                return;
            }
            if (!ConditionsHold(t)) {
                return;
            }
            double p = now;
            if (t.hasExitTime && state.clip.loop && t.exitTime < 1.f) {
                // Each cycle of a looping state offers its exit time once.
                bool found = false;
                const auto last = static_cast<long long>(std::floor(end + kEps));
                // With exitTime 0.75 and a step from 1.5 to 1.9, k = 0 gives 0.75, already behind,
                // and k = 1 gives 1.75, which is taken as the switch point.
                for (auto k = std::max<long long>(0, static_cast<long long>(std::floor(now)) - 1); k <= last; ++k) {
                    const double pos = static_cast<double>(k) + t.exitTime;
                    if (AnimationClip::Passes(pos, now, end, s.current.fresh)) {
                        p = std::max(pos, now);
                        found = true;
                        break;
                    }
                }
                if (!found) {
                    return;
                }
            } else if (t.hasExitTime) {
                // Here the exit time is an absolute position: 2.5 on a looping state means two and
                // a half cycles. Once it is behind, the transition can start as soon as its
                // conditions hold.
                if (end + kEps < t.exitTime) {
                    return;
                }
                p = std::max(now, static_cast<double>(t.exitTime));
            }
            if (chosen < 0 || p < at - kEps) {
                chosen = index;
                at = p;
            }
        };
        // Past the limit nothing is considered, so the layer plays out the remaining time and the
        // loop ends. The end of a fade counts as a change too.
        if (change < kMaxChangesPerStep) {
            // Looked at first, so an any-state transition beats the state's own when both become
            // possible at the same point.
            for (int index : l.anyStateTransitions) {
                consider(index);
            }
            for (int index : state.transitions) {
                consider(index);
            }
        }
        if (chosen < 0) {
            AdvancePass(layer, s.current, end);
            return;
        }
        AdvancePass(layer, s.current, at);
        // A state with speed 0 would divide by zero here. Otherwise, going from 0.9 to 1.0 at rate
        // 0.5 costs 0.2 s, so 0.5 s remaining becomes 0.3 s.
        if (rate > 0) {
            remaining = std::max(0.0, remaining - (at - now) / rate);
        }
        StartTransition(layer, chosen);
    }
}

// Spends the triggers used, then either switches at once or opens a fade. An instant switch queues
// Exit before Enter; a fade queues Enter now and Exit when it ends.
void Animator::StartTransition(int layer, int transition) {
    const AnimatorTransition& t = bound_->Layers()[layer].transitions[transition];
    const auto& params = bound_->Parameters();
    for (const AnimatorCondition& c : t.conditions) {
        if (params[c.parameter].type == AnimatorParameterType::Trigger) {
            parameters_[c.parameter].b = false; // a trigger is spent by the transition that used it
        }
    }
    LayerState& s = layers_[layer];
    // The new id makes this a separate play even when the target is the same state. Being fresh,
    // it includes events lying exactly at the offset.
    const Pass destination{t.to, nextPassId_++, t.offset, true, false};
    if (t.duration <= 0.f) {
        SyncEntered(s);
        s.current = destination;
    } else {
        s.next = destination;
        s.inTransition = true;
        s.transitionDuration = t.duration;
        s.transitionElapsed = 0;
    }
    Reconcile(layer);
}

// Copies live times into the matching entered records. It has to run before a pass is overwritten,
// because Reconcile takes the exit time from the record.
void Animator::SyncEntered(LayerState& s) const {
    for (EnteredPass& e : s.entered) {
        if (e.id == s.current.id) {
            e.time = s.current.time;
        } else if (s.inTransition && e.id == s.next.id) {
            e.time = s.next.time;
        }
    }
}

// Compares the passes that were entered with those now live and queues the difference, exits
// first. Working by id rather than by state is what gives a restarted state its Exit and Enter.
void Animator::Reconcile(int layer) {
    LayerState& s = layers_[layer];
    SyncEntered(s);
    const auto live = [&](uint32_t id) {
        return (s.current.state >= 0 && id == s.current.id) || (s.inTransition && id == s.next.id);
    };
    for (auto it = s.entered.begin(); it != s.entered.end();) {
        if (live(it->id)) {
            ++it;
            continue;
        }
        pending_.push_back({Hook::Exit, layer, Info(layer, it->state, it->time), {}});
        it = s.entered.erase(it);
    }
    const auto enter = [&](const Pass& p) {
        // A pass already on record is skipped, which makes repeated calls harmless.
        if (p.state < 0 ||
            std::any_of(s.entered.begin(), s.entered.end(), [&](const EnteredPass& e) { return e.id == p.id; })) {
            return;
        }
        s.entered.push_back({p.id, p.state, p.time});
        pending_.push_back({Hook::Enter, layer, Info(layer, p.state, p.time), {}});
    };
    enter(s.current);
    if (s.inTransition) {
        enter(s.next);
    }
}

// --- hooks ---------------------------------------------------------------------------------------------

int Animator::RegisterEvent(std::string functionName, AnimationEventHandlers::Handler handler, Object* owner) {
    return events_.Add(std::move(functionName), std::move(handler), owner);
}

void Animator::UnregisterEvent(int id) {
    events_.Remove(id);
}

int Animator::AddStateCallback(Hook hook, std::string stateName, StateCallback callback, Object* owner) {
    // An empty std::function would throw when called during dispatch. The 0 returned is not a
    // usable id: numbering starts at 1, and 0 marks removed entries.
    if (!callback) {
        Log::Warning("Animator on '" + Name() + "': empty state callback for '" + stateName + "' ignored");
        return 0;
    }
    StateCallbackEntry e;
    e.id = nextCallbackId_++;
    e.hook = hook;
    e.state = std::move(stateName);
    e.callback = std::move(callback);
    e.owner = owner;
    e.hasOwner = owner != nullptr;
    stateCallbacks_.push_back(std::move(e));
    return stateCallbacks_.back().id;
}

int Animator::OnStateEnter(std::string stateName, StateCallback callback, Object* owner) {
    return AddStateCallback(Hook::Enter, std::move(stateName), std::move(callback), owner);
}

int Animator::OnStateExit(std::string stateName, StateCallback callback, Object* owner) {
    return AddStateCallback(Hook::Exit, std::move(stateName), std::move(callback), owner);
}

int Animator::OnStateComplete(std::string stateName, StateCallback callback, Object* owner) {
    return AddStateCallback(Hook::Complete, std::move(stateName), std::move(callback), owner);
}

// Entries are marked first and erased later, because a running DispatchNotice walks the vector by
// index and erasing would shift the ones it has yet to visit.
void Animator::RemoveStateCallback(int id) {
    for (StateCallbackEntry& e : stateCallbacks_) {
        if (e.id == id && id != 0) {
            e.id = 0;
        }
    }
    if (dispatchDepth_ == 0) {
        std::erase_if(stateCallbacks_, [](const StateCallbackEntry& e) { return e.id == 0; });
    }
}

void Animator::Dispatch() {
    if (pending_.empty()) {
        return;
    }
    // Callbacks may Play, set parameters, disable or destroy this animator: work from a local queue and
    // stop touching members as soon as the animator is gone.
    std::vector<Notice> notices = std::move(pending_);
    // A moved-from vector has no guaranteed content, and callbacks that call Advance will queue
    // into it, so it is emptied explicitly.
    pending_.clear();
    ++dispatchDepth_;
    for (const Notice& n : notices) {
        // False means the animator is gone; even lowering dispatchDepth_ would then touch freed
        // memory.
        if (!DispatchNotice(n)) {
            return;
        }
    }
    // Callbacks may call Advance and so nest dispatches. Marked entries are erased by the
    // outermost one, when no loop is using the indexes.
    if (--dispatchDepth_ == 0) {
        std::erase_if(stateCallbacks_, [](const StateCallbackEntry& e) { return e.id == 0; });
    }
}

// Delivers one notice: clip events to the named handlers, state hooks to the matching callbacks in
// order of registration and then to listener components. Returns false once the animator has been
// destroyed.
bool Animator::DispatchNotice(const Notice& n) {
    const Ref<Animator> self(this);
    if (n.hook == Hook::Event) {
        return events_.Dispatch(n.event, *this, "Animator");
    }
    const size_t count = stateCallbacks_.size(); // callbacks added now wait for the next notice
    for (size_t i = 0; i < count; ++i) {
        StateCallbackEntry& e = stateCallbacks_[i];
        if (e.id == 0 || e.hook != n.hook || (!e.state.empty() && !n.state.IsName(e.state))) {
            continue;
        }
        // hasOwner tells an owner that has been destroyed from one that was not given; just the
        // first retires the entry.
        if (e.hasOwner && !e.owner) {
            e.id = 0;
            continue;
        }
        // Called through a copy, since the callback may register another one and make the vector
        // reallocate, destroying the function while it runs.
        StateCallback callback = e.callback;
        callback(n.state, n.layer);
        if (!self) {
            return false;
        }
    }
    GameObject* go = gameObject();
    if (go == nullptr) {
        return true;
    }
    // Collected as references before any is called, because a listener may add or destroy
    // components. One destroyed by an earlier listener comes back null below and is passed over.
    std::vector<Ref<Component>> listeners;
    for (Component* c : go->GetComponents<Component>()) {
        if (dynamic_cast<IAnimatorStateListener*>(c) != nullptr) {
            listeners.emplace_back(c);
        }
    }
    for (const Ref<Component>& r : listeners) {
        auto* listener = dynamic_cast<IAnimatorStateListener*>(r.Get());
        if (listener == nullptr) {
            continue;
        }
        switch (n.hook) {
        case Hook::Enter:
            listener->OnStateEnter(*this, n.state, n.layer);
            break;
        case Hook::Exit:
            listener->OnStateExit(*this, n.state, n.layer);
            break;
        case Hook::Complete:
            listener->OnStateComplete(*this, n.state, n.layer);
            break;
        case Hook::Event:
            break;
        }
        if (!self) {
            return false;
        }
    }
    return true;
}

} // namespace eng
