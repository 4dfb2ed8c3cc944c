#pragma once

#include "game/platform/rules/VsParameter.h"
#include "sdk/Attribution.h"

#include <cstdint>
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

    // Texts of a parameter list with a bit per key shape, so that a list added after it finds a key given again.
    struct Texts {
        sdk::AttributionValues values;
        uint64_t shapes = 0;
    };

    void Event(const std::string& eventName, const std::vector<VsParameter>* parameters);
    // The event of a list whose first part is made into texts already; the same as Event on the whole list.
    void Event(const std::string& eventName, const Texts& first, const std::vector<VsParameter>& rest);
    // args: currency code, product id, price, order id, shop item index. Sent at once as "af_purchase".
    void InAppPurchaseEvent(const std::vector<std::string>& args);
    // Sends at once, without waiting.
    static void EventWithParameter(const std::string& eventName, std::optional<sdk::AttributionValues> values);
    void AppsflyerReadyLogComplete();
    std::size_t QueuedCount() const { return list_LogReady.size(); }

    // The texts of a parameter list; a key given twice keeps its last value.
    static sdk::AttributionValues ToValues(const std::vector<VsParameter>& parameters);
    // Adds the texts of a list to texts made before, a key given again replacing its earlier value in its place.
    static void AppendValues(Texts& texts, const std::vector<VsParameter>& parameters);

private:
    // Sends at once once the service is up, else keeps the event in order.
    void Send(const std::string& eventName, std::optional<sdk::AttributionValues> values);

    std::vector<AppsFlyerLogReady> list_LogReady;
};
