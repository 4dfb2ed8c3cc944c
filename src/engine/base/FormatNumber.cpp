/*
 * Formats integers, big integers and doubles by first turning them into a Number, a sign with
 * decimal digits and a scale, and then laying out those digits. FormatNumeric settles NaN and
 * infinities, then sends a letter with optional digits to FormatStandardNumber and other text to
 * FormatCustomNumber; hexadecimal alone works on the raw bits. How a double becomes digits depends
 * on the format: shortest, exact to a number of places, or to a number of significant digits.
 * Layout code relies on digits being normalized and already rounded, so conversion and RoundDigits
 * come first.
 */
#include "engine/base/FormatNumber.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace eng::detail {
namespace {

// Precisions past this are typos, not requests: refusing them keeps "D999999999" from
// allocating a gigabyte.
constexpr int kMaxPrecision = 999;

// ---------------------------------------------------------------------------------------------
// Numbers as decimal digit strings: value = 0.d1d2d3... * 10^scale. Every numeric format works on
// this one form, so int64, uint64, BigInteger and double share the same rules.

struct Number {
    // May stay set on a value that was rounded to zero, so code that prints a sign also checks
    // IsZero.
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty means zero
    // Position of the decimal point counted from the start of digits: "125" is 1.25 at scale 1,
    // 12500 at scale 5 and 0.0125 at scale -1.
    int scale = 0;
};

// Restores the rule that digits has no zero at either end. Dropping a leading zero moves the
// point, so the scale falls with it; a trailing one leaves the scale alone. The text 0.050 arrives
// as "0050" with scale 1 and leaves as "5" with scale -1.
void Normalize(Number& n) {
    size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') {
        ++lead;
    }
    n.digits.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
    }
    if (n.digits.empty()) {
        // Zero has a single form, empty digits at scale 0, whatever its source looked like.
        n.scale = 0;
    }
}

Number FromIntegerDigits(bool negative, std::string_view digits) {
    Number n;
    n.negative = negative;
    n.digits.assign(digits);
    // For an integer the point lies after the last digit. Normalize then shortens 1200 to "12" but
    // keeps scale 4, so no magnitude is lost.
    n.scale = static_cast<int>(digits.size());
    Normalize(n);
    return n;
}

Number FromInt64(int64_t v) {
    const bool negative = v < 0;
    // Unsigned negation covers INT64_MIN, whose magnitude does not fit in an int64_t.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
    (void)ec;
    return FromIntegerDigits(negative, std::string_view(buf, static_cast<size_t>(end - buf)));
}

Number FromUInt64(uint64_t v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return FromIntegerDigits(false, std::string_view(buf, static_cast<size_t>(end - buf)));
}

Number FromBigInteger(const BigInteger& v) {
    const std::string text = v.ToString();
    const bool negative = !text.empty() && text[0] == '-';
    return FromIntegerDigits(negative, std::string_view(text).substr(negative ? 1 : 0));
}

// Parses to_chars scientific output ("d.ddde+XX") into a Number.
Number FromScientificText(bool negative, std::string_view text) {
    Number n;
    n.negative = negative;
    const size_t e = text.find('e');
    for (size_t i = 0; i < e && i < text.size(); ++i) {
        if (text[i] != '.') {
            n.digits += text[i];
        }
    }
    int exponent = 0;
    if (e != std::string_view::npos) {
        const char* p = text.data() + e + 1;
        // from_chars does not accept a leading '+', so it is stepped over by hand; a '-' is left
        // for it to read.
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, text.data() + text.size(), exponent);
    }
    // Scientific text has one digit before the point, while Number has none, hence the extra one:
    // "1.25e+03" becomes "125" with scale 4.
    n.scale = exponent + 1;
    Normalize(n);
    return n;
}

// Shortest digits that read back as the same double.
Number FromDoubleShortest(double v) {
    // The sign is taken from signbit and the digits from fabs, so the text never starts with '-',
    // which FromScientificText would take for a digit.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    (void)ec;
    return FromScientificText(std::signbit(v), std::string_view(buf, static_cast<size_t>(end - buf)));
}

// The exact value rounded (ties to even) to `significant` digits.
Number FromDoubleSignificant(double v, int significant) {
    char buf[kMaxPrecision + 32];
    // to_chars counts the digits after the point, so one less than the significant digits is asked
    // for.
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, std::max(significant, 1) - 1);
    (void)ec;
    return FromScientificText(std::signbit(v), std::string_view(buf, static_cast<size_t>(end - buf)));
}

// Keeps `pos` leading digits, rounding half away from zero on the digit string.
void RoundDigits(Number& n, int pos) {
    if (pos < 0) {
        n.digits.clear();
    } else if (pos < static_cast<int>(n.digits.size())) {
        const bool up = n.digits[static_cast<size_t>(pos)] >= '5';
        n.digits.resize(static_cast<size_t>(pos));
        if (up) {
            size_t k = n.digits.size();
            // Nines that take the carry would become zeros, and trailing zeros are not stored, so
            // they are just dropped: "1299" followed by a 7 becomes "13".
            while (k > 0 && n.digits[k - 1] == '9') {
                --k;
            }
            // Nothing but nines, or no digits kept at all. The carry makes a new leading digit, so
            // the scale grows: 9.996 to two places goes from "9996" at scale 1 to "1" at scale 2,
            // which is 10.00.
            if (k == 0) {
                n.digits = "1";
                ++n.scale;
            } else {
                n.digits.resize(k);
                ++n.digits[k - 1];
            }
        }
    }
    Normalize(n);
}

// True when |v| * 10^decimals lies exactly halfway between two integers. A double m * 2^e with m
// odd and e < 0 has exactly -e decimal places, the last being 5, so that is the only case.
bool IsHalfway(double v, int decimals) {
    if (v == 0.0) {
        return false;
    }
    int e = 0;
    const double m = std::frexp(std::fabs(v), &e);
    // frexp gives a fraction in [0.5, 1), so scaling by 2^53 yields all mantissa bits as an exact
    // integer. Moving the trailing zero bits into the exponent then makes the mantissa odd.
    auto mantissa = static_cast<uint64_t>(std::ldexp(m, 53));
    e -= 53;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    e += zeros;
    // 0.125 is 1 * 2^-3, so e is -3 and it is a tie at two decimals. 2.675 has no exact binary
    // form and is not a tie at two decimals.
    return e < 0 && -e == decimals + 1;
}

// The exact value rounded half away from zero to `decimals` places. to_chars rounds ties to
// even, so a true tie is printed one place longer (exactly) and rounded here instead.
Number FromDoubleFixed(double v, int decimals) {
    const bool tie = IsHalfway(v, decimals);
    // Room for the 309 integer digits of the largest double, the point, the decimals and the extra
    // digit of a tie.
    std::string buf(static_cast<size_t>(330 + decimals), '\0');
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::fixed,
                                   tie ? decimals + 1 : decimals);
    (void)ec;
    buf.resize(static_cast<size_t>(end - buf.data()));
    Number n;
    n.negative = std::signbit(v);
    const size_t point = buf.find('.');
    const size_t intLength = point == std::string::npos ? buf.size() : point;
    n.digits = buf.substr(0, intLength);
    if (point != std::string::npos) {
        n.digits += buf.substr(point + 1);
    }
    n.scale = static_cast<int>(intLength);
    Normalize(n);
    // Matters for ties: 0.125 at two decimals was printed as "0.125" and is rounded up to 0.13
    // here, where to_chars would have given 0.12. Otherwise no digits are left to cut.
    RoundDigits(n, n.scale + decimals);
    return n;
}

bool IsZero(const Number& n) {
    return n.digits.empty();
}

// Integer part digits, "0" when the value is below one.
std::string IntegerPart(const Number& n) {
    if (n.scale <= 0) {
        return "0";
    }
    std::string s = n.digits.substr(0, std::min(n.digits.size(), static_cast<size_t>(n.scale)));
    // Puts back the trailing zeros that Normalize removed: "12" at scale 4 gives "1200".
    s.append(static_cast<size_t>(n.scale) - s.size(), '0');
    return s;
}

std::string Group(const std::string& digits) {
    std::string out;
    const size_t len = digits.size();
    for (size_t i = 0; i < len; ++i) {
        out += digits[i];
        // Groups are counted from the right, so a comma follows a digit when a multiple of three
        // digits is still to come: "1234567" gives "1,234,567".
        const size_t remaining = len - i - 1;
        if (remaining > 0 && remaining % 3 == 0) {
            out += ',';
        }
    }
    return out;
}

std::string FormatFixed(const Number& n, int decimals, bool grouped) {
    std::string out;
    if (n.negative && !IsZero(n)) {
        out += '-';
    }
    const std::string integer = IntegerPart(n);
    out += grouped ? Group(integer) : integer;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            // Index of the i-th decimal within digits. It is negative for the zeros right after
            // the point and past the end for padding: 0.05 is "5" at scale -1, so i = 0 gives '0'
            // and i = 1 gives '5'.
            const int index = n.scale + i;
            out += index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(index)] : '0';
        }
    }
    return out;
}

void AppendExponent(std::string& out, int exponent, char expChar, int minDigits) {
    out += expChar;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// "G": fixed notation unless the exponent is out of [-5, maxDigits), trailing zeros dropped.
std::string FormatGeneral(const Number& n, int maxDigits, char expChar) {
    if (IsZero(n)) {
        return "0";
    }
    std::string out = n.negative ? "-" : "";
    const int len = static_cast<int>(n.digits.size());
    // The scale is one more than the scientific exponent. So 0.0001 (scale -3) stays in fixed
    // notation, and 0.00001 (scale -4) prints as "1E-05".
    if (n.scale > maxDigits || n.scale < -3) {
        out += n.digits[0];
        if (len > 1) {
            out += '.';
            out.append(n.digits, 1);
        }
        AppendExponent(out, n.scale - 1, expChar, 2);
    } else if (n.scale <= 0) {
        out += "0.";
        // A scale of zero or less counts the zeros between the point and the first digit: 0.00123
        // has scale -2 and gives "0.00123".
        out.append(static_cast<size_t>(-n.scale), '0');
        out += n.digits;
    } else {
        out.append(n.digits, 0, static_cast<size_t>(std::min(len, n.scale)));
        if (n.scale > len) {
            out.append(static_cast<size_t>(n.scale - len), '0');
        } else if (len > n.scale) {
            out += '.';
            out.append(n.digits, static_cast<size_t>(n.scale));
        }
    }
    return out;
}

// Expects n to be rounded to decimals + 1 digits already, since further digits would be cut off.
// 1234.5 at two decimals gives "1.23E+003".
std::string FormatScientific(const Number& n, int decimals, char expChar) {
    std::string out = n.negative && !IsZero(n) ? "-" : "";
    out += IsZero(n) ? '0' : n.digits[0];
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) {
            out += i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(i)] : '0';
        }
    }
    // Zero has scale 0, which would read as exponent -1, so its exponent is set to 0 by hand.
    AppendExponent(out, IsZero(n) ? 0 : n.scale - 1, expChar, 3);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Custom numeric patterns ("#,##0.00", "0.#", "+#;-#;zero").

struct SectionLayout {
    int integerPlaceholders = 0;
    int fractionPlaceholders = 0;
    // Counted from the first '0' to the point, so a '#' after a '0' is padded as well: "0#" asks
    // for two digits.
    int minIntegerDigits = 0;
    // Counted from the point to the last '0': "0.0#" keeps at least one decimal and allows a
    // second.
    int minFractionDigits = 0;
    bool grouped = false;
    int scaleAdjust = 0; // powers of ten: +2 per '%', -3 per scaling comma
};

// Splits at ';' outside quotes and escapes; .NET reads at most three sections.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            // Jumps to the closing quote. An unclosed quote swallows the rest of the text, so a
            // ';' behind it does not split; ScanSection and the output loop treat it the same way.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    if (sections.size() > 3) {
        sections.resize(3);
    }
    return sections;
}

// Reads a section once before output starts, because digits can be placed only when the number of
// placeholders on either side of the point is known. "#,##0.00" gives four integer and two
// fraction placeholders, at least one integer digit and two decimals, and grouping.
SectionLayout ScanSection(std::string_view section) {
    SectionLayout layout;
    int digitCount = 0;
    int decimalPos = -1;
    int firstZero = -1;
    int lastZero = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
        case '#':
            ++digitCount;
            break;
        case '0':
            if (firstZero < 0) {
                // Positions are counted in placeholders seen so far, not in characters, so
                // literals in between do not shift them.
                firstZero = digitCount;
            }
            ++digitCount;
            lastZero = digitCount;
            break;
        case '.':
            if (decimalPos < 0) {
                decimalPos = digitCount;
            }
            break;
        case ',':
            // A comma between integer placeholders groups; commas right before the decimal point
            // (or the end) divide by 1000 each.
            if (digitCount > 0 && decimalPos < 0) {
                if (thousandPos >= 0) {
                    // No placeholder since the last comma, so this one belongs to the same run.
                    // The run is remembered because what it means depends on whether the point or
                    // the end follows.
                    if (thousandPos == digitCount) {
                        ++thousandCount;
                        break;
                    }
                    // A placeholder came after the earlier comma, so that one stood between digits
                    // and asks for grouping. The new comma starts a run of its own: "#,##0," both
                    // groups and divides by 1000.
                    layout.grouped = true;
                }
                thousandPos = digitCount;
                thousandCount = 1;
            }
            break;
        case '%':
            layout.scaleAdjust += 2;
            break;
        case '\'':
        case '"': {
            const size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            break;
        }
        case '\\':
            ++i;
            break;
        default:
            break;
        }
    }
    if (decimalPos < 0) {
        decimalPos = digitCount;
    }
    if (thousandPos >= 0) {
        // The last run of commas touches the point or the end, so it scales: "0,," has a run of
        // two and moves the point by six places, showing 1234567 as "1".
        if (thousandPos == decimalPos) {
            layout.scaleAdjust -= 3 * thousandCount;
        } else {
            layout.grouped = true;
        }
    }
    layout.integerPlaceholders = decimalPos;
    layout.fractionPlaceholders = digitCount - decimalPos;
    layout.minIntegerDigits = firstZero >= 0 && firstZero < decimalPos ? decimalPos - firstZero : 0;
    layout.minFractionDigits = lastZero > decimalPos ? lastZero - decimalPos : 0;
    return layout;
}

std::string FormatCustomNumber(Number n, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    auto sectionFor = [&](size_t index) -> size_t {
        // A missing or empty section falls back to the first one.
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    size_t section = IsZero(n) ? sectionFor(2) : n.negative ? sectionFor(1) : 0;
    SectionLayout layout = ScanSection(sections[section]);
    // Zero is left out because its scale must stay 0, whatever '%' or scaling commas the section
    // has.
    if (!IsZero(n)) {
        n.scale += layout.scaleAdjust;
        // Scaling has to come before rounding, so that 0.126 with "0%" is rounded as 12.6 and
        // prints "13%".
        RoundDigits(n, n.scale + layout.fractionPlaceholders);
        if (IsZero(n) && sectionFor(2) != section) {
            // Rounded away entirely: the zero section applies, as if the value were 0.
            section = sectionFor(2);
            layout = ScanSection(sections[section]);
        }
    }

    std::string integer;
    // Left empty rather than "0" for values below one, so that "#.##" prints 0.5 as ".5". A
    // leading zero appears only where the pattern has a '0' for it.
    if (n.scale > 0) {
        integer = IntegerPart(n);
    }
    std::string fraction;
    for (int i = 0; i < layout.fractionPlaceholders; ++i) {
        const int index = n.scale + i;
        fraction +=
            index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(index)] : '0';
    }
    // Trailing zeros are dropped down to the last '0' placeholder: 1.5 gives "1.5" with "0.0#" and
    // "1.50" with "0.00".
    while (static_cast<int>(fraction.size()) > layout.minFractionDigits && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    // Only the first section prints a minus sign; the others carry their own text.
    if (n.negative && !IsZero(n) && section == 0) {
        out += '-';
    }
    const int integerCount = static_cast<int>(integer.size());
    int position = std::max(integerCount, layout.integerPlaceholders); // next integer digit, counted from the point
    int placeholder = 0;
    size_t fractionIndex = 0;
    bool pointSeen = false;
    auto emitInteger = [&](bool zeroPad) {
        // One call serves one integer position, going from the highest to the units at 1. It
        // writes the digit, or a padding zero if the pattern demands one, or nothing, and moves on
        // in each case.
        if (position <= integerCount) {
            out += integer[static_cast<size_t>(integerCount - position)];
        } else if (zeroPad && position <= layout.minIntegerDigits) {
            out += '0';
        } else {
            --position;
            return;
        }
        // The comma goes behind a digit with a multiple of three positions still to come.
        // Positions left blank return before this, so no comma can lead the number.
        if (layout.grouped && position > 1 && (position - 1) % 3 == 0) {
            out += ',';
        }
        --position;
    };
    // Digits beyond the placeholders all go where the first integer placeholder (or the point) is.
    auto flushExtra = [&] {
        // With "0" and 12345 the position starts at 5 and one placeholder exists, so "1234" is
        // written here and the placeholder itself writes "5". No digit of a large value is lost.
        while (position > layout.integerPlaceholders) {
            emitInteger(false);
        }
    };
    const std::string_view text = sections[section];
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '#':
        case '0':
            if (placeholder < layout.integerPlaceholders) {
                if (placeholder == 0) {
                    flushExtra();
                }
                emitInteger(true);
            } else if (fractionIndex < fraction.size()) {
                // Past the integer placeholders, the remaining ones take decimals in order. When
                // trimming left fewer decimals than placeholders, the last ones print nothing.
                out += fraction[fractionIndex++];
            }
            ++placeholder;
            break;
        case '.':
            if (!pointSeen) {
                pointSeen = true;
                // Covers patterns such as ".00", which have no integer placeholder before the
                // point that could have written the integer digits.
                if (placeholder == 0) {
                    flushExtra();
                }
                // No decimals left means no point either: 5 with "0.##" prints "5".
                if (!fraction.empty()) {
                    out += '.';
                }
            }
            break;
        // Its effect is already in the layout, so it is not printed.
        case ',':
            break;
        case '\'':
        case '"': {
            const size_t close = text.find(c, i + 1);
            const size_t stop = close == std::string_view::npos ? text.size() : close;
            out.append(text.substr(i + 1, stop - i - 1));
            i = stop;
            break;
        }
        case '\\':
            if (i + 1 < text.size()) {
                out += text[++i];
            }
            break;
        default:
            // Other characters are copied, including '%', whose scaling ScanSection has already
            // counted.
            out += c;
            break;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Standard numeric formats.

struct StandardSpec {
    char letter = 0;
    int precision = -1; // -1 when absent
};

// A letter followed by up to three digits is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, StandardSpec& numberFormat) {
    if (format.empty()) {
        numberFormat = {'G', -1};
        return true;
    }
    const char c = format[0];
    // A format that fails this test or has a non-digit after its letter is taken as custom. An
    // unknown letter such as "Q" still counts as standard and is refused later by
    // FormatStandardNumber.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
        return false;
    }
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') {
            return false;
        }
        precision = (precision < 0 ? 0 : precision) * 10 + (format[i] - '0');
        if (precision > kMaxPrecision * 10) {
            precision = kMaxPrecision * 10; // still too large; stops overflow on long digit runs
        }
    }
    numberFormat = {c, precision};
    return true;
}

Number ExactNumber(const NumericValue& v) {
    switch (v.kind) {
    case NumericKind::Signed:
        return FromInt64(v.i64);
    case NumericKind::Unsigned:
        return FromUInt64(v.u64);
    case NumericKind::Big:
        return FromBigInteger(*v.big);
    case NumericKind::Double:
        break;
    }
    // Reached for doubles only.
    return FromDoubleShortest(v.dbl);
}

bool FormatHex(const NumericValue& v, StandardSpec numberFormat, std::string& out) {
    // Big integers and doubles have no fixed-width bit pattern to print here, so they are refused.
    if (v.kind != NumericKind::Signed && v.kind != NumericKind::Unsigned) {
        return false;
    }
    // Negative values print as 64-bit two's complement, like a C# long.
    const uint64_t bits = v.kind == NumericKind::Signed ? static_cast<uint64_t>(v.i64) : v.u64;
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, bits, 16);
    (void)ec;
    std::string hex(buf, end);
    if (numberFormat.letter == 'X') {
        std::transform(hex.begin(), hex.end(), hex.begin(),
                       [](char ch) { return ch >= 'a' && ch <= 'f' ? static_cast<char>(ch - 'a' + 'A') : ch; });
    }
    if (numberFormat.precision > static_cast<int>(hex.size())) {
        hex.insert(0, static_cast<size_t>(numberFormat.precision) - hex.size(), '0');
    }
    out = std::move(hex);
    return true;
}

bool FormatStandardNumber(const NumericValue& v, StandardSpec numberFormat, std::string& out) {
    const bool isDouble = v.kind == NumericKind::Double;
    const char upper =
        numberFormat.letter >= 'a' ? static_cast<char>(numberFormat.letter - 'a' + 'A') : numberFormat.letter;
    const char expChar = numberFormat.letter >= 'a' ? 'e' : 'E';
    // Checked before any branch, since the precision sets the size of buffers and padding further
    // down.
    if (numberFormat.precision > kMaxPrecision) {
        return false;
    }
    switch (upper) {
    case 'D': {
        if (isDouble) {
            return false;
        }
        const Number n = ExactNumber(v);
        std::string digits = IsZero(n) ? "0" : IntegerPart(n);
        // The precision counts digits without the sign: -5 with "D3" gives "-005".
        if (numberFormat.precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<size_t>(numberFormat.precision) - digits.size(), '0');
        }
        out = (n.negative && !IsZero(n) ? "-" : "") + digits;
        return true;
    }
    case 'X':
        return FormatHex(v, numberFormat, out);
    case 'F':
    case 'N':
    case 'P': {
        const int decimals = numberFormat.precision < 0 ? 2 : numberFormat.precision;
        const int shift = upper == 'P' ? 2 : 0;
        Number n;
        if (isDouble) {
            // Percent moves the point two places afterwards, so two more decimals are needed now:
            // 0.12345 with "P2" is rounded to 0.1235 and shown as "12.35 %".
            n = FromDoubleFixed(v.dbl, decimals + shift);
        } else {
            n = ExactNumber(v);
        }
        // Multiplies by 100 by moving the point, which brings in no rounding error. Zero keeps its
        // scale of 0.
        n.scale += IsZero(n) ? 0 : shift;
        RoundDigits(n, n.scale + decimals);
        out = FormatFixed(n, decimals, upper != 'F');
        if (upper == 'P') {
            out += " %";
        }
        return true;
    }
    case 'E': {
        const int decimals = numberFormat.precision < 0 ? 6 : numberFormat.precision;
        Number n;
        if (isDouble) {
            n = FromDoubleSignificant(v.dbl, decimals + 1);
        } else {
            n = ExactNumber(v);
            RoundDigits(n, decimals + 1);
        }
        out = FormatScientific(n, decimals, expChar);
        return true;
    }
    case 'G':
    case 'R': {
        if (isDouble) {
            if (numberFormat.precision <= 0 || upper == 'R') {
                const Number n = FromDoubleShortest(v.dbl);
                // Fixed notation holds up to at least 15 integer digits: 1e14 prints in full and
                // 1e15 as "1E+15". The larger of the two limits keeps a 17-digit integer value
                // readable without an exponent.
                out = FormatGeneral(n, std::max(static_cast<int>(n.digits.size()), 15), expChar);
            } else {
                out = FormatGeneral(FromDoubleSignificant(v.dbl, numberFormat.precision), numberFormat.precision,
                                    expChar);
            }
            return true;
        }
        Number n = ExactNumber(v);
        if (numberFormat.precision <= 0 || upper == 'R') {
            // With no precision given, an integer is printed in full and never gets an exponent.
            out = FormatGeneral(n, std::numeric_limits<int>::max(), expChar);
        } else {
            // 12345 with "G3" is cut to "123" at scale 5, which is above 3, so it prints as
            // "1.23E+04".
            RoundDigits(n, numberFormat.precision);
            out = FormatGeneral(n, numberFormat.precision, expChar);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool FormatNumeric(const NumericValue& v, std::string_view format, std::string& out) {
    StandardSpec numberFormat;
    const bool standard = ParseStandard(format, numberFormat);
    // Must come before the digit conversions, which expect to_chars to print digits and not "inf"
    // or "nan".
    if (v.kind == NumericKind::Double && !std::isfinite(v.dbl)) {
        // Integer-only formats still reject doubles, as .NET does.
        if (standard && (numberFormat.letter == 'D' || numberFormat.letter == 'd' || numberFormat.letter == 'X' ||
                         numberFormat.letter == 'x')) {
            return false;
        }
        out = std::isnan(v.dbl) ? "NaN" : v.dbl < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    if (standard) {
        return FormatStandardNumber(v, numberFormat, out);
    }
    // Custom patterns see a double through its first 15 significant digits, as .NET does.
    const Number n = v.kind == NumericKind::Double ? FromDoubleSignificant(v.dbl, 15) : ExactNumber(v);
    out = FormatCustomNumber(n, format);
    return true;
}

} // namespace eng::detail
