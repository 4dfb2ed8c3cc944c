#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <string_view>

namespace eng {

class Sprite;
class Transform;

// An object's placement in the world reduced to what 2D drawing needs: the world points of its local
// origin and of its local x and y unit steps (rotation and scale of the whole parent chain included).
struct WorldFrame {
    Vector3 origin;
    Vector3 xAxis{1.f, 0.f, 0.f};
    Vector3 yAxis{0.f, 1.f, 0.f};

    static WorldFrame Of(const Transform& transform);
    Vector3 Point(float x, float y) const { return origin + xAxis * x + yAxis * y; }
};

// The quad corners of a local rectangle, bottom-left first, counter-clockwise.
struct WorldQuad {
    Vector3 corners[4];
    static WorldQuad Of(const WorldFrame& frame, const Rect& local);
    Bounds bounds() const;
};

// The box around a strip of points (see RenderContext::DrawStrip), grown by half its widest width.
// False for fewer than two points.
bool StripBounds(const Vector3* points, const float* widths, int count, Bounds& out);

// What a world renderer draws with for one camera: the target, where textures come from, and the
// camera's projection.
class RenderContext {
public:
    RenderContext(Renderer& target, Renderer& resources, const CameraView& view);

    Renderer& Target() const { return target_; }
    Renderer& Resources() const { return resources_; }
    const CameraView& View() const { return view_; }
    // Sums up the view: equal keys project every world point to the same pixel, so screen corners worked out
    // under one key can be drawn again under it.
    uint64_t ViewKey() const { return viewKey_; }
    void ToScreen(const WorldQuad& quad, Vector2 out[4]) const;

    void DrawWorldQuad(const WorldQuad& quad, TextureId texture, const Rect& uv, const Color& color, bool flipX = false,
                       bool flipY = false, bool grayscale = false);
    // The screen box around the quad, labelled.
    void DrawPlaceholder(const WorldQuad& quad, std::string_view label, const Color& tint);
    // A sprite over a local rect of frame: its texture when it has one, else a placeholder with its name.
    // sliced draws the sprite's 9-slice borders at their pixel size (scaled by pixels per unit).
    void DrawSprite(const Sprite& sprite, const WorldFrame& frame, const Rect& local, const Color& color, bool flipX,
                    bool flipY, bool grayscale, bool sliced = false);
    // The same from screen corners already worked out (ToScreen), for the one-quad case; false when the
    // sprite needs DrawSprite (no texture: a placeholder; sliced with borders).
    bool DrawSpriteCorners(const Sprite& sprite, const Vector2 corners[4], const Color& color, bool flipX, bool flipY,
                           bool grayscale, bool sliced);
    // A strip of quads along points in world space: widths and colours per point. Stays in the XY plane.
    void DrawStrip(const Vector3* points, const float* widths, const Color* colors, int count,
                   const Color& tint = Color::White(), bool grayscale = false);

private:
    Renderer& target_;
    Renderer& resources_;
    const CameraView& view_;
    uint64_t viewKey_ = 0;
};

} // namespace eng
