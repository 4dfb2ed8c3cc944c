#include "engine/render/SortingGroup.h"

#include "engine/core/Fields.h"
#include "engine/render/RenderService.h"

namespace eng {

SortingGroup::SortingGroup() {
    if (RenderService* s = RenderService::Current()) {
        s->Register(this);
    }
}

SortingGroup::SortingGroup(const SortingGroup& other)
    : Behaviour(other), sortingOrder(other.sortingOrder), layer_(other.layer_) {
    if (RenderService* s = RenderService::Current()) {
        s->Register(this);
    }
}

SortingGroup::~SortingGroup() {
    if (service_ != nullptr) {
        service_->Unregister(this);
    }
}

void SortingGroup::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f.Field("sortingLayerName", layer_.NameField());
    layer_.Invalidate();
    f.Field("sortingOrder", sortingOrder);
}

} // namespace eng
