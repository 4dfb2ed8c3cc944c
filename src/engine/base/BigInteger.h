#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// An integer of any size. The game keeps every currency, cost and hit-point amount in one, so it
// must never crash on bad input: parse failures, division by zero and impossible conversions
// give 0 (or a saturated value) and write one log line instead.
class BigInteger {
public:
    BigInteger() noexcept;
    // Implicit from every integer type so `cost * 2` and `gold >= 100` read naturally.
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value)
    noexcept : BigInteger() {
        if constexpr (std::is_signed_v<T>) {
            SetSigned(static_cast<int64_t>(value));
        } else {
            SetUnsigned(static_cast<uint64_t>(value));
        }
    }
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // Decimal text with an optional sign; surrounding whitespace is allowed. Empty text reads 0
    // (absent values in tables and saves mean 0); anything else that is not a number reads 0
    // and logs one warning.
    static BigInteger Parse(std::string_view text);
    // Same grammar as Parse, silent: false (and out = 0) when the text is not a number.
    static bool TryParse(std::string_view text, BigInteger& out);
    // Truncates toward zero; NaN and infinities give 0 with an error line.
    static BigInteger FromDouble(double value);
    // Little-endian two's complement, the layout .NET's BigInteger uses. Empty input is 0.
    static BigInteger FromByteArray(std::span<const uint8_t> bytes);

    std::string ToString() const;
    // Composite-format string such as "N0" or "#,##0" (see Format.h); a format that does not
    // apply yields the format text and one warning.
    std::string ToString(std::string_view format) const;
    // Minimal little-endian two's complement: 0 -> {00}, -1 -> {FF}, 128 -> {80 00}, -128 -> {80}.
    std::vector<uint8_t> ToByteArray() const;

    // Saturating conversions: out-of-range values clamp to the type's limits.
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    // Nearest double (ties to even); beyond double's range gives +/-infinity.
    double ToDouble() const;
    // Checked conversions: false on overflow, with out set to the saturated value.
    bool TryToInt32(int32_t& out) const;
    bool TryToInt64(int64_t& out) const;

    int Sign() const { return mpz_sgn(value_); }
    bool IsZero() const { return Sign() == 0; }
    bool IsEven() const { return mpz_even_p(value_) != 0; }
    bool IsNegative() const { return Sign() < 0; }

    static BigInteger Abs(const BigInteger& value);
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }
    // Negative exponents give 0 with a log line, as do results too large to hold in memory.
    static BigInteger Pow(const BigInteger& base, int exponent);

    // Scales by a double and truncates toward zero. The factor is taken as the decimal it prints
    // as (its shortest round-trip form), so 100 * 0.7 is 70 as a designer expects, not the 69 that
    // the binary value 0.6999... would give. NaN and infinities give 0 with an error line.
    BigInteger MultiplyByDouble(double factor) const;
    // Divides by a double (taken as its shortest decimal, as above) and truncates toward zero.
    // Zero, NaN and infinities give 0 with an error line.
    BigInteger DivideByDouble(double divisor) const;

    size_t Hash() const noexcept;

    BigInteger operator-() const;
    BigInteger operator+() const { return *this; }
    BigInteger& operator++();
    BigInteger& operator--();
    BigInteger operator++(int);
    BigInteger operator--(int);

    BigInteger& operator+=(const BigInteger& rhs);
    BigInteger& operator-=(const BigInteger& rhs);
    BigInteger& operator*=(const BigInteger& rhs);
    // Truncates toward zero; by zero gives 0 with an error line.
    BigInteger& operator/=(const BigInteger& rhs);
    // Takes the dividend's sign (C++ semantics); by zero gives 0 with an error line.
    BigInteger& operator%=(const BigInteger& rhs);

    // A fresh result is sized once by GMP; copying the left operand first would allocate twice.
    friend BigInteger operator+(const BigInteger& lhs, const BigInteger& rhs) {
        BigInteger out;
        mpz_add(out.value_, lhs.value_, rhs.value_);
        return out;
    }
    friend BigInteger operator-(const BigInteger& lhs, const BigInteger& rhs) {
        BigInteger out;
        mpz_sub(out.value_, lhs.value_, rhs.value_);
        return out;
    }
    friend BigInteger operator*(const BigInteger& lhs, const BigInteger& rhs) {
        BigInteger out;
        mpz_mul(out.value_, lhs.value_, rhs.value_);
        return out;
    }
    // Chains such as a + b + c reuse the temporary.
    friend BigInteger operator+(BigInteger&& lhs, const BigInteger& rhs) { return std::move(lhs += rhs); }
    friend BigInteger operator-(BigInteger&& lhs, const BigInteger& rhs) { return std::move(lhs -= rhs); }
    friend BigInteger operator*(BigInteger&& lhs, const BigInteger& rhs) { return std::move(lhs *= rhs); }
    friend BigInteger operator/(BigInteger lhs, const BigInteger& rhs) { return lhs /= rhs; }
    friend BigInteger operator%(BigInteger lhs, const BigInteger& rhs) { return lhs %= rhs; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.value_, b.value_) <=> 0;
    }
    // Against plain integers without building a temporary.
    template <std::integral T>
    requires(!std::same_as<T, bool>) friend bool operator==(const BigInteger& a, T b) { return a.CompareTo(b) == 0; }
    template <std::integral T>
    requires(!std::same_as<T, bool>) friend std::strong_ordering operator<=>(const BigInteger& a, T b) {
        return a.CompareTo(b) <=> 0;
    }
    // Against doubles by exact value; NaN is unordered and equal to nothing.
    friend bool operator==(const BigInteger& a, double b) {
        return a.CompareTo(b) == std::partial_ordering::equivalent;
    }
    friend std::partial_ordering operator<=>(const BigInteger& a, double b) { return a.CompareTo(b); }

    friend std::ostream& operator<<(std::ostream& os, const BigInteger& value);

    // For code that needs GMP directly (formatting, serialisation).
    mpz_srcptr Raw() const { return value_; }

private:
    void SetSigned(int64_t value) noexcept;
    void SetUnsigned(uint64_t value) noexcept;
    template <std::integral T>
    int CompareTo(T b) const {
        static_assert(sizeof(long) == 8, "GMP's si/ui helpers are used for 64-bit values");
        if constexpr (std::is_signed_v<T>) {
            return mpz_cmp_si(value_, static_cast<long>(b));
        } else {
            return mpz_cmp_ui(value_, static_cast<unsigned long>(b));
        }
    }
    std::partial_ordering CompareTo(double b) const;

    mpz_t value_;
};

} // namespace eng

template <>
struct std::hash<eng::BigInteger> {
    size_t operator()(const eng::BigInteger& value) const noexcept { return value.Hash(); }
};
