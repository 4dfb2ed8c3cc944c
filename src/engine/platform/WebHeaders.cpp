/*
 * Parses and looks up HTTP header fields by linear search, with names compared through NamesEqual.
 */
#include "engine/platform/WebHeaders.h"

namespace eng {
namespace {
// ASCII letters only, so the result doesn't depend on the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

bool WebHeaders::ParseField(std::string_view line, Field& out) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || line.starts_with("HTTP/")) {
        return false;
    }
    const std::string_view name = Trim(line.substr(0, colon));
    if (name.empty()) {
        return false;
    }
    out = {std::string(name), std::string(Trim(line.substr(colon + 1)))};
    return true;
}

bool WebHeaders::NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool WebHeaders::Has(std::string_view name) const {
    for (const auto& [n, v] : fields_) {
        if (NamesEqual(n, name)) {
            return true;
        }
    }
    return false;
}

// An absent field and one with an empty value both give an empty string; Has tells them apart.
std::string WebHeaders::Get(std::string_view name) const {
    for (const auto& [n, v] : fields_) {
        if (NamesEqual(n, name)) {
            return v;
        }
    }
    return {};
}

} // namespace eng
