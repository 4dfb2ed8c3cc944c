#pragma once

#include "game/platform/rules/VsParameter.h"
#include "sdk/Attribution.h"

#include <optional>
#include <string>
#include <vector>

// The attribution back end: every event as texts by key. They wait in order until the service first answered
// 200, then go out once each.
class VsAppsflyerProp {
public:
    struct AppsFlyerLogReady {
        std::string eventName;
        std::optional<sdk::AttributionValues> parameters;
    };

    void Event(const std::string& eventName, const std::vector<VsParameter>* parameters);
    // args: currency code, product id, price, order id, shop item index. Sent at once as "af_purchase".
    void InAppPurchaseEvent(const std::vector<std::string>& args);
    // Sends at once, without waiting.
    static void EventWithParameter(const std::string& eventName, std::optional<sdk::AttributionValues> values);
    void AppsflyerReadyLogComplete();
    std::size_t QueuedCount() const { return list_LogReady.size(); }

    // The texts of a parameter list; a key given twice keeps its last value.
    static sdk::AttributionValues ToValues(const std::vector<VsParameter>& parameters);

private:
    std::vector<AppsFlyerLogReady> list_LogReady;
};
