#include "engine/base/Format.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng {
namespace {

// Precisions past this are typos, not requests: refusing them keeps "D999999999" from
// allocating a gigabyte.
constexpr int kMaxPrecision = 999;
// Alignment widths past this are refused for the same reason.
constexpr int kMaxAlignment = 10'000;

// ---------------------------------------------------------------------------------------------
// Numbers as decimal digit strings: value = 0.d1d2d3... * 10^scale. Every numeric format works on
// this one form, so int64, uint64, BigInteger and double share the same rules.

struct Number {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty means zero
    int scale = 0;
};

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
        n.scale = 0;
    }
}

Number FromIntegerDigits(bool negative, std::string_view digits) {
    Number n;
    n.negative = negative;
    n.digits.assign(digits);
    n.scale = static_cast<int>(digits.size());
    Normalize(n);
    return n;
}

Number FromInt64(int64_t v) {
    const bool negative = v < 0;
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
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, text.data() + text.size(), exponent);
    }
    n.scale = exponent + 1;
    Normalize(n);
    return n;
}

// Shortest digits that read back as the same double.
Number FromDoubleShortest(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    (void)ec;
    return FromScientificText(std::signbit(v), std::string_view(buf, static_cast<size_t>(end - buf)));
}

// The exact value rounded (ties to even) to `significant` digits.
Number FromDoubleSignificant(double v, int significant) {
    char buf[kMaxPrecision + 32];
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
            while (k > 0 && n.digits[k - 1] == '9') {
                --k;
            }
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
    auto mantissa = static_cast<uint64_t>(std::ldexp(m, 53));
    e -= 53;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    e += zeros;
    return e < 0 && -e == decimals + 1;
}

// The exact value rounded half away from zero to `decimals` places. to_chars rounds ties to
// even, so a true tie is printed one place longer (exactly) and rounded here instead.
Number FromDoubleFixed(double v, int decimals) {
    const bool tie = IsHalfway(v, decimals);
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
    s.append(static_cast<size_t>(n.scale) - s.size(), '0');
    return s;
}

std::string Group(const std::string& digits) {
    std::string out;
    const size_t len = digits.size();
    for (size_t i = 0; i < len; ++i) {
        out += digits[i];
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
    if (n.scale > maxDigits || n.scale < -3) {
        out += n.digits[0];
        if (len > 1) {
            out += '.';
            out.append(n.digits, 1);
        }
        AppendExponent(out, n.scale - 1, expChar, 2);
    } else if (n.scale <= 0) {
        out += "0.";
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

std::string FormatScientific(const Number& n, int decimals, char expChar) {
    std::string out = n.negative && !IsZero(n) ? "-" : "";
    out += IsZero(n) ? '0' : n.digits[0];
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) {
            out += i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(i)] : '0';
        }
    }
    AppendExponent(out, IsZero(n) ? 0 : n.scale - 1, expChar, 3);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Custom numeric patterns ("#,##0.00", "0.#", "+#;-#;zero").

struct SectionLayout {
    int integerPlaceholders = 0;
    int fractionPlaceholders = 0;
    int minIntegerDigits = 0;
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
                    if (thousandPos == digitCount) {
                        ++thousandCount;
                        break;
                    }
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
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    size_t section = IsZero(n) ? sectionFor(2) : n.negative ? sectionFor(1) : 0;
    SectionLayout layout = ScanSection(sections[section]);
    if (!IsZero(n)) {
        n.scale += layout.scaleAdjust;
        RoundDigits(n, n.scale + layout.fractionPlaceholders);
        if (IsZero(n) && sectionFor(2) != section) {
            // Rounded away entirely: the zero section applies, as if the value were 0.
            section = sectionFor(2);
            layout = ScanSection(sections[section]);
        }
    }

    std::string integer;
    if (n.scale > 0) {
        integer = IntegerPart(n);
    }
    std::string fraction;
    for (int i = 0; i < layout.fractionPlaceholders; ++i) {
        const int index = n.scale + i;
        fraction +=
            index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(index)] : '0';
    }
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
        if (position <= integerCount) {
            out += integer[static_cast<size_t>(integerCount - position)];
        } else if (zeroPad && position <= layout.minIntegerDigits) {
            out += '0';
        } else {
            --position;
            return;
        }
        if (layout.grouped && position > 1 && (position - 1) % 3 == 0) {
            out += ',';
        }
        --position;
    };
    // Digits beyond the placeholders all go where the first integer placeholder (or the point) is.
    auto flushExtra = [&] {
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
                out += fraction[fractionIndex++];
            }
            ++placeholder;
            break;
        case '.':
            if (!pointSeen) {
                pointSeen = true;
                if (placeholder == 0) {
                    flushExtra();
                }
                if (!fraction.empty()) {
                    out += '.';
                }
            }
            break;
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

enum class NumericKind { Signed, Unsigned, Big, Double };

struct NumericValue {
    NumericKind kind;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    const BigInteger* big = nullptr;
    double dbl = 0.0;
};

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
    return FromDoubleShortest(v.dbl);
}

bool FormatHex(const NumericValue& v, StandardSpec numberFormat, std::string& out) {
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
            n = FromDoubleFixed(v.dbl, decimals + shift);
        } else {
            n = ExactNumber(v);
        }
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
                out = FormatGeneral(n, std::max(static_cast<int>(n.digits.size()), 15), expChar);
            } else {
                out = FormatGeneral(FromDoubleSignificant(v.dbl, numberFormat.precision), numberFormat.precision,
                                    expChar);
            }
            return true;
        }
        Number n = ExactNumber(v);
        if (numberFormat.precision <= 0 || upper == 'R') {
            out = FormatGeneral(n, std::numeric_limits<int>::max(), expChar);
        } else {
            RoundDigits(n, numberFormat.precision);
            out = FormatGeneral(n, numberFormat.precision, expChar);
        }
        return true;
    }
    default:
        return false;
    }
}

bool FormatNumeric(const NumericValue& v, std::string_view format, std::string& out) {
    StandardSpec numberFormat;
    const bool standard = ParseStandard(format, numberFormat);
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

// ---------------------------------------------------------------------------------------------
// Dates and durations.

void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

size_t RunLength(std::string_view format, size_t i) {
    size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i]) {
        ++n;
    }
    return n;
}

// Appends `count` fraction digits of a sub-second tick count (0..9999999); 'F' drops trailing
// zeros, and the point before it when nothing is left.
void AppendFraction(std::string& out, int64_t subSecondTicks, int count, bool trim) {
    int64_t value = subSecondTicks;
    for (int k = count; k < 7; ++k) {
        value /= 10;
    }
    std::string digits;
    AppendPadded(digits, value, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.empty() && !out.empty() && out.back() == '.') {
            out.pop_back();
        }
    }
    out += digits;
}

void AppendOffset(std::string& out, TimeSpan offset, int style) {
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    AppendPadded(out, magnitude / 60, style == 1 ? 1 : 2);
    if (style >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
}

// The literals date and time span formats share, starting at format[i]: 'quoted' or "quoted" text, a
// \-escaped character, and the % that marks a one-letter custom format ("%d"). Moves i past them; false
// for an unclosed quote, a trailing \, or a "%" alone or "%%", which mean nothing.
bool AppendLiteral(std::string& out, std::string_view format, size_t& i) {
    const char c = format[i];
    if (c == '%') {
        if (i + 1 >= format.size() || format[i + 1] == '%') {
            return false;
        }
        i += 1;
        return true;
    }
    if (c == '\\') {
        if (i + 1 >= format.size()) {
            return false;
        }
        out += format[i + 1];
        i += 2;
        return true;
    }
    const size_t close = format.find(c, i + 1);
    if (close == std::string_view::npos) {
        return false;
    }
    out.append(format.substr(i + 1, close - i - 1));
    i = close + 1;
    return true;
}

bool FormatDateTime(DateTime dt, std::string_view format, std::string& out) {
    if (format.empty()) {
        format = "G";
    }
    if (format.size() == 1) {
        format = DateTime::StandardPattern(format[0]);
        if (format.empty()) {
            return false;
        }
    }
    const int year = dt.Year();
    const int month = dt.Month();
    const int day = dt.Day();
    const int hour = dt.Hour();
    std::string s;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const size_t run = RunLength(format, i);
        const int n = static_cast<int>(run);
        switch (c) {
        case 'd':
            if (n <= 2) {
                AppendPadded(s, day, n);
            } else {
                s += DateTime::DayName(dt.DayOfWeek(), n == 3);
            }
            break;
        case 'M':
            if (n <= 2) {
                AppendPadded(s, month, n);
            } else {
                s += DateTime::MonthName(month, n == 3);
            }
            break;
        case 'y':
            if (n <= 2) {
                AppendPadded(s, year % 100, n);
            } else {
                AppendPadded(s, year, n);
            }
            break;
        case 'h':
            AppendPadded(s, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
            break;
        case 'H':
            AppendPadded(s, hour, std::min(n, 2));
            break;
        case 'm':
            AppendPadded(s, dt.Minute(), std::min(n, 2));
            break;
        case 's':
            AppendPadded(s, dt.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F':
            if (n > 7) {
                return false;
            }
            AppendFraction(s, dt.Ticks() % TimeSpan::TicksPerSecond, n, c == 'F');
            break;
        case 't':
            s += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            break;
        case 'g':
            s += "A.D.";
            break;
        case 'K':
            if (dt.Kind() == DateTimeKind::Utc) {
                s += 'Z';
            } else if (dt.Kind() == DateTimeKind::Local) {
                AppendOffset(s, dt.LocalUtcOffset(), 3);
            }
            i += 1; // each K stands alone
            continue;
        case 'z':
            AppendOffset(s, dt.Kind() == DateTimeKind::Utc ? TimeSpan() : dt.LocalUtcOffset(), std::min(n, 3));
            break;
        case '\'':
        case '"':
        case '\\':
        case '%':
            if (!AppendLiteral(s, format, i)) {
                return false;
            }
            continue;
        default:
            s += c;
            i += 1;
            continue;
        }
        i += run;
    }
    out = std::move(s);
    return true;
}

bool FormatTimeSpanCustom(TimeSpan span, std::string_view format, std::string& out) {
    // Custom TimeSpan formats show magnitudes only; a sign must be written as a literal.
    const int64_t ticks = span.Ticks();
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    const auto days = static_cast<int64_t>(magnitude / perDay);
    const auto rest = static_cast<int64_t>(magnitude % perDay);
    const int64_t hours = rest / TimeSpan::TicksPerHour;
    const int64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
    const int64_t subSecond = rest % TimeSpan::TicksPerSecond;
    std::string s;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const size_t run = RunLength(format, i);
        const int n = static_cast<int>(run);
        switch (c) {
        case 'd':
            if (n > 8) {
                return false;
            }
            AppendPadded(s, days, n);
            break;
        case 'h':
        case 'm':
        case 's':
            if (n > 2) {
                return false;
            }
            AppendPadded(s, c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
            break;
        case 'f':
        case 'F':
            if (n > 7) {
                return false;
            }
            AppendFraction(s, subSecond, n, c == 'F');
            break;
        case '\'':
        case '"':
        case '\\':
        case '%':
            if (!AppendLiteral(s, format, i)) {
                return false;
            }
            continue;
        default:
            // Unlike dates, every literal in a TimeSpan format must be quoted or escaped.
            return false;
        }
        i += run;
    }
    out = std::move(s);
    return true;
}

bool FormatTimeSpan(TimeSpan span, std::string_view format, std::string& out) {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        format = "c";
    }
    if (format == "c" || format == "g" || format == "G") {
        const int64_t ticks = span.Ticks();
        std::string s = ticks < 0 ? "-" : "";
        const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
        const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
        const auto days = static_cast<int64_t>(magnitude / perDay);
        const auto rest = static_cast<int64_t>(magnitude % perDay);
        const int64_t subSecond = rest % TimeSpan::TicksPerSecond;
        const char kind = format[0];
        if (kind == 'G' || days != 0) {
            s += std::to_string(days);
            s += kind == 'c' ? '.' : ':';
        }
        AppendPadded(s, rest / TimeSpan::TicksPerHour, kind == 'g' ? 1 : 2);
        s += ':';
        AppendPadded(s, rest / TimeSpan::TicksPerMinute % 60, 2);
        s += ':';
        AppendPadded(s, rest / TimeSpan::TicksPerSecond % 60, 2);
        if (kind == 'G' || subSecond != 0) {
            s += '.';
            AppendFraction(s, subSecond, 7, kind == 'g');
        }
        out = std::move(s);
        return true;
    }
    return FormatTimeSpanCustom(span, format, out);
}

// ---------------------------------------------------------------------------------------------
// Composite parsing.

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view p, size_t& j) {
    while (j < p.size() && p[j] == ' ') {
        ++j;
    }
}

// Reads up to maxDigits digits; false when there are none or too many.
bool ReadNumber(std::string_view p, size_t& j, int maxDigits, int& value) {
    const size_t start = j;
    value = 0;
    while (j < p.size() && IsDigit(p[j])) {
        if (static_cast<int>(j - start) >= maxDigits) {
            return false;
        }
        value = value * 10 + (p[j] - '0');
        ++j;
    }
    return j > start;
}

} // namespace

FormatArg::FormatArg(float value) {
    // Through the float's own shortest text, so 0.1f prints "0.1" rather than 0.10000000149011612.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    double widened = value;
    if (ec == std::errc()) {
        std::from_chars(buf, end, widened);
    }
    value_ = std::isfinite(value) ? widened : static_cast<double>(value);
}

bool TryFormatValue(const FormatArg& arg, std::string_view format, std::string& out) {
    const FormatArg::Storage& v = arg.Get();
    if (const auto* s = std::get_if<std::string>(&v)) {
        out = *s;
        return true;
    }
    if (const auto* b = std::get_if<bool>(&v)) {
        out = *b ? "True" : "False";
        return true;
    }
    if (const auto* d = std::get_if<DateTime>(&v)) {
        return FormatDateTime(*d, format, out);
    }
    if (const auto* t = std::get_if<TimeSpan>(&v)) {
        return FormatTimeSpan(*t, format, out);
    }
    NumericValue number{NumericKind::Double};
    if (const auto* i = std::get_if<int64_t>(&v)) {
        number.kind = NumericKind::Signed;
        number.i64 = *i;
    } else if (const auto* u = std::get_if<uint64_t>(&v)) {
        number.kind = NumericKind::Unsigned;
        number.u64 = *u;
    } else if (const auto* big = std::get_if<BigInteger>(&v)) {
        number.kind = NumericKind::Big;
        number.big = big;
    } else {
        number.dbl = std::get<double>(v);
    }
    return FormatNumeric(number, format, out);
}

std::string FormatValue(const FormatArg& arg, std::string_view format) {
    std::string out;
    if (!TryFormatValue(arg, format, out)) {
        Log::Warning("Format: format \"" + std::string(format) + "\" does not apply to its value");
        return std::string(format);
    }
    return out;
}

std::string Format(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    const char* error = nullptr;
    size_t i = 0;
    const size_t n = pattern.size();
    while (i < n && error == nullptr) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                error = "unmatched '}'";
            }
            continue;
        }
        if (c != '{') {
            const size_t next = pattern.find_first_of("{}", i);
            const size_t stop = next == std::string_view::npos ? n : next;
            out.append(pattern.substr(i, stop - i));
            i = stop;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        size_t j = i + 1;
        int index = 0;
        if (!ReadNumber(pattern, j, 7, index)) {
            error = "bad argument index";
            break;
        }
        SkipSpaces(pattern, j);
        int alignment = 0;
        if (j < n && pattern[j] == ',') {
            ++j;
            SkipSpaces(pattern, j);
            const bool left = j < n && pattern[j] == '-';
            j += left ? 1 : 0;
            if (!ReadNumber(pattern, j, 6, alignment) || alignment > kMaxAlignment) {
                error = "bad alignment";
                break;
            }
            alignment = left ? -alignment : alignment;
            SkipSpaces(pattern, j);
        }
        std::string_view format;
        if (j < n && pattern[j] == ':') {
            const size_t start = j + 1;
            const size_t close = pattern.find_first_of("{}", start);
            if (close == std::string_view::npos || pattern[close] == '{') {
                error = "unterminated format item";
                break;
            }
            format = pattern.substr(start, close - start);
            j = close;
        }
        if (j >= n || pattern[j] != '}') {
            error = "unterminated format item";
            break;
        }
        if (static_cast<size_t>(index) >= args.size()) {
            error = "argument index out of range";
            break;
        }
        std::string value;
        if (!TryFormatValue(args[static_cast<size_t>(index)], format, value)) {
            error = "format does not apply to its argument";
            break;
        }
        const size_t width = static_cast<size_t>(std::abs(alignment));
        const size_t length = CountCodepoints(value);
        if (alignment > 0 && length < width) {
            out.append(width - length, ' ');
        }
        out += value;
        if (alignment < 0 && length < width) {
            out.append(width - length, ' ');
        }
        i = j + 1;
    }
    if (error != nullptr) {
        Log::Warning(std::string("Format: ") + error + " in \"" + std::string(pattern) + "\"");
        return std::string(pattern);
    }
    return out;
}

} // namespace eng
