/*
 * Unlocks game content as progress is reported. Init lists the rows still locked,
 * CheckContentsOpen takes those an event meets out of that list, and SetContentsOpen runs a
 * built-in reaction and then the registered callbacks. IsContentsOpen doesn't consult the list: it
 * compares the table row with current progress on each call. Announcements wait among the
 * UISystem's pending actions, with a timer nudging the seasonal one, and a separate watcher bounds
 * the screen lock held during an icon's flight.
 */
#include "game/world/rules/ContentsOpenSystem.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/FacilityRecords.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"

#include <algorithm>
#include <utility>

namespace {

using Type = ConfigEnums::E_CONTENTS_OPEN_TYPE;
using Content = ConfigEnums::E_CONTENTS_OPEN;

constexpr int kTutorialManager = 4;
// The merge missions counted for unlocking are the normal ones.
constexpr int kMergeMissionNormal = static_cast<int>(ConfigEnums::E_MERGE_MISSION_TYPE::NORMAL);

} // namespace

ContentsOpenSystem::~ContentsOpenSystem() {
    StopTimers();
}

// Gives null both for missing tables and for a content without a row, so callers need a single
// check.
const ContentsOpenData* ContentsOpenSystem::Row(int content) {
    const Tables* tables = Tables::Instance();
    const Table<ContentsOpenData>* table = tables != nullptr ? tables->GetTable<ContentsOpenData>() : nullptr;
    return table != nullptr ? table->GetData(content) : nullptr;
}

// Rows are sorted into locked and open by the progress of this moment, so the save and the
// mission, merge and battle progress must be in place before this runs. Under the store-review
// flag every row counts as open and nothing is tracked.
void ContentsOpenSystem::Init() {
    StopTimers();
    ReleaseFlightLock();
    dict_ContentsOpen.clear();
    const Tables* tables = Tables::Instance();
    if (const Table<ContentsOpenData>* table = tables != nullptr ? tables->GetTable<ContentsOpenData>() : nullptr) {
        for (const ContentsOpenData& row : table->mDataList) {
            // NONE rows are left out because no event rule applies to them.
            if (row._type != static_cast<int>(Type::NONE) && !IsContentsOpen(row._index)) {
                dict_ContentsOpen[row._type].push_back(row);
            }
        }
    }
    cb_ContentsOpen.clear();
}

// Leaves the flight watcher alone: ReleaseFlightLock ends that one together with the lock it
// guards.
void ContentsOpenSystem::StopTimers() {
    seasonalNextFrame_.Dispose();
    seasonalPoll_.Dispose();
}

// ---- the open rule

int ContentsOpenSystem::GetFacilityCumulativeLevel(int facilityIdx) {
    // Read through FacilityRecords, which creates no record for a facility never touched.
    const FacilityData* data = FacilityRecords::Find(facilityIdx);
    if (data == nullptr) {
        return 0;
    }
    int level = data->Level;
    const Tables* tables = Tables::Instance();
    const Table<Facility_UpgradeData>* upgrades =
        tables != nullptr ? tables->GetTable<Facility_UpgradeData>() : nullptr;
    // The ranks the table has, whatever the record says.
    const Table<Facility_InfoData>* infos = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    const Facility_InfoData* info = infos != nullptr ? infos->GetData(facilityIdx) : nullptr;
    // Only ranks below the current one are added, and none past the table's last. Rank 3 with a
    // maximum of 5 counts ranks 1 and 2; a record claiming rank 9 counts ranks 1 to 5.
    const int rankEnd = info != nullptr ? std::min(data->Rank, info->_rank_max + 1) : 0;
    for (int rank = 1; rank < rankEnd && upgrades != nullptr; ++rank) {
        if (const Facility_UpgradeData* row = upgrades->GetData(facilityIdx, rank)) {
            // One less than the rank's level count, because the next rank starts at level 1 again
            // and the rank-up itself gains nothing. With 10 levels in ranks 1 and 2, rank 3 level
            // 4 gives 4 + 9 + 9 = 22.
            level += row->_level_count - 1;
        }
    }
    return level;
}

bool ContentsOpenSystem::IsContentsOpen(int content) const {
    const ContentsOpenData* row = Row(content);
    GameRoot& root = Root();
    if (row == nullptr) {
        return false;
    }
    // Comes after the row check, so content without a row stays closed even under this flag.
    if (root.IsIOS_IAP_Review) {
        return true;
    }
    switch (static_cast<Type>(row->_type)) {
    case Type::FACILITY_OPEN:
        return FacilityRecords::IsOpen(row->_type_value);
    case Type::CHAPTER:
        return root.MissionSystem().GetChapter() >= row->_type_value;
    case Type::MERGE_LEVEL:
        return root.MergeSystem().GetMergeLevel() >= row->_type_value;
    case Type::CHAPTER_MISSION: {
        const MissionSystem& missions = root.MissionSystem();
        const int chapter = missions.GetChapter();
        // A different chapter decides by itself: a later one means open, an earlier one locked.
        // Missions are looked at only within the row's own chapter.
        if (chapter != row->_type_target) {
            return chapter > row->_type_target;
        }
        // Clearing mission 2 or 3 opens the row whatever mission it names; Matches applies the
        // same shortcut to events, and the two must agree.
        return missions.IsMissionClear(row->_type_value) || missions.IsMissionClear(2) || missions.IsMissionClear(3);
    }
    case Type::FACILITY_LEVEL:
        return GetFacilityCumulativeLevel(row->_type_target) >= row->_type_value;
    case Type::BATTLE_STAGE:
        return root.BattleSystem().GetStage() >= row->_type_value;
    case Type::MERGE_MISSION_CLEAR:
        return root.MergeSystem().GetMissionIdx(kMergeMissionNormal) >= row->_type_value;
    case Type::NONE:
        break;
    }
    return false;
}

int ContentsOpenSystem::GetContentsOpenValue(E_CONTENTS_OPEN content) const {
    const ContentsOpenData* row = Row(static_cast<int>(content));
    return row != nullptr ? row->_type_value : 0;
}

// ---- events

bool ContentsOpenSystem::Matches(const ContentsOpenData& row, Type type, int value, int target, int chapter) const {
    // A target of -1 ties the row to no particular facility or chapter, so the value alone
    // decides. It is tested first and therefore also holds for chapter mission rows.
    if (row._type_target == -1) {
        return row._type_value == value;
    }
    if (type == Type::CHAPTER_MISSION) {
        // The second and third missions of a chapter open every row of that chapter.
        return row._type_target == chapter && (value == 2 || value == 3 || row._type_value == value);
    }
    // Compares for equality, not "at least": a row with value 5 unlocks on an event reporting 5,
    // not on one reporting 6. Progress therefore has to be reported step by step.
    return row._type_target == target && row._type_value == value;
}

void ContentsOpenSystem::CheckContentsOpen(Type type, int value, int target) {
    auto it = dict_ContentsOpen.find(static_cast<int>(type));
    GameRoot& root = Root();
    if (it == dict_ContentsOpen.end()) {
        return;
    }
    if (type == Type::FACILITY_LEVEL && target > 0) {
        // The event carries the level within the rank; the rows count levels over all ranks. Each level-up
        // adds one to the count, so an exact match still finds every threshold.
        value = GetFacilityCumulativeLevel(target);
    }
    const int chapter = root.MissionSystem().GetChapter();
    // Only the content numbers are carried on, since the reactions below may change
    // dict_ContentsOpen and with it the rows.
    std::vector<int> opened;
    std::vector<ContentsOpenData>& rows = it->second;
    std::erase_if(rows, [&](const ContentsOpenData& row) {
        if (!Matches(row, type, value, target, chapter)) {
            return false;
        }
        opened.push_back(row._index);
        return true;
    });
    // The rows are out of the list first: a reaction or callback that reports progress again finds them gone.
    for (int content : opened) {
        SetContentsOpen(static_cast<Content>(content));
    }
}

void ContentsOpenSystem::SetContentsOpen(Content content) {
    GameRoot& root = Root();
    // Four contents have a reaction of their own; the rest go straight to their callbacks. The
    // review and sniper reactions go through OpenUIReady, while the manager tutorial is started
    // directly.
    switch (content) {
    case Content::REVIEW:
        root.UISystem().OpenUIReady(kReviewAction, eng::BindToLife(*this, [this] {
                                        GameRoot& r = Root();
                                        r.ScreenRequests().Raise(ReviewRequest{});
                                    }));
        break;
    case Content::MANAGER:
        root.TutorialSystem().StartTutorial(kTutorialManager, {}, false);
        break;
    case Content::SNIPER:
        root.UISystem().OpenUIReady(kSniperUnlockAction, eng::BindToLife(*this, [this] {
                                        GameRoot& r = Root();
                                        r.ScreenRequests().Raise(ContentsUnlockRequest{Content::SNIPER});
                                    }));
        break;
    case Content::SEASONAL:
        // The check runs from a zero-length timer instead of inside this call, and disposing the
        // earlier timer leaves at most one pending. It passes true because the content has just
        // unlocked, so the open rule isn't asked again.
        seasonalNextFrame_.Dispose();
        seasonalNextFrame_ = eng::Observable<>::Timer(0.0).Subscribe(
            eng::BindToLife(*this, [this](const int64_t&) { CheckSeasonalUnlockNotify(true); }));
        break;
    default:
        break;
    }
    auto it = cb_ContentsOpen.find(static_cast<int>(content));
    if (it == cb_ContentsOpen.end()) {
        return;
    }
    // Out of the map before any runs: a callback may register again or clear every registration.
    Callbacks callbacks = std::move(it->second);
    cb_ContentsOpen.erase(it);
    for (auto& [key, callback] : callbacks) {
        if (callback) {
            callback();
        }
    }
}

void ContentsOpenSystem::SubscribeContentsOpen(Content content, const std::string& strKey,
                                               std::function<void()> callback) {
    // Nothing here tests whether the content is already open. A callback registered after the
    // unlock waits for another SetContentsOpen, so a caller should ask IsContentsOpen first.
    cb_ContentsOpen[static_cast<int>(content)][strKey] = std::move(callback);
}

bool ContentsOpenSystem::HasSubscription(Content content, const std::string& strKey) const {
    auto it = cb_ContentsOpen.find(static_cast<int>(content));
    return it != cb_ContentsOpen.end() && it->second.Contains(strKey);
}

void ContentsOpenSystem::ClearContentsOpenSubscribe() {
    cb_ContentsOpen.clear();
    // The scene that showed the icon is going: nothing will land.
    ReleaseFlightLock();
}

// ---- announcements

bool ContentsOpenSystem::IsUnlockNotified(Content content) const {
    GameRoot& root = Root();
    return root.UserData().GetRecordValue(ConfigEnums::RecordKeys::ContentsUnlock_Notified, static_cast<int>(content)) >
           0;
}

void ContentsOpenSystem::SetUnlockNotified(Content content) {
    GameRoot& root = Root();
    // An existing mark is left as it is, which spares the save a second write.
    if (IsUnlockNotified(content)) {
        return;
    }
    root.UserData().SetRecordValue(ConfigEnums::RecordKeys::ContentsUnlock_Notified, 1, static_cast<int>(content));
}

void ContentsOpenSystem::CheckSeasonalUnlockNotify(bool isNewOpen) {
    GameRoot& root = Root();
    if (root.IsIOS_IAP_Review) {
        return;
    }
    if ((!isNewOpen && !IsContentsOpen(Content::SEASONAL)) || IsUnlockNotified(Content::SEASONAL)) {
        return;
    }
    UISystem& ui = root.UISystem();
    ui.OpenUIReady(kSeasonalUnlockAction, eng::BindToLife(*this, [this] { OpenSeasonalUnlockPopup(); }));
    // If the action isn't pending right after OpenUIReady, there is nothing to wait for. If a poll
    // already runs, it serves this request as well, so a second one isn't started.
    if (!ui.pendingUIActions.ContainsKey(kSeasonalUnlockAction) || !seasonalPoll_.IsDisposed()) {
        return;
    }
    seasonalPoll_ =
        eng::Observable<>::Interval(kSeasonalPollSeconds).Subscribe(eng::BindToLife(*this, [this](const int64_t&) {
            PollSeasonalQueue();
        }));
}

void ContentsOpenSystem::PollSeasonalQueue() {
    GameRoot& root = Root();
    // The poll ends itself once the action has left the queue, whoever took it out; until then
    // each tick asks the queue to open what it can.
    if (!root.UISystem().pendingUIActions.ContainsKey(kSeasonalUnlockAction)) {
        seasonalPoll_.Dispose();
        return;
    }
    root.UISystem().CheckQueueOpenPopup();
}

void ContentsOpenSystem::OpenSeasonalUnlockPopup() {
    GameRoot& root = Root();
    // Asked again at opening time, because the announcement may have been marked as shown while
    // this action waited.
    if (IsUnlockNotified(Content::SEASONAL)) {
        return;
    }
    // Putting the action back under the same key also keeps PollSeasonalQueue going, as it stops
    // only when the key is missing.
    if (root.TutorialSystem().IsTuto) {
        // Not over a tutorial: back in the queue until it ends.
        root.UISystem().pendingUIActions.Set(kSeasonalUnlockAction,
                                             eng::BindToLife(*this, [this] { OpenSeasonalUnlockPopup(); }));
        return;
    }
    // Raising the request doesn't mark the announcement as shown; SetUnlockNotified does. Until
    // that is called, a later check queues it again.
    root.ScreenRequests().Raise(ContentsUnlockRequest{Content::SEASONAL});
}

// ---- the icon flight's screen lock

void ContentsOpenSystem::LockScreenForFlight(eng::GameObject* over) {
    GameRoot& root = Root();
    // A second flight takes over from the first: the old watcher goes, the time starts from 0 and
    // the lock stays held, so one release is enough for both.
    flightWatch_.Dispose();
    flightOver_ = over;
    flightElapsed_ = 0.f;
    flightLocked_ = true;
    root.UISystem().SetLockScreen(true);
    flightWatch_ = eng::Observable<>::EveryUpdate().Subscribe(eng::BindToLife(*this, [this](const int64_t&) {
        // Unscaled time keeps the limit running while game time is slowed or paused. With no
        // object to watch, the lock ends at the first update.
        flightElapsed_ += eng::Time::UnscaledDeltaTime();
        const eng::GameObject* shown = flightOver_.Get();
        if (shown == nullptr || !shown->activeInHierarchy() || flightElapsed_ > kFlightLockLimitSeconds) {
            ReleaseFlightLock();
        }
    }));
}

void ContentsOpenSystem::ReleaseFlightLock() {
    flightWatch_.Dispose();
    // A screen lock not taken for a flight is left alone, since it may belong to something else.
    // Init and ClearContentsOpenSubscribe can therefore call this without asking first.
    if (!flightLocked_) {
        return;
    }
    flightLocked_ = false;
    flightOver_ = nullptr;
    GameRoot& root = Root();
    root.UISystem().SetLockScreen(false);
}
