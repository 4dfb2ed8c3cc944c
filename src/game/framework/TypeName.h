#pragma once

#include <string_view>

// The unqualified name of a type as written in code ("AtlasManager"), known at compile time. Scene
// singletons and floating holders are objects named after their type.
template <class T>
constexpr std::string_view TypeNameOf() {
    std::string_view s = __PRETTY_FUNCTION__;
    const size_t start = s.find("T = ");
    if (start == std::string_view::npos) {
        return s;
    }
    s.remove_prefix(start + 4);
    const size_t end = s.find_first_of(";]");
    s = s.substr(0, end);
    // Drop a namespace or enclosing class, but not inside template arguments.
    const size_t angle = s.find('<');
    const size_t colons = s.rfind("::", angle);
    if (colons != std::string_view::npos) {
        s.remove_prefix(colons + 2);
    }
    return s;
}
