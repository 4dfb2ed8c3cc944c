#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// One parameter of an analytics event: a key with a whole number, a real number or a text.
struct AnalyticsParameter {
    std::string key;
    std::variant<int64_t, double, std::string> value;
};

// One event as the analytics back ends receive it.
struct AnalyticsEvent {
    std::string name;
    int type = 0; // the game's event type (0: none)
    std::vector<AnalyticsParameter> parameters;
    eng::DateTime utc; // when the game sent it, by the wall clock
};

// An analytics back end. Send is called on the main thread, once per event, in the order sent.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

} // namespace sdk
