#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

#include <string>

namespace eng {

// A picture cut from an image: which pixels (rect, origin bottom-left), where its origin is (pivot,
// normalised in the rect) and how many pixels make one world unit. An empty texture path means the
// image is missing: the sprite still has its size and is drawn as a labelled placeholder.
class Sprite : public Object {
public:
    Sprite() : Object("Sprite") {}
    Sprite(std::string name, std::string texturePath, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.f, Vector4 border = {});

    const std::string& texturePath() const { return texturePath_; }
    // The source rectangle in pixels.
    Rect rect() const { return rect_; }
    // Where the picture lies in its texture, in texels, when it was stored at another size than rect
    // (a large picture packed shrunk): drawing samples there, everything else still reads rect.
    void SetTextureRect(Rect texels);
    Rect textureRect() const { return hasTextureRect_ ? textureRect_ : rect_; }
    Vector2 pivot() const { return pivot_; }
    // The pivot in pixels from the rect's bottom-left corner.
    Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // 9-slice borders in pixels: left, bottom, right, top.
    Vector4 border() const { return border_; }
    // Size in world units, centred as the pivot places it, in the sprite's own space.
    Bounds bounds() const;
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

    // A texture made at run time (a rendered snapshot, say) instead of an image file.
    void SetTexture(TextureInfo texture);
    bool HasImage() const { return !texturePath_.empty() || runtimeTexture_.id != 0; }

    // The texture through the renderer that will draw it (loaded once per renderer); id 0 when the
    // image is missing or unreadable.
    TextureInfo Texture(Renderer& renderer) const;
    // The rect in normalised texture coordinates, for a texture of that size.
    Rect UV(const TextureInfo& texture) const;
    // The texture and its UV together, both cached per renderer.
    TextureInfo Texture(Renderer& renderer, Rect& uv) const;

private:
    std::string texturePath_;
    Rect rect_{0.f, 0.f, 100.f, 100.f};
    Rect textureRect_;
    bool hasTextureRect_ = false;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.f;
    Vector4 border_;
    TextureInfo runtimeTexture_;
    mutable TextureInfo cached_;
    mutable Rect cachedUv_{0.f, 0.f, 1.f, 1.f};
    mutable uint32_t cachedEpoch_ = 0;
};

} // namespace eng
