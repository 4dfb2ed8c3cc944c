#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"

#include <string_view>

namespace eng {

struct WorldFrame;

// What a graphic draws with during a canvas pass: the target, the mapping from the canvas's world
// space to screen pixels, the alpha of the canvas groups above and the current clip.
struct UIDrawContext {
    explicit UIDrawContext(Renderer& target) : renderer(target) {}

    Renderer& renderer;
    // Without a view, world units are screen pixels (overlay canvases).
    bool hasView = false;
    CameraView view;
    float groupAlpha = 1.f;
    // The intersection of the masks being drawn inside, in screen pixels.
    bool clipped = false;
    Rect clip;

    Vector2 ToScreen(const Vector3& world) const {
        return hasView ? view.WorldToScreen(world) : Vector2{world.x, world.y};
    }
    // Screen box of a local rect of an object placed by frame.
    Rect ScreenRectOf(const WorldFrame& frame, const Rect& local) const;
    // False when the box is entirely outside the clip (nothing to draw).
    bool Visible(const Rect& screenBox) const;

    // A textured (texture 0: plain) quad over a local rect.
    void DrawLocalQuad(const WorldFrame& frame, const Rect& local, TextureId texture, const Rect& uv,
                       const Color& color, bool grayscale = false) const;
    void DrawPlaceholder(const WorldFrame& frame, const Rect& local, std::string_view label, const Color& tint) const;
};

} // namespace eng
