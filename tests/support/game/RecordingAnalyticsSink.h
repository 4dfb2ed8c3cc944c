#pragma once

#include "sdk/AnalyticsSink.h"

#include <string>
#include <string_view>
#include <vector>

namespace gametest {

// An analytics back end that keeps what it was sent.
class RecordingAnalyticsSink final : public sdk::AnalyticsSink {
public:
    void Send(const sdk::AnalyticsEvent& event) override { events.push_back(event); }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const sdk::AnalyticsEvent& e : events) {
            out.push_back(e.name);
        }
        return out;
    }
    std::vector<sdk::AnalyticsEvent> Named(std::string_view name) const {
        std::vector<sdk::AnalyticsEvent> out;
        for (const sdk::AnalyticsEvent& e : events) {
            if (e.name == name) {
                out.push_back(e);
            }
        }
        return out;
    }

    std::vector<sdk::AnalyticsEvent> events;
};

} // namespace gametest
