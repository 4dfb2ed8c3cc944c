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
    return BindToLife(owner, std::move(f), [](auto&&...) {});
}

// The same, except that once owner is gone the call goes to otherwise, with the same arguments: for a
// callback that hands over something the owner would have looked after (a new instance to release).
// otherwise must not reach the owner.
template <class F, class G>
auto BindToLife(const Object& owner, F f, G otherwise) {
    return
        [life = Ref<const Object>(&owner), f = std::move(f), otherwise = std::move(otherwise)](auto&&... args) mutable {
            using Result = std::invoke_result_t<F&, decltype(args)...>;
            if (life.Get() != nullptr) {
                return std::invoke(f, std::forward<decltype(args)>(args)...);
            }
            if constexpr (std::is_void_v<Result>) {
                std::invoke(otherwise, std::forward<decltype(args)>(args)...);
            } else if constexpr (std::is_invocable_r_v<Result, G&, decltype(args)...> &&
                                 !std::is_void_v<std::invoke_result_t<G&, decltype(args)...>>) {
                return static_cast<Result>(std::invoke(otherwise, std::forward<decltype(args)>(args)...));
            } else {
                std::invoke(otherwise, std::forward<decltype(args)>(args)...);
                return Result{};
            }
        };
}

} // namespace eng
