/*
 * Places a sprite in the world and draws it. PrepareFrame works out the local rectangle, the world
 * frame and the quad and keeps them; Draw uses these kept values, so a change of transform or size
 * shows only after the next PrepareFrame. Draw also keeps the quad's screen corners for as long as
 * neither the view nor the preparation changes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

#include <cstring>

namespace eng {

bool SpriteRenderer::LocalRect(Rect& out) const {
    const Sprite* s = sprite_.Get();
    if (s == nullptr) {
        return false;
    }
    const Vector2 spriteSize = s->size();
    // Both sides must be positive: a size of (3, 0) falls back to the sprite's own size on both
    // axes.
    const bool sized = drawMode != SpriteDrawMode::Simple && size.x > 0.f && size.y > 0.f;
    const Vector2 drawn = sized ? size : spriteSize;
    const Vector2 pivot = s->pivot();
    float x0 = -pivot.x * drawn.x;
    float y0 = -pivot.y * drawn.y;
    float x1 = x0 + drawn.x;
    float y1 = y0 + drawn.y;
    // Mirroring happens about the pivot, the object's origin.
    if (flipX) {
        // Swapping before negating keeps x0 the smaller edge. For a width of 2 and pivot 0.25, the
        // edges -0.5 and 1.5 become -1.5 and 0.5.
        std::swap(x0, x1);
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        std::swap(y0, y1);
        y0 = -y0;
        y1 = -y1;
    }
    out = Rect::MinMaxRect(x0, y0, x1, y1);
    return true;
}

// Gives the same bounds as PrepareFrame but leaves the values kept for Draw untouched.
bool SpriteRenderer::ComputeWorldBounds(Bounds& worldBounds) const {
    Rect local;
    if (transform() == nullptr || !LocalRect(local)) {
        return false;
    }
    worldBounds = WorldQuad::Of(WorldFrame::Of(*transform()), local).bounds();
    return true;
}

bool SpriteRenderer::PrepareFrame(Bounds& worldBounds) {
    if (transform() == nullptr || !LocalRect(local_)) {
        return false;
    }
    frame_ = WorldFrame::Of(*transform());
    quad_ = WorldQuad::Of(frame_, local_);
    worldBounds = quad_.bounds();
    // Tells Draw that its kept screen corners are out of date.
    ++prepared_;
    return true;
}

// Hashes the inputs of LocalRect: sprite, its size and pivot, own size, flips and draw mode.
// Colour and transform are left out, so changing them doesn't change the key.
bool SpriteRenderer::GeometryKey(uint64_t& key) const {
    auto bits = [](float f) {
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        return static_cast<uint64_t>(u);
    };
    auto mix = [](uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull; };
    const Sprite* s = sprite_.Get();
    uint64_t h = mix(0xcbf29ce484222325ull, reinterpret_cast<uintptr_t>(s));
    if (s != nullptr) {
        const Vector2 spriteSize = s->size();
        const Vector2 pivot = s->pivot();
        h = mix(h, (bits(spriteSize.x) << 32) | bits(spriteSize.y));
        h = mix(h, (bits(pivot.x) << 32) | bits(pivot.y));
    }
    h = mix(h, (bits(size.x) << 32) | bits(size.y));
    // Each setting has its own bits: flipY with Tiled gives 2 + 8 = 10.
    h = mix(h, (flipX ? 1u : 0u) | (flipY ? 2u : 0u) | (static_cast<unsigned>(drawMode) << 2));
    key = h;
    return true;
}

void SpriteRenderer::Draw(RenderContext& context) {
    const Sprite* s = sprite_.Get();
    if (s == nullptr) {
        return;
    }
    // A still sprite under a still camera lands on the same pixels as last frame.
    if (screenView_ != context.ViewKey() || screenPrepared_ != prepared_) {
        context.ToScreen(quad_, screen_);
        screenView_ = context.ViewKey();
        screenPrepared_ = prepared_;
    }
    const Color tint = color * MaterialTint();
    const bool grey = MaterialGrayscale();
    const bool sliced = drawMode != SpriteDrawMode::Simple;
    // When the context doesn't draw from the corners, the sprite is drawn from its frame and local
    // rectangle instead.
    if (!context.DrawSpriteCorners(*s, screen_, tint, flipX, flipY, grey, sliced)) {
        context.DrawSprite(*s, frame_, local_, tint, flipX, flipY, grey, sliced);
    }
}

void SpriteRenderer::Serialize(Fields& f) {
    WorldRenderer::Serialize(f);
    f.Field("sprite", sprite_);
    f.Field("color", color);
    f.Field("flipX", flipX);
    f.Field("flipY", flipY);
    f.Field("drawMode", drawMode);
    f.Field("size", size);
}

} // namespace eng
