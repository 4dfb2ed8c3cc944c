#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

enum class SpriteDrawMode {
    Simple = 0, // the sprite at its own size
    Sliced = 1, // 9-slice to 'size'
    Tiled = 2,  // drawn like Sliced
};

// Draws a sprite at its object: sized by the sprite's pixels per unit, placed by its pivot, tinted by
// colour (times the material's), mirrored about the pivot by flipX / flipY. A sprite without an image
// is drawn as a placeholder labelled with its name.
class SpriteRenderer : public WorldRenderer {
public:
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World size for Sliced and Tiled; zero or negative takes the sprite's size.
    Vector2 size;

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) {
        sprite_.asset = sprite;
        sprite_.address.clear();
    }
    // The serialised reference (address and resolved asset).
    AssetRef<Sprite>& spriteRef() { return sprite_; }

    bool PrepareFrame(Bounds& worldBounds) override;
    void Draw(RenderContext& context) override;
    bool GeometryKey(uint64_t& key) const override;
    void Serialize(Fields& f) override;

protected:
    bool ComputeWorldBounds(Bounds& worldBounds) const override;

private:
    // The drawn rectangle in the object's own space, or false without a sprite.
    bool LocalRect(Rect& out) const;

    AssetRef<Sprite> sprite_;
    // this frame
    WorldFrame frame_;
    Rect local_;
    WorldQuad quad_;
    uint32_t prepared_ = 0; // counts PrepareFrame calls
    // The quad's screen corners, for the view and preparation they were worked out under.
    Vector2 screen_[4];
    uint64_t screenView_ = 0;
    uint32_t screenPrepared_ = 0;
};

} // namespace eng
