/*
 * Draws nothing, but counts the calls of each frame and hands out texture ids and estimated text
 * sizes. BeginFrame clears the running counts, the draw and clip calls raise them, and EndFrame
 * publishes them as the last frame's. Textures are remembered by path across frames.
 */
#include "engine/render/NullRenderer.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/ImageFile.h"

#include <algorithm>
#include <cmath>

namespace eng {

TextureInfo NullRenderer::RegisterTexture(const std::string& path, int width, int height) {
    TextureInfo info{nextId_++, std::max(0, width), std::max(0, height)};
    // Replaces whatever the path held, a remembered failure included, so later loads return this
    // entry without touching the disk. Registering a path again gives it a new id.
    textures_[path] = info;
    return info;
}

void NullRenderer::BeginFrame(const Color& clear) {
    current_ = {};
    clipDepth_ = 0;
    clear_ = clear;
}

void NullRenderer::EndFrame() {
    if (clipDepth_ != 0) {
        Log::Warning("NullRenderer: a frame ended with " + std::to_string(clipDepth_) + " clip(s) still pushed");
        // Reset after the warning so the leftover clips aren't carried past this frame.
        clipDepth_ = 0;
    }
    last_ = current_;
    ++frames_;
}

TextureInfo NullRenderer::LoadTexture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) {
        return it->second;
    }
    TextureInfo info;
    if (!path.empty()) {
        Vector2Int size;
        if (ReadImageSize(path, size)) {
            // A readable file that isn't a PNG also gets an id, with size 0 x 0.
            info = {nextId_++, size.x, size.y};
        }
    }
    // Failures are remembered too, so a missing image costs one look.
    textures_[path] = info;
    return info;
}

void NullRenderer::Draw(const DrawQuad& /*quad*/) {
    ++current_.quads;
}

void NullRenderer::DrawPlaceholder(const Rect& /*screenRect*/, std::string_view label, const Color& /*tint*/) {
    ++current_.placeholders;
    lastPlaceholder_.assign(label);
}

void NullRenderer::DrawText(std::string_view /*utf8*/, const Rect& /*screenRect*/, const TextStyle& /*style*/) {
    ++current_.texts;
}

Vector2 NullRenderer::MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    return ApproximateTextSize(utf8, style, maxWidth);
}

// Treats each codepoint as half the font size wide. With font size 20, line spacing 1, wrapping
// and maxWidth 30, "abcd\nab" measures 40 and 20: the first line wraps to ceil(40 / 30) = 2 rows,
// the second takes 1, giving {30, 60}.
Vector2 NullRenderer::ApproximateTextSize(std::string_view utf8, const TextStyle& style, float maxWidth) {
    const float charWidth = 0.5f * style.fontSize;
    const float lineHeight = style.fontSize * style.lineSpacing;
    float widest = 0.f;
    int lines = 0;
    size_t start = 0;
    // The <= makes empty text count as one line and a trailing newline add an empty one; the last
    // pass sets start past the size, which ends the loop.
    while (start <= utf8.size()) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        const float width = charWidth * static_cast<float>(CountCodepoints(utf8.substr(start, end - start)));
        if (maxWidth > 0.f && style.wrap && width > maxWidth) {
            lines += static_cast<int>(std::ceil(width / maxWidth));
            widest = std::max(widest, maxWidth);
        } else {
            ++lines;
            widest = std::max(widest, width);
        }
        start = end + 1;
    }
    return {widest, lineHeight * static_cast<float>(lines)};
}

void NullRenderer::PushClip(const Rect& /*screenRect*/) {
    ++current_.clips;
    ++clipDepth_;
}

void NullRenderer::PopClip() {
    if (clipDepth_ == 0) {
        Log::Warning("NullRenderer: PopClip without a matching PushClip");
        // Returns early so the depth never goes negative and a stray pop can't hide a later
        // unmatched push.
        return;
    }
    --clipDepth_;
}

bool NullRenderer::SaveScreenshot(const std::string& /*pngPath*/) {
    return false;
}

bool NullRenderer::ReadPixel(int /*x*/, int /*y*/, Color& /*out*/) {
    return false;
}

} // namespace eng
