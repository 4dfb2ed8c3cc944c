#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Collider2D;
class Transform;

// The colliders of one engine that take part in queries: a collider joins in its OnEnable and leaves in its
// OnDisable or OnDestroy; each join draws a fresh sequence number so "most recently enabled" is exact and the
// same on every run.
//
// What a point query needs of each collider (its world extent, whether the outline is that extent, its world
// z and sequence) is kept here side by side, so a query reads one array and fetches a collider only when the
// point falls in its extent and the outline must decide. Sync() brings the packed values up to date before a
// query: from the colliders under the transforms that changed since the last one (the engine's transform
// change log), or all of them after a shape's values changed.
class Physics2DRegistry : public EngineService {
public:
    using OrderProvider = std::function<int64_t(const Collider2D&)>;

    enum Flag : uint8_t {
        kHasExtent = 1,
        kAxisBox = 2,   // the outline is its extent
        kStale = 4,     // to be refreshed at the next sync
        kWatchShape = 8 // values the shape clock doesn't see (polygon points): checked at every sync
    };
    struct Entry {
        Ref<Collider2D> ref;
        // The handle's slot and generation name the collider even after its handle reads null (a collider
        // leaving from its destructor), so it is found without a scan; its object's do the same for the
        // object.
        uint32_t slot = 0;
        uint32_t generation = 0;
        uint32_t objectSlot = 0;
        uint32_t objectGeneration = 0;
        Vector2 min{};
        Vector2 max{};
        float z = 0.f; // finite: NaN would break the queries' order
        uint8_t flags = kStale;
        uint64_t sequence = 0;
    };

    Physics2DRegistry();

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);

    // Refreshes the packed values of whatever moved or changed shape since the last sync.
    void Sync();
    // In no particular order (queries sort their results); current as of the last Sync(). An entry's handle
    // reads null only while its collider is being destroyed.
    const std::vector<Entry>& Entries() const { return colliders_; }

    // Live colliders in no particular order.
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
    // Per object handle slot: how many of its colliders take part, and when a sync last walked it.
    struct ObjectMark {
        uint32_t generation = 0;
        uint32_t colliders = 0;
        uint64_t walked = 0;
    };
    size_t IndexOf(const Collider2D& collider) const;
    ObjectMark& MarkOf(uint32_t slot, uint32_t generation);
    void MakeStale(size_t index);
    void MarkMovedBelow(Transform& moved);
    void Refresh(Entry& entry);

    std::vector<Entry> colliders_;
    std::vector<uint32_t> stale_; // indices of entries to refresh; may repeat or point past the end
    std::vector<ObjectMark> objects_;
    std::vector<Ref<Transform>> moved_;
    std::vector<Transform*> walk_; // the subtree walk's stack, kept for its capacity
    OrderProvider orderProvider_;
    uint64_t nextSequence_ = 1;
    uint64_t shapesSeen_ = 0;
    uint64_t syncs_ = 0;
    size_t watchingShapes_ = 0;
};

} // namespace eng
