#pragma once

#include "engine/base/DateTime.h"
#include "sdk/DataFileWriter.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// Texts by key, in the order given; keys are unique.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// How the game starts the attribution service. The callbacks come on the main thread.
struct AttributionStart {
    std::string devKey;
    std::string appId;
    // The invite-link template.
    std::string inviteTemplateId;
    // Whether the game receives the install's conversion data.
    bool withConversionData = false;
    std::function<void(int status)> onRequestResponse;
    std::function<void(const std::string& json)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
};

// The kinds of ad mediation an ad-revenue report names; the game's own network reports as Custom.
enum class MediationNetwork : int { Custom = 0 };

// One ad impression's revenue, as the attribution service takes it.
struct AdRevenue {
    std::string networkName;
    MediationNetwork mediation = MediationNetwork::Custom;
    std::string currency;
    double revenue = 0.0;
    // Extra values in the order given.
    AttributionValues extra;
};

// The install-attribution service: it learns where the install came from and receives the game's events.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(AttributionStart start) = 0;
    // An event with its values (none: nullopt), sent at once. Taken by value: a caller done with its values
    // hands them over instead of having them copied.
    virtual void SendEvent(const std::string& name, std::optional<AttributionValues> values) = 0;
    virtual void SetCurrencyCode(const std::string& code) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    // The device's id with the service (made once per install).
    virtual std::string DeviceId() = 0;
};

// The desktop attribution: events are appended as JSON lines to "attribution.jsonl" in the data folder;
// the device id is made once and kept in "attribution_id" there; the start answers 200, then the conversion
// data of "attribution.json" in the data folder, or a conversion failure without one.
class DesktopAttribution final : public Attribution {
public:
    static constexpr const char* kEventsFile = "attribution.jsonl";
    static constexpr const char* kConversionFile = "attribution.json";
    static constexpr const char* kDeviceIdFile = "attribution_id";

    void Start(AttributionStart start) override;
    void SendEvent(const std::string& name, std::optional<AttributionValues> values) override;
    void SetCurrencyCode(const std::string& code) override { currency_ = code; }
    // Appended as an "ad_revenue" line.
    void LogAdRevenue(const AdRevenue& revenue) override;
    void SetCustomerUserId(const std::string& id) override { customerUserId_ = id; }
    std::string DeviceId() override;
    // Returns once every event sent so far is in the file (they are appended off the frame).
    void Flush() { events_.Flush(); }

private:
    struct Event {
        eng::DateTime utc;
        std::string name;
        std::optional<AttributionValues> values;
        // Set for an ad's revenue, which is written with its network, mediation, currency and amount.
        std::optional<AdRevenue> revenue;
    };
    static std::string ToJsonLine(const Event& event);

    DataFileWriter<Event> events_{std::string("[Attribution] ") + kEventsFile, &DesktopAttribution::ToJsonLine};
    std::string deviceId_;
    std::string currency_;
    std::string customerUserId_;
};

} // namespace sdk
