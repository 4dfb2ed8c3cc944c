#pragma once

#include "engine/base/BigInteger.h"

#include <string>
#include <string_view>
#include <vector>

// The value types a design-table column can hold. Big integers are decimal text in the table files;
// lists are entries separated by "|".
using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using StringList = std::vector<std::string>;
using BigIntList = std::vector<eng::BigInteger>;

enum class ColumnType { Int, Float, String, BigInteger, IntArray, FloatArray, StringArray, BigIntegerArray };

const char* ToString(ColumnType type);

// Text <-> value for one cell. Read never fails hard: a value that does not parse becomes 0 (or its
// default), and the reason goes into error so the loader can say where. A list keeps every position,
// so parallel lists of costs and gains stay aligned even when one entry is broken.
namespace TableCell {

bool Read(std::string_view text, int& out, std::string& error);
bool Read(std::string_view text, float& out, std::string& error);
bool Read(std::string_view text, std::string& out, std::string& error);
bool Read(std::string_view text, eng::BigInteger& out, std::string& error);

template <class T>
bool ReadList(std::string_view text, std::vector<T>& out, std::string& error);

// Invariant, shortest text; lists joined with "|".
std::string Write(int value);
std::string Write(float value);
std::string Write(const std::string& value);
std::string Write(const eng::BigInteger& value);

template <class T>
std::string WriteList(const std::vector<T>& values);

// Cells are trimmed of spaces and tabs; a spreadsheet often leaves them around numbers.
std::string_view Trim(std::string_view text);

// Splits on '|' keeping empty entries ("1||3" has three); an empty or blank cell is an empty list.
std::vector<std::string_view> SplitList(std::string_view text);

} // namespace TableCell

template <class T>
bool TableCell::ReadList(std::string_view text, std::vector<T>& out, std::string& error) {
    out.clear();
    bool ok = true;
    const auto parts = SplitList(text);
    out.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        T value{};
        std::string entryError;
        if (!Read(parts[i], value, entryError)) {
            if (ok) {
                error = "entry " + std::to_string(i) + ": " + entryError;
            }
            ok = false;
        }
        out.push_back(std::move(value));
    }
    return ok;
}

template <class T>
std::string TableCell::WriteList(const std::vector<T>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += '|';
        }
        out += Write(values[i]);
    }
    return out;
}
