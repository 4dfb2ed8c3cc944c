#pragma once

#include <string>
#include <vector>

namespace eng {
class Sprite;
}

// Sniper progression. Not built yet: nothing recharges and no node or weapon can be bought; the weapon
// opening the reward entry calls is recorded in Calls.
class SniperSystem {
public:
    enum class E_NODE_STATE : int { DONE = 0, ENABLE = 1, LACK = 2, STAGE_LOCK = 3, LOCK = 4 };
    enum class E_NODE_STAT : int { FACILITY = 6, FACILITY_COST = 7 };

    void Init() {}
    // Ticket and reward-key recharges.
    void UpdateOneSeconds() {}
    // Daily resets.
    void ResetTicketAdsCount() {}
    void ResetTicketGemCount() {}
    void ResetNodeDiaCount() {}
    void ResetRewardGemCount() {}

    int GetNodeNextIdx() const { return 0; }
    E_NODE_STATE GetNodeState(int /*idx*/) const { return nodeStateStandIn; }
    bool IsWeaponUpgradable() const { return weaponUpgradableStandIn; }
    // The weapon's icon; null for a weapon without a row.
    eng::Sprite* GetWeaponIcon(int /*idx*/) const { return nullptr; }
    // The summed percentage of the bought nodes of a stat; 0 when none.
    float GetNodeStat(E_NODE_STAT /*statType*/) const { return 0.f; }

    void OpenWeapon(int idx) { Calls.push_back("OpenWeapon(" + std::to_string(idx) + ")"); }

    std::vector<std::string> Calls;
    // Stand-ins of the badge questions until the sniper rules land (tests set them).
    E_NODE_STATE nodeStateStandIn = E_NODE_STATE::LOCK;
    bool weaponUpgradableStandIn = false;
};
