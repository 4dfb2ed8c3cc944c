#pragma once

#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

namespace detail {

// Finishes a pending operation at once (WaitForCompletion).
class OperationRunner {
public:
    virtual void CompleteNow(uint64_t id) = 0;

protected:
    ~OperationRunner() = default;
};

// Shared by the service and every handle of one request.
struct OperationState {
    uint64_t id = 0;
    OperationRunner* runner = nullptr; // null once done, or when the service has gone
    bool done = false;
    // A scene load keeps its scene here too: the handle reads null once the scene is unloaded.
    Ref<Object> result;
};

} // namespace detail

// What a load of T hands back: a T* for engine objects and scenes, the parsed document for raw JSON and the
// text for std::string. The service owns what the pointer points at until it is released (the engine owns
// scenes until they are unloaded).
template <class T>
struct AssetTraits {
    using Stored = T;
    using Pointer = T*;
    static Pointer From(const detail::OperationState& s) { return dynamic_cast<T*>(s.result.Get()); }
};

template <>
struct AssetTraits<nlohmann::json> {
    using Stored = JsonAsset;
    using Pointer = const nlohmann::json*;
    static Pointer From(const detail::OperationState& s) {
        auto* a = dynamic_cast<JsonAsset*>(s.result.Get());
        return a != nullptr ? &a->json() : nullptr;
    }
};

template <>
struct AssetTraits<std::string> {
    using Stored = TextAsset;
    using Pointer = const std::string*;
    static Pointer From(const detail::OperationState& s) {
        auto* a = dynamic_cast<TextAsset*>(s.result.Get());
        return a != nullptr ? &a->text() : nullptr;
    }
};

template <class T>
using AssetCallback = std::function<void(typename AssetTraits<T>::Pointer)>;

// A tracked request to the asset service. Requests complete on a later frame (their callback runs then,
// exactly once); WaitForCompletion finishes one at once. Copies share the request.
template <class T>
class AsyncOperation {
public:
    using Pointer = typename AssetTraits<T>::Pointer;

    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<detail::OperationState> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ != nullptr && state_->done; }
    // Null until done, when the request failed, or once the result has been destroyed or released.
    Pointer Result() const { return state_ != nullptr ? AssetTraits<T>::From(*state_) : nullptr; }
    bool Succeeded() const { return IsDone() && Result() != nullptr; }
    // Completes the request now (its callback runs before this returns) and gives its result.
    Pointer WaitForCompletion() {
        if (state_ != nullptr && !state_->done && state_->runner != nullptr) {
            state_->runner->CompleteNow(state_->id);
        }
        return Result();
    }

private:
    std::shared_ptr<detail::OperationState> state_;
};

} // namespace eng
