/*
 * Holds the geometry of a picture and finds its texture when it is drawn. The constructor repairs
 * bad sizes so that later divisions hold, and Texture caches the texture together with its UV
 * until the texture epoch moves.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

namespace eng {

Sprite::Sprite(std::string name, std::string texturePath, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : Object(std::move(name)), texturePath_(std::move(texturePath)), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit), border_(border) {
    // The negated comparison also catches NaN, which would pass a plain <= 0 test; size() divides
    // by this value.
    if (!(pixelsPerUnit_ > 0.f) || !std::isfinite(pixelsPerUnit_)) {
        Log::Warning("Sprite '" + Name() + "': pixels per unit must be above 0; using 100");
        pixelsPerUnit_ = 100.f;
    }
    if (!(rect_.width >= 0.f) || !(rect_.height >= 0.f)) {
        Log::Warning("Sprite '" + Name() + "': negative rect size; using 0");
        // With 0 as the first argument, std::max also turns NaN into 0.
        rect_.width = std::max(0.f, rect_.width);
        rect_.height = std::max(0.f, rect_.height);
    }
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // A 100 x 200 rect at 100 pixels per unit with pivot (0.5, 0) has size (1, 2) and centre (0,
    // 1).
    const Vector2 center{(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y};
    return Bounds(Vector3(center, 0.f), Vector3(s, 0.f));
}

void Sprite::SetTextureRect(Rect texels) {
    textureRect_ = texels;
    hasTextureRect_ = true;
    cachedEpoch_ = 0;
}

void Sprite::SetTexture(TextureInfo texture) {
    runtimeTexture_ = texture;
    cachedEpoch_ = 0;
}

TextureInfo Sprite::Texture(Renderer& renderer) const {
    Rect uv;
    return Texture(renderer, uv);
}

TextureInfo Sprite::Texture(Renderer& renderer, Rect& uv) const {
    const uint32_t epoch = RenderService::TextureEpoch();
    if (cachedEpoch_ != epoch) {
        if (runtimeTexture_.id != 0) {
            cached_ = runtimeTexture_;
        } else {
            // A failed load is cached too, so the file isn't asked for again at every draw.
            cached_ = texturePath_.empty() ? TextureInfo{} : renderer.LoadTexture(texturePath_);
        }
        cachedUv_ = UV(cached_);
        cachedEpoch_ = epoch;
    }
    uv = cachedUv_;
    return cached_;
}

Rect Sprite::UV(const TextureInfo& texture) const {
    if (texture.width <= 0 || texture.height <= 0) {
        return {0.f, 0.f, 1.f, 1.f};
    }
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    const Rect t = textureRect();
    // Texels from x 64, 32 wide, in a texture 256 wide give x 0.25 and width 0.125.
    return {t.x / w, t.y / h, t.width / w, t.height / h};
}

} // namespace eng
