#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/SortingClock.h"
#include "engine/render/SortingLayer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class RenderContext;
class RenderService;

// Base of everything drawn in the world (sprites, particles, lines, trails, tilemaps). The render
// service keeps every renderer from its construction to its destruction and draws those that are
// active and enabled, sorted by sorting layer, order in layer, distance from the camera (far first)
// and creation order.
class WorldRenderer : public Behaviour {
public:
    WorldRenderer();
    WorldRenderer(const WorldRenderer& other);
    ~WorldRenderer() override;

    SortingOrderValue sortingOrder;

    const std::string& sortingLayerName() const { return layer_.Name(); }
    void SetSortingLayerName(std::string_view name) { layer_.SetName(name); }
    int sortingLayerID() const { return layer_.ID(); }
    void SetSortingLayerID(int id) { layer_.SetID(id); }
    // Position of the layer in the sorting layer list.
    int sortingLayerValue() const { return layer_.Value(); }

    Material* material() const { return material_.Get(); }
    void SetMaterial(Material* material) {
        material_.asset = material;
        material_.address.clear();
    }

    // Seen by the main camera in the last drawn frame.
    bool isVisible() const { return visible_; }
    // The world box of what would be drawn now; a zero-size box at the object's position when nothing is.
    Bounds bounds() const;

    // What the render service calls each frame: compute this frame's geometry (false: nothing to draw)...
    virtual bool PrepareFrame(Bounds& worldBounds) { return ComputeWorldBounds(worldBounds); }
    // ...then draw it for one camera.
    virtual void Draw(RenderContext& context) = 0;
    // A renderer whose geometry depends only on its transform chain and on what key sums up answers true
    // with the key: the render service then keeps last frame's geometry (and place in the draw order)
    // while neither changes. Renderers that animate on their own answer false and prepare every frame.
    virtual bool GeometryKey(uint64_t& /*key*/) const { return false; }

    void Serialize(Fields& f) override;

    uint64_t CreationSerial() const { return serial_; }

protected:
    virtual bool ComputeWorldBounds(Bounds& worldBounds) const = 0;
    // Keep shownNow_; final, so no renderer can leave it stale.
    void OnEnable() final { shownNow_ = true; }
    void OnDisable() final { shownNow_ = false; }
    // The material's tint and grey flag, applied by every renderer.
    Color MaterialTint() const;
    bool MaterialGrayscale() const;
    void DestroyDeferred() override;

private:
    friend class RenderService;

    SortingLayerSlot layer_;
    AssetRef<Material> material_;
    uint64_t serial_ = 0;
    RenderService* service_ = nullptr;
    int registryIndex_ = -1;
    bool visible_ = false;
    // Between its OnEnable and OnDisable (active and enabled): the frame's pass reads it here, without a
    // visit to the object of every hidden renderer.
    bool shownNow_ = false;
    // this frame, filled by the render service
    bool frameDrawable_ = false;
    int frameLayer_ = 0; // its object's layer this frame
    Bounds frameBounds_;
    // What the geometry was last prepared for: the transform clock then, and the key.
    bool preparedKeyed_ = false;
    uint64_t preparedAt_ = 0;
    uint64_t preparedKey_ = 0;
    // The pass that last placed it in a camera's kept draw order.
    uint64_t orderMark_ = 0;
};

} // namespace eng
