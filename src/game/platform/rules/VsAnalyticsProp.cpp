#include "game/platform/rules/VsAnalyticsProp.h"

#include "engine/base/Log.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"

namespace {

// The subscription whose time is reported as "battle_time".
constexpr int kBattleSubscription = 111;
// The normal merge mission line.
constexpr int kNormalMergeMission = 0;
// The eleven base parameters and the three a caller usually adds; kept under 1 KiB, the size the allocator
// serves from its per-thread cache.
constexpr std::size_t kBaseParamRoom = 14;

} // namespace

VsAnalyticsProp* VsAnalyticsProp::Current() {
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->Service<VsAnalyticsProp>() : nullptr;
}

VsAnalyticsProp* VsAnalyticsProp::Checked(std::string_view eventName) {
    VsAnalyticsProp* prop = Current();
    if (prop == nullptr) {
        eng::Log::Warning("[Analytics] no engine; event '" + std::string(eventName) + "' dropped");
        return nullptr;
    }
    if (eventName.empty()) {
        eng::Log::Warning("[Analytics] an event without a name was refused");
        return nullptr;
    }
    return prop;
}

void VsAnalyticsProp::AllEvent(IngameEventType eventType, std::string_view eventName,
                               const std::vector<VsParameter>& args) {
    VsAnalyticsProp* prop = Checked(eventName);
    if (prop == nullptr) {
        return;
    }
    const std::string name(eventName);
    prop->firebase_.Event(eventType, name, args);
    prop->appsflyer_.Event(name, args.empty() ? nullptr : &args);
}

void VsAnalyticsProp::AllEvent(std::string_view eventName, const std::vector<VsParameter>& args) {
    AllEvent(IngameEventType::None, eventName, args);
}

void VsAnalyticsProp::TargetEvent(Analytics target, IngameEventType eventType, std::string_view eventName,
                                  const std::vector<VsParameter>& args) {
    VsAnalyticsProp* prop = Checked(eventName);
    if (prop == nullptr) {
        return;
    }
    const std::string name(eventName);
    if (target == Analytics::Firebase) {
        prop->firebase_.Event(eventType, name, args);
    } else {
        prop->appsflyer_.Event(name, args.empty() ? nullptr : &args);
    }
}

void VsAnalyticsProp::InAppPurchaseEvent(const std::vector<std::string>& args) {
    if (VsAnalyticsProp* prop = Checked("af_purchase")) {
        prop->firebase_.InAppPurchaseEvent(args);
        prop->appsflyer_.InAppPurchaseEvent(args);
    }
}

void VsAnalyticsProp::FirebaseSendReadyLog() {
    if (VsAnalyticsProp* prop = Current()) {
        prop->firebase_.FirebaseReadyLogComplete();
    }
}

void VsAnalyticsProp::AppsflyerSendReadyLog() {
    if (VsAnalyticsProp* prop = Current()) {
        prop->appsflyer_.AppsflyerReadyLogComplete();
    }
}

std::vector<VsParameter> VsAnalyticsProp::GetBaseParam(bool isEmptyParam) {
    std::vector<VsParameter> params;
    if (isEmptyParam) {
        return params;
    }
    // Room for the few keys every caller adds, so adding them does not move the whole list.
    params.reserve(kBaseParamRoom);
    // Analytics describe events from start-up to shutdown, with or without a root.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        // Before the save is loaded nothing can be described, but every key still goes out with its kind.
        params.emplace_back("chapter", 0);
        params.emplace_back("main_bld", 0);
        params.emplace_back("main_bld_lv", "");
        params.emplace_back("gem", 0);
        params.emplace_back("can", "");
        params.emplace_back("manager_stage", 0);
        params.emplace_back("merge_mission", 0);
        params.emplace_back("merge_spawner", "");
        params.emplace_back("noads_time", 0);
        params.emplace_back("battle_time", 0);
        params.emplace_back("sniper_stage", 0);
        return params;
    }
    UserDataSystem& data = root->UserData();
    params.emplace_back("chapter", root->MissionSystem().GetChapter());
    params.emplace_back("main_bld", root->FacilitySystem().GetLog_HighOpenFacilityIdx());
    params.emplace_back("main_bld_lv", root->FacilitySystem().GetLog_FacilitysRankLevel());
    params.emplace_back("gem", data.Cash.Value());
    params.emplace_back("can", data.CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Meat).ToString());
    params.emplace_back("manager_stage", root->BattleSystem().GetStage());
    params.emplace_back("merge_mission", root->MergeSystem().GetMissionIdx(kNormalMergeMission));
    params.emplace_back("merge_spawner", root->MergeSystem().GetMergeSpawnerLevel_Log());
    params.emplace_back("noads_time", root->ShopSystem().GetAdFreeRemainTime());
    params.emplace_back("battle_time", root->ShopSystem().GetSubscribeRemainTime(kBattleSubscription));
    params.emplace_back("sniper_stage", root->SniperSystem().GetStage());
    return params;
}
