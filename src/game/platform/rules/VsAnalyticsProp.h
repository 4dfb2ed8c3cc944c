#pragma once

#include "engine/core/Engine.h"
#include "game/platform/rules/VsAppsflyerProp.h"
#include "game/platform/rules/VsFirebaseProp.h"
#include "game/platform/rules/VsParameter.h"

#include <string>
#include <string_view>
#include <vector>

// The event type of an analytics call.
enum class IngameEventType : int {
    None = 0,
};

// The analytics wrapper: every event of the game goes through AllEvent, which hands it to both back ends in
// order: the app services' analytics (the platform's sinks; on the desktop a JSON-lines log in the data folder)
// and the attribution service. Each back end holds its events until its service is up. One per engine; the
// static calls reach the current engine's.
//   VsAnalyticsProp::AllEvent("launch", VsAnalyticsProp::GetBaseParam());
class VsAnalyticsProp final : public eng::EngineService {
public:
    enum class Analytics : int { Firebase = 0, Appsflyer = 1 };

    // The current engine's wrapper (created on first use); null without an engine.
    static VsAnalyticsProp* Current();

    // Sends one event to both back ends. Without an engine it is dropped with one log line; an empty name is
    // refused. An empty list is an event without parameters.
    static void AllEvent(IngameEventType eventType, std::string_view eventName, const std::vector<VsParameter>& args);
    static void AllEvent(std::string_view eventName, const std::vector<VsParameter>& args = {});
    // To one back end only.
    static void TargetEvent(Analytics target, IngameEventType eventType, std::string_view eventName,
                            const std::vector<VsParameter>& args);
    // After a purchase: currency code, product id, price, order id, shop item index.
    static void InAppPurchaseEvent(const std::vector<std::string>& args);

    // A new parameter list; unless isEmptyParam it starts with the eleven base parameters every event carries
    // (before the save is loaded each reads 0 or an empty text).
    static std::vector<VsParameter> GetBaseParam(bool isEmptyParam = false);

    // The back end's service is up: what waited goes out, in order.
    static void FirebaseSendReadyLog();
    static void AppsflyerSendReadyLog();

    VsFirebaseProp& FirebaseSink() { return firebase_; }
    VsAppsflyerProp& AppsflyerSink() { return appsflyer_; }

private:
    static VsAnalyticsProp* Checked(std::string_view eventName);

    VsFirebaseProp firebase_;
    VsAppsflyerProp appsflyer_;
};
