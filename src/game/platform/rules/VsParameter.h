#pragma once

#include "sdk/AnalyticsSink.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

// One analytics parameter: a key with a whole number, a real number or a text. The kind travels with the
// value whatever its sign, so -1 or -7 reach the dashboards as numbers, never as empty text.
//   VsParameter("chapter", 3), VsParameter("time", 12.5), VsParameter("count", std::string("1"))
struct VsParameter {
    using Value = std::variant<int64_t, double, std::string>;

    std::string key;
    Value value;

    VsParameter() = default;
    template <class T>
    requires std::integral<T> &&(!std::same_as<T, bool>)VsParameter(std::string k, T v)
        : key(std::move(k)), value(static_cast<int64_t>(v)) {}
    template <class T>
    requires std::floating_point<T> VsParameter(std::string k, T v)
        : key(std::move(k)), value(static_cast<double>(v)) {}
    VsParameter(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    VsParameter(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
    VsParameter(std::string k, const char* v) : key(std::move(k)), value(std::string(v != nullptr ? v : "")) {}

    const std::string& Key() const { return key; }
    // The value as text: integers in decimal, reals in their shortest form ("2.5", "-1"), texts as they are.
    std::string GetValueString() const;
    // The value as the analytics back ends take it, kind kept.
    sdk::AnalyticsParameter ConvertToFirebaseParameter() const;
    // (key, text) for the attribution back end, which takes texts only.
    std::pair<std::string, std::string> ConvertToKeyValuePair() const { return {key, GetValueString()}; }

    bool operator==(const VsParameter&) const = default;
};
