/*
 * Overwrites rows of the Define table with values from a remote JSON answer, as far as local
 * limits allow. FetchRemote waits for the app services and then for the answer, both under one
 * deadline, and hands the body to ApplyRemoteValues together with the limits from LoadLimits. A
 * failure on the way ends the routine with the rows untouched. The tables must be loaded
 * beforehand, since without a Define table nothing is applied.
 */
#include "game/platform/rules/VsRemoteProp.h"

#include "engine/assets/AssetService.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/WebClient.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/PlatformSettings.h"
#include "game/root/GameRoot.h"
#include "game/root/MainThreadDispatcher.h"
#include "sdk/AppServices.h"
#include "sdk/PlatformServices.h"
#include "sdk/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Nesting allowed to the parser; an answer is a flat object of numbers and needs far less.
constexpr int kMaxDepth = 8;

double RealSeconds() {
    eng::WebClient* web = eng::Engine::CurrentService<eng::WebClient>();
    return web != nullptr ? web->Seconds() : 0.0;
}

// A remote value as a whole number: a JSON integer, or a text that is one. Anything else is refused.
std::optional<int64_t> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return value.get<int64_t>();
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        int64_t out = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // The number must use up the whole text: "12" gives 12, while "12px", " 12", "+12" and an
        // empty text are refused. A JSON 3.0 is refused as well, being a real number and not a
        // text.
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) {
            return out;
        }
    }
    return std::nullopt;
}

} // namespace

std::map<std::string, VsRemoteProp::Limit, std::less<>> VsRemoteProp::ReadLimits(const nlohmann::json& document) {
    std::map<std::string, Limit, std::less<>> out;
    const auto limits = document.is_object() ? document.find("limits") : document.end();
    if (!document.is_object() || limits == document.end() || !limits->is_object()) {
        eng::Log::Warning("DefineLimits: no \"limits\" object; remote values change nothing");
        return out;
    }
    for (const auto& [key, entry] : limits->items()) {
        const auto min = entry.is_object() ? entry.find("min") : entry.end();
        const auto max = entry.is_object() ? entry.find("max") : entry.end();
        // The order of the tests matters: min and max are dereferenced only once both are found,
        // and read only once both are integers. As min <= max, testing min against the lowest int
        // and max against the highest makes both casts below lossless. So {"min": 5, "max": 3} is
        // left out, and so is a max of 3000000000.
        if (!entry.is_object() || min == entry.end() || max == entry.end() || !min->is_number_integer() ||
            !max->is_number_integer() || min->get<int64_t>() > max->get<int64_t>() ||
            min->get<int64_t>() < std::numeric_limits<int>::min() ||
            max->get<int64_t>() > std::numeric_limits<int>::max()) {
            eng::Log::Warning("DefineLimits: \"" + key + "\" needs whole min <= max; remote values leave it alone");
            continue;
        }
        out[key] = Limit{static_cast<int>(min->get<int64_t>()), static_cast<int>(max->get<int64_t>())};
    }
    return out;
}

// On failure the map is empty, which closes the door: ApplyRemoteValues refuses a key that has no
// limit.
std::map<std::string, VsRemoteProp::Limit, std::less<>> VsRemoteProp::LoadLimits() {
    eng::Engine* engine = eng::Engine::Current();
    nlohmann::json document;
    std::string error;
    if (engine == nullptr || !engine->Service<eng::AssetService>().TryLoadSettings("DefineLimits", document, error)) {
        eng::Log::Warning("DefineLimits: " + (error.empty() ? std::string("no engine") : error) +
                          "; remote values change nothing");
        return {};
    }
    return ReadLimits(document);
}

// Values are judged one by one, and a refused one skips only its own row, so a partly bad answer
// still applies its good parts. The count rises for each row written, even if the row already held
// that value.
int VsRemoteProp::ApplyRemoteValues(std::string_view text, const std::map<std::string, Limit, std::less<>>& limits) {
    Tables* tables = Tables::Instance();
    Table<DefineData>* define = tables != nullptr ? tables->GetTable<DefineData>() : nullptr;
    if (define == nullptr) {
        return 0;
    }
    nlohmann::json values;
    std::string error;
    eng::JsonReadOptions options;
    options.maxDepth = kMaxDepth;
    options.maxBytes = sdk::DesktopRemoteConfig::kMaxBytes;
    if (!eng::JsonReader::Parse(text, "the remote values", values, error, options) || !values.is_object()) {
        eng::Log::Warning("[Remote] the remote values are not a JSON object" +
                          (error.empty() ? std::string() : " (" + error + ")") + "; the table values stand");
        return 0;
    }
    int changed = 0;
    // "hard_version_aos" is checked against the "version_aos" in force after this answer, so it goes last.
    std::vector<std::pair<std::string, nlohmann::json>> ordered;
    std::optional<nlohmann::json> hard;
    // The object is walked in key order, where "hard_version_aos" comes before "version_aos". Say
    // the table has version_aos 10 and the answer brings 12 for it and 11 for the hard version:
    // with the hard one last, 11 is compared with 12 and passes; in key order it would meet 10 and
    // be refused.
    for (const auto& [key, value] : values.items()) {
        if (key == "hard_version_aos") {
            hard = value;
        } else {
            ordered.emplace_back(key, value);
        }
    }
    if (hard) {
        ordered.emplace_back("hard_version_aos", *hard);
    }
    for (const auto& [key, value] : ordered) {
        if (key == "ios_iap_review") {
            // The store-review switch exists only on the other platform.
            continue;
        }
        auto* row = static_cast<DefineData*>(define->FindRowByKeyText(key));
        // A key without a Define row is passed over silently; the refusals below log a line.
        if (row == nullptr) {
            continue;
        }
        const auto limit = limits.find(key);
        const std::optional<int64_t> number = WholeNumber(value);
        // The limit is found before its bounds are read, and the number exists before it is
        // compared. Both bounds are included: with 0 to 10, 10 passes and 11 does not. The
        // comparison is made in 64 bits against int bounds, so whatever passes fits the cast to
        // int further down.
        if (limit == limits.end() || !number || *number < limit->second.min || *number > limit->second.max) {
            eng::Log::Warning("[Remote] \"" + key + "\" = " + value.dump() +
                              (limit == limits.end() ? " may not be changed remotely"
                               : !number             ? " is not a whole number"
                                                     : " is out of its bounds") +
                              "; the table value " + std::to_string(row->_value) + " stands");
            continue;
        }
        if (key == "hard_version_aos") {
            // Reads the row as it stands now: the remote value if that was accepted, otherwise the
            // table's. An equal version passes, and without the row only the bounds apply.
            const DefineData* soft = define->GetData("version_aos");
            if (soft != nullptr && *number > soft->_value) {
                eng::Log::Warning("[Remote] \"hard_version_aos\" = " + std::to_string(*number) +
                                  " is above the version_aos in force (" + std::to_string(soft->_value) +
                                  "); the table value " + std::to_string(row->_value) + " stands");
                continue;
            }
        }
        row->_value = static_cast<int>(*number);
        ++changed;
    }
    return changed;
}

eng::Routine VsRemoteProp::FetchRemote() {
    struct State {
        std::optional<sdk::AppServices::Status> status;
        bool answered = false;
        std::optional<std::string> body;
    };
    // Shared with both callbacks, so an answer that arrives after the routine has given up still
    // writes into living memory.
    auto state = std::make_shared<State>();
    // One deadline spans both waits: if the status takes 3 of the 5 seconds, the routine waits at
    // most 2 more for the values. The waits also end when the engine is gone.
    const double deadline = RealSeconds() + kFetchDeadlineSeconds;
    auto timeLeft = [deadline] { return RealSeconds() < deadline && eng::Engine::Current() != nullptr; };

    sdk::PlatformServices::AppCheck().CheckDependencies([state](sdk::AppServices::Status status) {
        MainThreadDispatcher::Enqueue([state, status] { state->status = status; });
    });
    auto checked = eng::WaitUntil([state, timeLeft] { return state->status.has_value() || !timeLeft(); });
    co_await checked;
    // A status that never came is an empty optional, which also differs from Available, so a
    // timeout leaves here too.
    if (state->status != sdk::AppServices::Status::Available) {
        eng::Log::Info("[Remote] the app services are not available; the shipped Define values stand");
        co_return;
    }
    sdk::PlatformServices::Remote().Fetch(PlatformSettings::Load().remoteConfigUrl, kFetchDeadlineSeconds,
                                          [state](std::optional<std::string> body) {
                                              state->answered = true;
                                              state->body = std::move(body);
                                          });
    auto fetched = eng::WaitUntil([state, timeLeft] { return state->answered || !timeLeft(); });
    co_await fetched;
    if (!state->answered) {
        eng::Log::Warning("[Remote] no remote values within " + std::to_string(int(kFetchDeadlineSeconds)) +
                          " s; the shipped Define values stand");
        co_return;
    }
    // An answer without a body means the service had nothing to give; answered keeps that apart
    // from the timeout above.
    if (!state->body) {
        eng::Log::Info("[Remote] no remote values; the shipped Define values stand");
        co_return;
    }
    const int changed = ApplyRemoteValues(*state->body, LoadLimits());
    eng::Log::Info("[Remote] " + std::to_string(changed) + " Define value(s) set remotely");
}

const std::vector<std::string>& VsRemoteProp::getRemoteKeys() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    return none;
}

bool VsRemoteProp::isRemoteConfig(std::string_view /*key*/) {
    return false;
}

int VsRemoteProp::getRemoteValueInt(std::string_view /*key*/) {
    return 0;
}

float VsRemoteProp::getRemoteValueFloat(std::string_view /*key*/) {
    return 0.f;
}

std::string VsRemoteProp::getRemoteValueStr(std::string_view /*key*/) {
    return {};
}
