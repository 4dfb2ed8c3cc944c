#include "game/platform/VsAnalyticsProp.h"

#include "engine/base/Log.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/world/FacilitySystem.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/PlatformServices.h"
#include "sdk/WallClock.h"

VsAnalyticsProp* VsAnalyticsProp::Current() {
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->Service<VsAnalyticsProp>() : nullptr;
}

void VsAnalyticsProp::AllEvent(IngameEventType eventType, std::string_view eventName,
                               const std::vector<VsParameter>& args) {
    VsAnalyticsProp* prop = Current();
    if (prop == nullptr) {
        eng::Log::Warning("[Analytics] no engine; event '" + std::string(eventName) + "' dropped");
        return;
    }
    prop->Send(eventType, eventName, args);
}

void VsAnalyticsProp::AllEvent(std::string_view eventName, const std::vector<VsParameter>& args) {
    AllEvent(IngameEventType::None, eventName, args);
}

void VsAnalyticsProp::Send(IngameEventType eventType, std::string_view eventName,
                           const std::vector<VsParameter>& args) {
    if (eventName.empty()) {
        eng::Log::Warning("[Analytics] an event without a name was refused");
        return;
    }
    VsAnalyticsEvent event{eventType, std::string(eventName), args, sdk::PlatformServices::Clock().UtcNow()};

    sdk::AnalyticsEvent out;
    out.name = event.name;
    out.type = static_cast<int>(event.type);
    out.utc = event.utc;
    out.parameters.reserve(args.size());
    for (const VsParameter& p : args) {
        sdk::AnalyticsParameter param;
        param.key = p.key;
        std::visit([&param](const auto& v) { param.value = v; }, p.value);
        out.parameters.push_back(std::move(param));
    }

    if (events_.size() >= kMaxKeptEvents) {
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(kMaxKeptEvents / 10));
    }
    events_.push_back(std::move(event));
    for (sdk::AnalyticsSink* sink : sdk::PlatformServices::AnalyticsSinks()) {
        sink->Send(out);
    }
}

std::vector<VsAnalyticsEvent> VsAnalyticsProp::EventsNamed(std::string_view name) const {
    std::vector<VsAnalyticsEvent> out;
    for (const VsAnalyticsEvent& e : events_) {
        if (e.name == name) {
            out.push_back(e);
        }
    }
    return out;
}

std::vector<VsParameter> VsAnalyticsProp::GetBaseParam(bool isEmptyParam) {
    std::vector<VsParameter> params;
    if (isEmptyParam) {
        return params;
    }
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        // Before the save is loaded there is nothing to describe; the event still goes out.
        return params;
    }
    UserDataSystem& data = root->UserData();
    params.emplace_back("chapter", data.CurMode->StageData.Missiondata.Chapter.Value());
    params.emplace_back("gem", data.Cash.Value());
    params.emplace_back("stage", data.Curstageidx);
    params.emplace_back("main_facility", root->FacilitySystem().GetLog_HighOpenFacilityIdx());
    params.emplace_back("main_facility_level", root->FacilitySystem().GetLog_FacilitysRankLevel());
    return params;
}
