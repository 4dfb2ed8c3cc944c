#pragma once

#include "engine/core/BehaviourList.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

class Behaviour;
class GameObject;
class Object;
class Scene;
class RoutineScheduler;

// The phases of one frame that modules above the core plug into, in the order they run.
enum class FramePhase {
    Input,      // queued input is routed
    Tweens,     // after waiting routines resumed
    Animators,  // before LateUpdate
    Layout,     // after LateUpdate
    Render,     // after layout
    EndOfFrame, // after end-of-frame waits, before deferred destroys
};

// A per-engine service created on first use (tween manager, event system, asset service, ...).
// Services outlive the scenes: on shutdown every scene is destroyed first.
//
// A service that overrides OnPhase states where it runs among the services of each phase, so that a
// frame runs the same whichever service happened to be created first (lower runs first):
//   static constexpr int kFrameOrder = 600;
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
    // Called before the scenes are torn down, while every object still exists.
    virtual void OnShutdown() {}
};

namespace detail {
template <class T>
concept HasFrameOrder = requires {
    { T::kFrameOrder } -> std::convertible_to<int>;
};

// A service takes part in the frame when it states its place; one that overrides OnPhase without stating it
// does not compile (a private override fails on the access, so it can't slip through either).
template <class T>
constexpr void CheckFramePlace() {
    if constexpr (!HasFrameOrder<T>) {
        static_assert(std::is_same_v<decltype(&T::OnPhase), void (EngineService::*)(FramePhase)>,
                      "a service that handles frame phases states its place in them: static constexpr int kFrameOrder");
    }
}

// Each service type's fixed place in every engine's service table, handed out on first use, so finding a
// service is an index instead of a hash of its type. Type facts only: no engine's state lives here.
size_t NextServiceSlot();
template <class T>
size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
}
} // namespace detail

// Runs frames: time, input, Start, Update, routines, tweens, animators, LateUpdate, layout and drawing,
// end-of-frame waits, deferred destroys. One engine is current at a time (tests make one per case).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    static Engine& Get();

    // Advances one frame by dt unscaled seconds.
    void Step(double dt);
    // Steps whole frames of dt until at least seconds of unscaled time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);

    // Time
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double TimeSinceStart() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup();
    int FrameCount() const { return frameCount_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    // Null restores the default clock, which follows the unscaled frame steps.
    void SetRealtimeClock(Clock* clock) { realtimeClock_ = clock; }
    // The phase currently running (Update, LateUpdate, ...), for diagnostics and for waits that must
    // know whether this frame's end has passed.
    bool InEndOfFramePhase() const { return inEndOfFrame_; }

    // Scenes. New objects go to the active scene. The persistent scene holds DontDestroyOnLoad roots.
    Scene* ActiveScene() const { return activeScene_; }
    Scene* PersistentScene() const { return persistentScene_.get(); }
    // Creates a scene. With single, every other loaded scene except the persistent one is unloaded.
    Scene* CreateScene(std::string name, bool single = false);
    void SetActiveScene(Scene* scene);
    void UnloadScene(Scene* scene);
    std::vector<Scene*> LoadedScenes() const;

    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) {
            return *found;
        }
        auto service = std::make_unique<T>();
        T& ref = *service;
        const size_t slot = detail::ServiceSlot<T>();
        if (slot >= serviceSlots_.size()) {
            serviceSlots_.resize(slot + 1, nullptr);
        }
        serviceSlots_[slot] = &ref;
        services_.push_back(std::move(service));
        detail::CheckFramePlace<T>();
        if constexpr (detail::HasFrameOrder<T>) {
            AddToFrame(ref, T::kFrameOrder, std::type_index(typeid(T)));
        }
        return ref;
    }
    // The service of the current engine (created on first use), or null when no engine runs.
    template <class T>
    static T* CurrentService() {
        return Current() != nullptr ? &Current()->Service<T>() : nullptr;
    }
    // The current engine's service if it exists already; never creates one.
    template <class T>
    static T* FindCurrentService() {
        return Current() != nullptr ? Current()->FindService<T>() : nullptr;
    }
    template <class T>
    T* FindService() const {
        const size_t slot = detail::ServiceSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }

    RoutineScheduler& Routines() { return *routines_; }
    // The services that take part in the frame phases, in the order each phase runs them.
    std::vector<std::type_index> FrameOrder() const;

    // Work queued to run once at the end of the current frame (before deferred destroys).
    void RunAtEndOfFrame(std::function<void()> action) { endOfFrameActions_.push_back(std::move(action)); }

    // Life-cycle bookkeeping used by GameObject and Behaviour.
    enum class Phase { Update = 0, LateUpdate = 1 };
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    // Active and enabled now (OnEnable ran) / no longer: the frame phases call only such behaviours, from
    // their Start on.
    void BehaviourEnabled(Behaviour* b);
    void BehaviourDisabled(Behaviour* b);
    // The behaviour has no callback for the phase: it is called no more.
    void BehaviourLacks(Behaviour* b, Phase phase);
    // Behaviours each phase calls (started, active, enabled and with the callback, or not called yet).
    size_t PhaseMembers(Phase phase) const;
    void QueueStart(Behaviour* b);
    void QueueDestroy(Object* object);

private:
    void RunStarts();
    void RunPhase(FramePhase phase);
    void RunDestroys();
    void DestroyScene(Scene* scene);
    void AddToFrame(EngineService& service, int order, std::type_index type);

    struct FrameEntry {
        int order;
        std::type_index type;
        EngineService* service;
    };

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;

    BehaviourList updates_{0};
    BehaviourList lateUpdates_{1};
    uint64_t nextRegistration_ = 1;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::function<void()>> endOfFrameActions_;

    // Creation order: shutdown runs along it and destruction against it.
    std::vector<std::unique_ptr<EngineService>> services_;
    // By each type's ServiceSlot; null where this engine has none of that type.
    std::vector<EngineService*> serviceSlots_;
    // Frame order: by each service's kFrameOrder, then by type for a tie.
    std::vector<FrameEntry> frameOrder_;
    std::unique_ptr<RoutineScheduler> routines_;

    Clock* realtimeClock_ = nullptr;
    double defaultRealtime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    int frameCount_ = 0;
    float timeScale_ = 1;
    bool inEndOfFrame_ = false;
    bool shuttingDown_ = false;
    Engine* previous_ = nullptr;
};

} // namespace eng
