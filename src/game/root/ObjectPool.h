#pragma once

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/root/IPool.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A pool of instances of one template whose root carries a T. Free instances wait inactive, first in first
// out. A Get on an empty pool starts one instantiation; the waiting Gets are served together once every
// instantiation a Get started has arrived. Main thread only.
//
// loadWaitCnt counts the instantiations started by Gets that have not arrived yet, never below 0: the ones
// Init starts don't count (so Init's completion runs when the first of them arrives), and Clear leaves it
// alone because the instantiations under way still arrive into the pool.
template <class T>
class ObjectPool : public IPool<T> {
    static_assert(std::is_base_of_v<eng::Component, T>, "pooled instances are found by their component");

public:
    ObjectPool() : state_(std::make_shared<State>()) {}
    // Instances still arriving after the pool is gone are released.
    ~ObjectPool() override = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Keeps the template address and the parent of new instances, starts size instantiations, and runs
    // _loadComp once the first of them has arrived.
    void Init(std::string _ref, eng::Transform* _parent, int size, std::function<void()> _loadComp) {
        state_->assetRef = std::move(_ref);
        state_->parent = _parent;
        Create(size);
        if (_loadComp) {
            state_->LoadComplete.push_back(std::move(_loadComp));
        }
    }

    // Starts size instantiations of the template under the parent; nothing without a template.
    void Create(int size) {
        if (state_->assetRef.empty()) {
            return;
        }
        for (int i = 0; i < size; ++i) {
            StartInstantiate(state_);
        }
    }

    void Get(std::function<void(T*)> onLoad) override {
        if (T* free = TakeFree(*state_)) {
            Hand(free, onLoad);
            return;
        }
        if (state_->assetRef.empty()) {
            eng::Log::Warning("ObjectPool: Get on a pool without a template; nothing to hand out");
            return;
        }
        ++state_->loadWaitCnt;
        state_->LoadComplete.push_back([weak = std::weak_ptr<State>(state_), onLoad = std::move(onLoad)] {
            auto state = weak.lock();
            if (!state) {
                return;
            }
            if (T* free = TakeFree(*state)) {
                Hand(free, onLoad);
            } else {
                eng::Log::Warning("ObjectPool: no instance of '" + state->assetRef + "' arrived for a Get; dropped");
            }
        });
        StartInstantiate(state_);
    }

    void Return(T* obj) override {
        if (obj == nullptr) {
            eng::Log::Warning("ObjectPool: Return of nothing ignored");
            return;
        }
        auto& queue = state_->poolQueue;
        const bool queued = std::any_of(queue.begin(), queue.end(), [obj](const eng::Ref<T>& r) { return r == obj; });
        if (queued) {
            // Queued twice, one instance would be handed to two users.
            eng::Log::Warning("ObjectPool: an instance returned twice; kept once");
            return;
        }
        obj->gameObject()->SetActive(false);
        queue.emplace_back(obj);
    }

    // Gives every free instance back (released through the asset service, or destroyed when the service
    // didn't make it) and empties the queue. Instances handed out are not touched.
    void Clear() {
        eng::AssetService* assets = Assets();
        for (const eng::Ref<T>& ref : state_->poolQueue) {
            T* obj = ref.Get();
            if (obj == nullptr) {
                continue; // destroyed elsewhere
            }
            eng::GameObject* go = obj->gameObject();
            if (assets == nullptr || !assets->ReleaseInstance(go)) {
                eng::Object::Destroy(go);
            }
        }
        state_->poolQueue.clear();
    }

    // Free instances still alive.
    std::size_t FreeCount() const {
        return static_cast<std::size_t>(std::count_if(state_->poolQueue.begin(), state_->poolQueue.end(),
                                                      [](const eng::Ref<T>& r) { return static_cast<bool>(r); }));
    }
    int LoadWaitCount() const { return state_->loadWaitCnt; }

private:
    struct State {
        std::string assetRef;
        eng::Ref<eng::Transform> parent;
        std::deque<eng::Ref<T>> poolQueue;
        int loadWaitCnt = 0;
        std::vector<std::function<void()>> LoadComplete;
    };

    static eng::AssetService* Assets() {
        eng::Engine* engine = eng::Engine::Current();
        return engine != nullptr ? &engine->Service<eng::AssetService>() : nullptr;
    }

    static void Hand(T* obj, const std::function<void(T*)>& onLoad) {
        obj->gameObject()->SetActive(true);
        if (onLoad) {
            onLoad(obj);
        }
    }

    // The oldest free instance that still exists, or null.
    static T* TakeFree(State& state) {
        while (!state.poolQueue.empty()) {
            T* obj = state.poolQueue.front().Get();
            state.poolQueue.pop_front();
            if (obj != nullptr) {
                return obj;
            }
        }
        return nullptr;
    }

    static void StartInstantiate(const std::shared_ptr<State>& state) {
        eng::AssetService* assets = Assets();
        if (assets == nullptr) {
            eng::Log::Error("ObjectPool: no engine to instantiate '" + state->assetRef + "' with");
            return;
        }
        assets->InstantiateAsync(
            state->assetRef, state->parent.Get(),
            [weak = std::weak_ptr<State>(state)](eng::GameObject* go) { OnAssetLoadComp(weak, go); });
    }

    static void OnAssetLoadComp(const std::weak_ptr<State>& weak, eng::GameObject* go) {
        auto state = weak.lock();
        if (!state) {
            if (go != nullptr) {
                if (eng::AssetService* assets = Assets(); assets == nullptr || !assets->ReleaseInstance(go)) {
                    eng::Object::Destroy(go);
                }
            }
            return;
        }
        if (go != nullptr) {
            if (T* component = go->GetComponent<T>()) {
                go->SetActive(false);
                state->poolQueue.emplace_back(component);
            } else {
                eng::Log::Error("ObjectPool: '" + state->assetRef + "' has no component of the pooled type");
                if (eng::AssetService* assets = Assets(); assets == nullptr || !assets->ReleaseInstance(go)) {
                    eng::Object::Destroy(go);
                }
            }
        }
        state->loadWaitCnt = std::max(0, state->loadWaitCnt - 1);
        if (state->loadWaitCnt == 0 && !state->LoadComplete.empty()) {
            // Taken out first: an action may Get again and queue a new one.
            std::vector<std::function<void()>> actions = std::exchange(state->LoadComplete, {});
            for (auto& action : actions) {
                action();
            }
        }
    }

    std::shared_ptr<State> state_;
};
