#pragma once

#include "game/root/GameSystem.h"

#include <map>
#include <string>
#include <vector>

// Managers. Not built yet: no manager is owned and cards go nowhere.
class ManagerSystem : public GameSystem {
public:
    void Init() override {}
    // The one-second tick does nothing for managers.
    void UpdateOneSeconds() override {}

    // The manager's saved level, 0 when not owned.
    int GetLevel(int managerIdx) const { return Lookup(levelStandIn, managerIdx); }
    // The income bonus in percent (level or promote -1: the saved ones); 0 without rows.
    int GetCurrencyMultipleValue(int managerIdx, int /*level*/ = -1, int /*promote*/ = -1) const {
        return Lookup(currencyMultipleStandIn, managerIdx);
    }
    // Owned managers that can work at the facility, in table order.
    std::vector<int> GetEquipableFacilityManagers(int facilityIdx) const {
        auto it = equipableStandIn.find(facilityIdx);
        return it != equipableStandIn.end() ? it->second : std::vector<int>{};
    }
    void EquipManager(int /*facilityIdx*/, int /*managerIdx*/) {}
    void RedrawMatchingFacilityManagerInfo() {}
    bool IsManagerContentsOpen() const { return false; }
    bool IsManagerUpgrade() const { return managerUpgradeStandIn; }
    bool IsNewManager(int /*idx*/) const { return newManagerStandIn; }
    bool IsLegendManagerExchangeReddot() const { return legendExchangeStandIn; }

    // Adds exp cards to the manager (a negative exp spends them).
    virtual void AddExp(int /*managerIdx*/, int /*exp*/) {}

    // Stand-in answers of the badge questions until the manager rules land (tests set them).
    bool managerUpgradeStandIn = false;
    bool newManagerStandIn = false;
    bool legendExchangeStandIn = false;
    // Stand-in answers until the roster is read (tests set them): levels, bonuses and matching managers.
    std::map<int, int> levelStandIn;
    std::map<int, int> currencyMultipleStandIn;
    std::map<int, std::vector<int>> equipableStandIn;

private:
    static int Lookup(const std::map<int, int>& table, int key) {
        auto it = table.find(key);
        return it != table.end() ? it->second : 0;
    }
};
