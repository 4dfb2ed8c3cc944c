#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveDictionary.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"

#include <memory>
#include <vector>

class GameRoot;

// The one model of the game's red dots: per badge category whether the badge is on and, for a few, a count.
// The systems that own the state behind a badge ask it to recompute that category when the state changes;
// badge views observe the entries. It holds no game rules of its own: each category is a question to its
// owner.
class GameNotificationSystem : public GameSystem {
public:
    enum class NotificationCategory : int {
        HavePost = 0,
        SpawnerShop = 1,
        ManagerKey = 2,
        ManagerNew = 3,
        Shop_FreeGem = 4,
        Shop_FreeTime = 5,
        Shop_AdsTime = 6,
        ManagerUpgrade = 7,
        Merge_Quest = 8,
        Battle_Sweep = 9,
        Package_AdsTicket_DailyReward = 10,
        Package_Battle_DailyReward = 11,
        Sniper_Pass = 12,
        Sniper_NodeUpgrade = 13,
        Sniper_Weapon_Upgrade = 14,
        PiggyBank_LevelReward = 15,
        Seasonal_ManagerUpgrade = 16,
        Seasonal_FacilityEnforce = 17,
        ManagerLegendExchange = 18,
    };
    static constexpr int kCategoryCount = 19;

    enum class NotificationType : int { Once = 0, Passive = 1 };

    // One badge entry.
    class NotificationData {
    public:
        NotificationData() = default;
        NotificationData(NotificationType kind, NotificationCategory of, int target = -1, int subTarget = -1)
            : type(kind), category(of), targetIdx(target), targetSubIdx(subTarget) {}

        NotificationType type = NotificationType::Once;
        NotificationCategory category = NotificationCategory::HavePost;
        // -1: the category as a whole.
        int targetIdx = -1;
        int targetSubIdx = -1;
        eng::ReactiveProperty<bool> on{false};
        // Shown beside the badge; only the pass and piggy-bank badges set it.
        eng::ReactiveProperty<int> onCount{0};
    };
    // Entries are shared with the views that hold them: one replaced by Create keeps its last value.
    using Entry = std::shared_ptr<NotificationData>;
    using EntryList = std::vector<Entry>;
    using Notifications = eng::ReactiveDictionary<NotificationCategory, EntryList>;

    GameNotificationSystem() = default;
    ~GameNotificationSystem() override = default;
    GameNotificationSystem(const GameNotificationSystem&) = delete;
    // The running game's badges, or null without a game root.
    static GameNotificationSystem* Find();
    GameNotificationSystem& operator=(const GameNotificationSystem&) = delete;

    // Rebuilds every entry and currency subscription and computes every category but HavePost.
    void Create();
    // Empties the model (one reset) and ends the currency subscriptions.
    void Clear();
    // Recomputes a category from its owner; subIdx is not read. HavePost is set by the mailbox only.
    virtual void UpdateNotification(NotificationCategory category, int subIdx = -1);
    // The entry of the category with both targets, or null.
    Entry GetData(NotificationCategory category, int targetIdx = -1, int targetSubIdx = -1) const;
    // Sets on of the category's first entry with that target index.
    void ChangeOnceNotification(NotificationCategory category, bool value, int targetIdx = -1);
    bool IsPassive(NotificationCategory /*category*/) const { return false; }
    const Notifications& GetNotifications() const { return notifications; }
    // Badges change only when asked; the tick does nothing.
    void UpdateOneSeconds() override {}

private:
    void SubscribeCurrencies(GameRoot& root);
    // The condition of a category, with the count for the counted ones.
    bool Compute(GameRoot& root, NotificationCategory category, int& count) const;
    bool IsSpawnerShopOn(GameRoot& root) const;
    bool IsPackageDailyRewardOn(GameRoot& root, int packageIdx) const;

    Notifications notifications;
    eng::CompositeDisposable disposables;
};
