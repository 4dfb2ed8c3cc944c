/*
 * Ties a renderer's lifetime to the render service's registry and supplies the shared bounds,
 * material and serialization behaviour. Construction and copying register the object, and
 * destruction removes it; those steps and a deferred destroy also report a sorting change.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"

namespace eng {

WorldRenderer::WorldRenderer() {
    NoteSortingChange();
    if (RenderService* s = RenderService::Current()) {
        // The derived part is not built yet at this point, so registration must not call the pure
        // virtual methods.
        s->Register(this);
    }
}

WorldRenderer::WorldRenderer(const WorldRenderer& other)
    : Behaviour(other), sortingOrder(other.sortingOrder), layer_(other.layer_), material_(other.material_) {
    NoteSortingChange();
    if (RenderService* s = RenderService::Current()) {
        s->Register(this);
    }
}

WorldRenderer::~WorldRenderer() {
    NoteSortingChange();
    // Leaves the service recorded in service_, which need not be the current one by now.
    if (service_ != nullptr) {
        service_->Unregister(this);
    }
}

Bounds WorldRenderer::bounds() const {
    Bounds b;
    if (!ComputeWorldBounds(b)) {
        b = Bounds(transform() != nullptr ? transform()->Position() : Vector3::Zero(), Vector3::Zero());
    }
    return b;
}

void WorldRenderer::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f.Field("sortingLayerName", layer_.NameField());
    // Must follow the field call, which may have replaced the name.
    layer_.Invalidate();
    int order = sortingOrder;
    f.Field("sortingOrder", order);
    sortingOrder = order;
    f.Field("material", material_);
}

void WorldRenderer::DestroyDeferred() {
    // Lookups stop finding a component as soon as its destruction is queued.
    NoteSortingChange();
    Behaviour::DestroyDeferred();
}

Color WorldRenderer::MaterialTint() const {
    const Material* m = material_.Get();
    return m != nullptr ? m->color() : Color::White();
}

bool WorldRenderer::MaterialGrayscale() const {
    const Material* m = material_.Get();
    return m != nullptr && m->IsGrayscale();
}

} // namespace eng
