/*
 * Turns world placements into quads for a render target. WorldFrame::Of folds a transform chain
 * into an origin and two axes, WorldQuad::Of places a local rectangle in that frame, and
 * RenderContext projects the corners through its camera view and hands the quad to target_.
 * Sprites resolve their texture through resources_, which may be another renderer than the target.
 * DrawSpriteCorners is the short path for corners already projected; when it returns false nothing
 * has been drawn, and DrawSprite handles the placeholder and sliced cases.
 */
#include "engine/render/RenderContext.h"

#include <cstring>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Each level applies scale, then rotation, then translation, from the object outwards, as a local
// point passes into its parent's space. A child at (1, 0) under a parent at (10, 0) with scale 2
// takes the origin to 1, then 2, then 12, and the x point to 2, 4 and 14, which leaves an x axis
// of length 2.
WorldFrame WorldFrame::Of(const Transform& transform) {
    // One walk up the chain for all three points.
    Vector3 o = Vector3::Zero();
    Vector3 x = Vector3::Right();
    Vector3 y = Vector3::Up();
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        // Most 2D objects are neither turned nor scaled; skip that work for them.
        const Vector3 s = t->LocalScale();
        if (!(s == Vector3::One())) {
            o = Vector3::Scale(s, o);
            x = Vector3::Scale(s, x);
            y = Vector3::Scale(s, y);
        }
        const Quaternion r = t->LocalRotation();
        // For a unit quaternion a zero vector part means no turn whatever the sign of w, so w
        // needs no test.
        if (r.x != 0.f || r.y != 0.f || r.z != 0.f) {
            o = r * o;
            x = r * x;
            y = r * y;
        }
        const Vector3 p = t->LocalPosition();
        o += p;
        x += p;
        y += p;
    }
    return {o, x - o, y - o};
}

WorldQuad WorldQuad::Of(const WorldFrame& frame, const Rect& local) {
    return {{frame.Point(local.XMin(), local.YMin()), frame.Point(local.XMax(), local.YMin()),
             frame.Point(local.XMax(), local.YMax()), frame.Point(local.XMin(), local.YMax())}};
}

Bounds WorldQuad::bounds() const {
    Vector3 lo = corners[0];
    Vector3 hi = corners[0];
    for (int i = 1; i < 4; ++i) {
        lo = Vector3::Min(lo, corners[i]);
        hi = Vector3::Max(hi, corners[i]);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

bool StripBounds(const Vector3* points, const float* widths, int count, Bounds& out) {
    if (count < 2) {
        return false;
    }
    Vector3 lo = points[0], hi = points[0];
    float widest = 0.f;
    for (int i = 0; i < count; ++i) {
        lo = Vector3::Min(lo, points[i]);
        hi = Vector3::Max(hi, points[i]);
        widest = std::max(widest, widths[i]);
    }
    // DrawStrip widens a segment by half the width on each side within XY, so z gets no padding.
    // Widths of 1 and 3 pad by 1.5 around every point.
    const Vector3 pad{widest * 0.5f, widest * 0.5f, 0.f};
    out.SetMinMax(lo - pad, hi + pad);
    return true;
}

namespace {
// Hashes the exact bits, so 0 and -0 count as different; that costs at most a needless
// recomputation under a new key.
uint64_t MixFloat(uint64_t h, float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return (h ^ u) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
}
} // namespace

// The context keeps references, so both renderers and the view must outlive it. The key is worked
// out once, here, and would not follow a view altered afterwards.
RenderContext::RenderContext(Renderer& target, Renderer& resources, const CameraView& view)
    : target_(target), resources_(resources), view_(view) {
    uint64_t h = 0xcbf29ce484222325ull;
    const Vector3 p = view.Position();
    const Quaternion q = view.Rotation();
    const Rect r = view.PixelRect();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, r.x, r.y, r.width, r.height, view.OrthographicSize(),
                    view.FieldOfView(), view.Orthographic() ? 1.f : 0.f}) {
        h = MixFloat(h, f);
    }
    // Setting the lowest bit keeps the key from being 0, so a holder can use 0 for corners not yet
    // worked out.
    viewKey_ = h | 1u;
}

void RenderContext::ToScreen(const WorldQuad& quad, Vector2 out[4]) const {
    for (int i = 0; i < 4; ++i) {
        out[i] = view_.WorldToScreen(quad.corners[i]);
    }
}

bool RenderContext::DrawSpriteCorners(const Sprite& sprite, const Vector2 corners[4], const Color& color, bool flipX,
                                      bool flipY, bool grayscale, bool sliced) {
    Rect uv;
    const TextureInfo tex = sprite.Texture(resources_, uv);
    if (tex.id == 0) {
        return false;
    }
    // Borders need several quads, which four finished corners can't give, so DrawSprite has to
    // take over.
    if (sliced) {
        const Vector4 border = sprite.border();
        if (border.x > 0.f || border.y > 0.f || border.z > 0.f || border.w > 0.f) {
            return false;
        }
    }
    eng::DrawQuad q;
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = corners[i];
    }
    q.texture = tex.id;
    q.uv = uv;
    q.color = color;
    q.flipX = flipX;
    q.flipY = flipY;
    q.grayscale = grayscale;
    target_.Draw(q);
    return true;
}

void RenderContext::DrawWorldQuad(const WorldQuad& quad, TextureId texture, const Rect& uv, const Color& color,
                                  bool flipX, bool flipY, bool grayscale) {
    eng::DrawQuad q;
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = view_.WorldToScreen(quad.corners[i]);
    }
    q.texture = texture;
    q.uv = uv;
    q.color = color;
    q.flipX = flipX;
    q.flipY = flipY;
    q.grayscale = grayscale;
    target_.Draw(q);
}

void RenderContext::DrawPlaceholder(const WorldQuad& quad, std::string_view label, const Color& tint) {
    Vector2 lo = view_.WorldToScreen(quad.corners[0]);
    Vector2 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vector2 s = view_.WorldToScreen(quad.corners[i]);
        lo = Vector2::Min(lo, s);
        hi = Vector2::Max(hi, s);
    }
    target_.DrawPlaceholder(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y), label, tint);
}

void RenderContext::DrawSprite(const Sprite& sprite, const WorldFrame& frame, const Rect& local, const Color& color,
                               bool flipX, bool flipY, bool grayscale, bool sliced) {
    Rect uv;
    const TextureInfo tex = sprite.Texture(resources_, uv);
    if (tex.id == 0) {
        DrawPlaceholder(WorldQuad::Of(frame, local), sprite.Name(), color);
        return;
    }
    const Vector4 border = sprite.border();
    const bool hasBorder = border.x > 0.f || border.y > 0.f || border.z > 0.f || border.w > 0.f;
    // The size test also keeps the divisions by px.width and px.height below away from zero.
    if (!sliced || !hasBorder || sprite.rect().width <= 0.f || sprite.rect().height <= 0.f) {
        DrawWorldQuad(WorldQuad::Of(frame, local), tex.id, uv, color, flipX, flipY, grayscale);
        return;
    }
    // 9-slice: the corners keep their size in world units, the edges and centre stretch. Borders that
    // don't fit shrink together.
    const float ppu = sprite.pixelsPerUnit();
    // Border components run left, bottom, right, top in pixels: 16 pixels at 32 per unit make 0.5
    // world units.
    float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
    const float w = std::fabs(local.width), h = std::fabs(local.height);
    // With borders of 2 and 1 in a width of 1.5, k is 0.5 and they become 1 and 0.5, which leaves
    // a middle column of no width for the loop to skip.
    if (l + r > w && l + r > 0.f) {
        const float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > h && b + t > 0.f) {
        const float k = h / (b + t);
        b *= k;
        t *= k;
    }
    const Rect px = sprite.rect();
    const float xs[4] = {local.XMin(), local.XMin() + l, local.XMax() - r, local.XMax()};
    const float ys[4] = {local.YMin(), local.YMin() + b, local.YMax() - t, local.YMax()};
    // Texture cuts come from the unshrunk borders, so a squeezed corner still shows its whole art.
    // A left border of 16 in a 64-pixel rect cuts at a quarter of uv.width.
    const float us[4] = {uv.x, uv.x + uv.width * (border.x / px.width), uv.x + uv.width * (1.f - border.z / px.width),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * (border.y / px.height),
                         uv.y + uv.height * (1.f - border.w / px.height), uv.y + uv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) {
                continue;
            }
            const Rect cell = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            const Rect cellUv = Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]);
            DrawWorldQuad(WorldQuad::Of(frame, cell), tex.id, cellUv, color, flipX, flipY, grayscale);
        }
    }
}

void RenderContext::DrawStrip(const Vector3* points, const float* widths, const Color* colors, int count,
                              const Color& tint, bool grayscale) {
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[i + 1];
        const Vector2 dir = (b - a).XY().Normalized();
        // Without length in XY there is no sideways direction to widen along, as when two points
        // coincide or differ only in z.
        if (dir == Vector2::Zero()) {
            continue;
        }
        const Vector3 n(Vector2::Perpendicular(dir), 0.f);
        const Vector3 na = n * (widths[i] * 0.5f);
        const Vector3 nb = n * (widths[i + 1] * 0.5f);
        const WorldQuad q{{a - na, b - nb, b + nb, a + na}};
        // Texture 0 is the same id DrawSprite takes to mean no texture. A quad carries a single
        // colour, so the two point colours are averaged.
        DrawWorldQuad(q, 0, Rect(0.f, 0.f, 1.f, 1.f), Color::Lerp(colors[i], colors[i + 1], 0.5f) * tint, false, false,
                      grayscale);
    }
}

} // namespace eng
