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

// The analytics wrapper: every event of the game goes through AllEvent, which hands it to every analytics
// back end of the platform (on the desktop a JSON-lines log in the data folder). One per engine; the static
// calls reach the current engine's.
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

private:
    void Send(IngameEventType eventType, std::string_view eventName, const std::vector<VsParameter>& args);
};
