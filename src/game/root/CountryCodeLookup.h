#pragma once

#include "engine/platform/WebRequest.h"
#include "engine/routine/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Finds the player's country from their IP address: one GET of "/json" on an IP-geolocation service whose
// JSON answer carries a "country" field ({"country": "KR", ...}). Anything but a whole answer with a
// two-capital-letter country is ignored, so the caller keeps its fallback.
class CountryCodeLookup {
public:
    // assets/settings/CountryLookup.json.
    struct Settings {
        // The service's address; "/json" is asked for on it. Empty: no lookup.
        std::string url;
        // Connect and total time-out of the request.
        double timeoutSeconds = 5.0;
        // A longer answer is cut off and ignored: the field we need is in the first few hundred bytes.
        std::size_t maxResponseBytes = 16 * 1024;
    };
    static constexpr const char* SettingsName = "CountryLookup";
    static constexpr std::string_view kPath = "/json";

    // A missing or bad value keeps its default, with one log line.
    static Settings ReadSettings(const nlohmann::json& document);
    // The shipped settings (or the override).
    static Settings LoadSettings();
    // Tests point the running engine's lookup at a local server; nullopt goes back to the shipped settings.
    static void OverrideSettings(std::optional<Settings> settings);

    // The country of an answer, or nullopt (with one log line) for a failed, cut-off or malformed answer or
    // one whose "country" is not two capital letters.
    static std::optional<std::string> ReadAnswer(const eng::WebResponse& response);
    static bool IsCountryCode(std::string_view code);

    // Asks the service and waits for the answer across frames (never longer than the time-out), then calls
    // onFound with the country when there is one. co_await it or start it on a behaviour.
    static eng::Routine Fetch(Settings settings, std::function<void(std::string)> onFound);
};
