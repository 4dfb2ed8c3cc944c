#pragma once

#include "game/root/GameSystem.h"

namespace eng {
class Sprite;
}

// Sniper progression. Not built yet: nothing recharges, no node or weapon can be bought and no weapon opens.
class SniperSystem : public GameSystem {
public:
    enum class E_NODE_STATE : int { DONE = 0, ENABLE = 1, LACK = 2, STAGE_LOCK = 3, LOCK = 4 };
    enum class E_NODE_STAT : int { FACILITY = 6, FACILITY_COST = 7 };

    void Init() override {}
    // Ticket and reward-key recharges.
    void UpdateOneSeconds() override {}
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
    float GetNodeStat(E_NODE_STAT statType) const {
        return statType == E_NODE_STAT::FACILITY ? nodeStatFacilityStandIn : nodeStatFacilityCostStandIn;
    }

    // Opens the weapon for good (a reward).
    virtual void OpenWeapon(int /*idx*/) {}

    // Stand-in answers of GetNodeStat until the upgrade nodes exist (tests set them).
    float nodeStatFacilityStandIn = 0.f;
    float nodeStatFacilityCostStandIn = 0.f;
    // Stand-ins of the badge questions until the sniper rules land (tests set them).
    E_NODE_STATE nodeStateStandIn = E_NODE_STATE::LOCK;
    bool weaponUpgradableStandIn = false;
};
