#include "game/platform/rules/VsAppsflyerProp.h"

#include "engine/base/Log.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "sdk/PlatformServices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

void Put(sdk::AttributionValues& values, std::string key, std::string value) {
    auto it = std::find_if(values.begin(), values.end(), [&key](const auto& kv) { return kv.first == key; });
    if (it != values.end()) {
        it->second = std::move(value);
    } else {
        values.emplace_back(std::move(key), std::move(value));
    }
}

// "<prefix><event name>" for the log, put together on the stack: nearly every event goes out while Info lines
// are dropped, and a heap text made per event only to be dropped is most of what the line costs.
void LogNamed(std::string_view prefix, const std::string& eventName) {
    std::array<char, 96> line;
    if (prefix.size() + eventName.size() > line.size()) {
        eng::Log::Info(std::string(prefix) + eventName);
        return;
    }
    std::memcpy(line.data(), prefix.data(), prefix.size());
    std::memcpy(line.data() + prefix.size(), eventName.data(), eventName.size());
    eng::Log::Info(std::string_view(line.data(), prefix.size() + eventName.size()));
}

// The texts of a list after those made before; a key given again replaces its earlier value in its place.
void Append(sdk::AttributionValues& values, uint64_t& shapes, const std::vector<VsParameter>& parameters) {
    // A key is nearly never given twice: a bit per key shape says when an earlier one must be looked for.
    for (const VsParameter& p : parameters) {
        const std::string& key = p.key;
        const std::size_t shape = key.size() * 7 + (key.empty() ? 0 : key.front() * 3 + key.back());
        const uint64_t bit = uint64_t{1} << (shape % 64);
        if ((shapes & bit) != 0) {
            auto same = std::find_if(values.begin(), values.end(), [&key](const auto& kv) { return kv.first == key; });
            if (same != values.end()) {
                same->second = p.GetValueString();
                continue;
            }
        }
        shapes |= bit;
        // Each text is made once, straight in its place.
        values.emplace_back(key, p.GetValueString());
    }
}

} // namespace

sdk::AttributionValues VsAppsflyerProp::ToValues(const std::vector<VsParameter>& parameters) {
    sdk::AttributionValues values;
    values.reserve(parameters.size());
    uint64_t shapes = 0;
    Append(values, shapes, parameters);
    return values;
}

void VsAppsflyerProp::AppendValues(Texts& texts, const std::vector<VsParameter>& parameters) {
    Append(texts.values, texts.shapes, parameters);
}

void VsAppsflyerProp::Event(const std::string& eventName, const std::vector<VsParameter>* parameters) {
    std::optional<sdk::AttributionValues> values;
    if (parameters != nullptr) {
        values = ToValues(*parameters);
    }
    Send(eventName, std::move(values));
}

void VsAppsflyerProp::Event(const std::string& eventName, const Texts& first, const std::vector<VsParameter>& rest) {
    Texts texts;
    texts.values.reserve(first.values.size() + rest.size());
    texts.values.insert(texts.values.end(), first.values.begin(), first.values.end());
    texts.shapes = first.shapes;
    AppendValues(texts, rest);
    // An empty list goes out as an event without parameters, as Event does.
    std::optional<sdk::AttributionValues> values;
    if (!texts.values.empty()) {
        values = std::move(texts.values);
    }
    Send(eventName, std::move(values));
}

void VsAppsflyerProp::Send(const std::string& eventName, std::optional<sdk::AttributionValues> values) {
    if (PluginSystem::IsAppsflyerReady()) {
        LogNamed("sendEvent = ", eventName);
        EventWithParameter(eventName, std::move(values));
        return;
    }
    list_LogReady.push_back({eventName, std::move(values)});
}

void VsAppsflyerProp::EventWithParameter(const std::string& eventName, std::optional<sdk::AttributionValues> values) {
    sdk::PlatformServices::InstallAttribution().SendEvent(eventName, std::move(values));
}

void VsAppsflyerProp::AppsflyerReadyLogComplete() {
    std::vector<AppsFlyerLogReady> ready = std::move(list_LogReady);
    list_LogReady.clear();
    for (AppsFlyerLogReady& log : ready) {
        LogNamed("sendEvnet(list_LogReady) = ", log.eventName);
        EventWithParameter(log.eventName, std::move(log.parameters));
    }
}

void VsAppsflyerProp::InAppPurchaseEvent(const std::vector<std::string>& args) {
    auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    sdk::PlatformServices::InstallAttribution().SetCurrencyCode(arg(0));
    sdk::AttributionValues values;
    Put(values, "af_content_id", arg(1));
    Put(values, "af_content_type", "InApp");
    Put(values, "af_currency", arg(0));
    Put(values, "af_quantity", "1");
    Put(values, "af_order_id", arg(3));
    Put(values, "af_revenue", arg(2));
    Put(values, "idx", arg(4));
    // A store answer may come before the save is loaded or after the root is gone.
    GameRoot* root = GameRoot::Instance();
    const bool loaded = root != nullptr && root->UserData().CurMode != nullptr;
    Put(values, "main_stage", loaded ? std::to_string(root->UserData().mainData.CurStageMax) : std::string("0"));
    Put(values, "stage", root != nullptr ? std::to_string(root->UserData().Curstageidx) : std::string("0"));
    for (const VsParameter& p : VsAnalyticsProp::GetBaseParam(false)) {
        Put(values, p.key, p.GetValueString());
    }
    if (root != nullptr) {
        for (const VsParameter& p : root->ABTestSystem().ABTestParameters) {
            Put(values, p.key, p.GetValueString());
        }
    }
    EventWithParameter("af_purchase", std::move(values));
}
