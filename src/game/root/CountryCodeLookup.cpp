/*
 * Asks a web service for the player's country and hands a two-letter code to a callback.
 * LoadSettings() picks the override or the shipped document, ReadSettings() turns the document
 * into checked values, and Fetch() sends the request, waits across frames and passes the reply to
 * ReadAnswer(). Every failure ends the same way: the callback is not called, so the caller's own
 * value stands. The override lives in an engine service, so it belongs to one engine and needs a
 * current one to be stored.
 */
#include "game/root/CountryCodeLookup.h"

#include "engine/assets/AssetService.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/WebClient.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Settings a test or tool put in place of the shipped ones, for one engine.
struct SettingsOverride final : eng::EngineService {
    // nullopt means no override, and LoadSettings() goes on to the shipped file.
    std::optional<CountryCodeLookup::Settings> settings;
};

// The answer is one flat object; anything nested deeper is not one we read.
constexpr int kMaxAnswerDepth = 16;

std::string RequestUrl(std::string base) {
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + std::string(CountryCodeLookup::kPath);
}

} // namespace

// Starts from the defaults and replaces each value only after it passes its own test, so one bad
// value does not spoil the others. A missing url is logged, since without it there is no lookup; a
// missing time-out or size silently keeps its default.
CountryCodeLookup::Settings CountryCodeLookup::ReadSettings(const nlohmann::json& document) {
    Settings out;
    if (!document.is_object()) {
        eng::Log::Warning("CountryCodeLookup: no settings; the country comes from the device");
        return out;
    }
    const auto url = document.find("url");
    if (url != document.end() && url->is_string() && eng::WebClient::IsFetchableUrl(url->get<std::string>())) {
        out.url = url->get<std::string>();
    } else {
        eng::Log::Warning("CountryCodeLookup: the settings name no http(s) url; the country comes from the device");
    }
    const auto timeout = document.find("timeoutSeconds");
    if (timeout != document.end()) {
        // The type is tested before get<double>(), which throws on a value that is not a number.
        // Zero, negative and infinite times are refused because the value also sets the deadline
        // in Fetch().
        if (timeout->is_number() && std::isfinite(timeout->get<double>()) && timeout->get<double>() > 0) {
            out.timeoutSeconds = timeout->get<double>();
        } else {
            eng::Log::Warning("CountryCodeLookup: timeoutSeconds must be a positive number; using " +
                              std::to_string(out.timeoutSeconds) + " s");
        }
    }
    const auto cap = document.find("maxResponseBytes");
    if (cap != document.end()) {
        // Only a non-negative whole number is parsed as unsigned, so -1 and 1024.5 both fail here
        // before the size is read.
        if (cap->is_number_unsigned() && cap->get<std::size_t>() > 0 &&
            cap->get<std::size_t>() <= eng::WebRequestOptions::kMaxResponseBytesLimit) {
            out.maxResponseBytes = cap->get<std::size_t>();
        } else {
            eng::Log::Warning("CountryCodeLookup: maxResponseBytes must be a positive byte count; using " +
                              std::to_string(out.maxResponseBytes));
        }
    }
    return out;
}

// The override comes first and is returned as given, without the checks of ReadSettings().
CountryCodeLookup::Settings CountryCodeLookup::LoadSettings() {
    if (const SettingsOverride* given = eng::Engine::FindCurrentService<SettingsOverride>();
        given != nullptr && given->settings) {
        return *given->settings;
    }
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        eng::Log::Warning("CountryCodeLookup: no engine to read the settings from; the country comes from the device");
        return Settings{};
    }
    return ReadSettings(engine->Service<eng::AssetService>().LoadSettings(SettingsName));
}

void CountryCodeLookup::OverrideSettings(std::optional<Settings> settings) {
    if (SettingsOverride* given = eng::Engine::CurrentService<SettingsOverride>()) {
        given->settings = std::move(settings);
    } else {
        eng::Log::Error("CountryCodeLookup: no engine to keep the settings in");
    }
}

// Compares against plain ASCII ranges, so the result does not depend on the locale: "KR" passes,
// "kr" and "KOR" do not.
bool CountryCodeLookup::IsCountryCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

std::optional<std::string> CountryCodeLookup::ReadAnswer(const eng::WebResponse& response) {
    // A truncated body is refused even when the request succeeded, since cut-off JSON can't be
    // relied on to be whole.
    if (!response.Succeeded() || response.truncated) {
        eng::Log::Warning("CountryCodeLookup: no usable answer (" +
                          (response.error.empty() ? "status " + std::to_string(response.status) : response.error) +
                          "); the country comes from the device");
        return std::nullopt;
    }
    nlohmann::json body;
    std::string error;
    eng::JsonReadOptions options;
    options.maxDepth = kMaxAnswerDepth;
    if (!eng::JsonReader::Parse(response.body, "the answer", body, error, options)) {
        eng::Log::Warning("CountryCodeLookup: " + error + "; the country comes from the device");
        return std::nullopt;
    }
    if (!body.is_object()) {
        eng::Log::Warning("CountryCodeLookup: the answer is not a JSON object; the country comes from the device");
        return std::nullopt;
    }
    const auto country = body.find("country");
    // The order keeps this from throwing: find() may return end(), and get<std::string>() needs a
    // string. The log line below repeats both tests because it is reached for all three failures
    // and can quote only a string.
    if (country == body.end() || !country->is_string() || !IsCountryCode(country->get<std::string>())) {
        eng::Log::Warning("CountryCodeLookup: the answer has no two-letter country" +
                          (country != body.end() && country->is_string()
                               ? " (" + eng::Log::Quote(country->get<std::string>()) + ")"
                               : std::string()) +
                          "; the country comes from the device");
        return std::nullopt;
    }
    return country->get<std::string>();
}

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the routine is suspended. An empty url or no current engine ends it without a
// request.
eng::Routine CountryCodeLookup::Fetch(Settings settings, std::function<void(std::string)> onFound) {
    eng::Engine* engine = eng::Engine::Current();
    if (settings.url.empty() || engine == nullptr) {
        co_return;
    }
    eng::WebRequestOptions options;
    options.connectTimeoutSeconds = settings.timeoutSeconds;
    options.totalTimeoutSeconds = settings.timeoutSeconds;
    options.maxResponseBytes = settings.maxResponseBytes;
    // The reply is shared between this routine and the callback. The callback's own reference
    // keeps the storage alive if the routine is destroyed while the request is still open.
    auto reply = std::make_shared<std::optional<eng::WebResponse>>();
    const eng::WebRequestId id = engine->Service<eng::WebClient>().Get(
        RequestUrl(settings.url), {}, options, [reply](const eng::WebResponse& response) { *reply = response; });
    // An id of 0 means there is no request to wait for.
    if (id == 0) {
        co_return;
    }
    // The web client keeps its own time-outs; this one holds even if its answer never comes. Real time, not
    // frames, so a headless run that steps fast still gives the service its time.
    const double deadline = engine->Service<eng::WebClient>().Seconds() + settings.timeoutSeconds;
    // Named before it is awaited: GCC 12 destroys a co_await operand's captures too early.
    auto answered = eng::WaitUntil([reply, deadline] {
        eng::Engine* current = eng::Engine::Current();
        // Any of three things ends the wait: a reply, the engine going away, or the deadline. With
        // a time-out of 5 and a clock at 100 when the wait starts, the last is reached at 105.
        return reply->has_value() || current == nullptr || current->Service<eng::WebClient>().Seconds() >= deadline;
    });
    co_await answered;
    // The reply is tested, not the clock, so an answer that arrives in the same frame as the
    // deadline still counts.
    if (!reply->has_value()) {
        eng::Engine::Get().Service<eng::WebClient>().Cancel(id);
        eng::Log::Warning("CountryCodeLookup: no answer within " + std::to_string(settings.timeoutSeconds) +
                          " s; the country comes from the device");
        co_return;
    }
    if (std::optional<std::string> country = ReadAnswer(**reply)) {
        if (onFound) {
            onFound(std::move(*country));
        }
    }
}
