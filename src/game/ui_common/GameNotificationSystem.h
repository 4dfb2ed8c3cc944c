#pragma once

#include <string>
#include <vector>

// Red-dot badges. Not built yet: the model is (re)created empty and the recount the reward entry asks for
// is recorded in Calls.
class GameNotificationSystem {
public:
    enum class NotificationCategory : int {
        HavePost = 0,
        SpawnerShop,
        ManagerKey,
        ManagerNew,
        Shop_FreeGem,
        Shop_FreeTime,
        Shop_AdsTime,
        ManagerUpgrade,
        Merge_Quest,
        Battle_Sweep,
        Package_AdsTicket_DailyReward,
        Package_Battle_DailyReward,
        Sniper_Pass,
        Sniper_NodeUpgrade,
        Sniper_Weapon_Upgrade,
        PiggyBank_LevelReward,
        Seasonal_ManagerUpgrade,
        Seasonal_FacilityEnforce,
        ManagerLegendExchange = 18,
    };

    // Rebuilds the badge model: once the first game type has loaded, and on every mode change.
    void Create() { ++createCount_; }
    // The one-second tick; badges change only when asked, so it does nothing.
    void UpdateOneSeconds() {}
    // How often the model was built.
    int CreateCount() const { return createCount_; }

    void UpdateNotification(NotificationCategory category, int idx = -1) {
        Calls.push_back("UpdateNotification(" + std::to_string(static_cast<int>(category)) + "," + std::to_string(idx) +
                        ")");
    }

    std::vector<std::string> Calls;

private:
    int createCount_ = 0;
};
