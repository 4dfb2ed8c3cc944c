#pragma once

// Small helpers shared by the seasonal rules' source files.
#include "engine/base/BigInteger.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace seasonaldetail {

constexpr int kMoney = 29; // Seasonal_Money
constexpr int kCoin = 30;  // Seasonal_Coin

inline int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int SaturatedAdd(int a, int b) {
    return ClampToInt(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

// A big integer as an int, saturated at the 32-bit range.
inline int SaturatedInt(const eng::BigInteger& value) {
    int32_t out = 0;
    value.TryToInt32(out);
    return out;
}

inline void Join(std::string& text, int value) {
    if (!text.empty()) {
        text += ',';
    }
    text += std::to_string(value);
}

// ceil(x) of a single-precision price as an int; past the 32-bit range it is the smallest int, which the
// callers refuse as not positive.
inline int CeilPrice(float price) {
    const float up = std::ceil(price);
    if (!(up >= -2147483648.f && up < 2147483648.f)) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int>(up);
}

} // namespace seasonaldetail
