/*
 * Drives the upgrade chain from one saved number, the index of the last bought node: everything up
 * to it is owned and only the next index can be bought. Both purchase paths ask for that node's
 * state first, take the payment, then move the index, save, update the badge and log. The stat
 * sums are derived from the same index and cached, so moving it is enough to make them rebuild on
 * the next read. The battle values combine these sums with the equipped weapon's own stats.
 */
#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/rules/SniperTables.h"

#include <algorithm>
#include <string>

// The chain of upgrade nodes (bought in index order with sniper points or gems), their summed stats and the
// player's values in battle.

using namespace sniper_rules;

namespace {

using CID = ConfigEnums::CurrencyID;
using Stat = SniperSystem::E_NODE_STAT;
constexpr int kCurrencyCost = 1;
constexpr int kNodeBadge = static_cast<int>(GameNotificationSystem::NotificationCategory::Sniper_NodeUpgrade);

// Keeps the result within 0 to 7, the bounds of dic_NodeStat, whatever number a table row holds:
// type 6 stays 6, while 0 or 9 goes to slot 0.
int StatSlot(Stat stat) {
    const int slot = static_cast<int>(stat);
    return slot >= static_cast<int>(Stat::POWER) && slot <= static_cast<int>(Stat::FACILITY_COST) ? slot : 0;
}

} // namespace

const Sniper_Node_UpgradeData* SniperSystem::GetNodeInfo(int idx) const {
    return RowOf<Sniper_Node_UpgradeData>(idx);
}

// Scans the rows because their order isn't relied on. Without a table the result is 0, which makes
// IsNodeMax true.
int SniperSystem::GetNodeMaxIdx() const {
    int max = 0;
    if (const auto* table = TableOf<Sniper_Node_UpgradeData>()) {
        for (const Sniper_Node_UpgradeData& row : table->mDataList) {
            max = std::max(max, row._idx);
        }
    }
    return max;
}

// A negative saved index counts as 0, so the next node is never below 1.
int SniperSystem::GetNodeUpgradeIdx() const {
    const SniperData* r = Record();
    return r != nullptr ? std::max(0, r->Nodeupgradeidx.Value()) : 0;
}

int SniperSystem::GetNodeCost(int idx) const {
    const Sniper_Node_UpgradeData* info = GetNodeInfo(idx);
    return info != nullptr ? std::max(0, info->_cost_value) : 0;
}

bool SniperSystem::IsNodeSpecial(int idx) const {
    const Sniper_Node_UpgradeData* info = GetNodeInfo(idx);
    return info != nullptr && info->_unlock_stage_idx > 0;
}

// The order of the tests matters: ownership, then place in the chain, then stage, then points.
// With 4 bought, node 4 is DONE, node 5 goes on to the later tests and node 6 is LOCK.
SniperSystem::E_NODE_STATE SniperSystem::GetNodeState(int idx) const {
    const int bought = GetNodeUpgradeIdx();
    if (idx <= bought) {
        return E_NODE_STATE::DONE;
    }
    const Sniper_Node_UpgradeData* info = GetNodeInfo(idx);
    // A next index without a row is LOCK too, so the chain ends at the first gap in the table even
    // if higher rows exist.
    if (idx != bought + 1 || info == nullptr) {
        return E_NODE_STATE::LOCK;
    }
    // The stage to play next, not the best one cleared.
    if (info->_unlock_stage_idx > 0 && GetStage() < info->_unlock_stage_idx) {
        return E_NODE_STATE::STAGE_LOCK;
    }
    return ProjectUtility::CheckCost(kCurrencyCost, static_cast<int>(CID::Sniper_Point), GetNodeCost(idx))
               ? E_NODE_STATE::ENABLE
               : E_NODE_STATE::LACK;
}

bool SniperSystem::UpgradeNode() {
    UserDataSystem* data = Data();
    const int next = GetNodeNextIdx();
    if (data == nullptr || GetNodeState(next) != E_NODE_STATE::ENABLE) {
        return false;
    }
    // A cost of 0 skips the payment and the node is still granted.
    if (const int cost = GetNodeCost(next); cost > 0) {
        data->SetReward(CID::Sniper_Point, eng::BigInteger(-static_cast<int64_t>(cost)), true);
    }
    data->Sniperdata.Nodeupgradeidx.SetValue(next);
    // Saved only after both the payment and the new index are in place.
    data->Save(true);
    UpdateBadge(kNodeBadge);
    LogNodeUpgrade(next, "basic");
    return true;
}

int SniperSystem::GetNodeDiaCount() const {
    const SniperData* r = Record();
    return r != nullptr ? std::max(0, r->Nodeupgradegemcount) : 0;
}

// With a base of 30 and 2 gem nodes bought, the price is 30 + 5 * 2 = 40. The sum is made in 64
// bits so that it can't overflow before it is saturated.
int SniperSystem::GetNodeDiaPrice() const {
    // No cap by design; only the int range bounds it.
    return SaturateInt(static_cast<int64_t>(sniper_node_dia_open_vaule()) +
                       static_cast<int64_t>(NodeDiaAddPrice) * GetNodeDiaCount());
}

bool SniperSystem::UpgradeNodeByGem() {
    UserDataSystem* data = Data();
    const int next = GetNodeNextIdx();
    const E_NODE_STATE state = GetNodeState(next);
    // Missing points don't matter here; a stage lock or the end of the chain does.
    if (data == nullptr || (state != E_NODE_STATE::ENABLE && state != E_NODE_STATE::LACK)) {
        return false;
    }
    // Read before the counter rises, so the amount paid and the amount logged are the same;
    // afterwards it would be one step higher.
    const int price = GetNodeDiaPrice();
    if (!PayGems(price)) {
        return false;
    }
    ProjectUtility::LogCash(LogCashPlaceType::Use_Sniper_Node_Upgrade, price);
    data->Sniperdata.Nodeupgradegemcount = AddSaturated(GetNodeDiaCount(), 1);
    data->Sniperdata.Nodeupgradeidx.SetValue(next);
    data->Save(true);
    UpdateBadge(kNodeBadge);
    LogNodeUpgrade(next, "gem");
    return true;
}

void SniperSystem::ResetNodeDiaCount() {
    if (UserDataSystem* data = Data()) {
        data->Sniperdata.Nodeupgradegemcount = 0;
        data->Save(true);
    }
}

// The cached index starts at -1 and the bought one is at least 0, so the first call builds the
// sums. A table changed under the same index isn't noticed here; that needs a direct
// RefreshNodeStat.
float SniperSystem::GetNodeStat(E_NODE_STAT statType) const {
    if (nodeStatIdx != GetNodeUpgradeIdx()) {
        RefreshNodeStat();
    }
    return dic_NodeStat[static_cast<size_t>(StatSlot(statType))];
}

// Adds up from zero instead of adding the newest node, so the sums also hold when the index jumps
// or goes down.
void SniperSystem::RefreshNodeStat() const {
    const int bought = GetNodeUpgradeIdx();
    dic_NodeStat.fill(0.f);
    if (const auto* table = TableOf<Sniper_Node_UpgradeData>()) {
        for (const Sniper_Node_UpgradeData& row : table->mDataList) {
            if (row._idx >= 1 && row._idx <= bought) {
                // Slot 0 collects the stat types no rule reads.
                dic_NodeStat[static_cast<size_t>(StatSlot(static_cast<Stat>(row._stat_type)))] += row._stat_value;
            }
        }
    }
    // Emptied so that a lookup with an unknown stat gives 0 and not the total of the unread types.
    dic_NodeStat[0] = 0.f;
    nodeStatIdx = bought;
}

// POWER, HP and RELOAD give the full battle value, weapon and base included. HEADSHOT is the whole
// head multiplier as a percentage: 2.0 * 100 plus nodes worth 15 is 215. The others are the plain
// node sum.
float SniperSystem::GetNodeStatCurValue(E_NODE_STAT statType) const {
    switch (statType) {
    case Stat::POWER:
        return static_cast<float>(GetPlayerPower());
    case Stat::HP:
        return static_cast<float>(GetPlayerMaxHP());
    case Stat::HEADSHOT:
        return DamageRateHead * 100.f + GetNodeStat(statType);
    case Stat::RELOAD:
        return GetReloadTime();
    case Stat::AVOID:
    case Stat::FACILITY:
    case Stat::FACILITY_COST:
        break;
    }
    return GetNodeStat(statType);
}

float SniperSystem::GetNodeStatNextValue(const Sniper_Node_UpgradeData* info) const {
    if (info == nullptr) {
        return 0.f;
    }
    const auto stat = static_cast<Stat>(info->_stat_type);
    const float current = GetNodeStatCurValue(stat);
    // Reload is the one stat that improves downwards, with the same floor as GetReloadTime: from
    // 0.5 s, a node of 0.2 leads to 0.4, not 0.3.
    if (stat == Stat::RELOAD) {
        return std::max(ReloadTimeMin, current - info->_stat_value);
    }
    return current + info->_stat_value;
}

std::string SniperSystem::GetNodeStatUnit(E_NODE_STAT statType) {
    switch (statType) {
    case Stat::AVOID:
    case Stat::HEADSHOT:
    case Stat::FACILITY:
    case Stat::FACILITY_COST:
        return "%";
    case Stat::RELOAD:
        return "s";
    case Stat::POWER:
    case Stat::HP:
        break;
    }
    return "";
}

std::string SniperSystem::GetNodeStatValueString(float value) {
    return eng::Format("{0:0.##}", value);
}

// The table holds reload steps as positive seconds to subtract, hence the minus sign: 0.1 reads
// "-0.1s", while an AVOID step of 2 reads "+2%".
std::string SniperSystem::GetNodeStatAddString(const Sniper_Node_UpgradeData* info) {
    if (info == nullptr) {
        return "";
    }
    const auto stat = static_cast<Stat>(info->_stat_type);
    return std::string(stat == Stat::RELOAD ? "-" : "+") + GetNodeStatValueString(info->_stat_value) +
           GetNodeStatUnit(stat);
}

// ---------------------------------------------------------------------------------------------------------------
// The player's values in battle (nearest is half to even)

int SniperSystem::GetPlayerPower() const {
    // Weapon and nodes are rounded separately, the weapon always down: 12.9 and 2.5 give 12 + 2 =
    // 14, not 15.
    const int64_t weapon = eng::Mathf::FloorToInt(GetWeaponPower(GetEquipWeaponIdx()));
    return SaturateInt(weapon + eng::Mathf::RoundToInt(GetNodeStat(Stat::POWER)));
}

int SniperSystem::GetPlayerMaxHP() const {
    const int64_t weapon = eng::Mathf::FloorToInt(GetWeaponHP(GetEquipWeaponIdx()));
    return SaturateInt(PlayerMaxHP + weapon + eng::Mathf::RoundToInt(GetNodeStat(Stat::HP)));
}

float SniperSystem::GetReloadTime() const {
    // Node values are seconds off the base of 3: a sum of 1.2 leaves 1.8, and 2.8 stops at the 0.4
    // floor.
    return std::max(ReloadTimeMin, ReloadTime - GetNodeStat(Stat::RELOAD));
}

float SniperSystem::GetPlayerAvoidRate() const {
    // Turns the percentage into a chance from 0 to 1: 35 becomes 0.35, and 120 is held at 1.
    return std::clamp(GetNodeStat(Stat::AVOID) * 0.01f, 0.f, 1.f);
}

// Only head hits profit from nodes, and their percentage is added to the multiplier, not
// multiplied with it: at power 50 and HEADSHOT 20 a head hit does (2.0 + 0.2) * 50 = 110, a tail
// hit 40.
int SniperSystem::GetPlayerDamage(E_HIT_PART part) const {
    float rate = DamageRateBody;
    switch (part) {
    case E_HIT_PART::Head:
        rate = DamageRateHead + GetNodeStat(Stat::HEADSHOT) * 0.01f;
        break;
    case E_HIT_PART::Body:
        rate = DamageRateBody;
        break;
    case E_HIT_PART::Tail:
        rate = DamageRateTail;
        break;
    }
    // The product in single precision; one past the int range saturates.
    return eng::Mathf::RoundToInt(rate * static_cast<float>(GetPlayerPower()));
}
