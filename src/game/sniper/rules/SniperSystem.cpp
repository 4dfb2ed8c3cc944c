/*
 * Runs the sniper mode's progression: settings, stages, stage and box rewards, battle counters and
 * analytics. Init reads the settings and reports odd table cells, then prepares the player's
 * records if the save is loaded. Getters read the save through Record and fall back to harmless
 * defaults without it, while writers stop when Data gives null. On a win, StageClear pays the
 * rewards and raises the best stage, and AddStage moves the player on to the next one. InitBattle
 * has to fill bullets and health before the battle methods change them.
 */
#include "game/sniper/rules/SniperSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/Engine.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/sniper/rules/SniperTables.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

using namespace sniper_rules;

namespace {

using CID = ConfigEnums::CurrencyID;
// Passed to CheckCost together with the currency id of the gems.
constexpr int kCurrencyCost = 1;
constexpr const char* kLogTag = "[SniperSystem] ";

// The integer a prefab part spells, digits with an optional sign and nothing else; none out of the int range.
bool ParseWholeNumber(std::string_view text, int& out) {
    // from_chars takes a leading minus but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // Catches an empty text and a lone "+".
    if (text.empty()) {
        return false;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so "12a"
    // is refused only by the check of the end position.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

// Each entry pairs a key with the value used when the tables do not supply one. ReadSettings
// stores entry i in settings_[i], so a key inserted in the middle shifts the index of each one
// behind it.
const std::array<SniperSystem::DefineSetting, 11>& SniperSystem::DefineSettings() {
    // Keys spelled as the design tables spell them ("vaule" included); the order is that of settings_.
    static const std::array<DefineSetting, 11> settings{{
        {"sniper_entry_currency_max", 5},
        {"sniper_entry_currency_cooltime", 600},
        {"sniper_entry_add_ads_max", 2},
        {"sniper_entry_add_ads_cooltime", 1800},
        {"sniper_entry_add_dia_value", 5},
        {"sniper_node_dia_open_vaule", 20},
        {"sniper_reward_base_open_value", 3},
        {"sniper_reward_add_ads_open_value", 2},
        {"sniper_reward_add_ads_open_cooltime", 1200},
        {"sniper_reward_add_dia_open_value", 10},
        {"sniper_reward_add_dia_open_max_value", 30},
    }};
    return settings;
}

SniperSystem::~SniperSystem() {
    // The pictures' templates were loaded for the run; give the loads back to a service that still exists.
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    for (auto& [idx, image] : dic_WeaponImageHandle) {
        // An entry without a loaded document has nothing to give back.
        if (const nlohmann::json* document = image.handle.Result()) {
            assets->Release(document);
        }
    }
}

// The gate for each access to player data: null without a root, before loading has finished or
// without a current mode. Callers must test the result.
UserDataSystem* SniperSystem::Data() {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return nullptr;
    }
    UserDataSystem& data = root->UserData();
    return data.GetDataState() == UserDataSystem::DataState::Loaded && data.CurMode != nullptr ? &data : nullptr;
}

SniperData* SniperSystem::Record() {
    UserDataSystem* data = Data();
    return data != nullptr ? &data->Sniperdata : nullptr;
}

// The category comes in as an int and is cast back to the enum here, so callers cast in the other
// direction.
void SniperSystem::UpdateBadge(int category) {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    if (GameRoot* root = GameRoot::Instance()) {
        root->GameNotification().UpdateNotification(
            static_cast<GameNotificationSystem::NotificationCategory>(category));
    }
}

// Takes the price from the player's gems. False means that nothing was taken: no loaded data, a
// negative price or too few gems.
bool SniperSystem::PayGems(int price) {
    UserDataSystem* data = Data();
    // A negative price has to be refused, as its negation below would add gems.
    if (data == nullptr || price < 0 || !ProjectUtility::CheckCost(kCurrencyCost, static_cast<int>(CID::Cash), price)) {
        return false;
    }
    // A price of 0 succeeds without booking an empty change.
    if (price > 0) {
        data->SetReward(CID::Cash, eng::BigInteger(-static_cast<int64_t>(price)), true);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Start-up and the tick

void SniperSystem::Init() {
    ReadSettings();
    // The sums belong to the tables and the save of this Init.
    nodeStatIdx = -1;
    ReportNegativeCells();
    if (Record() == nullptr) {
        eng::Log::Warning(std::string(kLogTag) + "no loaded player data; the sniper records wait for the next Init");
        return;
    }
    InitWeapon();
    InitTicket();
    InitMaxStage();
}

void SniperSystem::ReadSettings() {
    const Tables* tables = Tables::Instance();
    const auto& keys = DefineSettings();
    for (size_t i = 0; i < keys.size(); ++i) {
        // A missing row logs once (in the lookup) and takes the value we ship.
        int value = tables != nullptr ? tables->GetDefineValue(keys[i].key, keys[i].shipped) : keys[i].shipped;
        if (value < 0) {
            // Remote configuration rewrites these: a negative cap, count or price would pay the player.
            eng::Log::Warning(std::string(kLogTag) + "Define " + keys[i].key + " is " + std::to_string(value) +
                              "; 0 is used");
            value = 0;
        }
        settings_[i] = value;
    }
}

// Collects the row numbers of negative cells per table and writes one warning for each table that
// has some. Nothing is changed in the tables; the methods that read these cells clamp them.
void SniperSystem::ReportNegativeCells() const {
    // Shared by the four tables below; an empty row list logs nothing.
    auto report = [](const char* table, const char* what, const std::vector<int>& rows) {
        if (rows.empty()) {
            return;
        }
        std::string list;
        for (int row : rows) {
            list += (list.empty() ? "" : ", ") + std::to_string(row);
        }
        eng::Log::Warning(std::string(kLogTag) + table + ": " + what + " below 0 read as 0 (rows " + list + ")");
    };
    std::vector<int> rows;
    if (const auto* stages = TableOf<Sniper_Stage_InfoData>()) {
        for (const Sniper_Stage_InfoData& row : stages->mDataList) {
            const bool negative = row._hostage_reduced_reward < 0 ||
                                  std::any_of(row._stage_reward_value.begin(), row._stage_reward_value.end(),
                                              [](int v) { return v < 0; });
            if (negative) {
                rows.push_back(row._idx);
            }
        }
        report("Sniper_Stage_Info", "rewards and hostage reductions", rows);
    }
    // The four checks share one list, so it is emptied in between; otherwise rows of one table
    // would be reported under the next.
    rows.clear();
    if (const auto* upgrades = TableOf<Sniper_UpgradeData>()) {
        for (const Sniper_UpgradeData& row : upgrades->mDataList) {
            if (row._cost_base < 0 || row._cost_multiply_factor < 0.f) {
                rows.push_back(row._idx);
            }
        }
        report("Sniper_Upgrade", "prices", rows);
    }
    rows.clear();
    if (const auto* nodes = TableOf<Sniper_Node_UpgradeData>()) {
        for (const Sniper_Node_UpgradeData& row : nodes->mDataList) {
            if (row._cost_value < 0) {
                rows.push_back(row._idx);
            }
        }
        report("Sniper_Node_Upgrade", "costs", rows);
    }
    rows.clear();
    if (const auto* boxes = TableOf<Sniper_RewardData>()) {
        for (const Sniper_RewardData& row : boxes->mDataList) {
            if (row._drop_value < 0 || row._multiple_constant < 0.f) {
                rows.push_back(row._idx);
            }
        }
        report("Sniper_Reward", "amounts", rows);
    }
}

void SniperSystem::InitMaxStage() {
    // Saves from before the best stage was kept: the stage before the one to play is the best one.
    if (SniperData* r = Record(); r != nullptr && r->Maxstage <= 0) {
        r->Maxstage = std::max(0, GetStage() - 1);
    }
}

void SniperSystem::UpdateOneSeconds() {
    CheckTicketCharge();
    CheckTicketAdsCharge();
    CheckRewardAdsCharge();
}

// ---------------------------------------------------------------------------------------------------------------
// Stages

int SniperSystem::GetStage() const {
    const SniperData* r = Record();
    // Stages count from 1, so a missing or lower value reads as stage 1.
    return r != nullptr ? std::max(1, r->Stage) : 1;
}

int SniperSystem::GetMaxStage() const {
    const SniperData* r = Record();
    // 0 means that no stage is cleared yet.
    return r != nullptr ? std::max(0, r->Maxstage) : 0;
}

int SniperSystem::GetChapter(int stage) {
    // Subtracting 1 first keeps the last stage of a chapter inside it. With 10 stages per chapter,
    // stage 10 would be in chapter 1 and stage 11 in chapter 2.
    return (stage - 1) / StagePerChapter + 1;
}

int SniperSystem::GetStageIdx(int stage) {
    // Position within the chapter, counted from 1: with 10 stages per chapter, stage 10 gives 10
    // and stage 11 gives 1.
    return (stage - 1) % StagePerChapter + 1;
}

const Sniper_Stage_InfoData* SniperSystem::GetStageInfo(int stage) const {
    return RowOf<Sniper_Stage_InfoData>(stage);
}

// Takes the chapter from the second-to-last part of the prefab name, split at underscores.
// "Stage_3_12" splits into "Stage", "3" and "12" and gives 3. A name without an underscore, or
// with text in that place, falls back to the chapter computed from the stage number.
int SniperSystem::GetBgChapter(int stage) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(stage);
    if (row != nullptr && !row->_prefab.empty()) {
        std::vector<std::string_view> parts;
        std::string_view rest = row->_prefab;
        for (size_t cut = rest.find('_'); cut != std::string_view::npos; cut = rest.find('_')) {
            parts.push_back(rest.substr(0, cut));
            rest.remove_prefix(cut + 1);
        }
        // The loop stores only what stands before an underscore; the tail is added here.
        parts.push_back(rest);
        int chapter = 0;
        if (parts.size() >= 2 && ParseWholeNumber(parts[parts.size() - 2], chapter)) {
            return chapter;
        }
    }
    return GetChapter(stage);
}

bool SniperSystem::IsLastStage() const {
    const int stage = GetStage();
    // The comparison with the largest int comes first, because stage + 1 would overflow there.
    // After that, a stage is the last when the table has no row for the next.
    return stage == std::numeric_limits<int>::max() || GetStageInfo(stage + 1) == nullptr;
}

bool SniperSystem::IsBonusStage(int stage) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(stage);
    return row != nullptr && row->_bonus_bool == 1;
}

void SniperSystem::AddStage() {
    if (!IsLastStage()) {
        SetStage(GetStage() + 1);
    }
}

// Writes the stage to play and the best stage as a pair: SetStage(5) stores Stage 5 and Maxstage
// 4. Both badges are refreshed because their answers can depend on these values.
void SniperSystem::SetStage(int stage) {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        return;
    }
    data->Sniperdata.Stage = std::max(1, stage);
    // The test for stage < 2 also keeps the smallest int from overflowing in the subtraction.
    data->Sniperdata.Maxstage = stage < 2 ? 0 : stage - 1;
    data->Save(true);
    UpdateBadge(static_cast<int>(GameNotificationSystem::NotificationCategory::Sniper_Pass));
    UpdateBadge(static_cast<int>(GameNotificationSystem::NotificationCategory::Sniper_NodeUpgrade));
}

int SniperSystem::GetStageRewardSlotCount(int stage) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(stage);
    if (row == nullptr) {
        return 0;
    }
    // A slot needs its type, its index and its value: a shorter list ends the slots.
    const size_t slots =
        std::min({row->_stage_reward_type.size(), row->_stage_reward_idx.size(), row->_stage_reward_value.size()});
    return static_cast<int>(std::min<size_t>(slots, std::numeric_limits<int>::max()));
}

// Pays the rewards of a won stage and raises the best stage if this one is higher. The stage to
// play stays the same; AddStage changes that. Rewards are paid on each call, also for a stage that
// was cleared before.
void SniperSystem::StageClear(int stage, int hostageDeadCount) {
    const Sniper_Stage_InfoData* row = GetStageInfo(stage);
    UserDataSystem* data = Data();
    if (row == nullptr || data == nullptr) {
        return;
    }
    const int slots = GetStageRewardSlotCount(stage);
    for (int i = 0; i < slots; ++i) {
        const auto at = static_cast<size_t>(i);
        const int type = row->_stage_reward_type[at];
        // An empty slot is skipped, yet the slots behind it keep their own index, which
        // GetStageRewardValue needs.
        if (type <= 0) {
            continue;
        }
        data->SetReward(static_cast<ConfigEnums::RewardType>(type), row->_stage_reward_idx[at],
                        GetStageRewardValue(stage, i, hostageDeadCount), true);
    }
    // The best stage only rises here; replaying stage 3 with a best of 9 leaves 9.
    if (data->Sniperdata.Maxstage < stage) {
        data->Sniperdata.Maxstage = stage;
        data->Save(true);
    }
    UpdateBadge(static_cast<int>(GameNotificationSystem::NotificationCategory::Sniper_Pass));
}

// The first slot that pays sniper points, or -1. GetStageRewardValue uses it to find the slot that
// dead hostages reduce.
int SniperSystem::GetStagePointSlot(int stage) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(stage);
    const int slots = GetStageRewardSlotCount(stage);
    for (int i = 0; i < slots; ++i) {
        const auto at = static_cast<size_t>(i);
        // row is not tested for null: without a row the slot count is 0 and the loop body does not
        // run.
        if (row->_stage_reward_type[at] == static_cast<int>(ConfigEnums::RewardType::Currency) &&
            row->_stage_reward_idx[at] == static_cast<int>(CID::Sniper_Point)) {
            return i;
        }
    }
    return -1;
}

// Example for the point slot with 100 points and a reduction of 30: two dead hostages leave 100 -
// 60 = 40, four would give -20 and are cut to 0. Other slots pay their full value.
int SniperSystem::GetStageRewardValue(int stage, int slot, int hostageDeadCount) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(stage);
    if (slot < 0 || row == nullptr || slot >= GetStageRewardSlotCount(stage)) {
        return 0;
    }
    // A negative cell would take from the player; the table check reports it.
    const int64_t value = std::max(0, row->_stage_reward_value[static_cast<size_t>(slot)]);
    if (slot != GetStagePointSlot(stage)) {
        return SaturateInt(value);
    }
    // Each dead hostage costs sniper points only.
    const int64_t lost =
        static_cast<int64_t>(std::max(0, hostageDeadCount)) * std::max(0, row->_hostage_reduced_reward);
    return SaturateInt(std::max<int64_t>(0, value - lost));
}

// ---------------------------------------------------------------------------------------------------------------
// The current stage's enemies

int SniperSystem::GetEnemyStat(const std::vector<int>& list, bool isBoss) {
    // Enemy lists hold the normal enemy's value first and the boss's second. A list with one entry
    // gives 0 for the boss.
    const size_t at = isBoss ? 1 : 0;
    return at < list.size() ? list[at] : 0;
}

int SniperSystem::GetEnemyValue(bool isBoss) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(GetStage());
    return row != nullptr ? GetEnemyStat(row->_enemy_value, isBoss) : 0;
}

std::vector<int> SniperSystem::GetEnemyArea() const {
    const Sniper_Stage_InfoData* row = GetStageInfo(GetStage());
    return row != nullptr ? row->_enemy_area : std::vector<int>{};
}

int SniperSystem::GetEnemyHP(bool isBoss) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(GetStage());
    return row != nullptr ? GetEnemyStat(row->_enemy_hp, isBoss) : 0;
}

int SniperSystem::GetEnemyAttackDamage(bool isBoss) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(GetStage());
    return row != nullptr ? GetEnemyStat(row->_enemy_atk, isBoss) : 0;
}

float SniperSystem::GetEnemyAttackHitRate(bool /*isBoss*/) const {
    const Sniper_Stage_InfoData* row = GetStageInfo(GetStage());
    // The table holds a percentage, so 85 becomes 0.85. Normal enemies and bosses share the same
    // rate.
    return row != nullptr ? static_cast<float>(row->_enemy_accuracy) * 0.01f : 0.f;
}

// ---------------------------------------------------------------------------------------------------------------
// Reward boxes

std::vector<const Sniper_RewardData*> SniperSystem::GetRewardList() const {
    std::vector<const Sniper_RewardData*> out;
    if (const auto* table = TableOf<Sniper_RewardData>()) {
        out.reserve(table->mDataList.size());
        for (const Sniper_RewardData& row : table->mDataList) {
            // Points into the table's own rows, so the pointers are valid only as long as that
            // list stays unchanged.
            out.push_back(&row);
        }
    }
    return out;
}

const Sniper_RewardData* SniperSystem::GetRewardInfo(int idx) const {
    return RowOf<Sniper_RewardData>(idx);
}

int SniperSystem::GetRewardValue(const Sniper_RewardData* info, int stage) {
    if (info == nullptr) {
        return 0;
    }
    // The product of stage and drop in 64 bits, then the multiplier in single precision as the designers set it.
    const float base = static_cast<float>(static_cast<int64_t>(stage) * info->_drop_value);
    // Rounded down: stage 7 with a drop of 3 and a multiplier of 1.5 gives 31.5 and so 31. A
    // negative result becomes 0.
    return std::max(0, eng::Mathf::FloorToInt(info->_multiple_constant * base));
}

bool SniperSystem::IsRewardPart(const Sniper_RewardData* info) {
    // A currency id below 0 marks the box as a part reward; a missing row is none.
    return info != nullptr && info->_currency_id < 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Battle counters

int SniperSystem::GetMaxBullet() const {
    const Sniper_InfoData* info = GetWeaponInfo(GetEquipWeaponIdx());
    if (info != nullptr && info->_ability_bullet_count > 0.f) {
        // An ability of 6.8 gives 6 bullets and 0.4 still gives 1, so a weapon with a positive
        // value can shoot at least once. Zero, a negative value or a missing weapon row leads to
        // MaxBullet.
        return std::max(1, eng::Mathf::FloorToInt(info->_ability_bullet_count));
    }
    return MaxBullet;
}

void SniperSystem::InitBattle() {
    CurBullet = GetMaxBullet();
    PlayerHP = GetPlayerMaxHP();
}

void SniperSystem::UseBullet() {
    // Stays at 0 when the magazine is already empty.
    CurBullet = std::max(0, CurBullet - 1);
}

void SniperSystem::ReloadBullet() {
    // Asks for the size again, so a reload follows the weapon equipped at that moment.
    CurBullet = GetMaxBullet();
}

void SniperSystem::SetPlayerDamage(int damage) {
    // In 64 bits, because subtracting a large damage value could leave the int range. With 100
    // health, a damage of 130 ends at 0.
    const int64_t hp = static_cast<int64_t>(PlayerHP) - damage;
    // clamp needs its upper bound to be no lower than 0, which the inner max ensures. The bound
    // also stops negative damage from lifting health above the maximum.
    PlayerHP = SaturateInt(std::clamp<int64_t>(hp, 0, std::max(0, GetPlayerMaxHP())));
}

// ---------------------------------------------------------------------------------------------------------------
// Analytics

std::vector<VsParameter> SniperSystem::SniperParams(int stage) const {
    // Builds on the common parameters, which may already hold a sniper_stage entry. That one is
    // replaced, so the key does not appear twice with different stages.
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    const auto found =
        std::find_if(params.begin(), params.end(), [](const VsParameter& p) { return p.key == "sniper_stage"; });
    if (found != params.end()) {
        *found = VsParameter("sniper_stage", stage);
    } else {
        params.emplace_back("sniper_stage", stage);
    }
    return params;
}

void SniperSystem::LogEnter() {
    std::vector<VsParameter> params = SniperParams(GetStage());
    // The number of tickets at the moment of this call, so it matters whether the entry is paid
    // before or after it.
    params.emplace_back("ticket", static_cast<int64_t>(GetTicketCount()));
    VsAnalyticsProp::AllEvent("m_sniper_enter", params);
}

// The caller names the stage, since GetStage already gives the next one once AddStage has run.
// Weapon, level and node are those at the time of the call.
std::vector<VsParameter> SniperSystem::GetBattleLogParam(int stage) const {
    std::vector<VsParameter> params = SniperParams(stage);
    const int weapon = GetEquipWeaponIdx();
    params.emplace_back("gun_idx", static_cast<int64_t>(weapon));
    params.emplace_back("gun_lv", static_cast<int64_t>(GetWeaponLevel(weapon)));
    params.emplace_back("node_idx", static_cast<int64_t>(GetNodeUpgradeIdx()));
    return params;
}

// Sends the event without checking anything. Callers such as the pass first make sure that the
// weapon was closed before.
void SniperSystem::LogGunUnlock(int idx, const std::string& type) const {
    std::vector<VsParameter> params = SniperParams(GetStage());
    params.emplace_back("gun_idx", static_cast<int64_t>(idx));
    params.emplace_back("type", type);
    VsAnalyticsProp::AllEvent("m_sniper_gun_unlock", params);
}

// Like LogGunUnlock, tied to the stage now to be played; type is passed on as the caller spells
// it.
void SniperSystem::LogNodeUpgrade(int idx, const std::string& type) const {
    std::vector<VsParameter> params = SniperParams(GetStage());
    params.emplace_back("node_idx", static_cast<int64_t>(idx));
    params.emplace_back("type", type);
    VsAnalyticsProp::AllEvent("m_sniper_node_upgrade", params);
}
