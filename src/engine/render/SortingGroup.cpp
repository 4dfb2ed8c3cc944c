/*
 * Keeps a group registered with the render service for its lifetime and notes its creation,
 * copying and destruction on the sorting clock, so cached draw orders refill.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/Fields.h"
#include "engine/render/RenderService.h"

namespace eng {

SortingGroup::SortingGroup() {
    NoteSortingChange();
    if (RenderService* s = RenderService::Current()) {
        s->Register(this);
    }
}

// serial_ and service_ are not copied but start at their defaults, so the copy registers as a
// group of its own.
SortingGroup::SortingGroup(const SortingGroup& other)
    : Behaviour(other), sortingOrder(other.sortingOrder), layer_(other.layer_) {
    NoteSortingChange();
    if (RenderService* s = RenderService::Current()) {
        s->Register(this);
    }
}

SortingGroup::~SortingGroup() {
    NoteSortingChange();
    if (service_ != nullptr) {
        service_->Unregister(this);
    }
}

void SortingGroup::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f.Field("sortingLayerName", layer_.NameField());
    layer_.Invalidate();
    // Passes through a plain int; assigning it back notes a change only when the value differs.
    int order = sortingOrder;
    f.Field("sortingOrder", order);
    sortingOrder = order;
}

void SortingGroup::DestroyDeferred() {
    // Lookups stop finding a component as soon as its destruction is queued.
    NoteSortingChange();
    Behaviour::DestroyDeferred();
}

} // namespace eng
