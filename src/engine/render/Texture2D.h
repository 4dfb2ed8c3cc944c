#pragma once

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

#include <cstdint>

namespace eng {

// A picture made at run time (an object snapshot, a camera screenshot): its size in pixels and the
// renderer's texture for it. Whoever asked for it owns it; destroying it gives the renderer's texture
// back. On a renderer that can't rasterise (the null renderer) the size is still known and the texture
// id is 0, so the picture draws as nothing.
class Texture2D : public Object {
public:
    Texture2D(int width, int height, TextureInfo texture);
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The renderer's texture (id 0 when there is none); its size may differ only when id is 0.
    TextureInfo texture() const { return texture_; }

private:
    int width_;
    int height_;
    TextureInfo texture_;
    // The texture belongs to the renderer of this epoch; a renderer swapped since has dropped it.
    uint32_t epoch_;
};

} // namespace eng
