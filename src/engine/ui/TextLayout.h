#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace eng {

// Lines of styled spans: how runs of different styles flow and wrap together. Renderers draw one
// style per call, so mixed-style text is laid out here and drawn span by span.
struct TextLayout {
    struct Span {
        std::string text;
        TextStyle style;
        float x = 0.f; // from the line's left edge
        float width = 0.f;
    };
    struct Line {
        std::vector<Span> spans;
        float width = 0.f;
        float height = 0.f;
    };

    std::vector<Line> lines;
    Vector2 size;

    // base gives font, alignment and line spacing; each run its colour, size and weight. maxWidth <= 0
    // lays every line out unwrapped. Lines break at spaces, never at a no-break space (U+00A0), which keeps
    // the words either side together; a word wider than a line is broken between characters.
    static TextLayout Build(const std::vector<TextRun>& runs, const TextStyle& base, float maxWidth, Renderer& measure);
};

} // namespace eng
