#include "game/root/TimeSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/WebClient.h"
#include "sdk/PlatformServices.h"
#include "sdk/WallClock.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <utility>

namespace {

using Settings = TimeSystem::ReferenceClockSettings;

// The body is never read; a page larger than this is cut off, which still leaves the headers.
constexpr std::size_t kMaxBodyBytes = 64 * 1024;

// The clock of one engine: a new engine (a test, a second run in one process) starts unfetched.
struct ClockState final : eng::EngineService {
    // The reference time at which the engine started: the fetched time minus the real time since start-up.
    eng::DateTime standardTime;
    // Set by SetClock (and the developer panel): GetCurTime is the real time plus this.
    eng::TimeSpan clockOffset;
    bool isCheatTime = false;
    bool ready = false;
    TimeSystem::ReferenceSource source = TimeSystem::ReferenceSource::None;
    std::optional<Settings> overrideSettings;
};

// The running engine's clock to read; without an engine, an unfetched one.
const ClockState& State() {
    static const ClockState unfetched;
    const ClockState* state = eng::Engine::FindCurrentService<ClockState>();
    return state != nullptr ? *state : unfetched;
}

// The running engine's clock to set; null (with one line) without an engine.
ClockState* MutableState(const char* forWhat) {
    ClockState* state = eng::Engine::CurrentService<ClockState>();
    if (state == nullptr) {
        eng::Log::Error(std::string("TimeSystem: no engine; ") + forWhat + " skipped");
    }
    return state;
}

double SinceStartup() {
    return eng::Time::RealtimeSinceStartup();
}

eng::DateTime DeviceUtcNow() {
    return eng::DateTime::SpecifyKind(sdk::PlatformServices::Clock().UtcNow(), eng::DateTimeKind::Utc);
}

// The clock runs from here: a UTC instant taken now, turned into local time once.
void SetReference(eng::DateTime utcNow, TimeSystem::ReferenceSource source) {
    ClockState* state = MutableState("setting the clock");
    if (state == nullptr) {
        return;
    }
    ClockState& s = *state;
    const eng::DateTime local = eng::DateTime::SpecifyKind(utcNow, eng::DateTimeKind::Utc).ToLocalTime();
    s.standardTime = local - eng::TimeSpan::FromSeconds(SinceStartup());
    s.source = source;
    s.ready = true;
}

bool ReadTimeout(const nlohmann::json& document, const char* key, double fallback, double max, double& out) {
    out = fallback;
    if (!document.contains(key)) {
        eng::Log::Warning(std::string("TimeSystem: the reference clock settings have no ") + key + "; using " +
                          std::to_string(fallback) + " s");
        return false;
    }
    const nlohmann::json& value = document[key];
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0) {
        eng::Log::Warning(std::string("TimeSystem: the reference clock's ") + key +
                          " must be a positive number of seconds; using " + std::to_string(fallback) + " s");
        return false;
    }
    out = value.get<double>();
    if (out > max) {
        eng::Log::Warning(std::string("TimeSystem: the reference clock's ") + key + " is cut to " +
                          std::to_string(max) + " s");
        out = max;
    }
    return true;
}

// The years before the game existed and the far future are a broken or hostile server, not the time.
bool IsPlausibleServerTime(const eng::DateTime& utc) {
    return utc >= eng::DateTime(2024, 1, 1, 0, 0, 0) && utc < eng::DateTime(2100, 1, 1, 0, 0, 0);
}

// Answers the server's time in UTC, or false when the reply can't be trusted.
bool ReadServerTime(const eng::WebResponse& reply, const std::string& url, eng::DateTime& out) {
    // A body cut off at the size cap still came with a whole set of headers.
    const bool answered = reply.status >= 200 && reply.status < 300 && (reply.error.empty() || reply.truncated);
    if (!answered) {
        eng::Log::Warning("TimeSystem: the reference server " + url + " gave no answer (" +
                          (reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error) +
                          "); using the device's time");
        return false;
    }
    const std::string date = reply.headers.Get("date");
    if (!eng::DateTime::TryParseRfc1123(date, out)) {
        eng::Log::Warning("TimeSystem: the reference server's date header " + eng::Log::Quote(date) +
                          " is not a date; using the device's time");
        return false;
    }
    if (!IsPlausibleServerTime(out)) {
        eng::Log::Warning("TimeSystem: the reference server's date " + eng::Log::Quote(date) +
                          " is out of any plausible range; using the device's time");
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Settings

Settings TimeSystem::ReadSettings(const nlohmann::json& document) {
    Settings out;
    if (!document.is_object()) {
        eng::Log::Warning("TimeSystem: no reference clock settings; using the device's time");
        return out;
    }
    if (document.contains("url") && document["url"].is_string() &&
        eng::WebClient::IsFetchableUrl(document["url"].get<std::string>())) {
        out.url = document["url"].get<std::string>();
    } else {
        eng::Log::Warning("TimeSystem: the reference clock settings name no http(s) url; using the device's time");
    }
    const Settings defaults;
    ReadTimeout(document, "connectTimeoutSeconds", defaults.connectTimeoutSeconds,
                eng::WebRequestOptions::kMaxConnectTimeout, out.connectTimeoutSeconds);
    ReadTimeout(document, "totalTimeoutSeconds", defaults.totalTimeoutSeconds, eng::WebRequestOptions::kMaxTotalTimeout,
                out.totalTimeoutSeconds);
    return out;
}

Settings TimeSystem::LoadSettings() {
    if (State().overrideSettings) {
        return *State().overrideSettings;
    }
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        eng::Log::Error("TimeSystem: no engine to read the reference clock settings from; using the device's time");
        return Settings{};
    }
    return ReadSettings(engine->Service<eng::AssetService>().LoadSettings(SettingsName));
}

void TimeSystem::OverrideSettings(std::optional<ReferenceClockSettings> settings) {
    if (ClockState* s = MutableState("the reference clock settings")) {
        s->overrideSettings = std::move(settings);
    }
}

void TimeSystem::ResetClock() {
    ClockState* state = MutableState("the clock reset");
    if (state == nullptr) {
        return;
    }
    ClockState& s = *state;
    s.standardTime = eng::DateTime();
    s.isCheatTime = false;
    s.clockOffset = eng::TimeSpan::Zero();
    s.ready = false;
    s.source = ReferenceSource::None;
}

// ---------------------------------------------------------------------------------------------------------------
// The fetch

// Awaiters and routines are named locals rather than temporaries of the co_await expression: a temporary
// that owns something (a shared reply, a routine) must not depend on how the compiler ends its life.
eng::Routine TimeSystem::FetchReferenceTime(std::function<void()> onLoad) {
    eng::Routine fetch = FetchReferenceTime(LoadSettings(), std::move(onLoad));
    co_await fetch;
}

eng::Routine TimeSystem::FetchReferenceTime(ReferenceClockSettings settings, std::function<void()> onLoad) {
    eng::Engine* engine = eng::Engine::Current();
    bool fromServer = false;
    eng::DateTime serverUtc;
    if (settings.url.empty()) {
        eng::Log::Info("TimeSystem: no reference server set; the clock follows the device");
    } else if (engine == nullptr) {
        eng::Log::Error("TimeSystem: no engine to ask the reference server with; using the device's time");
    } else {
        eng::WebRequestOptions options;
        options.connectTimeoutSeconds = settings.connectTimeoutSeconds;
        options.totalTimeoutSeconds = settings.totalTimeoutSeconds;
        options.maxResponseBytes = kMaxBodyBytes;
        auto reply = std::make_shared<std::optional<eng::WebResponse>>();
        eng::WebClient& web = engine->Service<eng::WebClient>();
        const eng::WebRequestId id =
            web.Get(settings.url, {}, options, [reply](const eng::WebResponse& response) { *reply = response; });
        if (id != 0) {
            // The web client keeps its own time-outs; this one holds even if its answer never comes. Real time,
            // never frames: a headless run steps far faster than 60 frames a second.
            const double deadline = web.Seconds() + settings.totalTimeoutSeconds;
            auto answered = eng::WaitUntil([reply, deadline] {
                eng::Engine* current = eng::Engine::Current();
                return reply->has_value() || current == nullptr ||
                       current->Service<eng::WebClient>().Seconds() >= deadline;
            });
            co_await answered;
            if (reply->has_value()) {
                fromServer = ReadServerTime(**reply, settings.url, serverUtc);
            } else {
                eng::Engine::Get().Service<eng::WebClient>().Cancel(id);
                eng::Log::Warning("TimeSystem: the reference server " + settings.url + " didn't answer within " +
                                  std::to_string(settings.totalTimeoutSeconds) + " s; using the device's time");
            }
        } else {
            eng::Log::Warning("TimeSystem: the reference request could not be sent; using the device's time");
        }
    }
    if (fromServer) {
        SetReference(serverUtc, ReferenceSource::Server);
    } else {
        SetReference(DeviceUtcNow(), ReferenceSource::Device);
    }
    eng::Log::Info("TimeSystem: clock set from the " + std::string(fromServer ? "reference server" : "device") + ": " +
                   GetCurTime().ToString("yyyy-MM-dd HH:mm:ss"));
    if (onLoad) {
        onLoad();
    }
}

eng::Routine TimeSystem::WaitUntilReady() {
    if (!IsReady()) {
        auto ready = eng::WaitUntil([] { return IsReady(); });
        co_await ready;
    }
}

bool TimeSystem::IsReady() {
    return State().ready;
}

TimeSystem::ReferenceSource TimeSystem::Source() {
    return State().source;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading the clock

eng::DateTime TimeSystem::GetRealTime() {
    return State().standardTime.AddSeconds(SinceStartup());
}

eng::DateTime TimeSystem::GetCurTime() {
    return GetRealTime() + State().clockOffset;
}

eng::DateTime TimeSystem::TimeUTC() {
    return State().standardTime;
}

void TimeSystem::SetClock(eng::DateTime time) {
    const eng::DateTime real = GetRealTime();
    if (ClockState* s = MutableState("setting the game clock")) {
        s->clockOffset = time - real;
    }
}

#ifdef PELLORIN_DEV_TOOLS
bool TimeSystem::IsCheatTime() {
    return State().isCheatTime;
}

void TimeSystem::SetCheatTime(eng::DateTime time) {
    SetClock(time);
    if (ClockState* s = MutableState("the cheat time")) {
        s->isCheatTime = true;
    }
}

void TimeSystem::ResetCheatTime() {
    if (ClockState* s = MutableState("the cheat time reset")) {
        s->isCheatTime = false;
        s->clockOffset = eng::TimeSpan::Zero();
    }
}
#endif

// ---------------------------------------------------------------------------------------------------------------
// Helpers

eng::Observable<float> TimeSystem::CreateCountDownObservable(float countTime) const {
    return eng::Observable<float>([countTime](eng::Observer<float> out) -> eng::Disposable {
        if (!(countTime > 0)) {
            out.OnCompleted();
            return {};
        }
        out.OnNext(countTime);
        struct Countdown {
            eng::Observer<float> out;
            eng::Disposable ticks;
            bool done = false;
        };
        auto state = std::make_shared<Countdown>();
        state->out = std::move(out);
        // Interval's first tick comes a second after subscribing: tick n shows the value n + 1 seconds on.
        state->ticks = eng::Observable<>::Interval(1.0).Subscribe([state, countTime](const int64_t& n) {
            if (state->done) {
                return;
            }
            const float value = countTime - static_cast<float>(n + 1);
            if (value > 0) {
                state->out.OnNext(value);
                return;
            }
            state->done = true;
            state->out.OnCompleted();
            state->ticks.Dispose();
        });
        return eng::Disposable([state] {
            state->done = true;
            state->ticks.Dispose();
        });
    });
}

eng::DateTime TimeSystem::GetConvertUSTimeFromString(std::string_view strTime) {
    // The en-US forms the game's texts and tools write; month before day.
    static constexpr std::string_view kPatterns[] = {
        "M/d/yyyy h:mm:ss tt", "M/d/yyyy h:mm tt",        "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy",
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss",   "yyyy-MM-dd",       "MMMM d, yyyy",  "dddd, MMMM d, yyyy",
        "MMM d, yyyy",         "MMMM d, yyyy h:mm:ss tt",
    };
    std::string_view text = strTime;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    eng::DateTime out;
    for (std::string_view pattern : kPatterns) {
        if (eng::DateTime::TryParseExact(text, pattern, out)) {
            return out;
        }
    }
    if (eng::DateTime::TryParseRfc1123(text, out)) {
        return out.ToLocalTime();
    }
    return eng::DateTime();
}
