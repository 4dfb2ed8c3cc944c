#pragma once

#include "engine/base/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One part of text with one style, from the rich-text markup.
struct TextRun {
    std::string text;
    Color color;
    float fontSize = 0.f;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The rich-text subset texts use: <color=#RRGGBB>, <color=#RRGGBBAA> (or a colour name), <size=N>,
// <b> and <i> (accepted, drawn upright), each closed by its </tag>. A tag counts only when it is closed
// later (a closing tag closes the latest open one of its kind); unknown, malformed and unbalanced tags
// stay in the text as written.
class RichText {
public:
    RichText() = delete;

    // Runs in order, neighbours of equal style merged, empty ones dropped.
    static std::vector<TextRun> Parse(std::string_view text, const Color& color, float fontSize, bool bold);
    // The text without the tags that count.
    static std::string Strip(std::string_view text);
};

} // namespace eng
