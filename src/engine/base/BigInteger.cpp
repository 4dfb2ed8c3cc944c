/*
 * Wraps a GMP integer that each object owns from construction to destruction. Text, doubles and
 * byte arrays are checked before they reach GMP, because it has no way to report a zero divisor or
 * a NaN as an ordinary error. Scaling by a double goes through ToDecimal, which turns the factor
 * into an integer mantissa and a power of ten so the rest is exact integer arithmetic. Operations
 * that cannot give a result log a line and yield 0, while narrowing conversions saturate and
 * TryParse reports failure silently.
 */
#include "engine/base/BigInteger.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

namespace eng {
namespace {

// Results past this many bits would take more memory than any game value can justify; GMP aborts
// the process when it runs out, so refuse them up front.
constexpr size_t kMaxPowBits = size_t{1} << 26;

// Compares with fixed characters, so the locale has no effect and bytes above 127 are simply not
// spaces.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Keeps log lines short when a whole corrupt save field ends up being parsed.
std::string Quote(std::string_view text) {
    constexpr size_t kMax = 64;
    std::string out = "\"";
    out.append(text.substr(0, kMax));
    if (text.size() > kMax) {
        out += "...";
    }
    out += '"';
    return out;
}

// RAII for scratch mpz values.
struct Mpz {
    mpz_t v;
    Mpz() { mpz_init(v); }
    ~Mpz() { mpz_clear(v); }
    // A copy would share the same limbs, and both destructors would then free them.
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
};

// A finite double as mantissa * 10^exponent, using its shortest round-trip decimal digits.
struct DecimalDouble {
    bool negative = false;
    uint64_t mantissa = 0;
    int exponent = 0;
};

// Prints the double and reads the digits back as an integer: 12.5 prints as 1.25e+01, giving
// mantissa 125, two fraction digits and exponent 1 - 2 = -1. A shortest double has at most 17
// digits, so the mantissa fits in 64 bits.
DecimalDouble ToDecimal(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    (void)ec; // 64 bytes always hold a shortest double
    DecimalDouble d;
    // The sign is taken from the value because the buffer holds its absolute value.
    d.negative = std::signbit(value);
    const char* p = buf;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(*p - '0');
        fractionDigits += afterPoint ? 1 : 0;
    }
    int exp10 = 0;
    if (p < end) {
        ++p; // 'e'
        // from_chars accepts a minus sign but not a plus, so the plus has to be skipped by hand.
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, end, exp10);
    }
    d.exponent = exp10 - fractionDigits;
    return d;
}

// The exponent must not be negative: the cast would turn it into an enormous power. Callers negate
// it first and divide instead.
void SetPow10(mpz_t out, int exponent) {
    mpz_ui_pow_ui(out, 10, static_cast<unsigned long>(exponent));
}

} // namespace

BigInteger::BigInteger() noexcept {
    mpz_init(value_);
}

BigInteger::BigInteger(const BigInteger& other) {
    mpz_init_set(value_, other.value_);
}

BigInteger::BigInteger(BigInteger&& other) noexcept {
    // mpz_init does not allocate, so a moved-from value is a cheap, valid 0.
    mpz_init(value_);
    mpz_swap(value_, other.value_);
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    if (this != &other) {
        mpz_set(value_, other.value_);
    }
    return *this;
}

// The old value moves into other and is freed by its destructor. Moving an object onto itself
// changes nothing.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    mpz_swap(value_, other.value_);
    return *this;
}

BigInteger::~BigInteger() {
    mpz_clear(value_);
}

void BigInteger::SetSigned(int64_t value) noexcept {
    // The cast loses nothing because the header asserts that long is 8 bytes.
    mpz_set_si(value_, static_cast<long>(value));
}

void BigInteger::SetUnsigned(uint64_t value) noexcept {
    mpz_set_ui(value_, static_cast<unsigned long>(value));
}

// Writes out on every path, so a caller never sees a stale value after a failure.
bool BigInteger::TryParse(std::string_view text, BigInteger& out) {
    text = Trim(text);
    if (text.empty()) {
        out = BigInteger();
        return true;
    }
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign with no digits is not a number, unlike fully empty text, which reads 0.
    if (text.empty()) {
        out = BigInteger();
        return false;
    }
    // Checking every character first also rejects inner spaces, which GMP's parser would skip, and
    // lets the result of mpz_set_str be ignored below.
    for (char c : text) {
        if (c < '0' || c > '9') {
            out = BigInteger();
            return false;
        }
    }
    if (text.size() <= 18) {
        // Fits in int64 without overflow: skip GMP's string parser for the common case.
        uint64_t v = 0;
        for (char c : text) {
            v = v * 10 + static_cast<uint64_t>(c - '0');
        }
        out.SetUnsigned(v);
    } else {
        // GMP needs a terminated string, which a string_view does not promise.
        std::string digits(text);
        mpz_set_str(out.value_, digits.c_str(), 10);
    }
    if (negative) {
        mpz_neg(out.value_, out.value_);
    }
    return true;
}

BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger out;
    if (!TryParse(text, out)) {
        Log::Warning("BigInteger: not a number, reading 0: " + Quote(text));
    }
    return out;
}

BigInteger BigInteger::FromDouble(double value) {
    BigInteger out;
    // GMP cannot convert NaN or infinity, so they must be stopped before mpz_set_d.
    if (!std::isfinite(value)) {
        Log::Error("BigInteger: FromDouble of a non-finite value, using 0");
        return out;
    }
    mpz_set_d(out.value_, value); // truncates toward zero
    return out;
}

BigInteger BigInteger::FromByteArray(std::span<const uint8_t> bytes) {
    BigInteger out;
    if (bytes.empty()) {
        return out;
    }
    // Reads single bytes, least significant first, as an unsigned number. The byte 80 gives 128,
    // and its set top bit then subtracts 256 to make -128; the bytes 80 00 stay 128.
    mpz_import(out.value_, bytes.size(), -1, 1, 0, 0, bytes.data());
    if ((bytes.back() & 0x80) != 0) {
        // The top bit is the sign: value = unsigned reading - 2^(8n).
        Mpz offset;
        mpz_setbit(offset.v, bytes.size() * 8);
        mpz_sub(out.value_, out.value_, offset.v);
    }
    return out;
}

std::string BigInteger::ToString() const {
    // The digit count excludes the minus sign and the terminator, hence the 2 extra. It can also
    // be one too high, so the string is cut at the terminator afterwards.
    std::string out(mpz_sizeinbase(value_, 10) + 2, '\0');
    mpz_get_str(out.data(), 10, value_);
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

std::string BigInteger::ToString(std::string_view format) const {
    return FormatValue(FormatArg(*this), format);
}

std::vector<uint8_t> BigInteger::ToByteArray() const {
    const int sign = Sign();
    if (sign == 0) {
        return {0x00};
    }
    // Negative values are stored as the complement of |v| - 1, which is the two's complement.
    Mpz magnitude;
    mpz_abs(magnitude.v, value_);
    if (sign < 0) {
        mpz_sub_ui(magnitude.v, magnitude.v, 1);
    }
    std::vector<uint8_t> bytes;
    if (mpz_sgn(magnitude.v) != 0) {
        // Rounds the bit count up to whole bytes.
        bytes.resize((mpz_sizeinbase(magnitude.v, 2) + 7) / 8);
        size_t count = 0;
        mpz_export(bytes.data(), &count, -1, 1, 0, 0, magnitude.v);
        bytes.resize(count);
    }
    if (sign < 0) {
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(~b);
        }
        // The top bit must read as negative. -129 stores 128 as 80, which flips to 7F and needs an
        // extra FF; -128 stores 7F, which flips to 80 and needs none. -1 has no bytes at all and
        // becomes a lone FF.
        if (bytes.empty() || (bytes.back() & 0x80) == 0) {
            bytes.push_back(0xFF);
        }
    } else if ((bytes.back() & 0x80) != 0) {
        // Without the extra zero byte, 128 would read back as -128.
        bytes.push_back(0x00);
    }
    return bytes;
}

bool BigInteger::TryToInt64(int64_t& out) const {
    if (mpz_fits_slong_p(value_) != 0) {
        out = static_cast<int64_t>(mpz_get_si(value_));
        return true;
    }
    // The sign alone tells which limit was passed.
    out = Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return false;
}

bool BigInteger::TryToInt32(int32_t& out) const {
    // A value too big for 64 bits also fails here, and the sign then picks the 32-bit limit.
    int64_t wide = 0;
    const bool fits64 = TryToInt64(wide);
    if (fits64 && wide >= INT32_MIN && wide <= INT32_MAX) {
        out = static_cast<int32_t>(wide);
        return true;
    }
    out = Sign() < 0 ? INT32_MIN : INT32_MAX;
    return false;
}

int32_t BigInteger::ToInt32() const {
    int32_t out = 0;
    TryToInt32(out);
    return out;
}

int64_t BigInteger::ToInt64() const {
    int64_t out = 0;
    TryToInt64(out);
    return out;
}

double BigInteger::ToDouble() const {
    const size_t bits = mpz_sizeinbase(value_, 2);
    // A double's significand holds 53 bits, so nothing is cut off.
    if (bits <= 53) {
        return mpz_get_d(value_); // exact
    }
    const double sign = Sign() < 0 ? -1.0 : 1.0;
    // Far beyond the largest double, which is just under 2^1024. Sizes between that and this limit
    // overflow to infinity in ldexp.
    if (bits > 1100) {
        return sign * std::numeric_limits<double>::infinity();
    }
    // mpz_get_d truncates; round to nearest (ties to even) from the top 54 bits and a sticky bit.
    Mpz magnitude;
    mpz_abs(magnitude.v, value_);
    const size_t shift = bits - 54;
    // True when the lowest set bit lies among those about to be shifted out, meaning the dropped
    // part is not zero.
    const bool sticky = mpz_scan1(magnitude.v, 0) < shift;
    mpz_tdiv_q_2exp(magnitude.v, magnitude.v, shift);
    uint64_t top = mpz_get_ui(magnitude.v); // exactly 54 bits
    const bool roundBit = (top & 1) != 0;
    top >>= 1;
    // A tie goes to the even neighbour. 2^53 + 1 has an even top half and rounds down to 2^53,
    // while 2^53 + 3 has an odd one and rounds up to 2^53 + 4. A carry to 2^53 is still exact.
    if (roundBit && (sticky || (top & 1) != 0)) {
        ++top;
    }
    return sign * std::ldexp(static_cast<double>(top), static_cast<int>(shift + 1));
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    BigInteger out;
    mpz_abs(out.value_, value.value_);
    return out;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    BigInteger out;
    if (exponent < 0) {
        Log::Error("BigInteger: Pow with negative exponent " + std::to_string(exponent) + ", using 0");
        return out;
    }
    // Powers of 0, 1 and -1 never grow, so they skip the size limit.
    const bool trivialBase = mpz_cmpabs_ui(base.value_, 1) <= 0;
    // Bits times exponent is an upper bound on the result's size. Base 10 takes 4 bits, so
    // exponents up to 16777216 pass.
    if (!trivialBase && mpz_sizeinbase(base.value_, 2) * static_cast<size_t>(exponent) > kMaxPowBits) {
        Log::Error("BigInteger: Pow result too large (exponent " + std::to_string(exponent) + "), using 0");
        return out;
    }
    mpz_pow_ui(out.value_, base.value_, static_cast<unsigned long>(exponent));
    return out;
}

// Multiplies by the mantissa before dividing by the power of ten, so truncation happens only once:
// 100 * 0.7 becomes 700 / 10 = 70.
BigInteger BigInteger::MultiplyByDouble(double factor) const {
    BigInteger out;
    if (!std::isfinite(factor)) {
        Log::Error("BigInteger: MultiplyByDouble by a non-finite factor, using 0");
        return out;
    }
    const DecimalDouble d = ToDecimal(factor);
    mpz_mul_ui(out.value_, value_, static_cast<unsigned long>(d.mantissa));
    Mpz scale;
    if (d.exponent >= 0) {
        SetPow10(scale.v, d.exponent);
        mpz_mul(out.value_, out.value_, scale.v);
    } else {
        SetPow10(scale.v, -d.exponent);
        mpz_tdiv_q(out.value_, out.value_, scale.v);
    }
    if (d.negative) {
        mpz_neg(out.value_, out.value_);
    }
    return out;
}

BigInteger BigInteger::DivideByDouble(double divisor) const {
    BigInteger out;
    // Negative zero compares equal to 0.0 and is caught too; its mantissa of 0 would become the
    // denominator.
    if (!std::isfinite(divisor) || divisor == 0.0) {
        Log::Error("BigInteger: DivideByDouble by zero or a non-finite divisor, using 0");
        return out;
    }
    const DecimalDouble d = ToDecimal(divisor);
    // v / (m * 10^e) = (v * 10^-e) / m, or v / (m * 10^e) when e >= 0.
    Mpz denominator;
    mpz_set_ui(denominator.v, static_cast<unsigned long>(d.mantissa));
    Mpz scale;
    if (d.exponent >= 0) {
        SetPow10(scale.v, d.exponent);
        mpz_mul(denominator.v, denominator.v, scale.v);
        mpz_set(out.value_, value_);
    } else {
        // A negative exponent moves to the numerator to keep everything whole: 100 / 2.5 becomes
        // 1000 / 25 = 40.
        SetPow10(scale.v, -d.exponent);
        mpz_mul(out.value_, value_, scale.v);
    }
    mpz_tdiv_q(out.value_, out.value_, denominator.v);
    if (d.negative) {
        mpz_neg(out.value_, out.value_);
    }
    return out;
}

// GMP keeps no leading zero limbs, so equal values have equal bytes and hash alike, as operator==
// requires. The limbs hold only the magnitude, so negatives flip the hash to set 5 and -5 apart.
size_t BigInteger::Hash() const noexcept {
    const auto* limbs = reinterpret_cast<const char*>(mpz_limbs_read(value_));
    const size_t h = std::hash<std::string_view>{}(std::string_view(limbs, mpz_size(value_) * sizeof(mp_limb_t)));
    return Sign() < 0 ? ~h : h;
}

BigInteger BigInteger::operator-() const {
    BigInteger out;
    mpz_neg(out.value_, value_);
    return out;
}

BigInteger& BigInteger::operator++() {
    mpz_add_ui(value_, value_, 1);
    return *this;
}

BigInteger& BigInteger::operator--() {
    mpz_sub_ui(value_, value_, 1);
    return *this;
}

BigInteger BigInteger::operator++(int) {
    BigInteger old(*this);
    ++*this;
    return old;
}

BigInteger BigInteger::operator--(int) {
    BigInteger old(*this);
    --*this;
    return old;
}

// GMP lets the output be an operand as well, so x += x works without a copy.
BigInteger& BigInteger::operator+=(const BigInteger& rhs) {
    mpz_add(value_, value_, rhs.value_);
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& rhs) {
    mpz_sub(value_, value_, rhs.value_);
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& rhs) {
    mpz_mul(value_, value_, rhs.value_);
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& rhs) {
    // GMP raises a fatal signal on a zero divisor, so this test has to come first.
    if (rhs.IsZero()) {
        Log::Error("BigInteger: division by zero, using 0");
        mpz_set_ui(value_, 0);
        return *this;
    }
    mpz_tdiv_q(value_, value_, rhs.value_);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& rhs) {
    if (rhs.IsZero()) {
        Log::Error("BigInteger: modulo by zero, using 0");
        mpz_set_ui(value_, 0);
        return *this;
    }
    // Pairs with the truncating division above: -7 / 2 is -3 and -7 % 2 is -1, so quotient *
    // divisor + remainder restores the dividend.
    mpz_tdiv_r(value_, value_, rhs.value_);
    return *this;
}

std::partial_ordering BigInteger::CompareTo(double b) const {
    // mpz_cmp_d accepts infinities, but its result for NaN is undefined.
    if (std::isnan(b)) {
        return std::partial_ordering::unordered;
    }
    return mpz_cmp_d(value_, b) <=> 0;
}

std::ostream& operator<<(std::ostream& os, const BigInteger& value) {
    return os << value.ToString();
}

} // namespace eng
