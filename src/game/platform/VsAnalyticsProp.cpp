/*
 * Turns the game's event calls into sink events and sends them on. The static AllEvent overloads
 * find the current engine's wrapper and pass to Send, which checks the name, copies the parameters
 * and gives the same event to each registered sink. GetBaseParam is separate: AllEvent adds no
 * base parameters, so a caller who wants them passes its list in.
 */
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
    // Both overloads end here, so one check covers them. Without an engine the call never gets
    // this far, and the other warning is logged.
    if (eventName.empty()) {
        eng::Log::Warning("[Analytics] an event without a name was refused");
        return;
    }
    sdk::AnalyticsEvent out;
    out.name = std::string(eventName);
    out.type = static_cast<int>(eventType);
    // Stamped once, before the sinks are called, so they all report the same time.
    out.utc = sdk::PlatformServices::Clock().UtcNow();
    out.parameters.reserve(args.size());
    for (const VsParameter& p : args) {
        sdk::AnalyticsParameter param;
        param.key = p.key;
        // The visitor assigns whichever alternative the variant holds; a type added to
        // VsParameter's value must also be assignable to the sink's value, or this won't compile.
        std::visit([&param](const auto& v) { param.value = v; }, p.value);
        out.parameters.push_back(std::move(param));
    }

    for (sdk::AnalyticsSink* sink : sdk::PlatformServices::AnalyticsSinks()) {
        sink->Send(out);
    }
}

std::vector<VsParameter> VsAnalyticsProp::GetBaseParam(bool isEmptyParam) {
    std::vector<VsParameter> params;
    if (isEmptyParam) {
        return params;
    }
    GameRoot* root = GameRoot::Instance();
    // CurMode is dereferenced below for the chapter, so it has to be checked here along with the
    // root.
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
