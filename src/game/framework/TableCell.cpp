/*
 * Converts the text of one table cell to a typed value and back, with one Read and one Write
 * overload per element type. The list templates in the header build on them: SplitList cuts a cell
 * into trimmed entries, and each entry goes through the Read of the element type. A numeric Read
 * that fails still leaves a default in out and puts the reason in error, so loading can go on past
 * a broken cell.
 */
#include "game/framework/TableCell.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>
#include <system_error>

const char* ToString(ColumnType type) {
    switch (type) {
    case ColumnType::Int:
        return "int";
    case ColumnType::Float:
        return "float";
    case ColumnType::String:
        return "string";
    case ColumnType::BigInteger:
        return "big integer";
    case ColumnType::IntArray:
        return "int list";
    case ColumnType::FloatArray:
        return "float list";
    case ColumnType::StringArray:
        return "string list";
    case ColumnType::BigIntegerArray:
        return "big integer list";
    }
    return "?";
}

namespace TableCell {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The views point into text, so its buffer must outlive the result. "1||3" finds bars at 1 and 2
// and gives "1", "" and "3"; a trailing bar, as in "1|", adds a final empty entry.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    if (Trim(text).empty()) {
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        parts.push_back(Trim(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    return parts;
}

bool Read(std::string_view text, int& out, std::string& error) {
    out = 0;
    text = Trim(text);
    if (text.empty()) {
        return true;
    }
    // std::from_chars takes a leading minus but no plus, so the plus is dropped first. A lone "+"
    // leaves nothing to parse and fails below.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        error = eng::Log::Quote(text) + " is out of the int range";
        return false;
    }
    // Parsing stops at the first character that doesn't fit, so "12a" gives 12 without an error
    // code; comparing end with the end of the text rejects it.
    if (ec != std::errc() || end != text.data() + text.size()) {
        error = eng::Log::Quote(text) + " is not an integer";
        return false;
    }
    out = value;
    return true;
}

bool Read(std::string_view text, float& out, std::string& error) {
    out = 0.f;
    text = Trim(text);
    if (text.empty()) {
        return true;
    }
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", hence the isfinite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        error = eng::Log::Quote(text) + " is not a number";
        return false;
    }
    out = value;
    return true;
}

// A single string cell keeps its outer spaces; entries of a string list were already trimmed by
// SplitList.
bool Read(std::string_view text, std::string& out, std::string& /*error*/) {
    out.assign(text);
    return true;
}

bool Read(std::string_view text, eng::BigInteger& out, std::string& error) {
    text = Trim(text);
    if (!eng::BigInteger::TryParse(text, out)) {
        out = eng::BigInteger();
        error = eng::Log::Quote(text) + " is not a whole number";
        return false;
    }
    return true;
}

std::string Write(int value) {
    return std::to_string(value);
}

std::string Write(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back to the same float:
    // 0.1f becomes "0.1".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Write(const std::string& value) {
    return value;
}

std::string Write(const eng::BigInteger& value) {
    return value.ToString();
}

} // namespace TableCell
