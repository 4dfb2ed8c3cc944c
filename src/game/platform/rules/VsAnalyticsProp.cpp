/*
 * Hands analytics events to the Firebase and Appsflyer back ends and builds the base parameters
 * that describe the state of play. Those come from FillBaseParam, or from zero and empty
 * placeholders while no save is loaded. While a BaseParamBatch is open, GetBaseParam and
 * AllEventWithBase share one kept list in batchBase_. BatchBaseParam brings that list up to date
 * for each event, and BatchBaseTexts turns it into texts for Appsflyer when it has changed.
 * Updates address entries by index, so the order of the list is fixed.
 */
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
// Where each base parameter stands in the list.
constexpr std::size_t kChapterAt = 0;
// These positions must match the order in FillBaseParam. Positions 1 (main_bld) and 7
// (merge_spawner) have no constant because an open batch does not refresh them.
constexpr std::size_t kMainBldLvAt = 2;
constexpr std::size_t kGemAt = 3;
constexpr std::size_t kCanAt = 4;
constexpr std::size_t kManagerStageAt = 5;
constexpr std::size_t kMergeMissionAt = 6;
constexpr std::size_t kNoAdsTimeAt = 8;
constexpr std::size_t kBattleTimeAt = 9;
constexpr std::size_t kSniperStageAt = 10;

// Sets a whole-number parameter; true when its value changed.
bool Refresh(VsParameter& param, int64_t value) {
    // A value held as another kind gives a null pointer here and is replaced, which counts as a
    // change.
    if (const int64_t* held = std::get_if<int64_t>(&param.value); held != nullptr && *held == value) {
        return false;
    }
    param.value = value;
    return true;
}

// The eleven base parameters of a loaded save, in their order.
void FillBaseParam(GameRoot& root, std::vector<VsParameter>& params) {
    // Appends to the list, so a caller that later updates by index must pass an empty one. CurMode
    // is dereferenced below and must not be null; the callers test it first.
    UserDataSystem& data = root.UserData();
    params.emplace_back("chapter", root.MissionSystem().GetChapter());
    params.emplace_back("main_bld", root.FacilitySystem().GetLog_HighOpenFacilityIdx());
    params.emplace_back("main_bld_lv", root.FacilitySystem().GetLog_FacilitysRankLevel());
    params.emplace_back("gem", data.Cash.Value());
    params.emplace_back("can", data.CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Meat).ToString());
    params.emplace_back("manager_stage", root.BattleSystem().GetStage());
    params.emplace_back("merge_mission", root.MergeSystem().GetMissionIdx(kNormalMergeMission));
    params.emplace_back("merge_spawner", root.MergeSystem().GetMergeSpawnerLevel_Log());
    params.emplace_back("noads_time", root.ShopSystem().GetAdFreeRemainTime());
    params.emplace_back("battle_time", root.ShopSystem().GetSubscribeRemainTime(kBattleSubscription));
    params.emplace_back("sniper_stage", root.SniperSystem().GetStage());
}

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
    // The attribution side takes a null pointer as an event without parameters, so an empty list
    // becomes null.
    prop->appsflyer_.Event(name, args.empty() ? nullptr : &args);
}

void VsAnalyticsProp::AllEvent(std::string_view eventName, const std::vector<VsParameter>& args) {
    AllEvent(IngameEventType::None, eventName, args);
}

void VsAnalyticsProp::AllEventWithBase(std::string_view eventName, const std::vector<VsParameter>& extra) {
    VsAnalyticsProp* prop = Current();
    GameRoot* root = GameRoot::Instance();
    // Without an open batch, or when something the batch needs is absent, the list is built here
    // and sent through AllEvent, whose Checked also logs a missing engine or an empty name.
    if (prop == nullptr || prop->batchDepth_ == 0 || eventName.empty() || root == nullptr ||
        root->UserData().CurMode == nullptr) {
        std::vector<VsParameter> params = GetBaseParam(false);
        params.insert(params.end(), extra.begin(), extra.end());
        AllEvent(IngameEventType::None, eventName, params);
        return;
    }
    // BatchBaseParam has to run before BatchBaseTexts, which only converts the list as it stands.
    // For Appsflyer, an extra with a base parameter's key replaces that value in its place.
    const std::vector<VsParameter>& base = prop->BatchBaseParam(*root);
    const std::string name(eventName);
    prop->firebase_.Event(IngameEventType::None, name, base, extra);
    prop->appsflyer_.Event(name, prop->BatchBaseTexts(), extra);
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

// The wrapper is remembered so that the destructor lowers the same counter that was raised here;
// without an engine both do nothing. The pointer is not owned, so the wrapper must outlive the
// batch.
VsAnalyticsProp::BaseParamBatch::BaseParamBatch() : prop_(Current()) {
    if (prop_ != nullptr) {
        ++prop_->batchDepth_;
    }
}

VsAnalyticsProp::BaseParamBatch::~BaseParamBatch() {
    // With one batch nested in another the depth runs 1, 2, 1, 0, and only the step to 0 drops the
    // list. Clearing the flag is enough, as the next batch then rebuilds it.
    if (prop_ != nullptr && --prop_->batchDepth_ == 0) {
        prop_->batchBase_.valid = false;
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
    // This test has to precede the batch branch, because BatchBaseParam dereferences CurMode.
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
    // The caller gets a copy, so adding its own parameters leaves the kept list unchanged.
    if (VsAnalyticsProp* prop = Current(); prop != nullptr && prop->batchDepth_ > 0) {
        const std::vector<VsParameter>& kept = prop->BatchBaseParam(*root);
        params.insert(params.end(), kept.begin(), kept.end());
        return params;
    }
    FillBaseParam(*root, params);
    return params;
}

// Returns a reference to the kept list, which the next call may rewrite, so it is good for the
// current event only. The root's CurMode must not be null.
const std::vector<VsParameter>& VsAnalyticsProp::BatchBaseParam(GameRoot& root) {
    UserDataSystem& data = root.UserData();
    BatchBase& kept = batchBase_;
    const int mergeLevel = root.MergeSystem().GetMergeLevel();
    const StageData::Amount* meatSlot =
        data.CurMode->StageData.Currencydata.Find(static_cast<int>(ConfigEnums::CurrencyID::Meat));
    if (!kept.valid || kept.root != &root || kept.mode != data.CurMode) {
        // FillBaseParam appends; without clearing, old entries would stay in front and the fixed
        // positions would point at them.
        kept.params.clear();
        FillBaseParam(root, kept.params);
        kept.root = &root;
        kept.mode = data.CurMode;
        kept.mergeLevel = mergeLevel;
        kept.meat = meatSlot != nullptr ? meatSlot->Value() : eng::BigInteger();
        kept.valid = true;
        kept.textsValid = false;
        return kept.params;
    }
    std::vector<VsParameter>& params = kept.params;
    bool changed = false;
    if (mergeLevel != kept.mergeLevel) {
        params[kMainBldLvAt].value = root.FacilitySystem().GetLog_FacilitysRankLevelAtMergeLevel(mergeLevel);
        kept.mergeLevel = mergeLevel;
        changed = true;
    }
    // Meat is turned into text again only when it changed: big amounts cost a conversion.
    if (meatSlot != nullptr ? meatSlot->Value() != kept.meat : kept.meat != 0) {
        // An absent slot counts as zero: 500 held and then no slot stores zero, while zero held
        // and no slot changes nothing.
        kept.meat = meatSlot != nullptr ? meatSlot->Value() : eng::BigInteger();
        params[kCanAt].value = kept.meat.ToString();
        changed = true;
    }
    // The |= operator evaluates every Refresh, whereas || would skip the remaining ones after the
    // first change and leave old values in the list.
    changed |= Refresh(params[kChapterAt], root.MissionSystem().GetChapter());
    changed |= Refresh(params[kGemAt], data.Cash.Value());
    changed |= Refresh(params[kManagerStageAt], root.BattleSystem().GetStage());
    changed |= Refresh(params[kMergeMissionAt], root.MergeSystem().GetMissionIdx(kNormalMergeMission));
    changed |= Refresh(params[kNoAdsTimeAt], root.ShopSystem().GetAdFreeRemainTime());
    changed |= Refresh(params[kBattleTimeAt], root.ShopSystem().GetSubscribeRemainTime(kBattleSubscription));
    changed |= Refresh(params[kSniperStageAt], root.SniperSystem().GetStage());
    if (changed) {
        // The flag is only cleared here; BatchBaseTexts sets it once the texts are made again, so
        // several changes can share one conversion.
        kept.textsValid = false;
    }
    return params;
}

const VsAppsflyerProp::Texts& VsAnalyticsProp::BatchBaseTexts() {
    BatchBase& kept = batchBase_;
    if (!kept.textsValid) {
        // Values and shapes are reset together: the bits tell Append which keys may already be
        // present, so a cleared mask over old values would let keys be added twice.
        kept.texts.values.clear();
        kept.texts.shapes = 0;
        VsAppsflyerProp::AppendValues(kept.texts, kept.params);
        kept.textsValid = true;
    }
    return kept.texts;
}
