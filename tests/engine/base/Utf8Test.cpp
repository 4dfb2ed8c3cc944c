/*
 * Checks UTF-8 decoding, counting and encoding against each other. Each table row is decoded,
 * counted, encoded again and decoded once more, so a disagreement between the functions shows up
 * as well as a wrong result. Separate tests cover stepping with an index and the code points where
 * the encoded length changes.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

std::string Encode(const std::u32string& cps) {
    std::string out;
    for (const char32_t cp : cps) {
        AppendUtf8(out, cp);
    }
    return out;
}

// Prints decimal numbers, so a failed row stays readable when the text holds control characters.
std::string CodeList(const std::u32string& cps) {
    std::string out;
    for (const char32_t cp : cps) {
        out += std::to_string(static_cast<unsigned long>(cp)) + ' ';
    }
    return out;
}

TEST(Utf8Test, DecodesWellFormedAndReplacesEachMalformedPiece) {
    constexpr char32_t R = kReplacementChar;
    struct Case {
        const char* name;
        std::string in;
        std::u32string out;
    };
    // A complete sequence for a forbidden value costs one replacement, so the eleven bytes of the
    // overlong row give four. Stray continuation bytes and impossible leads cost one each.
    const std::vector<Case> cases = {
        {"empty", "", U""},
        {"ascii", "Az~\x7F", U"Az~\x7F"},
        {"two bytes", "\xC2\x80\xC3\xA9\xDF\xBF", {0x80, 0xE9, 0x7FF}},
        {"three bytes", "\xE0\xA0\x80\xED\x95\x9C\xEF\xBF\xBF", {0x800, 0xD55C, 0xFFFF}},
        {"four bytes", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {0x10000, 0x1F600, 0x10FFFF}},
        {"stray continuation",
         "a\x80\xBF"
         "b",
         {'a', R, R, 'b'}},
        {"invalid leads", "\xFF\xF8\x88", {R, R, R}},
        {"overlong", "\xC0\x80\xC1\x81\xE0\x80\xAF\xF0\x82\x82\xAC", {R, R, R, R}},
        {"surrogates", "\xED\xA0\x80\xED\xBF\xBF", {R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R}},
        // A cut-short sequence is one replacement; whatever broke it is read afresh.
        {"truncated at end", "\xE2\x82", {R}},
        {"truncated before ascii",
         "\xE2\x82"
         "A\xF0\x9F\x98",
         {R, 'A', R}},
        {"truncated before a lead", "\xC3\xC3\xA9", {R, 0xE9}},
    };
    for (const Case& c : cases) {
        const std::u32string decoded = DecodeAll(c.in);
        EXPECT_EQ(decoded, c.out) << c.name << ": " << CodeList(decoded);
        EXPECT_EQ(CountCodepoints(c.in), c.out.size()) << c.name;
        // Re-encoding gives back well-formed input as it was, and malformed input as valid UTF-8.
        const std::string encoded = Encode(decoded);
        if (c.out.find(R) == std::u32string::npos) {
            EXPECT_EQ(encoded, c.in) << c.name;
        }
        // The replacement character is itself valid and encodes as EF BF BD, so a second pass must
        // change nothing.
        EXPECT_EQ(DecodeAll(encoded), decoded) << c.name;
    }
}

TEST(Utf8Test, DecodeNextStepsOverOneCodePointAndStopsAtTheEnd) {
    // The literal is split because a hex escape swallows the hex digits after it, and 'a' is one.
    const std::string s = "\xED\x95\x9C"
                          "a";
    size_t i = 0;
    EXPECT_EQ(DecodeNext(s, i), U'\xD55C');
    EXPECT_EQ(i, 3u);
    EXPECT_EQ(DecodeNext(s, i), U'a');
    EXPECT_EQ(i, 4u);
    // At the end the index stays put, so a loop has to stop on the index: the returned value also
    // stands for malformed input.
    EXPECT_EQ(DecodeNext(s, i), kReplacementChar);
    EXPECT_EQ(i, 4u);
}

TEST(Utf8Test, EncodesAtEachLengthBoundaryAndReplacesNonCharacters) {
    const std::vector<std::pair<char32_t, std::string>> cases = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [cp, bytes] : cases) {
        // Starts non-empty to show that the bytes are appended and the existing text is kept.
        std::string out = "x";
        AppendUtf8(out, cp);
        EXPECT_EQ(out, "x" + bytes) << static_cast<unsigned long>(cp);
    }
}

} // namespace
} // namespace eng
