/*
 * Feeds markup strings to the rich text parser and compares the resulting runs, each a piece of
 * text with its colour, size and boldness. Recognised, properly closed tags turn into style;
 * malformed, unknown or unpaired ones must come through as literal text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

const Color kBase = Color::White();
const Color kRed{1.f, 0.f, 0.f, 1.f};
// The alpha byte 80 in the markup is hexadecimal, 128 of 255.
const Color kHalfGreen{0.f, 1.f, 0.f, 128.f / 255.f};

// Carries the same base style that the test passes to Parse, so the two must change together.
TextRun Plain(std::string text) {
    return {std::move(text), kBase, 20.f, false};
}
TextRun Styled(std::string text, Color c, float size, bool bold) {
    return {std::move(text), c, size, bold};
}

struct RichCase {
    const char* name;
    const char* markup;
    std::vector<TextRun> runs;
};

// A closing tag ends the latest style of its own kind, not the innermost tag. In the crossed case,
// </b> leaves the colour open, so "c" is red but no longer bold.
TEST(RichTextTest, MarkupBecomesStyledRunsAndAnythingElseStaysText) {
    const RichCase cases[] = {
        {"plain", "Gold x10", {Plain("Gold x10")}},
        {"colour",
         "Get <color=#FF0000>100</color> gems",
         {Plain("Get "), Styled("100", kRed, 20.f, false), Plain(" gems")}},
        {"colour with alpha", "<color=#00FF0080>hi</color>", {Styled("hi", kHalfGreen, 20.f, false)}},
        {"nested size and bold",
         "<size=30><b>BIG</b> big</size>",
         {Styled("BIG", kBase, 30.f, true), Styled(" big", kBase, 30.f, false)}},
        {"crossed nesting closes by kind",
         "<b>a<color=#FF0000>b</b>c</color>",
         {Styled("a", kBase, 20.f, true), Styled("b", kRed, 20.f, true), Styled("c", kRed, 20.f, false)}},
        {"unknown tag", "<i2>x</i2>", {Plain("<i2>x</i2>")}},
        {"italic is accepted, drawn upright", "<i>x</i>y", {Plain("xy")}},
        {"unclosed opening tag", "<b>never closed", {Plain("<b>never closed")}},
        {"stray closing tag", "oops</color> here", {Plain("oops</color> here")}},
        {"bad colour", "<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
        {"bad size", "<size=-4>x</size><size=big>y</size>", {Plain("<size=-4>x</size><size=big>y</size>")}},
        {"lone brackets", "a < b > c <", {Plain("a < b > c <")}},
        {"empty tag pair", "<b></b>", {}},
        {"tag cut off at the end", "text <color=#FF0000", {Plain("text <color=#FF0000")}},
    };
    for (const RichCase& c : cases) {
        EXPECT_EQ(RichText::Parse(c.markup, kBase, 20.f, false), c.runs) << c.name;
    }
}

TEST(RichTextTest, StripKeepsOnlyTheShownText) {
    // The unclosed <b> stays, under the same rule as in Parse.
    EXPECT_EQ(RichText::Strip("<color=#FF0000>1</color>/<size=12>2</size> <b>x"), "1/2 <b>x");
}

} // namespace
