/*
 * Stands in for an attribution service with local files: an id file, an optional conversion-data
 * file and an event log. Start makes sure the device id exists, then answers through its callbacks
 * before it returns. Events take another path: they are stamped with the time, queued on a
 * DataFileWriter and turned into text by ToJsonLine.
 */
#include "sdk/Attribution.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>
#include <random>
#include <utility>

#include <unistd.h>

namespace sdk {

namespace {

// Upper bound handed to the read of the conversion file.
constexpr std::size_t kMaxConversionBytes = 64 * 1024;

std::string NewDeviceId() {
    // The system's entropy source: the id names the install, nothing secret hangs on it.
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        // The mask keeps four random bits, 0 to 15, which index exactly one of the sixteen digits;
        // 32 rounds give 128 bits.
        out += kHex[device() & 15u];
    }
    return out;
}

bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) {
        return false;
    }
    for (char c : text) {
        // Uppercase digits are refused, matching what NewDeviceId produces.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string DesktopAttribution::DeviceId() {
    if (!deviceId_.empty()) {
        return deviceId_;
    }
    const std::filesystem::path path = eng::DataFolder::Resolve(kDeviceIdFile);
    std::string text;
    // The limit of 64 bytes leaves room for the 32 digits and a line ending.
    if (!path.empty() && eng::RegularFile::Read(path, 64, text).Ok()) {
        // The id is saved with a trailing newline, which has to go before the exact length check.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        if (IsDeviceId(text)) {
            deviceId_ = text;
            return deviceId_;
        }
    }
    // Reached when the file is absent, unreadable or malformed. The id is set in memory first, so
    // it stays the same for this run even if saving fails.
    deviceId_ = NewDeviceId();
    std::string error;
    if (!path.empty()) {
        const int fd = eng::RegularFile::OpenForWriting(path, error);
        if (fd >= 0) {
            const std::string line = deviceId_ + "\n";
            if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                error = "write failed";
            }
            ::close(fd);
        }
    }
    if (!error.empty()) {
        eng::Log::Warning("[Attribution] the device id is not kept (" + error + "); a new one comes next run");
    }
    return deviceId_;
}

void DesktopAttribution::Start(AttributionStart start) {
    DeviceId();
    eng::Log::Info("[Attribution] started for app " + start.appId);
    if (start.onRequestResponse) {
        start.onRequestResponse(200);
    }
    if (!start.withConversionData) {
        return;
    }
    const std::filesystem::path path = eng::DataFolder::Resolve(kConversionFile);
    std::string text;
    // An unresolved folder is treated as a missing file, so both cases end in the same failure
    // callback.
    const eng::RegularFile::Result read = path.empty() ? eng::RegularFile::Result{eng::RegularFile::Status::Missing, {}}
                                                       : eng::RegularFile::Read(path, kMaxConversionBytes, text);
    if (read.Ok()) {
        if (start.onConversionDataSuccess) {
            start.onConversionDataSuccess(text);
        }
    } else if (start.onConversionDataFail) {
        start.onConversionDataFail(read.error.empty() ? std::string("no conversion data on this device") : read.error);
    }
}

std::string DesktopAttribution::ToJsonLine(const Event& event) {
    nlohmann::ordered_json line;
    line["utc"] = event.utc.ToString("yyyy-MM-dd HH:mm:ss");
    line["event"] = event.name;
    // Revenue takes precedence: when it is set, event.values is not looked at and "values" holds
    // the revenue's extras.
    if (event.revenue) {
        const AdRevenue& revenue = *event.revenue;
        line["network"] = revenue.networkName;
        line["mediation"] = static_cast<int>(revenue.mediation);
        line["currency"] = revenue.currency;
        line["revenue"] = revenue.revenue;
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : revenue.extra) {
            object[key] = value;
        }
        line["values"] = std::move(object);
    } else if (event.values) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *event.values) {
            object[key] = value;
        }
        line["values"] = std::move(object);
    } else {
        // Null marks an event sent without values; an empty list gives an empty object instead.
        line["values"] = nullptr;
    }
    // An indent of -1 keeps the record on one line, as the JSON lines format needs. The replace
    // handler substitutes invalid UTF-8, where the default one would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DesktopAttribution::SendEvent(const std::string& name, std::optional<AttributionValues> values) {
    // The time is taken now; the line is made and appended by the writer, off the frame.
    events_.AddToDataFile(kEventsFile, Event{eng::DateTime::UtcNowFromSystem(), name, std::move(values), std::nullopt});
}

void DesktopAttribution::LogAdRevenue(const AdRevenue& revenue) {
    // The revenue is copied into the event, so the caller's object need not outlive this call.
    events_.AddToDataFile(kEventsFile, Event{eng::DateTime::UtcNowFromSystem(), "ad_revenue", std::nullopt, revenue});
}

} // namespace sdk
