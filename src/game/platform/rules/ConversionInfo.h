#pragma once

#include <optional>
#include <string>

// Where the install came from, as the attribution service reported it; kept in the stored preferences.
struct ConversionInfo {
    static constexpr const char* kCampaignKey = "segment_conv_campaign";
    static constexpr const char* kMediaSourceKey = "segment_conv_media_source";
    static constexpr const char* kAfStatusKey = "segment_conv_af_status";
    static constexpr const char* kInstallDateKey = "segment_conv_install_date";

    std::string Campaign;
    std::string MediaSource;
    // Unset while the service has not reported a status.
    std::optional<std::string> AfStatus;
    // "yyyy-MM-dd", or empty when unknown.
    std::string InstallDate;

    static ConversionInfo Load();
    // The status is written only when known.
    void Save() const;
    // Whether a text is a date of the form yyyy-MM-dd.
    static bool IsInstallDate(const std::string& text);
};
