#include "engine/ui/TextLayout.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <string_view>

namespace eng {
namespace {
// U+00A0: a space the words either side of never break at. Lines break only at plain spaces, so a word
// joined by one is a single word here.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Where text ends without its trailing spaces, no-break ones included.
size_t EndWithoutSpaces(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        if (text[end - 1] == ' ') {
            --end;
        } else if (text.substr(0, end).ends_with(kNoBreakSpace)) {
            end -= kNoBreakSpace.size();
        } else {
            break;
        }
    }
    return end;
}

struct Builder {
    const TextStyle& base;
    float maxWidth;
    Renderer& measure;
    TextLayout layout;
    TextLayout::Line line;

    float Width(std::string_view text, const TextStyle& style) const { return measure.MeasureText(text, style, 0.f).x; }
    float Height(const TextStyle& style) const { return measure.MeasureText("A", style, 0.f).y; }

    void EndLine(const TextStyle& style) {
        if (line.spans.empty()) {
            line.height = Height(style);
        }
        // Spaces at the end of a wrapped line take no room.
        while (!line.spans.empty()) {
            TextLayout::Span& last = line.spans.back();
            const size_t keep = EndWithoutSpaces(last.text);
            if (keep == 0) {
                line.spans.pop_back();
                continue;
            }
            if (keep < last.text.size()) {
                last.text.resize(keep);
                last.width = Width(last.text, last.style);
            }
            break;
        }
        line.width = line.spans.empty() ? 0.f : line.spans.back().x + line.spans.back().width;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += line.height;
        layout.lines.push_back(std::move(line));
        line = {};
    }

    void Place(std::string_view text, const TextStyle& style, float width) {
        const float x = line.spans.empty() ? 0.f : line.spans.back().x + line.spans.back().width;
        if (!line.spans.empty() && line.spans.back().style.fontSize == style.fontSize &&
            line.spans.back().style.bold == style.bold && line.spans.back().style.color == style.color) {
            TextLayout::Span& last = line.spans.back();
            last.text.append(text);
            last.width = Width(last.text, style);
        } else {
            line.spans.push_back({std::string(text), style, x, width});
        }
        line.height = std::max(line.height, Height(style));
    }

    float LineEnd() const { return line.spans.empty() ? 0.f : line.spans.back().x + line.spans.back().width; }

    // A word (or a run of spaces) on the current line, wrapping first when it doesn't fit.
    void AddWord(std::string_view word, const TextStyle& style) {
        const bool spaces = word.find_first_not_of(' ') == std::string_view::npos;
        if (spaces && line.spans.empty() && !layout.lines.empty() && maxWidth > 0.f) {
            return; // no leading spaces on a wrapped line
        }
        const float w = Width(word, style);
        if (maxWidth <= 0.f || LineEnd() + w <= maxWidth || spaces) {
            Place(word, style, w);
            return;
        }
        if (!line.spans.empty()) {
            EndLine(style);
        }
        if (w <= maxWidth) {
            Place(word, style, w);
            return;
        }
        // Wider than a whole line: break between characters.
        size_t start = 0;
        while (start < word.size()) {
            size_t end = start;
            size_t lastFit = start;
            while (end < word.size()) {
                size_t next = end;
                DecodeNext(word, next);
                if (Width(word.substr(start, next - start), style) + LineEnd() > maxWidth && lastFit > start) {
                    break;
                }
                lastFit = next;
                end = next;
            }
            Place(word.substr(start, lastFit - start), style, Width(word.substr(start, lastFit - start), style));
            start = lastFit;
            if (start < word.size()) {
                EndLine(style);
                // Broken at a no-break space: like a space at a line's end, it takes no room on either line.
                if (word.substr(start).starts_with(kNoBreakSpace)) {
                    start += kNoBreakSpace.size();
                }
            }
        }
    }
};
} // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextStyle& base, float maxWidth,
                             Renderer& measure) {
    Builder b{base, maxWidth, measure, {}, {}};
    TextStyle last = base;
    for (const TextRun& run : runs) {
        TextStyle style = base;
        style.color = run.color;
        style.fontSize = run.fontSize;
        style.bold = run.bold;
        style.wrap = false;
        last = style;
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                b.EndLine(style);
                rest.remove_prefix(1);
                continue;
            }
            // A word with its trailing spaces stays together until the next break point.
            size_t end = 0;
            const bool space = rest.front() == ' ';
            while (end < rest.size() && rest[end] != '\n' && (rest[end] == ' ') == space) {
                ++end;
            }
            b.AddWord(rest.substr(0, end), style);
            rest.remove_prefix(end);
        }
    }
    b.EndLine(last);
    return std::move(b.layout);
}

} // namespace eng
