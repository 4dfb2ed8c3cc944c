#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace eng {

// A whole image file (or a texture made at run time) drawn into the rect, with a source uv rect.
class RawImage : public Graphic {
public:
    // An image under the assets; empty draws a plain rectangle.
    std::string texturePath;
    // A texture made at run time (a snapshot); used instead of the path when set.
    TextureInfo texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    void Draw(UIDrawContext& context) const override;

    void Serialize(Fields& fields) override;
};

} // namespace eng
