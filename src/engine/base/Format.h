#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// One argument of a composite format. Integers widen to int64/uint64, floats to double (through
// their shortest decimal, so 0.1f prints as "0.1"), chars and C strings become strings.
class FormatArg {
public:
    using Storage = std::variant<int64_t, uint64_t, double, std::string, BigInteger, DateTime, TimeSpan, bool>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<uint64_t>(value);
        }
    }
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(float value);
    FormatArg(const char* value) : value_(std::string(value != nullptr ? value : "")) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(const BigInteger& value) : value_(value) {}
    FormatArg(BigInteger&& value) : value_(std::move(value)) {}
    FormatArg(DateTime value) : value_(value) {}
    FormatArg(TimeSpan value) : value_(value) {}

    const Storage& Get() const { return value_; }

private:
    Storage value_;
};

// Composite formatting in the style of C#'s string.Format with the invariant culture, which is
// how the game's texts are written: "{0}", "{1,-8}", "{0:N0}", "{0:#,###}", "{0:0.##}",
// "{0:yyyy-MM-dd}", "{0:hh\:mm\:ss}"; "{{" and "}}" are literal braces.
//
// Numbers: standard D, N, F, E, G, P, R, X (with precision, e.g. N2, D5; N/F/P default to 2
// decimals) and custom patterns with 0 # . , % ; sections, quoted text and \ escapes. Standard
// fixed-point formats round the exact binary value half away from zero; custom patterns round the
// 15-significant-digit value half away from zero (so 2.675 with "0.00" is "2.68"), as .NET does.
// A value that rounds to zero prints without a minus sign. Integer-only formats (D, X) reject
// doubles; X rejects BigInteger. Exponent placeholders (E0) in custom patterns are not supported.
// Plain "{0}" of a double is the shortest round-trip text ("0.1", "1E+15", "NaN", "Infinity").
// DateTime: standard one-letter formats (see DateTime::StandardPattern) and custom
// y M d h H m s f F t K z g patterns; plain "{0}" is "MM/dd/yyyy HH:mm:ss".
// TimeSpan: "c", "g", "G" and custom d h m s f F with quoted text and \ escapes (any other
// character must be escaped, as in .NET); plain "{0}" is "c".
// Strings and bools ignore the format string. Bools print "True"/"False".
//
// It never throws. A malformed pattern ("{0", "{x}", an index beyond the arguments, a format that
// does not apply to its argument) yields the pattern text unchanged and exactly one warning.
std::string Format(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    return Format(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// Formats one value as "{0:format}" would. False (out untouched) when the format is malformed or
// does not apply to the value; nothing is logged.
bool TryFormatValue(const FormatArg& arg, std::string_view format, std::string& out);

// Same, but a bad format yields the format text and one warning.
std::string FormatValue(const FormatArg& arg, std::string_view format);

} // namespace eng
