#include "engine/platform/WebHeaders.h"

namespace eng {
namespace {
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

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

std::string WebHeaders::Get(std::string_view name) const {
    for (const auto& [n, v] : fields_) {
        if (NamesEqual(n, name)) {
            return v;
        }
    }
    return {};
}

} // namespace eng
