/*
 * Turns the value into text or into the analytics struct, by the kind it holds.
 */
#include "game/platform/rules/VsParameter.h"

#include <charconv>

std::string VsParameter::GetValueString() const {
    if (const int64_t* i = std::get_if<int64_t>(&value)) {
        return std::to_string(*i);
    }
    if (const double* d = std::get_if<double>(&value)) {
        // The shortest form of a double needs at most 24 characters, so 64 leave room.
        char buffer[64];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    }
    return std::get<std::string>(value);
}

sdk::AnalyticsParameter VsParameter::ConvertToFirebaseParameter() const {
    sdk::AnalyticsParameter out;
    out.key = key;
    std::visit([&out](const auto& v) { out.value = v; }, value);
    return out;
}
