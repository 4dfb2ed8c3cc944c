/*
 * Supplies the platform services' configuration as a struct of texts. Load looks first for an
 * override held by the running engine, then for the settings asset, which Read turns into fields
 * one key at a time. A missing engine, an unreadable file or a mistyped value ends in empty
 * fields, not in an error for the caller. No result is kept between calls, so an override counts
 * from the next Load on.
 */
#include "game/platform/rules/PlatformSettings.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

// The optional tells no override at all from one whose fields are all empty; the latter still wins
// over the file.
struct SettingsOverride final : eng::EngineService {
    std::optional<PlatformSettings> settings;
};

void ReadText(const nlohmann::json& document, const char* key, std::string& out) {
    const auto it = document.find(key);
    // A missing key is silent and leaves the field as it was; only a value of another type, such
    // as a number, is logged.
    if (it == document.end()) {
        return;
    }
    if (it->is_string()) {
        out = it->get<std::string>();
    } else {
        eng::Log::Warning(std::string("PlatformSettings: \"") + key + "\" is not a text; left empty");
    }
}

} // namespace

PlatformSettings PlatformSettings::Read(const nlohmann::json& document) {
    PlatformSettings out;
    if (!document.is_object()) {
        eng::Log::Warning("PlatformSettings: no settings; the platform services run without keys");
        return out;
    }
    ReadText(document, "appsflyerDevKey", out.appsflyerDevKey);
    ReadText(document, "appsflyerAppId", out.appsflyerAppId);
    ReadText(document, "adxAppId", out.adxAppId);
    ReadText(document, "inviteTemplateId", out.inviteTemplateId);
    ReadText(document, "googleStoreURL", out.googleStoreURL);
    ReadText(document, "remoteConfigUrl", out.remoteConfigUrl);
    ReadText(document, "segmentHost", out.segmentHost);
    ReadText(document, "supportMail", out.supportMail);
    ReadText(document, "bundleId", out.bundleId);
    ReadText(document, "googleWebClientId", out.googleWebClientId);
    ReadText(document, "cloudFolder", out.cloudFolder);
    return out;
}

PlatformSettings PlatformSettings::Load() {
    if (const SettingsOverride* given = eng::Engine::FindCurrentService<SettingsOverride>();
        given != nullptr && given->settings) {
        return *given->settings;
    }
    eng::Engine* engine = eng::Engine::Current();
    // Without a running engine there is no asset service to ask, so the fields come back empty and
    // nothing is logged.
    if (engine == nullptr) {
        return {};
    }
    nlohmann::json document;
    std::string error;
    if (!engine->Service<eng::AssetService>().TryLoadSettings(SettingsName, document, error)) {
        eng::Log::Warning("PlatformSettings: " + error + "; the platform services run without keys");
        return {};
    }
    return Read(document);
}

void PlatformSettings::Override(const PlatformSettings& settings) {
    if (SettingsOverride* given = eng::Engine::CurrentService<SettingsOverride>()) {
        given->settings = settings;
    }
}
