#pragma once

#include "sdk/Attribution.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gametest {

// An attribution service that keeps what it was sent and answers the start as the test says: a status
// (none: the start gets no answer until Respond) and conversion data (none: a conversion failure).
class FakeAttribution final : public sdk::Attribution {
public:
    struct Sent {
        std::string name;
        std::optional<sdk::AttributionValues> values;
    };

    std::optional<int> responseStatus = 200;
    std::optional<std::string> conversionJson;
    std::string deviceId = "0123456789abcdef0123456789abcdef";

    void Start(sdk::AttributionStart start) override {
        ++starts;
        started = std::move(start);
        if (responseStatus) {
            Respond(*responseStatus);
        }
        if (started.withConversionData) {
            if (conversionJson) {
                if (started.onConversionDataSuccess) {
                    started.onConversionDataSuccess(*conversionJson);
                }
            } else if (started.onConversionDataFail) {
                started.onConversionDataFail("no conversion data");
            }
        }
    }
    void Respond(int status) {
        if (started.onRequestResponse) {
            started.onRequestResponse(status);
        }
    }
    void SendEvent(const std::string& name, std::optional<sdk::AttributionValues> values) override {
        events.push_back({name, std::move(values)});
    }
    void SetCurrencyCode(const std::string& code) override { currency = code; }
    void LogAdRevenue(const sdk::AdRevenue& revenue) override { revenues.push_back(revenue); }
    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    std::string DeviceId() override { return deviceId; }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Sent& s : events) {
            out.push_back(s.name);
        }
        return out;
    }
    // The value of key in the last event of that name; nullopt when absent.
    std::optional<std::string> Value(std::string_view name, std::string_view key) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name == name && it->values) {
                for (const auto& [k, v] : *it->values) {
                    if (k == key) {
                        return v;
                    }
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    int starts = 0;
    sdk::AttributionStart started;
    std::vector<Sent> events;
    std::vector<sdk::AdRevenue> revenues;
    std::string currency;
    std::string customerUserId;
};

} // namespace gametest
