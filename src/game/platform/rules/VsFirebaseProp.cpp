#include "game/platform/rules/VsFirebaseProp.h"

#include "engine/base/Log.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "sdk/PlatformServices.h"
#include "sdk/WallClock.h"

void VsFirebaseProp::Event(IngameEventType eventType, const std::string& eventName,
                           const std::vector<VsParameter>& parameters) {
    if (PluginSystem::IsFirebaseReady()) {
        SendEvent(eventType, eventName, parameters);
        return;
    }
    list_LogReady.push_back({eventName, parameters});
    queuedTypes_.push_back(eventType);
}

void VsFirebaseProp::SendEvent(IngameEventType eventType, const std::string& eventName,
                               const std::vector<VsParameter>& parameters) {
    const std::vector<sdk::AnalyticsSink*> sinks = sdk::PlatformServices::AnalyticsSinks();
    if (sinks.empty()) {
        return; // nobody listens: the event is not built
    }
    sdk::AnalyticsEvent out;
    out.name = eventName;
    out.type = static_cast<int>(eventType);
    out.utc = sdk::PlatformServices::Clock().UtcNow();
    out.parameters.reserve(parameters.size());
    for (const VsParameter& p : parameters) {
        out.parameters.push_back(p.ConvertToFirebaseParameter());
    }
    for (sdk::AnalyticsSink* sink : sinks) {
        sink->Send(out);
    }
}

void VsFirebaseProp::FirebaseReadyLogComplete() {
    // Taken out first: a sink that raises an event while we send must not see the list change under us.
    std::vector<FirebaseLogReady> ready = std::move(list_LogReady);
    std::vector<IngameEventType> types = std::move(queuedTypes_);
    list_LogReady.clear();
    queuedTypes_.clear();
    for (std::size_t i = 0; i < ready.size(); ++i) {
        eng::Log::Info("LogEvent(list_LogReady) = " + ready[i].eventName);
        SendEvent(types[i], ready[i].eventName, ready[i].parameters);
    }
}
