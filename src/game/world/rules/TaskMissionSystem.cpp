/*
 * Keeps a short offer of uncleared tasks, measures their progress, replaces those that are cleared
 * and leads the player to where a task is done. The offer, list_PlayMissionIdxs, is derived from
 * the task table, the chapter and the clear flags in the current mode's save, so
 * InitTaskMissionData has to fill it before AddTaskMissionValue can count anything. Some task
 * types are measured from the live state of the world, others from a tally in the save. The screen
 * is told of changes through TaskMissionChanged, and navigation works through requests and
 * subjects.
 */
#include "game/world/rules/TaskMissionSystem.h"

#include "engine/core/BindToLife.h"
#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/root/ScreenRequests.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilityRecords.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"

#include <algorithm>

namespace {

using Type = ConfigEnums::E_TASK_MISSION_TYPE;
using Facility = FacilitySystem::FacilityType;

constexpr int kGate = static_cast<int>(Facility::Gate);
constexpr int kCreatures = static_cast<int>(Facility::Creatures);
constexpr int kAltar = static_cast<int>(Facility::Altar);

using PanelButton = TaskGuideRequest::Button;

// The camera goes to the facility; then the stage's hide-on-touch pointer marks the button.
void FocusAndPoint(TaskMissionSystem& tasks, int facilityIdx, PanelButton button, float scale) {
    ::Root().ScreenRequests().Raise(
        FacilityFocusRequest{facilityIdx, -1.f, eng::BindToLife(tasks, [&tasks, facilityIdx, button, scale] {
                                 // This callback holds tasks by reference and is handed to another
                                 // system, which is why it is bound to the life of tasks.
                                 tasks.TaskGuideRequested.OnNext({facilityIdx, button, scale});
                             })});
}

} // namespace

TaskMissionData* TaskMissionSystem::Data() {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        return nullptr;
    }
    // Points into the current mode's save, so the methods fetch it anew on each call instead of
    // storing it.
    return &root->UserData().CurMode->StageData.Taskmissiondata;
}

const Task_InfoData* TaskMissionSystem::TaskInfo(int idx) {
    const Tables* tables = Tables::Instance();
    const Table<Task_InfoData>* table = tables != nullptr ? tables->GetTable<Task_InfoData>() : nullptr;
    return table != nullptr ? table->GetData(idx) : nullptr;
}

// Splits the table at kFirstChapterTaskIdx: chapter 1 uses the indexes from there up, chapter 3
// and later those below it. Chapter 2 accepts both, so unfinished first-chapter tasks can still be
// offered there.
bool TaskMissionSystem::InChapterSet(int idx, int chapter) {
    if (chapter <= 1) {
        return idx >= kFirstChapterTaskIdx;
    }
    if (chapter == 2) {
        return true;
    }
    return idx < kFirstChapterTaskIdx;
}

bool TaskMissionSystem::IsTaskClear(int idx) const {
    const TaskMissionData* data = Data();
    return data != nullptr && data->IsClearMission(idx);
}

void TaskMissionSystem::InitTaskMissionData() {
    // Emptied first, so a missing save or table leaves no offer instead of an outdated one.
    list_PlayMissionIdxs.clear();
    GameRoot& root = Root();
    const TaskMissionData* data = Data();
    const Tables* tables = Tables::Instance();
    const Table<Task_InfoData>* table = tables != nullptr ? tables->GetTable<Task_InfoData>() : nullptr;
    if (data == nullptr || table == nullptr) {
        return;
    }
    // The chapter is read at this moment; a later chapter change does not rebuild the offer by
    // itself.
    const int chapter = root.MissionSystem().GetChapter();
    // Tasks are taken in table order until the offer is full. No redraw is raised here, so a
    // caller that changes a visible offer has to raise it, as TaskMissionClear does.
    for (const Task_InfoData& row : table->mDataList) {
        if (!InChapterSet(row._index, chapter) || data->IsClearMission(row._index)) {
            continue;
        }
        list_PlayMissionIdxs.push_back(row._index);
        if (static_cast<int>(list_PlayMissionIdxs.size()) >= playMissionCount) {
            break;
        }
    }
}

void TaskMissionSystem::AddTaskMissionValue(E_TASK_MISSION_TYPE type, int targetIdx, const eng::BigInteger& value) {
    TaskMissionData* data = Data();
    if (data == nullptr) {
        return;
    }
    // Progress is counted for tasks on offer only; what happens before a task is offered is not
    // made up for later. Two offered tasks with the same type and target both advance.
    for (int idx : list_PlayMissionIdxs) {
        const Task_InfoData* row = TaskInfo(idx);
        if (row == nullptr || row->_mission_type != static_cast<int>(type) || row->_mission_target != targetIdx) {
            continue;
        }
        MissionValueData& record = data->Taskmissions.GetOrAdd(idx);
        record.Idx = idx;
        record.Value += value;
    }
    // Raised even when no task matched.
    RedrawTaskMissionUI(true);
}

// Returns the raw progress and leaves the comparison with a goal to the caller.
eng::BigInteger TaskMissionSystem::GetTaskMissionValue(int idx) const {
    const Task_InfoData* row = TaskInfo(idx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return {};
    }
    const int target = row->_mission_target;
    switch (static_cast<Type>(row->_mission_type)) {
    case Type::FACILITY_BUILD:
        return eng::BigInteger(FacilityRecords::IsOpen(target) ? 1 : 0);
    case Type::FACILITY_ADD_BELIEVER: {
        const FacilityData* facility = FacilityRecords::Find(target);
        return eng::BigInteger(facility != nullptr ? facility->Believercount.Value() : 0);
    }
    case Type::FACILITY_UPGRADE: {
        const FacilityData* facility = FacilityRecords::Find(target);
        if (facility == nullptr) {
            return {};
        }
        if (facility->Rank < 2) {
            // A facility not built yet (level 0) has done no level-up.
            return eng::BigInteger(std::max(facility->Level - 1, 0));
        }
        const Tables* tables = Tables::Instance();
        const Table<Facility_UpgradeData>* upgrades =
            tables != nullptr ? tables->GetTable<Facility_UpgradeData>() : nullptr;
        // Looked up by facility and current rank, since the number of levels comes from that row.
        const Facility_UpgradeData* rank = upgrades != nullptr ? upgrades->GetData(target, facility->Rank) : nullptr;
        if (rank == nullptr) {
            return {};
        }
        // Counts level-ups over all ranks: a rank of n levels holds n - 1 of them, and the current
        // rank's level count is used for the earlier ranks too. With 10 levels per rank, rank 3 at
        // level 4 gives 2 * 9 + 3 = 21. The cast comes first so that the product is computed in 64
        // bits.
        return eng::BigInteger(static_cast<int64_t>(facility->Rank - 1) * (rank->_level_count - 1) +
                               (facility->Level - 1));
    }
    case Type::FACILITY_RANK: {
        const FacilityData* facility = FacilityRecords::Find(target);
        // A facility that is not open counts as rank 0, whatever rank its record holds.
        return eng::BigInteger(facility != nullptr && facility->Isopen.Value() ? facility->Rank : 0);
    }
    case Type::BELIEVER_COUNT:
        return eng::BigInteger(root.CharacterSystem().GetBelieverCount());
    case Type::CHAPTER_CLEAR:
        // Chapters are played in order, so being in chapter 4 means 3 are cleared.
        return eng::BigInteger(root.MissionSystem().GetChapter() - 1);
    case Type::MERGE_FEED_GIVE:
    case Type::MERGE_FEED_LEVEL_CREATE:
    case Type::FOLLOWER_TO_CURRENCY:
    case Type::FOLLOWER_TO_BELIEVER: {
        // These actions leave no state to measure afterwards, so the tally from
        // AddTaskMissionValue is read. No record means nothing has been counted yet.
        const TaskMissionData* data = Data();
        const MissionValueData* record = data != nullptr ? data->Taskmissions.Find(idx) : nullptr;
        return record != nullptr ? record->Value : eng::BigInteger();
    }
    }
    // Reached when the table holds a type number that matches none of the cases.
    return {};
}

// Neither checks the progress nor grants a reward; the caller has to have decided that the task is
// due.
void TaskMissionSystem::TaskMissionClear(int idx) {
    TaskMissionData* data = Data();
    if (data == nullptr || TaskInfo(idx) == nullptr) {
        return;
    }
    // Tasks measured from live state may have no record until now, so one is added to carry the
    // clear flag.
    MissionValueData& record = data->Taskmissions.GetOrAdd(idx);
    record.Idx = idx;
    record.Isclear = true;
    // Removed before the successor is chosen, because both the empty test and the highest index
    // below must see only the tasks that remain.
    std::erase(list_PlayMissionIdxs, idx);
    if (idx >= kFirstChapterTaskIdx || list_PlayMissionIdxs.empty()) {
        InitTaskMissionData();
    } else {
        int next = idx + 1;
        if (!list_PlayMissionIdxs.empty()) {
            // Continues after the highest index involved, so a task still on offer is not added
            // twice. Clearing 5 out of 4, 5, 6 gives max(7, 6) = 7; clearing 6 gives max(6, 7) =
            // 7.
            next = std::max(*std::max_element(list_PlayMissionIdxs.begin(), list_PlayMissionIdxs.end()) + 1, idx + 1);
        }
        // A task already cleared is passed over; offering it again would pay it again.
        while (TaskInfo(next) != nullptr && data->IsClearMission(next)) {
            ++next;
        }
        // The search stops at the first index without a row, and then the offer simply becomes
        // shorter.
        if (TaskInfo(next) != nullptr) {
            list_PlayMissionIdxs.push_back(next);
        }
    }
    RedrawTaskMissionUI(false);
}

void TaskMissionSystem::NavigateTaskMission(int idx) {
    const Task_InfoData* row = TaskInfo(idx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    const int target = row->_mission_target;
    switch (static_cast<Type>(row->_mission_type)) {
    case Type::MERGE_FEED_GIVE:
    case Type::MERGE_FEED_LEVEL_CREATE:
        UpgradePanelHideRequested.OnNext();
        // Merge mode is entered only once the Creatures facility is open; until then the camera
        // goes to that facility, with no follow-up action.
        if (root.FacilitySystem().IsOpenFacility(kCreatures)) {
            root.MergeSystem().SetMergeMode(true, true, false);
        } else {
            root.ScreenRequests().Raise(FacilityFocusRequest{kCreatures, -1.f, {}});
        }
        break;
    case Type::FACILITY_BUILD:
        FocusAndPoint(*this, target, PanelButton::Unlock, 2.f);
        break;
    case Type::FOLLOWER_TO_CURRENCY:
        // The row's target is ignored here, as this task is always done at the Altar.
        FocusAndPoint(*this, kAltar, PanelButton::Initiation, 2.f);
        break;
    case Type::FACILITY_ADD_BELIEVER:
        FocusAndPoint(*this, target, PanelButton::AddBeliever, 1.5f);
        break;
    case Type::FACILITY_UPGRADE:
    case Type::FACILITY_RANK:
        // The panel is hidden before the camera moves and shown again for the target from the
        // focus request's callback.
        UpgradePanelHideRequested.OnNext();
        root.ScreenRequests().Raise(FacilityFocusRequest{
            target, -1.f, eng::BindToLife(*this, [this, target] { UpgradePanelShowRequested.OnNext(target); })});
        break;
    case Type::BELIEVER_COUNT:
        root.ScreenRequests().Raise(FacilityFocusRequest{kGate, -1.f, {}});
        break;
    case Type::FOLLOWER_TO_BELIEVER:
        FocusAndPoint(*this, kGate, PanelButton::Initiation, 2.f);
        break;
    case Type::CHAPTER_CLEAR:
        break;
    }
}

// The flag is true when progress values may have changed and false when the offer itself did,
// after a clear.
void TaskMissionSystem::RedrawTaskMissionUI(bool isRedrawValue) {
    TaskMissionChanged.OnNext(isRedrawValue);
}
