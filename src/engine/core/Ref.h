#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace eng {

// A non-owning handle to an engine object. It reads as null once its target is destroyed, so a
// destroyed object compares equal to nullptr everywhere and nothing dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const {
        if (object_ == nullptr) {
            return nullptr;
        }
        const auto& s = detail::HandleSlots()[slot_];
        return s.generation == generation_ ? object_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }

    void Reset(T* object = nullptr) {
        object_ = object;
        if (object != nullptr) {
            slot_ = static_cast<const Object*>(object)->HandleSlot();
            generation_ = static_cast<const Object*>(object)->HandleGeneration();
        }
    }
    Ref& operator=(T* object) {
        Reset(object);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    // Downcast or cross-cast; null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
    size_t operator()(const eng::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.Get()); }
};
