#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace eng {

// One recorded call to a Renderer.
struct DrawCommand {
    enum class Kind { Quad, Placeholder, Text, PushClip, PopClip };
    Kind kind = Kind::Quad;
    DrawQuad quad;    // Quad
    Rect rect;        // Placeholder, Text, PushClip
    std::string text; // Placeholder label, Text
    Color tint;       // Placeholder
    TextStyle style;  // Text
};

// A frame (or a snapshot of one object) as a list of draw calls in order, to replay through any
// renderer: the SDL backend rasterises snapshots this way into an offscreen texture.
struct DrawList {
    int width = 0;
    int height = 0;
    Color clear = Color::Clear();
    std::vector<DrawCommand> commands;

    // BeginFrame(clear), every command, EndFrame.
    void Replay(Renderer& target) const;
    // Every command without Begin/EndFrame, to draw into a frame already begun.
    void ReplayCommands(Renderer& target) const;
    int Count(DrawCommand::Kind kind) const;
};

// A renderer that records instead of drawing. Textures and text sizes come from another renderer
// (the one that will replay the list), so texture ids stay valid there.
class RecordingRenderer : public Renderer {
public:
    explicit RecordingRenderer(Vector2Int screenSize, Renderer* resources = nullptr)
        : screenSize_(screenSize), resources_(resources) {}

    const DrawList& List() const { return list_; }
    DrawList TakeList() { return std::move(list_); }

    Vector2Int ScreenSize() const override { return screenSize_; }
    void BeginFrame(const Color& clear) override;
    void EndFrame() override {}
    TextureInfo LoadTexture(const std::string& path) override;
    void Draw(const DrawQuad& quad) override;
    void DrawPlaceholder(const Rect& screenRect, std::string_view label, const Color& tint) override;
    void DrawText(std::string_view utf8, const Rect& screenRect, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override;
    void PushClip(const Rect& screenRect) override;
    void PopClip() override;
    bool SaveScreenshot(const std::string& /*pngPath*/) override { return false; }
    bool ReadPixel(int /*x*/, int /*y*/, Color& /*out*/) override { return false; }

private:
    Vector2Int screenSize_;
    Renderer* resources_;
    DrawList list_;
};

} // namespace eng
