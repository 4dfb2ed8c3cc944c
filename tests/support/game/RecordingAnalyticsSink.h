#pragma once

#include "engine/base/DateTime.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/platform/rules/VsParameter.h"
#include "sdk/AnalyticsSink.h"

#include <string>
#include <string_view>
#include <vector>

namespace gametest {

// One event as the analytics back end received it, in the game's terms.
struct SentEvent {
    IngameEventType type = IngameEventType::None;
    std::string name;
    std::vector<VsParameter> parameters;
    eng::DateTime utc;
};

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

    // Every event so far, oldest first, with its parameters as the game wrote them.
    std::vector<SentEvent> Events() const { return EventsNamed({}); }
    // The events of one name (every event for an empty name), oldest first.
    std::vector<SentEvent> EventsNamed(std::string_view name) const {
        std::vector<SentEvent> out;
        for (const sdk::AnalyticsEvent& e : events) {
            if (!name.empty() && e.name != name) {
                continue;
            }
            SentEvent sent{static_cast<IngameEventType>(e.type), e.name, {}, e.utc};
            for (const sdk::AnalyticsParameter& p : e.parameters) {
                VsParameter param;
                param.key = p.key;
                std::visit([&param](const auto& v) { param.value = v; }, p.value);
                sent.parameters.push_back(std::move(param));
            }
            out.push_back(std::move(sent));
        }
        return out;
    }
    void ClearEvents() { events.clear(); }

    std::vector<sdk::AnalyticsEvent> events;
};

} // namespace gametest
