/*
 * Sends at most one segment request per run and stores and applies its answer. UserDataLoadDone
 * and SetConversion both lead to CheckTriggerSend, which sends at once, starts a timed wait or
 * does nothing. A good answer goes through HandleResponse into the preferences and the context; a
 * failed request, a refused answer or an absent service falls back to ApplyCache. Init does not
 * check for sending, so at least one of the two signals has to come after it.
 */
#include "game/platform/rules/UserSegmentSystem.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebClient.h"
#include "game/platform/rules/PlatformSettings.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kMaxAnswerDepth = 16;

eng::Routine WaitThen(double seconds, std::function<void()> then) {
    auto wait = eng::WaitForSecondsRealtime(seconds);
    co_await wait;
    then();
}

} // namespace

void UserSegmentSystem::Init(std::unique_ptr<ISegmentContext> context) {
    ctx = std::move(context);
    // Conversion data that SetConversion delivered earlier is kept. Loaded data does not set
    // conversionReady, so it does not shorten the wait.
    if (!conversion) {
        conversion = ConversionInfo::Load();
    }
}

void UserSegmentSystem::UserDataLoadDone() {
    loadDone = true;
    CheckTriggerSend();
}

// Null means no new data: what is held stays, but the question counts as answered and the wait
// ends.
void UserSegmentSystem::SetConversion(const ConversionInfo* info) {
    if (info != nullptr) {
        conversion = *info;
    }
    conversionReady = true;
    CheckTriggerSend();
}

int UserSegmentSystem::Segment() const {
    return eng::Prefs::GetInt(SegmentKey, 0);
}

std::string UserSegmentSystem::GetCachedConfigJson() {
    return eng::Prefs::GetString(ConfigCacheKey);
}

void UserSegmentSystem::CancelWait() {
    if (timeoutDisposable) {
        GameRoot& root = Root();
        root.StopCoroutine(*timeoutDisposable);
        timeoutDisposable.reset();
    }
}

// A signal that comes during a wait stops that wait first, so two timers never run side by side.
// When the wait runs out, the request goes out with whatever conversion data is held.
void UserSegmentSystem::CheckTriggerSend() {
    if (ctx == nullptr || sendTriggered || !loadDone) {
        return;
    }
    CancelWait();
    if (conversionReady) {
        SendData();
        return;
    }
    GameRoot& root = Root();
    timeoutDisposable = root.StartCoroutine(WaitThen(CONVERSION_WAIT_SEC, eng::BindToLife(*this, [this] {
                                                         // The handle is dropped before SendData, whose
                                                         // CancelWait would otherwise stop the coroutine this
                                                         // callback is running in.
                                                         timeoutDisposable.reset();
                                                         SendData();
                                                     })));
}

std::string UserSegmentSystem::BuildRequestJson() {
    const ConversionInfo info = conversion.value_or(ConversionInfo{});
    std::string installDate = info.InstallDate;
    // The date falls back from the conversion data to the first login and then to today; MinValue
    // stands for no recorded first login.
    if (installDate.empty() && ctx != nullptr) {
        const eng::DateTime first = ctx->FirstLoginTime();
        installDate = (first == eng::DateTime::MinValue() ? TimeSystem::GetCurTime() : first).ToString("yyyy-MM-dd");
    }
    nlohmann::ordered_json body;
    body["bundle_id"] = ctx != nullptr ? ctx->BundleId() : std::string();
    body["campaign"] = info.Campaign;
    body["media_source"] = info.MediaSource;
    body["install_date"] = installDate;
    body["country_code"] = !_countryCode.empty() ? _countryCode : (ctx != nullptr ? ctx->CountryCode() : "");
    body["platform"] = "aos";
    body["inapp_cnt"] = ctx != nullptr ? ctx->InappCount() : 0;
    body["reward_ad_cnt"] = ctx != nullptr ? ctx->AdsCount() : 0;
    if (info.AfStatus) {
        body["af_status"] = *info.AfStatus;
    }
    body["segment"] = Segment();
    body["test"] = 0;
    body["app_version"] = eng::DeviceInfo::AppVersion();
    body["uuid"] = ctx != nullptr ? ctx->Uuid() : std::string();
    // Compact output in insertion order. The replace handler swaps invalid UTF-8 for U+FFFD, where
    // the default handler would throw.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void UserSegmentSystem::ApplyCache() {
    const std::string cached = GetCachedConfigJson();
    if (!cached.empty() && ctx != nullptr) {
        ctx->ApplyServerConfig(cached);
    }
}

void UserSegmentSystem::SendData() {
    if (sendTriggered) {
        return;
    }
    // Set before any work, so later signals stop at the guard. Nothing clears it again, so a
    // failed request is not retried during the run.
    sendTriggered = true;
    CancelWait();
    const std::string json = BuildRequestJson();
    // Read back from the text so that the event reports the values as sent, replaced characters
    // included.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(json);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "segment_post",
                              {{"country_code", body["country_code"].get<std::string>()},
                               {"media_source", body["media_source"].get<std::string>()},
                               {"platform", std::string("aos")},
                               {"install_date", body["install_date"].get<std::string>()},
                               {"version", eng::DeviceInfo::AppVersion()},
                               {"segment", std::to_string(Segment())},
                               {"send_json", json}});

    std::string host = PlatformSettings::Load().segmentHost;
    eng::WebClient* web = eng::Engine::CurrentService<eng::WebClient>();
    if (host.empty() || web == nullptr) {
        // No service on this build: last run's answer stands.
        ApplyCache();
        return;
    }
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    eng::WebRequestOptions options;
    options.connectTimeoutSeconds = REQUEST_TIMEOUT_SEC;
    options.totalTimeoutSeconds = REQUEST_TIMEOUT_SEC;
    options.maxResponseBytes = kMaxAnswerBytes;
    const eng::WebRequestId id = web->Post(
        host + kPath, {}, json, "application/json", options, eng::BindToLife(*this, [this](const eng::WebResponse& r) {
            // A reply cut off at kMaxAnswerBytes is refused even if the request succeeded, since
            // partial JSON is no configuration.
            if (!r.Succeeded() || r.truncated) {
                eng::Log::Warning("[Segment] no answer (" +
                                  (r.error.empty() ? "status " + std::to_string(r.status) : r.error) +
                                  "); the cached configuration applies");
                ApplyCache();
                return;
            }
            HandleResponse(r.body);
        }));
    if (id == 0) {
        ApplyCache();
    }
}

bool UserSegmentSystem::HandleResponse(const std::string& text) {
    nlohmann::json answer;
    std::string error;
    eng::JsonReadOptions options;
    options.maxDepth = kMaxAnswerDepth;
    options.maxBytes = kMaxAnswerBytes;
    const bool parsed = eng::JsonReader::Parse(text, "the segment answer", answer, error, options);
    const auto segment = parsed && answer.is_object() ? answer.find("segment") : answer.end();
    // The end() test comes before the value is read. Accepted are whole numbers from 0 to 1000:
    // -1, 1001, 3.0 and "3" are refused. An unsigned number too large for int64_t turns negative
    // and fails the lower bound, and the range check precedes the narrowing to int.
    if (!parsed || !answer.is_object() || segment == answer.end() || !segment->is_number_integer() ||
        segment->get<int64_t>() < 0 || segment->get<int64_t>() > kMaxSegment) {
        eng::Log::Warning("[Segment] the answer is not a configuration with a segment in 0-" +
                          std::to_string(kMaxSegment) + (error.empty() ? std::string() : " (" + error + ")") +
                          "; the cached configuration applies");
        ApplyCache();
        return false;
    }
    const int value = static_cast<int>(segment->get<int64_t>());
    // The number and the raw text are stored together, so Segment() and the next cached
    // configuration describe the same answer.
    eng::Prefs::SetInt(SegmentKey, value);
    eng::Prefs::SetString(ConfigCacheKey, text);
    eng::Prefs::Save();
    if (ctx != nullptr) {
        ctx->ApplyServerConfig(text);
    }
    VsAnalyticsProp::AllEvent(
        IngameEventType::None, "segment_response",
        {{"success", std::string("1")}, {"segment", std::to_string(value)}, {"segment_response_json", text}});
    return true;
}
