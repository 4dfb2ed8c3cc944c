#pragma once

#include "engine/base/BigInteger.h"

#include <cstdint>
#include <string>
#include <string_view>

// The numbers of composite formatting (Format.h): standard formats ("N2", "D5", "X8") and custom patterns
// ("#,##0.00"). Format.cpp is the only caller; tests go through Format.
namespace eng::detail {

enum class NumericKind { Signed, Unsigned, Big, Double };

struct NumericValue {
    NumericKind kind;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    const BigInteger* big = nullptr;
    double dbl = 0.0;
};

// False (out untouched) when the format does not apply to the value.
bool FormatNumeric(const NumericValue& v, std::string_view format, std::string& out);

} // namespace eng::detail
