#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Engine.h"
#include "game/platform/VsParameter.h"

#include <string>
#include <string_view>
#include <vector>

// The event type of an analytics call.
enum class IngameEventType : int {
    None = 0,
};

// One event as the game sent it.
struct VsAnalyticsEvent {
    IngameEventType type = IngameEventType::None;
    std::string name;
    std::vector<VsParameter> parameters;
    eng::DateTime utc;
};

// The analytics wrapper: every event of the game goes through AllEvent, which keeps it in this run's list
// (tests read it) and hands it to every analytics back end of the platform (on the desktop a JSON-lines log
// in the data folder). One per engine; the static calls reach the current engine's.
//   VsAnalyticsProp::AllEvent("launch", VsAnalyticsProp::GetBaseParam());
class VsAnalyticsProp final : public eng::EngineService {
public:
    // The current engine's wrapper (created on first use); null without an engine.
    static VsAnalyticsProp* Current();

    // Sends one event. Without an engine it is dropped with one log line; an empty name is refused.
    static void AllEvent(IngameEventType eventType, std::string_view eventName, const std::vector<VsParameter>& args);
    static void AllEvent(std::string_view eventName, const std::vector<VsParameter>& args = {});

    // A new parameter list; unless isEmptyParam it starts with the base parameters every event carries
    // (chapter, gems, stage, the main facility and its level).
    static std::vector<VsParameter> GetBaseParam(bool isEmptyParam = false);

    // Every event sent in this run, oldest first.
    const std::vector<VsAnalyticsEvent>& Events() const { return events_; }
    // The events of one name, oldest first.
    std::vector<VsAnalyticsEvent> EventsNamed(std::string_view name) const;
    void ClearEvents() { events_.clear(); }

    // The list keeps at most this many events (the oldest go first), so a long session can't grow it
    // without bound; the back ends still get every event.
    static constexpr size_t kMaxKeptEvents = 10000;

private:
    void Send(IngameEventType eventType, std::string_view eventName, const std::vector<VsParameter>& args);

    std::vector<VsAnalyticsEvent> events_;
};
