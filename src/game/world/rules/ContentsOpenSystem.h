#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "game/data/OrderedMap.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsWorld.h"
#include "game/root/GameSystem.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// Content unlocking. Whether a content is open is always worked out from progress against its ContentsOpen
// row; nothing stores the unlock. Progress events unlock the rows that were still locked at Init (each row
// once per run), run the unlock reactions of the review prompt, the manager tutorial and the sniper and
// seasonal announcements, and the callbacks screens registered for the content. Only the fact that an
// announcement was shown is saved.
class ContentsOpenSystem : public GameSystem {
public:
    using E_CONTENTS_OPEN = ConfigEnums::E_CONTENTS_OPEN;
    using E_CONTENTS_OPEN_TYPE = ConfigEnums::E_CONTENTS_OPEN_TYPE;
    using Callbacks = OrderedMap<std::string, std::function<void()>>;

    // The pending screen actions of the two announcements.
    static constexpr const char* kSniperUnlockAction = "ContentsUnlock_Sniper";
    static constexpr const char* kSeasonalUnlockAction = "ContentsUnlock_Seasonal";
    // The review request waits its turn too: it comes with a chapter, whose own announcement goes first.
    static constexpr const char* kReviewAction = "ContentsOpen_Review";
    // The seasonal announcement asks the popup queue this often while it waits.
    static constexpr double kSeasonalPollSeconds = 0.5;
    // The icon flight takes 0.75 s; the screen is never held locked longer than this (unscaled).
    static constexpr float kFlightLockLimitSeconds = 3.f;

    ContentsOpenSystem() = default;
    ~ContentsOpenSystem() override;

    // Tracks the rows locked now, grouped by type in table order; forgets every callback.
    void Init() override;

    bool IsContentsOpen(E_CONTENTS_OPEN content) const { return IsContentsOpen(static_cast<int>(content)); }
    bool IsContentsOpen(int content) const;
    // A progress event: every tracked row of the type it meets unlocks.
    void CheckContentsOpen(E_CONTENTS_OPEN_TYPE type, int value, int target);
    // The unlock reaction and the content's callbacks.
    void SetContentsOpen(E_CONTENTS_OPEN content);
    // One callback per (content, key), run once when the content unlocks; the same key replaces it in its
    // place.
    void SubscribeContentsOpen(E_CONTENTS_OPEN content, const std::string& strKey, std::function<void()> callback);
    void ClearContentsOpenSubscribe();
    bool HasSubscription(E_CONTENTS_OPEN content, const std::string& strKey) const;
    // The row's threshold; 0 without a row.
    int GetContentsOpenValue(E_CONTENTS_OPEN content) const;
    bool IsUnlockNotified(E_CONTENTS_OPEN content) const;
    void SetUnlockNotified(E_CONTENTS_OPEN content);
    // Queues the seasonal announcement unless it was shown, the content is locked (isNewOpen false) or the
    // store-review flag is set.
    void CheckSeasonalUnlockNotify(bool isNewOpen);
    void OpenSeasonalUnlockPopup();

    // A facility's level counted over its ranks: the level plus (level_count - 1) of each lower rank; 0
    // without a record.
    static int GetFacilityCumulativeLevel(int facilityIdx);

    // The unlock icon's flight holds the screen locked until it lands, the screen it flies over (the HUD)
    // hides or goes, or the limit passes.
    void LockScreenForFlight(eng::GameObject* over);
    void ReleaseFlightLock();
    bool IsFlightLocked() const { return flightLocked_; }

    // Rows still locked at Init, by open type; a row leaves when an event unlocks it.
    std::map<int, std::vector<ContentsOpenData>> dict_ContentsOpen;
    // Unlock callbacks by content, in registration order.
    std::map<int, Callbacks> cb_ContentsOpen;

private:
    static const ContentsOpenData* Row(int content);
    bool Matches(const ContentsOpenData& row, E_CONTENTS_OPEN_TYPE type, int value, int target, int chapter) const;
    void PollSeasonalQueue();
    void StopTimers();

    eng::Disposable seasonalNextFrame_;
    eng::Disposable seasonalPoll_;
    eng::Disposable flightWatch_;
    eng::Ref<eng::GameObject> flightOver_;
    float flightElapsed_ = 0.f;
    bool flightLocked_ = false;
};
