#pragma once

#include "game/root/GameSystem.h"

// Red-dot badges. Not built yet: the model is (re)created empty and no badge is ever lit.
class GameNotificationSystem : public GameSystem {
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
    void Create() {}
    // The one-second tick; badges change only when asked, so it does nothing.
    void UpdateOneSeconds() override {}
    // Recounts one badge (idx -1: every entry of the category).
    virtual void UpdateNotification(NotificationCategory /*category*/, int /*idx*/ = -1) {}
};
