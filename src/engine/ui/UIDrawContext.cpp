/*
 * Maps local rects to screen pixels and passes them to the renderer, unless they lie wholly
 * outside the clip. Both draw calls test a screen-aligned box around the four mapped corners with
 * Visible. Nothing is cut to the clip here, only skipped.
 */
#include "engine/ui/UIDrawContext.h"

#include "engine/render/RenderContext.h"

namespace eng {

// Corner 0 seeds both extremes and the other three widen them. Corners (10,5), (30,5), (30,20) and
// (10,20) give x 10 to 30 and y 5 to 20.
Rect UIDrawContext::ScreenRectOf(const WorldFrame& frame, const Rect& local) const {
    const WorldQuad quad = WorldQuad::Of(frame, local);
    Vector2 lo = ToScreen(quad.corners[0]);
    Vector2 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vector2 s = ToScreen(quad.corners[i]);
        lo = Vector2::Min(lo, s);
        hi = Vector2::Max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool UIDrawContext::Visible(const Rect& box) const {
    if (!clipped) {
        return true;
    }
    // Edges count as inside: with a clip ending at x 100, a box starting at 100 passes and one
    // starting at 101 does not.
    return box.XMax() >= clip.XMin() && box.XMin() <= clip.XMax() && box.YMax() >= clip.YMin() &&
           box.YMin() <= clip.YMax();
}

void UIDrawContext::DrawLocalQuad(const WorldFrame& frame, const Rect& local, TextureId texture, const Rect& uv,
                                  const Color& color, bool grayscale) const {
    const WorldQuad quad = WorldQuad::Of(frame, local);
    DrawQuad q;
    Vector2 lo{}, hi{};
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = ToScreen(quad.corners[i]);
        lo = i == 0 ? q.corners[i] : Vector2::Min(lo, q.corners[i]);
        hi = i == 0 ? q.corners[i] : Vector2::Max(hi, q.corners[i]);
    }
    if (!Visible(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y))) {
        return;
    }
    q.texture = texture;
    q.uv = uv;
    // The colour goes out as given; groupAlpha is not multiplied in here.
    q.color = color;
    q.grayscale = grayscale;
    renderer.Draw(q);
}

void UIDrawContext::DrawPlaceholder(const WorldFrame& frame, const Rect& local, std::string_view label,
                                    const Color& tint) const {
    const Rect box = ScreenRectOf(frame, local);
    if (Visible(box)) {
        renderer.DrawPlaceholder(box, label, tint);
    }
}

} // namespace eng
