/*
 * Passes game events to the platform's analytics sinks, or holds them back until PluginSystem
 * reports the app services ready. Both Event forms either send at once through SendEvent or append
 * to the queue, and FirebaseReadyLogComplete later sends the queue in order. The queue is two
 * vectors that must grow and empty together, since an event and its type are paired by index.
 */
#include "game/platform/rules/VsFirebaseProp.h"

#include "engine/base/Log.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "sdk/PlatformServices.h"
#include "sdk/WallClock.h"

namespace {

// The event to every analytics sink, its parameters the lists one after the other.
template <class... Lists>
void SendToSinks(IngameEventType eventType, const std::string& eventName, const Lists&... lists) {
    const std::vector<sdk::AnalyticsSink*> sinks = sdk::PlatformServices::AnalyticsSinks();
    if (sinks.empty()) {
        return; // nobody listens: the event is not built
    }
    sdk::AnalyticsEvent out;
    out.name = eventName;
    out.type = static_cast<int>(eventType);
    out.utc = sdk::PlatformServices::Clock().UtcNow();
    // Adds up the sizes of all lists to allocate once: lists of 3 and 2 parameters reserve 5.
    out.parameters.reserve((lists.size() + ...));
    const auto add = [&out](const std::vector<VsParameter>& list) {
        for (const VsParameter& p : list) {
            out.parameters.push_back(p.ConvertToFirebaseParameter());
        }
    };
    (add(lists), ...);
    for (sdk::AnalyticsSink* sink : sinks) {
        // Every sink gets the same event, built once with a single time stamp.
        sink->Send(out);
    }
}

} // namespace

void VsFirebaseProp::Event(IngameEventType eventType, const std::string& eventName,
                           const std::vector<VsParameter>& parameters) {
    if (PluginSystem::IsFirebaseReady()) {
        SendEvent(eventType, eventName, parameters);
        return;
    }
    list_LogReady.push_back({eventName, parameters});
    queuedTypes_.push_back(eventType);
}

void VsFirebaseProp::Event(IngameEventType eventType, const std::string& eventName,
                           const std::vector<VsParameter>& first, const std::vector<VsParameter>& rest) {
    if (PluginSystem::IsFirebaseReady()) {
        SendEvent(eventType, eventName, first, &rest);
        return;
    }
    // A waiting event needs its own copy, because the caller's lists may be gone by the time it is
    // sent. The order, first and then rest, is the same as when sending at once.
    std::vector<VsParameter> parameters;
    parameters.reserve(first.size() + rest.size());
    parameters.insert(parameters.end(), first.begin(), first.end());
    parameters.insert(parameters.end(), rest.begin(), rest.end());
    list_LogReady.push_back({eventName, std::move(parameters)});
    queuedTypes_.push_back(eventType);
}

// A null rest means there is one list.
void VsFirebaseProp::SendEvent(IngameEventType eventType, const std::string& eventName,
                               const std::vector<VsParameter>& first, const std::vector<VsParameter>* rest) {
    if (rest != nullptr) {
        SendToSinks(eventType, eventName, first, *rest);
    } else {
        SendToSinks(eventType, eventName, first);
    }
}

void VsFirebaseProp::FirebaseReadyLogComplete() {
    // Taken out first: a sink that raises an event while we send must not see the list change under us.
    std::vector<FirebaseLogReady> ready = std::move(list_LogReady);
    std::vector<IngameEventType> types = std::move(queuedTypes_);
    // A moved-from vector has no promised content, so both are emptied explicitly before new
    // events can be queued.
    list_LogReady.clear();
    queuedTypes_.clear();
    for (std::size_t i = 0; i < ready.size(); ++i) {
        eng::Log::Info("LogEvent(list_LogReady) = " + ready[i].eventName);
        // Goes to SendEvent directly, as Event would check readiness again and could put the event
        // back in the queue.
        SendEvent(types[i], ready[i].eventName, ready[i].parameters);
    }
}
