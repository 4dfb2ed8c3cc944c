#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

struct DrawList;

// Screen space everywhere in the engine: pixels, origin at the bottom-left corner, y up (as input
// positions are). Backends flip to their own convention.

using TextureId = uint32_t; // 0 = no texture

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Where an aligned block sits in its rect, as a fraction of the room to spare: 0 = left, 0.5 = centre,
// 1 = right; and 0 = bottom, 0.5 = middle, 1 = top (screen space is y up). Unknown values align as
// LowerLeft.
constexpr float HorizontalFactor(TextAlignment a) {
    switch (a) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter:
        return 0.5f;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
        return 1.f;
    default:
        return 0.f;
    }
}
constexpr float VerticalFactor(TextAlignment a) {
    switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight:
        return 1.f;
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
        return 0.5f;
    default:
        return 0.f;
    }
}

struct TextStyle {
    float fontSize = 24.f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // A font name; empty means the main font. Backends fall back per script (Latin, Cyrillic,
    // Vietnamese, Korean, Japanese) when the font lacks a glyph.
    std::string font;
    // Line spacing as a multiple of the font's line height.
    float lineSpacing = 1.f;
};

// One textured (or plain, texture 0) quad. corners are in screen space, counter-clockwise from the
// bottom-left; uv is the source rectangle in normalised texture coordinates (origin bottom-left).
struct DrawQuad {
    Vector2 corners[4];
    TextureId texture = 0;
    Rect uv{0.f, 0.f, 1.f, 1.f};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // The material asks for a grey picture (a "grayscale" shader): backends desaturate the texture and
    // colour. Backends that can't may ignore it.
    bool grayscale = false;
};

struct TextureInfo {
    TextureId id = 0;
    int width = 0;
    int height = 0;
};

// Where the frame is drawn. The null renderer (tests, headless without screenshots) counts and forgets;
// the SDL renderer draws to a window or an offscreen surface.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vector2Int ScreenSize() const = 0;

    virtual void BeginFrame(const Color& clear) = 0;
    virtual void EndFrame() = 0;

    // Loads (once, cached by path) an image file of the assets; id 0 when it can't be read.
    virtual TextureInfo LoadTexture(const std::string& path) = 0;
    // Starts reading an image file in the background, so its first LoadTexture need not wait for the
    // decode. Backends that decode nothing ignore it.
    virtual void PrefetchTexture(const std::string& /*path*/) {}

    virtual void Draw(const DrawQuad& quad) = 0;
    // A stand-in for a sprite whose image is missing: a rounded rectangle in a colour derived from its
    // name, with the name written on it, so a game with no art yet is still readable.
    virtual void DrawPlaceholder(const Rect& screenRect, std::string_view label, const Color& tint) = 0;
    // Text wrapped and clipped to the rect. The rich-text subset (<color=#RRGGBB>, <size=N>, <b>) is
    // resolved by the caller into runs; this draws one run of plain text.
    virtual void DrawText(std::string_view utf8, const Rect& screenRect, const TextStyle& style) = 0;
    // Size in pixels the text would take, wrapped to maxWidth (<= 0: no wrapping).
    virtual Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) = 0;

    // Clipping to screen rectangles (masks, scroll views); nested clips intersect.
    virtual void PushClip(const Rect& screenRect) = 0;
    virtual void PopClip() = 0;

    // Reads back the last finished frame. False when the backend can't (the null renderer).
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    virtual bool ReadPixel(int x, int y, Color& out) = 0;

    // Rasterises a recorded list into a new texture of its size (snapshots, screenshots). Backends that
    // can't answer id 0, and the picture then draws as nothing.
    virtual TextureInfo RenderToTexture(const DrawList& /*list*/) { return {}; }
    // Gives back a texture RenderToTexture made; other ids are ignored.
    virtual void ReleaseTexture(TextureId /*id*/) {}
};

} // namespace eng
