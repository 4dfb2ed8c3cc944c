/*
 * Turns the attribution service's answer into a ConversionInfo, saves it and passes it to
 * UserSegmentAction. Fields the answer lacks are filled from the stored copy, so a partial answer
 * does not wipe what an earlier one gave. A failed request hands on the stored copy unchanged, and
 * the two app-open callbacks just log.
 */
#include "game/platform/rules/AppsflyerConversationObject.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kMaxDepth = 8;

} // namespace

std::string AppsflyerConversationObject::GetValue(const nlohmann::json& dictionary, std::string_view key) {
    if (!dictionary.is_object()) {
        return {};
    }
    const auto it = dictionary.find(key);
    if (it == dictionary.end() || it->is_null()) {
        return {};
    }
    // Strings are taken raw because dump() would put quotes around them.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void AppsflyerConversationObject::onConversionDataSuccess(const std::string& conversionData) {
    eng::Log::Info("[Attribution] onConversionDataSuccess " + conversionData);
    ConversionInfo info;
    nlohmann::json data;
    if (!conversionData.empty()) {
        std::string error;
        eng::JsonReadOptions options;
        options.maxDepth = kMaxDepth;
        if (!eng::JsonReader::Parse(conversionData, "the conversion data", data, error, options) || !data.is_object()) {
            eng::Log::Warning("[Attribution] the conversion data is not a JSON object; the stored one stands");
            // With an empty object each lookup below finds nothing, so the stored values fill the
            // whole record.
            data = nlohmann::json::object();
        }
    }
    info.Campaign = GetValue(data, "campaign");
    info.MediaSource = GetValue(data, "media_source");
    // An absent status leaves AfStatus unset and the stored one is used; a null one counts as
    // reported and becomes "".
    if (data.is_object() && data.contains("af_status")) {
        info.AfStatus = GetValue(data, "af_status");
    }
    const std::string installTime = GetValue(data, "install_time");
    // Keeps the date part: "2024-03-05 10:20:30" gives "2024-03-05". A text under ten characters
    // leaves the date empty.
    if (installTime.size() > 9) {
        info.InstallDate = installTime.substr(0, 10);
    }
    if (!info.InstallDate.empty() && !ConversionInfo::IsInstallDate(info.InstallDate)) {
        // Not yyyy-MM-dd: unknown, so the stored date or the first login stands.
        info.InstallDate.clear();
    }
    // Must be read before Save, which writes to the same keys.
    const ConversionInfo stored = ConversionInfo::Load();
    if (info.Campaign.empty()) {
        info.Campaign = stored.Campaign;
    }
    if (info.MediaSource.empty()) {
        info.MediaSource = stored.MediaSource;
    }
    if (!info.AfStatus) {
        info.AfStatus = stored.AfStatus;
    }
    if (info.InstallDate.empty()) {
        info.InstallDate = stored.InstallDate;
    }
    info.Save();
    // Called after Save, so a handler that loads the stored record sees these same values.
    if (UserSegmentAction) {
        UserSegmentAction(info);
    }
}

void AppsflyerConversationObject::onConversionDataFail(const std::string& error) {
    eng::Log::Info("[Attribution] onConversionDataFail " + error);
    if (UserSegmentAction) {
        UserSegmentAction(ConversionInfo::Load());
    }
}

void AppsflyerConversationObject::onAppOpenAttribution(const std::string& attributionData) {
    eng::Log::Info("onAppOpenAttribution: This method was replaced by UDL. This is a fake call. " + attributionData);
}

void AppsflyerConversationObject::onAppOpenAttributionFailure(const std::string& error) {
    eng::Log::Info("onAppOpenAttributionFailure: This method was replaced by UDL. This is a fake call. " + error);
}
