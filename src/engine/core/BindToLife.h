#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

// Ties a callback to the life of the object it belongs to: the callable returned runs f while owner
// exists and does nothing once owner is destroyed (a callback that returns a value then answers the
// value-initialised one: false, 0, null). This is the one way a callback that can outlive the frame it
// was made in (a load completion, a tween end, a delayed call) refers to its owner, so it can capture
// `this` safely:
//   assets.InstantiateAsync(path, parent, eng::BindToLife(*this, [this](eng::GameObject* go) { Keep(go); }));
template <class F>
auto BindToLife(const Object& owner, F f) {
    return [life = Ref<const Object>(&owner), f = std::move(f)](auto&&... args) mutable {
        using Result = std::invoke_result_t<F&, decltype(args)...>;
        if constexpr (std::is_void_v<Result>) {
            if (life.Get() != nullptr) {
                std::invoke(f, std::forward<decltype(args)>(args)...);
            }
        } else {
            if (life.Get() == nullptr) {
                return Result{};
            }
            return std::invoke(f, std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace eng
