#pragma once

#include "engine/core/Fields.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

class ParticleSystem;

// Draws the particles of the particle system on the same object as quads of their size, in their
// current colour: plain quads, or the sprite's texture when one is set.
class ParticleSystemRenderer : public WorldRenderer {
public:
    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) {
        sprite_.asset = sprite;
        sprite_.address.clear();
    }

    void Draw(RenderContext& context) override;
    void Serialize(Fields& f) override;

protected:
    bool ComputeWorldBounds(Bounds& worldBounds) const override;

private:
    // The particle system drawn, if it has something to show.
    const ParticleSystem* System() const;

    AssetRef<Sprite> sprite_;
};

} // namespace eng
