/*
 * Reads and writes the conversion record in the stored preferences, one key per field, and checks
 * the install date's form.
 */
#include "game/platform/rules/ConversionInfo.h"

#include "engine/base/DateTime.h"
#include "engine/platform/Prefs.h"

ConversionInfo ConversionInfo::Load() {
    ConversionInfo out;
    out.Campaign = eng::Prefs::GetString(kCampaignKey);
    out.MediaSource = eng::Prefs::GetString(kMediaSourceKey);
    // Asked first so that a status never stored stays unset instead of becoming a reported "".
    if (eng::Prefs::HasKey(kAfStatusKey)) {
        out.AfStatus = eng::Prefs::GetString(kAfStatusKey);
    }
    const std::string date = eng::Prefs::GetString(kInstallDateKey);
    // A stored text that is not a valid date loads as unknown.
    out.InstallDate = IsInstallDate(date) ? date : std::string();
    return out;
}

void ConversionInfo::Save() const {
    eng::Prefs::SetString(kCampaignKey, Campaign);
    eng::Prefs::SetString(kMediaSourceKey, MediaSource);
    if (AfStatus) {
        eng::Prefs::SetString(kAfStatusKey, *AfStatus);
    }
    // Written even when empty, so a caller must fill in the old date first to keep it.
    eng::Prefs::SetString(kInstallDateKey, InstallDate);
    eng::Prefs::Save();
}

bool ConversionInfo::IsInstallDate(const std::string& text) {
    eng::DateTime parsed;
    return text.size() == 10 && eng::DateTime::TryParseExact(text, "yyyy-MM-dd", parsed);
}
