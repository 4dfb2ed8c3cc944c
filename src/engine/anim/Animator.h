#pragma once

#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorService.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace eng {

// Plays an AnimatorController on its object: one current state per layer with its own normalised time,
// the controller's transitions driven by this animator's parameters, animation events delivered to
// handlers registered by name (and to IAnimationEventReceiver components), and state hooks (callbacks
// and IAnimatorStateListener components). Advanced by AnimatorService each frame; all callbacks run
// there (or inside Advance), never inside Play or the parameter setters.
//
// Disabling the animator resets it to the default states and parameter values unless
// keepAnimatorStateOnDisable is set; the reset raises no exit hooks, and the default states are entered
// (with their hooks) on the next frame it runs.
class Animator : public Behaviour, private AnimatorService::Client {
public:
    // Play's default normalised time: from the start, unless the layer is already in (or fading into) it.
    static constexpr float kFromStartUnlessPlaying = -std::numeric_limits<float>::infinity();

    using StateCallback = std::function<void(const AnimatorStateInfo& state, int layer)>;

    AssetRef<AnimatorController> runtimeAnimatorController;
    float speed = 1; // multiplies every state's speed; 0 freezes normalised time
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    Animator() = default;
    // A copy has the same controller and settings but starts from the default states, with no callbacks:
    // those belong to the components of the original object.
    Animator(const Animator& other);

    AnimatorController* controller() const { return runtimeAnimatorController.Get(); }
    void SetController(AnimatorController* controller);

    // Plays a state of a layer (-1: the first layer that has it) at a normalised time. False (and one log
    // line per unknown name) when there is no such state or no controller.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = kFromStartUnlessPlaying);
    // Back to the default states and parameter values, without hooks.
    void Rebind();
    // Runs the animator by deltaTime seconds (times speed) now, hooks included. The service calls it.
    void Advance(float deltaTime);

    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, std::string_view stateName) const;
    // The state playing on the layer; during a cross-fade, the state being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded into; empty when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Animation events by function name. With an owner the handler goes away when the owner is destroyed.
    int RegisterEvent(std::string functionName, AnimationEventHandlers::Handler handler, Object* owner = nullptr);
    void UnregisterEvent(int id);

    // State hooks; an empty stateName hears every state. Complete fires once per play of a non-looping
    // state, when it reaches its end. Returns an id for RemoveStateCallback.
    int OnStateEnter(std::string stateName, StateCallback callback, Object* owner = nullptr);
    int OnStateExit(std::string stateName, StateCallback callback, Object* owner = nullptr);
    int OnStateComplete(std::string stateName, StateCallback callback, Object* owner = nullptr);
    void RemoveStateCallback(int id);

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Hook { Enter, Exit, Complete, Event };

    // One play of a state: a new pass starts on every Play and transition, even into the same state.
    struct Pass {
        int state = -1;
        uint32_t id = 0;
        double time = 0;   // normalised
        bool fresh = true; // just entered: the next step includes `time` itself
        bool completed = false;
    };
    struct EnteredPass {
        uint32_t id = 0;
        int state = -1;
        double time = 0;
    };
    struct LayerState {
        Pass current;
        Pass next; // while inTransition
        bool inTransition = false;
        double transitionDuration = 0;
        double transitionElapsed = 0;
        float weight = 1;
        std::vector<EnteredPass> entered; // passes whose enter hook ran and exit hook did not
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Notice {
        Hook hook = Hook::Event;
        int layer = 0;
        AnimatorStateInfo state;
        AnimationEvent event;
    };
    struct StateCallbackEntry {
        int id = 0;
        Hook hook = Hook::Enter;
        std::string state;
        StateCallback callback;
        Ref<Object> owner;
        bool hasOwner = false;
    };

    void AdvanceFrame(float deltaTime, float unscaledDeltaTime) override;

    // Binding is lazy so that a controller set by the template loader takes effect on first use.
    const AnimatorController* Bound() const;
    void Bind(const AnimatorController* controller) const;
    bool ValidLayer(int layer) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    ParameterValue* FindParameter(std::string_view name, AnimatorParameterType type) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;

    void StepLayer(int layer, double seconds);
    void AdvancePass(int layer, Pass& pass, double toTime);
    double Rate(int layer, const Pass& pass) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void StartTransition(int layer, int transition);
    void SyncEntered(LayerState& s) const;
    void Reconcile(int layer);
    void Dispatch();
    bool DispatchNotice(const Notice& notice);
    int AddStateCallback(Hook hook, std::string stateName, StateCallback callback, Object* owner);

    mutable Ref<const AnimatorController> bound_;
    mutable std::vector<LayerState> layers_;
    mutable std::vector<ParameterValue> parameters_;
    mutable uint32_t nextPassId_ = 1;
    mutable std::unordered_set<std::string> warned_;
    std::vector<Notice> pending_;
    AnimationEventHandlers events_;
    std::vector<StateCallbackEntry> stateCallbacks_;
    int nextCallbackId_ = 1;
    int dispatchDepth_ = 0;
};

} // namespace eng
