/*
 * Expands composite patterns such as "{0,-8:N2}" against a list of arguments. The pattern is
 * scanned left to right in one pass: literal runs are copied, and a brace item is parsed,
 * formatted by TryFormatValue and padded to its alignment. TryFormatValue picks a formatter by the
 * type held in the argument and hands numbers on as a tagged NumericValue. Failures travel back as
 * a bool or an error text, and Format and FormatValue turn them into one warning plus the
 * unformatted pattern or format text.
 */
#include "engine/base/Format.h"

#include "engine/base/FormatDate.h"
#include "engine/base/FormatNumber.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Alignment widths past this are refused: "{0,999999}" is a typo, not a request for a megabyte of spaces.
constexpr int kMaxAlignment = 10'000;
// Digits an argument index and an alignment may have.
constexpr int kMaxIndexDigits = 7;
constexpr int kMaxAlignmentDigits = 6;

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
        // Checked before the digit is added, so value stays within maxDigits digits. The callers
        // pass at most 7, which keeps the result below 10,000,000 and the int arithmetic free of
        // overflow. Leading zeros count towards the limit too.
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
    // Infinities and NaN skip the trip through text and are widened directly.
    value_ = std::isfinite(value) ? widened : static_cast<double>(value);
}

// Strings and bools return before the format is looked at, so they accept any format text.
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
        return detail::FormatDateTime(*d, format, out);
    }
    if (const auto* t = std::get_if<TimeSpan>(&v)) {
        return detail::FormatTimeSpan(*t, format, out);
    }
    detail::NumericValue number{detail::NumericKind::Double};
    if (const auto* i = std::get_if<int64_t>(&v)) {
        number.kind = detail::NumericKind::Signed;
        number.i64 = *i;
    } else if (const auto* u = std::get_if<uint64_t>(&v)) {
        number.kind = detail::NumericKind::Unsigned;
        number.u64 = *u;
    } else if (const auto* big = std::get_if<BigInteger>(&v)) {
        number.kind = detail::NumericKind::Big;
        // Borrowed pointer into arg's own storage; it has to stay valid just for the FormatNumeric
        // call below.
        number.big = big;
    } else {
        // Double is the one alternative left here. A new type added to FormatArg::Storage needs
        // its own branch above, or std::get would throw.
        number.dbl = std::get<double>(v);
    }
    return detail::FormatNumeric(number, format, out);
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
    // Doubles as the loop's stop flag. Once it is set, the text built so far is dropped and the
    // caller gets the pattern back.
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
            // Copies the whole run up to the next brace in one append.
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
        if (!ReadNumber(pattern, j, kMaxIndexDigits, index)) {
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
            if (!ReadNumber(pattern, j, kMaxAlignmentDigits, alignment) || alignment > kMaxAlignment) {
                error = "bad alignment";
                break;
            }
            alignment = left ? -alignment : alignment;
            SkipSpaces(pattern, j);
        }
        std::string_view format;
        if (j < n && pattern[j] == ':') {
            const size_t start = j + 1;
            // The format text cannot contain braces: the first '}' closes the item, even when a
            // second one follows, and a '{' is an error.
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
        // Tested after the item's syntax, so "{9" reports an unterminated item even when argument
        // 9 does not exist.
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
        // Width is measured in code points rather than bytes, so accented text lines up. With
        // "{0,5}" the value "ab" gets three spaces in front, with "{0,-5}" three behind; a longer
        // value is never cut.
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
