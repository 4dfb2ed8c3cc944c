/*
 * Checks text formatting with .NET-style placeholders, from plain values through standard and
 * custom numeric patterns to alignment, dates and spans. Most tests are tables run through one
 * helper that compares the text and also demands an empty log. Malformed patterns have their own
 * test, because there the contract is the opposite: the pattern comes back unchanged with exactly
 * one warning.
 */
#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {
namespace {

struct FormatCase {
    std::string_view pattern;
    FormatArg arg;
    std::string_view expected;
};

// Each case gets its own capture, so a stray warning is blamed on the pattern that caused it, even
// when the text came out right.
void ExpectAll(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(Format(c.pattern, {c.arg}), c.expected) << "pattern " << c.pattern;
        EXPECT_EQ(log.Entries().size(), 0u) << "pattern " << c.pattern << " logged";
    }
}

BigInteger Big(std::string_view text) {
    return BigInteger::Parse(text);
}

TEST(FormatTest, TheGameTextsCommonItems) {
    EXPECT_EQ(Format("{0:D2}", 5), "05");
    EXPECT_EQ(Format("{0:#,###}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:0.##}", 1.5), "1.5");
    EXPECT_EQ(Format("{0:N0}", 0), "0");
    EXPECT_EQ(Format("Lv.{0} {1}/{2} ({3:0.#}%)", 12, Big("1500"), 3000, 50.0), "Lv.12 1500/3000 (50%)");
    EXPECT_EQ(Format("{0}{0}{1}", "ab", 'c'), "ababc");
    // A doubled brace prints as one. The first pattern reads as an escaped brace, the item {0},
    // then another escaped brace.
    EXPECT_EQ(Format("{{{0}}} {{}}", 1), "{1} {}");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, PlainValuesPrintLikeInvariantToString) {
    const double inf = std::numeric_limits<double>::infinity();
    // Doubles print the shortest digits that read back as the same value, so 0.1 shows no binary
    // tail. Exponent form starts at 1E+15 and again for 0.00001. Negative zero prints without its
    // sign, and infinities and NaN ignore the number format.
    ExpectAll({
        {"{0}", 42, "42"},
        {"{0}", -7, "-7"},
        {"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0}", Big("-123456789012345678901234567890"), "-123456789012345678901234567890"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 1.0 / 3.0, "0.3333333333333333"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 2.5, "2.5"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 123456789012345678.0, "1.2345678901234568E+17"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", -0.0, "0"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0}", inf, "Infinity"},
        {"{0:N2}", -inf, "-Infinity"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", "text", "text"},
        {"{0:N2}", std::string("strings ignore formats"), "strings ignore formats"},
    });
}

TEST(FormatTest, StandardNumericFormats) {
    // The number after D is a minimum width and never cuts digits: D3 leaves 12345 whole. N and F
    // round the exact binary value, so a true tie such as 2.5 goes away from zero, while 2.675
    // lies just below its tie and goes down. X shows a negative int as 64-bit two's complement,
    // hence sixteen Fs for -1.
    ExpectAll({
        {"{0:D2}", -5, "-05"},
        {"{0:D}", 123, "123"},
        {"{0:D3}", 12345, "12345"},
        {"{0:D32}", Big("123456789012345678901234567890"), "00123456789012345678901234567890"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N}", 1234.5, "1,234.50"},
        {"{0:N2}", -1234.567, "-1,234.57"},
        {"{0:n1}", 0.25, "0.3"}, // exact tie: half away from zero
        {"{0:N0}", 2.5, "3"},
        {"{0:N0}", -2.5, "-3"},
        {"{0:N0}", 999.5, "1,000"},
        {"{0:N0}", -0.4, "0"},
        {"{0:N0}", Big("123456789012345678901234567890"), "123,456,789,012,345,678,901,234,567,890"},
        {"{0:N2}", Big("-1000"), "-1,000.00"},
        {"{0:F}", 3.14159, "3.14"},
        {"{0:F2}", 2.675, "2.67"}, // binary 2.67499999...
        {"{0:F0}", 0.5, "1"},
        {"{0:F3}", 5, "5.000"},
        {"{0:F1}", 1e20, "100000000000000000000.0"},
        {"{0:E2}", 12345.678, "1.23E+004"},
        {"{0:e}", 0.0, "0.000000e+000"},
        {"{0:E1}", -15, "-1.5E+001"},
        {"{0:G3}", 12345.678, "1.23E+04"},
        {"{0:G}", 5, "5"},
        {"{0:R}", 0.1, "0.1"},
        {"{0:P0}", 0.5, "50 %"},
        {"{0:P1}", 0.1234, "12.3 %"},
        {"{0:P0}", 3, "300 %"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFFFFFFFFFF"},
    });
}

TEST(FormatTest, CustomNumericPatterns) {
    // A # prints nothing for a missing digit, where 0 prints a zero, so a value of 0 under #,###
    // gives empty text. Up to three sections serve positive, negative and zero values. The
    // negative section supplies its own sign, so 0;(0) turns -5 into (5). The zero section is
    // chosen after rounding: 0.04 becomes 0.0 and prints none. In the scaled case, 1234567 / 1000
    // = 1234.567, which rounds to 1,235.
    ExpectAll({
        {"{0:#,###}", 0, ""},
        {"{0:#,###}", -1234567, "-1,234,567"},
        {"{0:#,###}", Big("1000000000000000000000"), "1,000,000,000,000,000,000,000"},
        {"{0:#,##0}", 0, "0"},
        {"{0:#,##0}", 999, "999"},
        {"{0:#,##0}", Big("-1234"), "-1,234"},
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -2.5, "-3"},
        {"{0:0}", Big("98765432109876543210"), "98765432109876543210"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:#}", 0, ""},
        {"{0:0.#}", 1.5, "1.5"},
        {"{0:0.#}", 2, "2"},
        {"{0:0.#}", 2.0, "2"},
        {"{0:0.#}", 0.25, "0.3"},
        {"{0:0.##}", 1.005, "1.01"}, // seen as 1.00500000000000, then half away from zero
        {"{0:0.00}", 2.675, "2.68"}, // likewise
        {"{0:0.00}", 0.1, "0.10"},
        {"{0:0.00}", -0.001, "0.00"}, // rounded to zero: no minus sign
        {"{0:#.##}", 0.5, ".5"},
        {"{0:#.##}", 0.001, ""},
        {"{0:#.##}", 12.345, "12.35"},
        {"{0:#,##0.00}", 1234567.891, "1,234,567.89"},
        {"{0:#,##0,K}", 1234567, "1,235K"}, // a comma before the point divides by 1000
        {"{0:0%}", 0.25, "25%"},
        {"{0:+#;-#;zero}", 5, "+5"},
        {"{0:+#;-#;zero}", -5, "-5"},
        {"{0:+#;-#;zero}", 0, "zero"},
        {"{0:0;(0)}", -5, "(5)"},
        {"{0:0.0;;'none'}", 0.04, "none"}, // rounds to zero, so the zero section applies
        {"{0:(###) ###-####}", 5551234567, "(555) 123-4567"},
        {"{0:'#'0}", 5, "#5"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:x0 'points'}", 12, "x12 points"},
    });
}

TEST(FormatTest, AlignmentPadsByCharacters) {
    // A positive width pads on the left, a negative one on the right. It is a minimum, so 1,000
    // with its five characters overflows a width of 4 uncut. Blanks around the index and the width
    // are accepted.
    ExpectAll({
        {"[{0,5}]", 42, "[   42]"},
        {"[{0,-5}]", 42, "[42   ]"},
        {"[{0,2}]", 12345, "[12345]"},
        {"[{0,4}]", "한국", "[  한국]"}, // UTF-8: two characters, six bytes
        {"[{0,5:D3}]", 7, "[  007]"},
        {"[{0 , -4 :N0}]", 1000, "[1,000]"},
    });
}

TEST(FormatTest, DateTimeAndTimeSpanPatterns) {
    const DateTime morning(2026, 12, 26, 10, 42, 38, 123);
    const DateTime evening(2026, 1, 5, 22, 5, 9);
    // A lone letter can name a standard format, so the percent sign in %d marks it as a custom day
    // pattern. Three span arguments are hours, minutes and seconds; a fourth puts days in front.
    // The default span text shows days and fraction only when they are not zero, whereas G prints
    // both regardless.
    ExpectAll({
        {"{0:yyyy-MM-dd HH:mm:ss}", morning, "2026-12-26 10:42:38"},
        {"{0}", morning, "12/26/2026 10:42:38"},
        {"{0:yy/M/d h:mm tt}", evening, "26/1/5 10:05 PM"},
        {"{0:ddd, dd MMM yyyy}", morning, "Sat, 26 Dec 2026"},
        {"{0:dddd MMMM}", evening, "Monday January"},
        {"{0:HH:mm:ss.fff}", morning, "10:42:38.123"},
        {"{0:H:m:s.FFF}", evening, "22:5:9"}, // F drops zeros and the point before them
        {"{0:'Day' d}", morning, "Day 26"},
        {"{0:\\d d}", morning, "d 26"},
        {"{0:%d}", evening, "5"},
        {"{0:s}", morning, "2026-12-26T10:42:38"},
        {"{0:r}", morning, "Sat, 26 Dec 2026 10:42:38 GMT"},
        {"{0:o}", DateTime::SpecifyKind(morning, DateTimeKind::Utc), "2026-12-26T10:42:38.1230000Z"},
        {"{0:hh\\:mm\\:ss}", TimeSpan(2, 3, 4), "02:03:04"},
        {"{0:mm\\:ss}", TimeSpan(0, 5, 7), "05:07"},
        {"{0:d}", TimeSpan(3, 4, 0, 0), "3"},
        {"{0:d'd 'hh'h'}", TimeSpan(3, 4, 0, 0), "3d 04h"},
        {"{0}", TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {"{0:c}", TimeSpan(0, 2, 3), "00:02:03"},
        {"{0}", TimeSpan::FromSeconds(-90), "-00:01:30"},
        {"{0:mm\\:ss}", TimeSpan::FromSeconds(-90), "01:30"}, // custom formats show magnitudes
        {"{0:g}", TimeSpan(1, 2, 3, 4, 500), "1:2:03:04.5"},
        {"{0:G}", TimeSpan(0, 2, 3), "0:00:02:03.0000000"},
    });
}

TEST(FormatTest, MalformedPatternsReturnTheTextAndLogOnce) {
    // The expected field stays empty, since each result is compared with the pattern itself.
    const std::vector<FormatCase> cases = {
        {"{0", 1, ""},
        {"{x}", 1, ""},
        {"{1}", 1, ""},
        {"{-1}", 1, ""},
        {"total }", 1, ""},
        {"{0:D2", 1, ""},
        {"{0,abc}", 1, ""},
        {"{0,99999999}", 1, ""},
        {"{0:D2}", 1.5, ""},                  // D is for integers
        {"{0:Q}", 1, ""},                     // no such standard format
        {"{0:D1000}", 1, ""},                 // absurd precision
        {"{0:X}", Big("255"), ""},            // hex is for machine integers
        {"{0:hh:mm}", TimeSpan(1, 2, 3), ""}, // TimeSpan literals must be escaped
        {"{0:yyyy'}", DateTime(2026, 1, 1), ""},
        {"{0:Q}", DateTime(2026, 1, 1), ""},
    };
    for (const auto& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(Format(c.pattern, {c.arg}), c.pattern);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.pattern;
        EXPECT_EQ(log.Entries().size(), 1u) << c.pattern;
    }
}

TEST(FormatTest, SingleValueHelpers) {
    std::string out = "untouched";
    // On failure the output string keeps its old content, so a caller can preset a fallback.
    EXPECT_FALSE(TryFormatValue(FormatArg(1.5), "D2", out));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(TryFormatValue(FormatArg(Big("1234567")), "N0", out));
    EXPECT_EQ(out, "1,234,567");

    EXPECT_EQ(Big("-9876543").ToString("#,##0"), "-9,876,543");
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString("hh\\:mm"), "01:02");
    ScopedLogCapture log;
    // With no surrounding text to return, a failed single value gives back the format itself, plus
    // one warning.
    EXPECT_EQ(FormatValue(FormatArg(2.5), "X"), "X");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

} // namespace
} // namespace eng
