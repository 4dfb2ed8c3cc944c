#pragma once

#include <string>
#include <vector>

// Managers. Not built yet: no manager is owned; the card entry the reward entry calls is recorded in Calls.
class ManagerSystem {
public:
    void Init() {}
    // The one-second tick does nothing for managers.
    void UpdateOneSeconds() {}

    // The manager's saved level, 0 when not owned.
    int GetLevel(int /*managerIdx*/) const { return 0; }
    // The income bonus in percent (level or promote -1: the saved ones); 0 without rows.
    int GetCurrencyMultipleValue(int /*managerIdx*/, int /*level*/ = -1, int /*promote*/ = -1) const { return 0; }
    // Owned managers that can work at the facility, in table order.
    std::vector<int> GetEquipableFacilityManagers(int /*facilityIdx*/) const { return {}; }
    void EquipManager(int /*facilityIdx*/, int /*managerIdx*/) {}
    void RedrawMatchingFacilityManagerInfo() {}
    bool IsManagerContentsOpen() const { return false; }
    bool IsManagerUpgrade() const { return managerUpgradeStandIn; }
    bool IsNewManager(int /*idx*/) const { return newManagerStandIn; }
    bool IsLegendManagerExchangeReddot() const { return legendExchangeStandIn; }

    void AddExp(int managerIdx, int exp) {
        Calls.push_back("AddExp(" + std::to_string(managerIdx) + "," + std::to_string(exp) + ")");
    }

    std::vector<std::string> Calls;

    // Stand-in answers of the badge questions until the manager rules land (tests set them).
    bool managerUpgradeStandIn = false;
    bool newManagerStandIn = false;
    bool legendExchangeStandIn = false;
};
