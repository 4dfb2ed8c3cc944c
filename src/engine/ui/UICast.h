#pragma once

#include "engine/core/FastCast.h"

namespace eng {

// The first component of type T on the object (enabled or not), through FastCast.
template <class T, class GO>
T* ComponentOn(GO* go) {
    if (go == nullptr) {
        return nullptr;
    }
    for (const auto& c : go->Components()) {
        if (T* t = FastCast<T>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

} // namespace eng
