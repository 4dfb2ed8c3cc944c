#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// HTTP header fields in the order they were given; names compare without regard to case.
class WebHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    WebHeaders() = default;
    WebHeaders(std::initializer_list<Field> fields) : fields_(fields) {}

    void Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    bool Has(std::string_view name) const;
    // The first field of that name, or empty.
    std::string Get(std::string_view name) const;
    const std::vector<Field>& All() const { return fields_; }
    bool Empty() const { return fields_.empty(); }
    void Clear() { fields_.clear(); }

    static bool NamesEqual(std::string_view a, std::string_view b);
    // One received header line ("Date: Sat, 26 Dec 2026 10:42:38 GMT\r\n") as a field, trimmed; false for a
    // line that holds none (a status line, the blank line that ends the headers, a line without a name).
    static bool ParseField(std::string_view line, Field& out);

private:
    std::vector<Field> fields_;
};

} // namespace eng
