/*
 * Stores renderer calls as commands and plays them back in the same order on another renderer.
 * RecordingRenderer appends one DrawCommand per drawing or clip call, filling the fields its kind
 * uses, and ReplayCommands picks the matching call from that kind. A field added to a command
 * therefore has to be both recorded and replayed. Order matters because clips affect the draws
 * between them.
 */
#include "engine/render/DrawList.h"

#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace eng {

void DrawList::Replay(Renderer& target) const {
    target.BeginFrame(clear);
    ReplayCommands(target);
    target.EndFrame();
}

// Pushes and pops go out just as recorded, so when drawing into a frame already begun, an
// unbalanced list changes the target's clip stack for whatever is drawn next.
void DrawList::ReplayCommands(Renderer& target) const {
    for (const auto& c : commands) {
        switch (c.kind) {
        case DrawCommand::Kind::Quad:
            target.Draw(c.quad);
            break;
        case DrawCommand::Kind::Placeholder:
            target.DrawPlaceholder(c.rect, c.text, c.tint);
            break;
        case DrawCommand::Kind::Text:
            target.DrawText(c.text, c.rect, c.style);
            break;
        case DrawCommand::Kind::PushClip:
            target.PushClip(c.rect);
            break;
        case DrawCommand::Kind::PopClip:
            target.PopClip();
            break;
        }
    }
}

int DrawList::Count(DrawCommand::Kind kind) const {
    return static_cast<int>(
        std::count_if(commands.begin(), commands.end(), [&](const auto& c) { return c.kind == kind; }));
}

void RecordingRenderer::BeginFrame(const Color& clear) {
    // Starts from an empty list, so a frame not taken or copied before the next BeginFrame is
    // lost.
    list_ = {};
    list_.width = screenSize_.x;
    list_.height = screenSize_.y;
    list_.clear = clear;
}

TextureInfo RecordingRenderer::LoadTexture(const std::string& path) {
    // Without a resource renderer the caller gets a default TextureInfo.
    return resources_ != nullptr ? resources_->LoadTexture(path) : TextureInfo{};
}

void RecordingRenderer::Draw(const DrawQuad& quad) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.quad = quad;
    list_.commands.push_back(std::move(c));
}

void RecordingRenderer::DrawPlaceholder(const Rect& screenRect, std::string_view label, const Color& tint) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Placeholder;
    c.rect = screenRect;
    // The label is copied because the view's characters may be gone by the time the list is
    // replayed.
    c.text.assign(label);
    c.tint = tint;
    list_.commands.push_back(std::move(c));
}

void RecordingRenderer::DrawText(std::string_view utf8, const Rect& screenRect, const TextStyle& style) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = screenRect;
    c.text.assign(utf8);
    c.style = style;
    list_.commands.push_back(std::move(c));
}

Vector2 RecordingRenderer::MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    if (resources_ != nullptr) {
        return resources_->MeasureText(utf8, style, maxWidth);
    }
    // With no renderer to ask, layout still gets an estimate based on font size and character
    // count.
    return NullRenderer::ApproximateTextSize(utf8, style, maxWidth);
}

void RecordingRenderer::PushClip(const Rect& screenRect) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PushClip;
    c.rect = screenRect;
    list_.commands.push_back(std::move(c));
}

void RecordingRenderer::PopClip() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PopClip;
    list_.commands.push_back(std::move(c));
}

} // namespace eng
