#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <unordered_map>

namespace eng {

// Draws nothing and counts what it was asked to draw, frame by frame: the renderer of tests and of
// headless runs without screenshots.
class NullRenderer : public Renderer {
public:
    struct Counts {
        int quads = 0;
        int placeholders = 0;
        int texts = 0;
        int clips = 0;
        // Everything that would reach the screen: quads, placeholders and texts.
        int Draws() const { return quads + placeholders + texts; }
    };

    explicit NullRenderer(Vector2Int screenSize = {1080, 1920}) : screenSize_(screenSize) {}

    void SetScreenSize(Vector2Int size) { screenSize_ = size; }
    // Makes LoadTexture answer for a path without reading any file (tests, benchmarks).
    TextureInfo RegisterTexture(const std::string& path, int width, int height);

    // The frame being drawn (since BeginFrame) and the last finished one.
    const Counts& Current() const { return current_; }
    const Counts& LastFrame() const { return last_; }
    int FramesDrawn() const { return frames_; }
    const std::string& LastPlaceholderLabel() const { return lastPlaceholder_; }
    Color LastClearColor() const { return clear_; }

    Vector2Int ScreenSize() const override { return screenSize_; }
    void BeginFrame(const Color& clear) override;
    void EndFrame() override;
    // Registered paths, then image files that exist (PNG sizes are read from the header); 0 otherwise.
    TextureInfo LoadTexture(const std::string& path) override;
    void Draw(const DrawQuad& quad) override;
    void DrawPlaceholder(const Rect& screenRect, std::string_view label, const Color& tint) override;
    void DrawText(std::string_view utf8, const Rect& screenRect, const TextStyle& style) override;
    // Half the font size per character, one line height per line.
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override;
    // The size text takes without a font: half the font size per character, one line height per line.
    static Vector2 ApproximateTextSize(std::string_view utf8, const TextStyle& style, float maxWidth);
    void PushClip(const Rect& screenRect) override;
    void PopClip() override;
    bool SaveScreenshot(const std::string& pngPath) override;
    bool ReadPixel(int x, int y, Color& out) override;

private:
    Vector2Int screenSize_;
    Counts current_;
    Counts last_;
    int frames_ = 0;
    int clipDepth_ = 0;
    Color clear_;
    std::string lastPlaceholder_;
    std::unordered_map<std::string, TextureInfo> textures_;
    TextureId nextId_ = 1;
};

} // namespace eng
