#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

// dynamic_cast for the hot paths (component lookups, layout passes, draw walks), which ask every component
// of every object "are you a collider / a graphic / a mask?" many times a frame. The answer and the pointer
// adjustment depend only on the object's complete type, so they are worked out once per type and
// reused; a real dynamic_cast compares type names and costs far more. Main thread only.
namespace detail {
// Answers per complete type: an open-addressed table keyed by the type_info address (unique per type
// in a statically linked program), grown when half full.
class CastCache {
public:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t delta = 0;
        bool ok = false;
    };
    const Entry* Find(const std::type_info* type) const {
        if (slots_.empty()) {
            return nullptr;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            if (slots_[i].type == type) {
                return &slots_[i];
            }
            if (slots_[i].type == nullptr) {
                return nullptr;
            }
        }
    }
    const Entry& Add(const Entry& e) {
        if ((used_ + 1) * 2 > slots_.size()) {
            std::vector<Entry> old = std::move(slots_);
            slots_.assign(old.empty() ? 64 : old.size() * 2, Entry{});
            used_ = 0;
            for (const Entry& o : old) {
                if (o.type != nullptr) {
                    Insert(o);
                }
            }
        }
        return Insert(e);
    }

private:
    static size_t Hash(const std::type_info* t) { return reinterpret_cast<std::uintptr_t>(t) >> 4; }
    const Entry& Insert(const Entry& e) {
        const size_t mask = slots_.size() - 1;
        size_t i = Hash(e.type) & mask;
        while (slots_[i].type != nullptr) {
            i = (i + 1) & mask;
        }
        slots_[i] = e;
        ++used_;
        return slots_[i];
    }
    std::vector<Entry> slots_;
    size_t used_ = 0;
};
} // namespace detail

template <class To, class From>
To* FastCast(From* p) {
    static_assert(std::is_polymorphic_v<From>, "FastCast needs a polymorphic source");
    static_assert(std::is_const_v<To> || !std::is_const_v<From>, "FastCast can't drop const");
    if (p == nullptr) {
        return nullptr;
    }
    static detail::CastCache cache;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    const std::type_info* type = &typeid(*p);
    const detail::CastCache::Entry* e = cache.Find(type);
    if (e == nullptr) {
        To* cast = dynamic_cast<To*>(p);
        const std::ptrdiff_t delta =
            cast != nullptr ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(p) : 0;
        e = &cache.Add({type, delta, cast != nullptr});
    }
    return e->ok ? reinterpret_cast<To*>(reinterpret_cast<Byte*>(p) + e->delta) : nullptr;
}

} // namespace eng
