/*
 * Pins down the arithmetic, parsing, comparison and conversion rules of BigInteger, mostly with
 * tables of inputs and expected results. Failing operations do not throw: they give zero or a
 * saturated value, and several also write to the log, which the tests count through
 * ScopedLogCapture. Values too large for a C++ literal are built from decimal text or with Pow, so
 * many tests also depend on those two being right.
 */
#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_set>

namespace eng {
namespace {

// Builds a value from decimal text. Text that does not parse fails the calling test but does not
// stop it; the result is then whatever TryParse left in out.
BigInteger Big(std::string_view text) {
    BigInteger out;
    EXPECT_TRUE(BigInteger::TryParse(text, out)) << text;
    return out;
}

TEST(BigIntegerTest, DivisionTruncatesAndRemainderTakesDividendSign) {
    struct Case {
        int64_t a, b, quotient, remainder;
    };
    // All sign combinations. -7 / 2 is -3 and not -4, because the quotient is cut towards zero,
    // and the remainder -1 follows from -7 - (-3 * 2).
    const Case cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, -3, -2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        const BigInteger a(c.a);
        const BigInteger b(c.b);
        EXPECT_EQ(a / b, c.quotient);
        EXPECT_EQ(a % b, c.remainder);
        // The same rule past 64 bits: shift the dividend away from zero by a multiple of b.
        const BigInteger k = BigInteger::Pow(10, 30) * ((c.a < 0) == (c.b < 0) ? 1 : -1);
        // k is signed so that k * b has the sign of a. For -7 / 2, k is -10^30, the dividend is
        // -(2 * 10^30 + 7) and the quotient is -10^30 - 3, which is k plus the small quotient; the
        // remainder stays -1. With the other sign the dividend would cross zero and the rule would
        // not carry over.
        EXPECT_EQ((a + k * b) / b, k + c.quotient);
        EXPECT_EQ((a + k * b) % b, c.remainder);
    }
}

TEST(BigIntegerTest, DivisionOrModuloByZeroGivesZeroAndLogs) {
    ScopedLogCapture log;
    BigInteger value = Big("123456789012345678901234567890");
    EXPECT_EQ(value / 0, 0);
    EXPECT_EQ(value % BigInteger(), 0);
    // The compound form overwrites value with zero, so it has to come after the checks that need a
    // nonzero dividend.
    value /= 0;
    EXPECT_EQ(value, 0);
    // Two divisions and one modulo, each with its own line.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_EQ(log.Count("division by zero"), 2);
    EXPECT_EQ(log.Count("modulo by zero"), 1);
}

TEST(BigIntegerTest, ParseAcceptsSignedDecimalsAndRejectsJunk) {
    struct Case {
        std::string_view text;
        bool ok;
        std::string_view value;
    };
    // Empty or blank text counts as zero and is no error, while a sign without digits is one.
    // Blanks are accepted around the number but not inside it, and leading zeros and a negative
    // zero disappear in the printed form.
    const Case cases[] = {
        {"", true, "0"},
        {"   ", true, "0"},
        {"-0", true, "0"},
        {"+0", true, "0"},
        {"123456789012345678901234567890", true, "123456789012345678901234567890"},
        {"-123456789012345678901234567890", true, "-123456789012345678901234567890"},
        {"  -42\t", true, "-42"},
        {"+17", true, "17"},
        {"0007", true, "7"},
        {"9223372036854775808", true, "9223372036854775808"}, // one past int64
        {"12a", false, "0"},
        {"-", false, "0"},
        {"+-1", false, "0"},
        {"1 2", false, "0"},
        {"0x10", false, "0"},
        {"1e5", false, "0"},
        {"1.0", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + std::string(c.text) + "\"");
        // Starts at a value no case expects, so a failed parse that left out untouched would be
        // noticed: it must be set to zero.
        BigInteger out = 99;
        EXPECT_EQ(BigInteger::TryParse(c.text, out), c.ok);
        EXPECT_EQ(out.ToString(), c.value);

        // Made anew in each round, so the count belongs to this text alone. Parse gives the same
        // value as TryParse but reports junk with one warning.
        ScopedLogCapture log;
        EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.value);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.ok ? 0 : 1);
    }
}

TEST(BigIntegerTest, ArithmeticPastSixtyFourBits) {
    const BigInteger big = Big("123456789012345678901234567890");
    EXPECT_EQ((big + big).ToString(), "246913578024691357802469135780");
    EXPECT_EQ((big - big * 2).ToString(), "-123456789012345678901234567890");
    EXPECT_EQ((big * big).ToString(), "15241578753238836750495351562536198787501905199875019052100");
    // Adds up to 1 - big + 2 * big - 1 = big.
    EXPECT_EQ(1 - big + big * 2 - 1, big); // plain integers on either side, temporaries chained
    EXPECT_EQ(2 * big, big + big);
    EXPECT_EQ(BigInteger::Pow(2, 100).ToString(), "1267650600228229401496703205376");
    // The largest unsigned value must be taken as it is. Read as a signed number it would be -1,
    // and the sum 0.
    EXPECT_EQ(BigInteger(std::numeric_limits<uint64_t>::max()) + 1, BigInteger::Pow(2, 64));
    EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()) - 1, -BigInteger::Pow(2, 63) - 1);

    // 5 + 10 = 15, minus 3 is 12, times -4 is -48, and -48 % 7 is -6 because the remainder takes
    // the sign of the dividend.
    BigInteger counter = 5;
    counter += 10;
    counter -= 3;
    counter *= -4;
    counter %= 7;
    EXPECT_EQ(counter, -6);
    // The postfix form returns the old -6 and leaves -5; the prefix decrement then returns the new
    // value, -6 again.
    EXPECT_EQ(counter++, -6);
    EXPECT_EQ(--counter, -6);
}

TEST(BigIntegerTest, PowRejectsNegativeAndAbsurdExponents) {
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
    EXPECT_EQ(BigInteger::Pow(-3, 3), -27);
    ScopedLogCapture log;
    // The largest int is odd, so the result is -1. A limit on the exponent alone would refuse
    // this; the size of the result is what matters.
    EXPECT_EQ(BigInteger::Pow(-1, std::numeric_limits<int>::max()), -1); // cheap however large
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Both refusals give zero and one error each: a negative exponent, and a power with over two
    // billion digits.
    EXPECT_EQ(BigInteger::Pow(10, -1), 0);
    EXPECT_EQ(BigInteger::Pow(10, std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(BigIntegerTest, ComparesWithIntegersAndDoubles) {
    const BigInteger five = 5;
    EXPECT_TRUE(five == 5);
    EXPECT_TRUE(5 < BigInteger(6));
    EXPECT_TRUE(five > -3);
    EXPECT_TRUE(BigInteger(std::numeric_limits<uint64_t>::max()) == std::numeric_limits<uint64_t>::max());
    // As signed 64-bit numbers the left side would be -1 and the comparison false.
    EXPECT_TRUE(BigInteger(std::numeric_limits<uint64_t>::max()) > std::numeric_limits<int64_t>::max());
    // Built-in C++ rules would turn -1 into a huge unsigned number here; BigInteger compares the
    // true values.
    EXPECT_TRUE(BigInteger(-1) < 0u);
    EXPECT_TRUE(five < 5.5);
    EXPECT_TRUE(five > 4.999);
    EXPECT_TRUE(five == 5.0);
    EXPECT_TRUE(Big("100000000000000000000000") < std::numeric_limits<double>::infinity());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is neither equal to, below nor above a number, so all three must be false; a comparison
    // written as "not less, so greater or equal" would break this.
    EXPECT_FALSE(five == nan);
    EXPECT_FALSE(five < nan);
    EXPECT_FALSE(five > nan);
    EXPECT_EQ(BigInteger::Min(five, -five), -5);
    EXPECT_EQ(BigInteger::Max(five, -five), 5);
    EXPECT_EQ(BigInteger::Abs(-five), 5);
    EXPECT_EQ((-five).Sign(), -1);
    EXPECT_EQ(BigInteger().Sign(), 0);
    EXPECT_TRUE(BigInteger().IsZero());
    EXPECT_TRUE(BigInteger(-4).IsEven());
    EXPECT_FALSE(five.IsEven());
}

TEST(BigIntegerTest, ConversionsSaturateAndCheckedFormsReportOverflow) {
    // Held in 64 bits so that adding or subtracting 1 in the table goes past the 32-bit range
    // without overflowing.
    constexpr int64_t i32max = std::numeric_limits<int32_t>::max();
    constexpr int64_t i32min = std::numeric_limits<int32_t>::min();
    const BigInteger i64max = std::numeric_limits<int64_t>::max();
    const BigInteger i64min = std::numeric_limits<int64_t>::min();
    struct Case {
        BigInteger value;
        int32_t as32;
        bool fits32;
        int64_t as64;
        bool fits64;
    };
    // Values sit on each limit and one step beyond it. 2147483648 is too large for 32 bits, so it
    // becomes 2147483647 there with a false flag, yet it is exact in 64 bits.
    const Case cases[] = {
        {BigInteger(i32max), INT32_MAX, true, i32max, true},
        {BigInteger(i32max + 1), INT32_MAX, false, i32max + 1, true},
        {BigInteger(i32min), INT32_MIN, true, i32min, true},
        {BigInteger(i32min - 1), INT32_MIN, false, i32min - 1, true},
        {i64max, INT32_MAX, false, INT64_MAX, true},
        {i64max + 1, INT32_MAX, false, INT64_MAX, false},
        {i64min, INT32_MIN, false, INT64_MIN, true},
        {i64min - 1, INT32_MIN, false, INT64_MIN, false},
        {-BigInteger::Pow(2, 200), INT32_MIN, false, INT64_MIN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.ToInt32(), c.as32);
        EXPECT_EQ(c.value.ToInt64(), c.as64);
        int32_t out32 = 0;
        int64_t out64 = 0;
        EXPECT_EQ(c.value.TryToInt32(out32), c.fits32);
        EXPECT_EQ(c.value.TryToInt64(out64), c.fits64);
        // The checked forms write their output even when they return false: it holds the same
        // saturated value as the plain conversion.
        EXPECT_EQ(out32, c.as32);
        EXPECT_EQ(out64, c.as64);
    }
}

TEST(BigIntegerTest, ToDoubleRoundsToNearest) {
    // From 2^53 on, neighbouring doubles are 2 apart, so odd integers lie exactly between two of
    // them. 2^53 + 1 goes down to 2^53 and 2^53 + 3 goes up to 2^53 + 4, in both cases to the
    // neighbour with the even last bit.
    const BigInteger two53 = BigInteger::Pow(2, 53);
    EXPECT_EQ((two53 + 1).ToDouble(), 9007199254740992.0); // tie goes to even
    EXPECT_EQ((two53 + 3).ToDouble(), 9007199254740996.0); // tie goes to even, upward
    EXPECT_EQ((-(two53 + 3)).ToDouble(), -9007199254740996.0);
    // Agrees with the C library's correctly rounded decimal conversion.
    for (std::string_view text : {"123456789012345678901234567890", "99999999999999999999", "18446744073709551615",
                                  "-98765432109876543210987654321098765432"}) {
        EXPECT_EQ(Big(text).ToDouble(), std::strtod(std::string(text).c_str(), nullptr)) << text;
    }
    // The largest double is about 1.8 * 10^308, so this becomes infinity with the sign kept.
    EXPECT_EQ(BigInteger::Pow(10, 400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-BigInteger::Pow(10, 400)).ToDouble(), -std::numeric_limits<double>::infinity());
}

TEST(BigIntegerTest, FromDoubleTruncatesAndRefusesNonFinite) {
    EXPECT_EQ(BigInteger::FromDouble(1.9), 1);
    EXPECT_EQ(BigInteger::FromDouble(-1.9), -1);
    // 10^20 has an exact double, so all its digits can be expected here.
    EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
    ScopedLogCapture log;
    EXPECT_EQ(BigInteger::FromDouble(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(BigInteger::FromDouble(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(BigIntegerTest, ScalingByDoubleUsesTheWrittenDecimal) {
    struct Case {
        std::string_view value;
        double factor;
        std::string_view product;
        std::string_view quotient;
    };
    // The factor is taken as its short decimal form and the result cut towards zero: 100 * 0.7 is
    // 70, where the binary value would give 69, and 100 / 0.7 = 142.857... gives 142.
    const Case cases[] = {
        {"100", 0.7, "70", "142"}, // 0.7 is binary 0.6999..., but designers mean 0.7
        {"10", 1.5, "15", "6"},
        {"-10", 1.5, "-15", "-6"},
        {"7", 0.5, "3", "14"},
        {"-7", -0.5, "3", "14"},
        {"1000000000000000000000000000000", 1.1, "1100000000000000000000000000000", "909090909090909090909090909090"},
        {"3", 1e20, "300000000000000000000", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " by " + std::to_string(c.factor));
        EXPECT_EQ(Big(c.value).MultiplyByDouble(c.factor).ToString(), c.product);
        EXPECT_EQ(Big(c.value).DivideByDouble(c.factor).ToString(), c.quotient);
    }
    ScopedLogCapture log;
    EXPECT_EQ(BigInteger(5).MultiplyByDouble(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(BigInteger(5).DivideByDouble(0.0), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(BigIntegerTest, ByteArraysAreMinimalTwosComplement) {
    struct Case {
        int64_t value;
        std::vector<uint8_t> bytes;
    };
    // Lowest byte first, and the top bit of the last byte is the sign. 128 therefore needs a
    // second byte, as 0x80 alone means -128, while -129 is 0xFF7F and is stored as 7F FF.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {-1, {0xFF}},
        {127, {0x7F}},
        {128, {0x80, 0x00}},
        {-128, {0x80}},
        {-129, {0x7F, 0xFF}},
        {255, {0xFF, 0x00}},
        {256, {0x00, 0x01}},
        {-256, {0x00, 0xFF}},
        {32767, {0xFF, 0x7F}},
        {-32768, {0x00, 0x80}},
        {INT64_MIN, {0, 0, 0, 0, 0, 0, 0, 0x80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigInteger(c.value).ToByteArray(), c.bytes);
        EXPECT_EQ(BigInteger::FromByteArray(c.bytes), c.value);
    }
    EXPECT_EQ(BigInteger::FromByteArray({}), 0);
    // Reading also accepts more bytes than needed: repeated sign bytes do not change the value.
    const std::vector<uint8_t> longMinusOne = {0xFF, 0xFF, 0xFF};
    EXPECT_EQ(BigInteger::FromByteArray(longMinusOne), -1);

    // Round trips around every power of two up to 2^200, on both sides of zero.
    for (int bits = 0; bits <= 200; ++bits) {
        const BigInteger p = BigInteger::Pow(2, bits);
        // The number of bytes changes next to powers of two, so a missing or extra sign byte would
        // show at one of these six values.
        for (const BigInteger& v : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) {
            ASSERT_EQ(BigInteger::FromByteArray(v.ToByteArray()), v) << v;
        }
    }
}

TEST(BigIntegerTest, CopiesMovesAndHashesAsAValue) {
    BigInteger a = Big("123456789012345678901234567890");
    BigInteger b = a;
    b += 1;
    EXPECT_EQ(a.ToString(), "123456789012345678901234567890"); // the copy is independent
    BigInteger c = std::move(b);
    // The move must carry over the value that b had after the increment, which is a + 1.
    EXPECT_EQ(c, a + 1);
    b = 3; // a moved-from value is still usable
    EXPECT_EQ(b + 1, 4);
    BigInteger& alias = a;
    a = alias; // self-assignment keeps the value
    EXPECT_EQ(a, c - 1);

    // Equal values from different routes hash alike.
    EXPECT_EQ(a.Hash(), (c - 1).Hash());
    EXPECT_EQ(std::hash<BigInteger>{}(BigInteger(-5)), std::hash<BigInteger>{}(Big("-5")));
    // The sign is part of the hash, not just the magnitude.
    EXPECT_NE(BigInteger(5).Hash(), BigInteger(-5).Hash());
    std::unordered_set<BigInteger> set = {a, c, BigInteger(0), BigInteger(-1)};
    // This is the value of c, built from text, so the lookup works by value: equal numbers need
    // equal hashes to be found.
    EXPECT_EQ(set.count(Big("123456789012345678901234567891")), 1u);
    EXPECT_EQ(set.count(BigInteger(1)), 0u);
}

} // namespace
} // namespace eng
