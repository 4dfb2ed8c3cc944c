#include "engine/core/Engine.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RemovalBuffers.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string_view>
#include <typeinfo>

namespace eng {
namespace {
Engine* current = nullptr;
}

size_t detail::NextServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine::Engine() : routines_(std::make_unique<RoutineScheduler>()) {
    previous_ = current;
    current = this;
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
    activeScene_ = CreateScene("Main");
}

Engine::~Engine() {
    shuttingDown_ = true;
    for (size_t i = 0; i < services_.size(); ++i) {
        services_[i]->OnShutdown();
    }
    // Routines first: their frames may refer to objects that are about to go.
    routines_->StopEverything();
    while (!scenes_.empty()) {
        DestroyScene(scenes_.back().get());
    }
    DestroyScene(persistentScene_.get());
    persistentScene_.reset();
    // Services go in reverse order of creation; later ones may use earlier ones. Each leaves the table
    // before it goes, so one that looks another up while going finds only those still there.
    frameOrder_.clear();
    while (!services_.empty()) {
        std::unique_ptr<EngineService> last = std::move(services_.back());
        services_.pop_back();
        std::replace(serviceSlots_.begin(), serviceSlots_.end(), last.get(), static_cast<EngineService*>(nullptr));
        last.reset();
    }
    current = previous_;
}

Engine* Engine::Current() {
    return current;
}

Engine& Engine::Get() {
    return *current;
}

double Engine::RealtimeSinceStartup() {
    return realtimeClock_ != nullptr ? realtimeClock_->Seconds() : defaultRealtime_;
}

void Engine::SetTimeScale(float scale) {
    if (!(scale >= 0.f) || !std::isfinite(scale)) {
        Log::Warning("Time scale must be a finite value >= 0; keeping " + std::to_string(timeScale_));
        return;
    }
    timeScale_ = scale;
}

void Engine::Step(double dt) {
    if (!(dt >= 0.0) || !std::isfinite(dt)) {
        dt = 0.0;
    }
    // 1. time
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(dt);
    deltaTime_ = static_cast<float>(dt * timeScale_);
    unscaledTime_ += dt;
    time_ += dt * timeScale_;
    defaultRealtime_ += dt;
    // 2. input
    RunPhase(FramePhase::Input);
    // 3. Start
    RunStarts();
    // 4. Update (behaviours added during the pass wait for their Start next frame). A member of the list is
    // one whose OnEnable ran and whose OnDisable did not, so its own flag tells it is active and enabled:
    // asking its object would read one more block per behaviour per phase, which many idle ones never touch.
    updates_.Run([](Behaviour* b) {
        if (b->started_ && b->enableCalled_) {
            b->Update();
        }
    });
    // 5. waiting routines
    routines_->ResumeWaiting();
    // 6. tweens, 7. animators
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    // 8. LateUpdate
    lateUpdates_.Run([](Behaviour* b) {
        if (b->started_ && b->enableCalled_) {
            b->LateUpdate();
        }
    });
    // 9. layout and drawing
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
    // 10. end of frame
    inEndOfFrame_ = true;
    routines_->ResumeEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    auto actions = std::move(endOfFrameActions_);
    endOfFrameActions_.clear();
    for (auto& a : actions) {
        a();
    }
    inEndOfFrame_ = false;
    // 11. deferred destroys
    RunDestroys();
}

void Engine::StepSeconds(double seconds, double dt) {
    if (!(dt > 0.0)) {
        return;
    }
    const double end = unscaledTime_ + seconds - 1e-9;
    while (unscaledTime_ < end) {
        Step(dt);
    }
}

void Engine::RunPhase(FramePhase phase) {
    // A copy: a service created while a phase runs takes its place from the next phase on, so no
    // service runs twice or is skipped when one is inserted ahead of it.
    const std::vector<FrameEntry> order = frameOrder_;
    for (const FrameEntry& entry : order) {
        entry.service->OnPhase(phase);
    }
}

void Engine::AddToFrame(EngineService& service, int order, std::type_index type) {
    const FrameEntry entry{order, type, &service};
    auto before = [](const FrameEntry& a, const FrameEntry& b) {
        return a.order != b.order ? a.order < b.order
                                  : std::string_view(a.type.name()) < std::string_view(b.type.name());
    };
    frameOrder_.insert(std::upper_bound(frameOrder_.begin(), frameOrder_.end(), entry, before), entry);
}

std::vector<std::type_index> Engine::FrameOrder() const {
    std::vector<std::type_index> out;
    out.reserve(frameOrder_.size());
    for (const FrameEntry& entry : frameOrder_) {
        out.push_back(entry.type);
    }
    return out;
}

void Engine::RunStarts() {
    // Behaviours made during a Start also start this frame, before Update.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            if (Behaviour* b = ref.Get()) {
                b->startQueued_ = false;
                if (!b->started_ && b->isActiveAndEnabled()) {
                    b->RunStart();
                    // Started, it joins the frame phases, unless its Start switched it off or destroyed it.
                    if (b->enableCalled_) {
                        BehaviourEnabled(b);
                    }
                }
            }
        }
    }
}

void Engine::RunDestroys() {
    RemovalBuffers* buffers = destroyQueue_.empty() ? nullptr : &Service<RemovalBuffers>();
    while (!destroyQueue_.empty()) {
        // The queue trades places with a kept list, so a large batch reuses its room.
        BorrowedList<Ref<Object>> queue(buffers->queue);
        queue->swap(destroyQueue_);
        BorrowedList<Ref<GameObject>> objects(buffers->objects);
        objects->reserve(queue->size());
        // Every OnDisable and OnDestroy runs in queue order while all the objects still exist; then the
        // objects go together, each parent's list swept once.
        for (auto& ref : *queue) {
            Object* object = ref.Get();
            // GameObject has no subclasses (its constructor is private), so the exact type tells.
            if (object != nullptr && typeid(*object) == typeid(GameObject)) {
                auto* go = static_cast<GameObject*>(object);
                go->NotifyDestroy();
                objects->emplace_back(go);
            } else {
                Object::DestroyImmediate(object);
            }
        }
        GameObject::RemoveDestroyed(*objects);
    }
}

void Engine::RegisterBehaviour(Behaviour* b) {
    if (b->registrationSequence_ == 0) {
        b->registrationSequence_ = nextRegistration_++;
    }
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    BehaviourDisabled(b);
    // Gone before its first frame, as the newest waiting: its entry goes too, so objects made and destroyed
    // between frames don't pile up in the queue.
    if (b->startQueued_ && !startQueue_.empty() && startQueue_.back().Get() == b) {
        startQueue_.pop_back();
        b->startQueued_ = false;
    }
}

void Engine::BehaviourEnabled(Behaviour* b) {
    // One that has not started yet joins the phases when its Start runs, so an object made and destroyed
    // before its first frame never touches their lists.
    if (b->registrationSequence_ == 0 || b->destroyed_ || !b->started_) {
        return;
    }
    if (b->hasUpdate_) {
        updates_.Add(b);
    }
    if (b->hasLateUpdate_) {
        lateUpdates_.Add(b);
    }
}

void Engine::BehaviourDisabled(Behaviour* b) {
    // Most of those that go were never in a phase's list (not started yet, or without the callbacks).
    if (b->listSlot_[0] != -1) {
        updates_.Remove(b);
    }
    if (b->listSlot_[1] != -1) {
        lateUpdates_.Remove(b);
    }
}

void Engine::BehaviourLacks(Behaviour* b, Phase phase) {
    (phase == Phase::Update ? updates_ : lateUpdates_).Remove(b);
}

size_t Engine::PhaseMembers(Phase phase) const {
    return (phase == Phase::Update ? updates_ : lateUpdates_).Size();
}

void Engine::QueueStart(Behaviour* b) {
    startQueue_.emplace_back(b);
}

void Engine::QueueDestroy(Object* object) {
    destroyQueue_.emplace_back(object);
}

Scene* Engine::CreateScene(std::string name, bool single) {
    if (single) {
        while (!scenes_.empty()) {
            DestroyScene(scenes_.back().get());
        }
    }
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    Scene* scene = scenes_.back().get();
    if (single || activeScene_ == nullptr) {
        activeScene_ = scene;
    }
    return scene;
}

void Engine::SetActiveScene(Scene* scene) {
    if (scene != nullptr && scene != persistentScene_.get()) {
        activeScene_ = scene;
    }
}

void Engine::UnloadScene(Scene* scene) {
    if (scene == nullptr || scene == persistentScene_.get()) {
        return;
    }
    DestroyScene(scene);
    if (activeScene_ == nullptr && !shuttingDown_) {
        CreateScene("Untitled");
    }
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        out.push_back(s.get());
    }
    out.push_back(persistentScene_.get());
    return out;
}

void Engine::DestroyScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    scene->loaded_ = false;
    // Roots go last to first, each running its OnDisable/OnDestroy while everything still exists.
    while (!scene->roots_.empty()) {
        Object::DestroyImmediate(scene->roots_.back());
    }
    if (scene == persistentScene_.get()) {
        return;
    }
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
    }
    if (it != scenes_.end()) {
        scenes_.erase(it);
    }
    if (activeScene_ == nullptr && !scenes_.empty()) {
        activeScene_ = scenes_.back().get();
    }
}

} // namespace eng
