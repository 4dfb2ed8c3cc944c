#pragma once

#include "engine/core/Fields.h"
#include "engine/reactive/Disposable.h"
#include "game/root/GameNotificationSystem.h"

// One badge entry a multi or ignore view follows: which entry, whether to invert it, and what it last
// delivered.
struct NotificationViewData {
    NotificationViewData() = default;
    NotificationViewData(bool awake, GameNotificationSystem::NotificationCategory of, int target, int subTarget,
                         bool invert)
        : awakeRegit(awake), category(of), targetIdx(target), targetSubIdx(subTarget), reverse(invert) {}
    // A copy (a cloned view) follows the same entry but holds nothing yet.
    NotificationViewData(const NotificationViewData& other)
        : awakeRegit(other.awakeRegit), category(other.category), targetIdx(other.targetIdx),
          targetSubIdx(other.targetSubIdx), reverse(other.reverse) {}
    NotificationViewData(NotificationViewData&&) noexcept = default;
    NotificationViewData& operator=(const NotificationViewData&) = delete;
    NotificationViewData& operator=(NotificationViewData&&) noexcept = default;

    bool awakeRegit = false;
    GameNotificationSystem::NotificationCategory category = GameNotificationSystem::NotificationCategory::HavePost;
    int targetIdx = -1;
    int targetSubIdx = -1;
    bool reverse = false;
    // The entry's last delivered on, exclusive-or reverse.
    bool on = false;
    // This entry's subscription, or empty.
    eng::Disposable disposables;

    void Serialize(eng::Fields& f) {
        f.Field("awakeRegit", awakeRegit);
        f.Field("category", category);
        f.Field("targetIdx", targetIdx);
        f.Field("targetSubIdx", targetSubIdx);
        f.Field("reverse", reverse);
    }
};
