#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Collider2D;

// The colliders of one engine that take part in queries. Colliders join on enable and leave on
// disable or destroy; each join draws a fresh sequence number so "most recently enabled" is exact
// and the same on every run.
class Physics2DRegistry : public EngineService {
public:
    using OrderProvider = std::function<int64_t(const Collider2D&)>;

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);

    // Live colliders in no particular order (queries sort their results).
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Entry& entry : colliders_) {
            if (Collider2D* c = entry.ref.Get()) {
                fn(*c);
            }
        }
    }
    size_t Count() const { return colliders_.size(); }

    void SetOrderProvider(OrderProvider provider) { orderProvider_ = std::move(provider); }
    const OrderProvider& GetOrderProvider() const { return orderProvider_; }

    void OnShutdown() override;

private:
    // The handle's slot and generation name the collider even after its handle reads null (a collider
    // leaving from its destructor), so it is found without a scan.
    struct Entry {
        Ref<Collider2D> ref;
        uint32_t slot = 0;
        uint32_t generation = 0;
    };
    size_t IndexOf(const Collider2D& collider) const;

    std::vector<Entry> colliders_;
    OrderProvider orderProvider_;
    uint64_t nextSequence_ = 1;
};

} // namespace eng
