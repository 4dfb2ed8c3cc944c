#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// The platform services' configuration: assets/settings/PlatformSettings.json. Keys and addresses live here,
// never in code.
struct PlatformSettings {
    static constexpr const char* SettingsName = "PlatformSettings";

    std::string appsflyerDevKey;
    std::string appsflyerAppId;
    std::string adxAppId;
    std::string inviteTemplateId;
    // The game's store page, opened when the in-app review can't run.
    std::string googleStoreURL;
    // Where remote values are fetched from; empty: the service's own place (on the desktop a file).
    std::string remoteConfigUrl;
    // The ad-configuration service; empty: none, the cached answer applies.
    std::string segmentHost;
    std::string supportMail;
    // The application id sent to the segment service.
    std::string bundleId;
    // The OAuth web client id the Google sign-in is configured with.
    std::string googleWebClientId;
    // The folder this machine's data folders share as their cloud; empty: next to the data folder.
    std::string cloudFolder;

    // A missing or mistyped value stays empty, with one log line.
    static PlatformSettings Read(const nlohmann::json& document);
    // The shipped settings (or the running engine's override).
    static PlatformSettings Load();
    // Tests put their own in place for the running engine.
    static void Override(const PlatformSettings& settings);
};
