/*
 * Prepares the merge board at start-up and changes it during play, working directly on the current
 * mode's MergeData. Init reads table values first, then repairs and migrates the saved record in
 * an order its steps depend on. The later methods classify items, search tiles, and place, move,
 * level up or remove what lies on them. Tile records are made on demand, so a missing record and
 * an Itemidx of 0 or less both mean an empty cell. CurTileCount mirrors the saved Tilecount and
 * bounds the searches for free cells. Some changes raise boardScanDue, while others send
 * BoardRequested when a merge manager exists.
 */
#include "game/merge/rules/MergeSystem.h"

#include "engine/base/Log.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/MissionSystem.h"

#include <algorithm>
#include <unordered_set>

using namespace merge_rules;

namespace {

// A key that can occur in saved tile data, not only a "not found" result; CheckMergeNoneTileData
// clears it out.
constexpr int kStrandedTileIdx = -1;

} // namespace

// The order matters: ReadDefines pairs entry i here with entry i of its field list. The strings
// are the lookup keys themselves, so their spelling, "vaule" included, has to match the table.
const std::vector<std::string>& MergeSystem::DefineKeys() {
    static const std::vector<std::string> keys = {
        "spawners_recharge_able_to_ad_max",
        "spawners_recharge_able_to_ad_cooltime",
        "spawners_recharge_need_gem_value",
        "spawners_to_creature_time_value",
        "spawners_to_creature_gem_value",
        "merge_reward_ad_multiple_value",
        "merge_reward_gem_multiple_value",
        "merge_reward_gem_need_value",
        "merge_reward_gem_multiple_value_2",
        "merge_reward_gem_multiple_2_condition_1",
        "merge_reward_gem_multiple_2_condition_2",
        "merge_reward_gem_multiple_2_condition_3",
        "merge_reward_ad_daily_limit",
        "bubble_appearance_time",
        "bubble_appearance_time_2",
        "bubble_cool_time",
        "bubble_appearance_condition_1",
        "bubble_appearance_condition_2",
        "bubble_unlock_gem_vaule",
        "merge_creature_max_vaule",
        "merge_box_add_gem_value",
        "merge_box_open_slot",
        "bubble_ad_appearance_condition_1",
        "bubble_ad_appearance_condition_2",
        "bubble_ad_appearance_cooltime",
        "spawners_recharge_ad_1_value",
    };
    return keys;
}

// ---- start-up ----

void MergeSystem::Init() {
    // Session state is reset before the record is looked up, so it is fresh even when Init returns
    // early below.
    isMergeInventoryBuy = false;
    IsMergeMode.SetValue(false);
    MergeAdsCount = 0;
    MergeAdsCoolTime = 0;
    mergeManager = eng::Ref<MergeManager>(); // the board type stays unknown here
    OnMergeInventoryChange = nullptr;
    list_PendingLevelRewards.clear();
    isLevelRewardPopupPlaying = false;
    FirstMergeTutorial_Step = TutorialStep::NONE;
    mergeTutorialStep4WaitingMergeUseTap = false;
    mergeTutorialStep4CompletedThisSession = false;

    // These two steps need only the tables, so they run whether or not a merge record exists.
    ReadDefines();
    SyncTileMaxCountFromTable();
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        eng::Log::Warning("merge: no merge record to start from; the board stays empty");
        return;
    }
    // Must come before CheckMergeNoneTileData, which treats every index at or above CurTileCount
    // as off the board.
    CurTileCount = merge->Tilecount;
    InitGemChargeCount();
    CheckSpawnerAdsChargeCooltime();
    CheckBubbleAdsCooltime();
    CheckMergeBestiaryOpenLevel();
    CheckMergeManagerKeyNeedCount();
    // Runs before the four-to-five column migration, so old indices are still judged against the
    // old tile count.
    CheckMergeNoneTileData();
    SyncSpawnerShopTutorialRecordsFromBoard();
    // The renumbering comes before DropRewardsWithoutRow, so an entry of 2001 is judged by its new
    // number.
    CheckMergeRewardIdx2001();
    DropRewardsWithoutRow();
    SyncMergeQuestIdx();
    MigrateMergeMissionData();
    CheckMergeMissionNeed(MissionType::NORMAL);
    MigrateTileIdxFrom4To5();
    CheckMergeInventoryBuy();
    GrantPendingMissionRewardAtStart();
    CheckItemShopWeekly();
}

// Copies each define into its member by position. Adding a define means adding a key and a field
// at the same place in both lists; a key without a field would index past the end of the array.
void MergeSystem::ReadDefines() {
    const Tables* tables = Tables::Instance();
    int* fields[] = {&spawners_recharge_able_to_ad_max,
                     &spawners_recharge_able_to_ad_cooltime,
                     &spawners_recharge_need_gem_value,
                     &spawners_to_creature_time_value,
                     &spawners_to_creature_gem_value,
                     &merge_reward_ad_multiple_value,
                     &merge_reward_gem_multiple_value,
                     &merge_reward_gem_need_value,
                     &merge_reward_gem_multiple_value_2,
                     &merge_reward_gem_multiple_2_condition_1,
                     &merge_reward_gem_multiple_2_condition_2,
                     &merge_reward_gem_multiple_2_condition_3,
                     &merge_reward_ad_daily_limit,
                     &bubble_appearance_time,
                     &bubble_appearance_time_2,
                     &bubble_cool_time,
                     &bubble_appearance_condition_1,
                     &bubble_appearance_condition_2,
                     &bubble_unlock_gem_vaule,
                     &merge_creature_max_value,
                     &merge_box_add_gem_value,
                     &merge_box_open_slot,
                     &bubble_ad_appearance_condition_1,
                     &bubble_ad_appearance_condition_2,
                     &bubble_ad_appearance_cooltime,
                     &spawners_recharge_ad_1_value};
    const std::vector<std::string>& keys = DefineKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A missing key reads 0 with one log line; the data checker refuses such a table.
        *fields[i] = tables != nullptr ? tables->GetDefineValue(keys[i]) : 0;
    }
    // The table value is limited to the range from 0 to the slot maximum, so a large define cannot
    // open more slots than exist.
    MERGE_INVENTORY_SLOT_OPEN_COUNT = std::clamp(merge_box_open_slot, 0, MERGE_INVENTORY_SLOT_MAX_COUNT);
}

// Derives the largest board from the level rewards: each ADD_BOARD unlock adds one row. With five
// columns, three such rewards give TILE_START_COUNT + 15. An absent or empty table leaves
// TileMaxCount as it was.
void MergeSystem::SyncTileMaxCountFromTable() {
    const Table<Merge_LevelData>* levels = TableOf<Merge_LevelData>();
    if (levels == nullptr || levels->mDataList.empty()) {
        return;
    }
    int rows = 0;
    for (const Merge_LevelData& row : levels->mDataList) {
        // Type and index are parallel lists; stopping at the shorter one avoids reading an entry
        // without its partner.
        const std::size_t n = std::min(row._reward_type.size(), row._reward_idx.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (row._reward_type[i] == static_cast<int>(RewardType::MergeUnlock) &&
                row._reward_idx[i] == static_cast<int>(UnlockType::ADD_BOARD)) {
                ++rows;
            }
        }
    }
    TileMaxCount = TILE_START_COUNT + TILE_ROW_COUNT * rows;
}

void MergeSystem::InitGemChargeCount() {
    // CurMerge is dereferenced without a test here and in several start-up steps below; they rely
    // on Init having returned already when there is no record.
    for (auto& [idx, tile] : CurMerge()->Tiledatas) {
        tile.Gemchargecount = 0;
    }
}

void MergeSystem::CheckMergeBestiaryOpenLevel() {
    const Table<Merge_LevelData>* levels = TableOf<Merge_LevelData>();
    if (levels == nullptr) {
        return;
    }
    for (const Merge_LevelData& row : levels->mDataList) {
        const auto& types = row._reward_type;
        const auto& idxs = row._reward_idx;
        if (std::ranges::find(types, static_cast<int>(RewardType::MergeUnlock)) != types.end() &&
            std::ranges::find(idxs, static_cast<int>(UnlockType::BESTIARY)) != idxs.end()) {
            // The first matching row in table order wins. Without a match the member keeps its
            // earlier value.
            MergeBestiaryOpenLevel = row._level;
            return;
        }
    }
}

// Takes records outside the current board out of the tile data and hands their items to
// AddRewardIdx, so a player does not lose them.
void MergeSystem::CheckMergeNoneTileData() {
    MergeData* merge = CurMerge();
    if (merge->Tiledatas.empty()) {
        return;
    }
    // Keys are collected first because removing entries inside the loop would disturb the map
    // being walked.
    std::vector<int> stranded;
    for (const auto& [idx, tile] : merge->Tiledatas) {
        if (idx == kStrandedTileIdx || idx < 0 || idx >= CurTileCount) {
            stranded.push_back(idx);
        }
    }
    // The entry under -1 first, then the others in their saved order.
    std::ranges::stable_partition(stranded, [](int idx) { return idx == kStrandedTileIdx; });
    for (int idx : stranded) {
        const MergeTileData* tile = merge->Tiledatas.Find(idx);
        // The item number is read before Remove, since the tile pointer is of no use once its
        // record is gone.
        const int item = tile != nullptr ? tile->Itemidx : -1;
        merge->Tiledatas.Remove(idx);
        if (item > 0) {
            AddRewardIdx(item);
        }
    }
}

// Removes entries that have no item row from both reward lists. The item table must be loaded by
// now, because ItemRow also answers null when the table itself is absent.
void MergeSystem::DropRewardsWithoutRow() {
    MergeData* merge = CurMerge();
    for (std::vector<int>* box : {&merge->Rewardidxs, &merge->Rewarditemidxs}) {
        // remove_if only shifts the kept entries forward and returns the leftover tail; the erase
        // below is what shortens the list.
        const auto dropped = std::ranges::remove_if(*box, [](int idx) { return ItemRow(idx) == nullptr; });
        if (!dropped.empty()) {
            eng::Log::Warning("merge: " + std::to_string(dropped.size()) + " reward box entries name no item; dropped");
            box->erase(dropped.begin(), dropped.end());
        }
    }
}

void MergeSystem::CheckMergeRewardIdx2001() {
    for (int& idx : CurMerge()->Rewardidxs) {
        if (idx == 2001) {
            idx = 20001;
        }
    }
}

void MergeSystem::SyncMergeQuestIdx() {
    MergeData* merge = CurMerge();
    // A positive quest index is progress already saved and is left alone.
    if (merge->Mergequestidx > 0) {
        return;
    }
    const int level = merge->Level.Value();
    // Levels up to 7 start at quest 1, 8 to 12 at 2, 13 and 14 at 3, and 15 upwards at 4.
    merge->Mergequestidx = level < 8 ? 1 : level <= 12 ? 2 : level <= 14 ? 3 : 4;
}

// Works out whether the extra box is owned from four places: the board, the inventory, the two
// reward lists and the purchase record. Any one of them is enough.
void MergeSystem::CheckMergeInventoryBuy() {
    MergeData* merge = CurMerge();
    const int box = IDX_mergeInventoryItem;
    bool onBoard = false;
    for (const auto& [idx, tile] : merge->Tiledatas) {
        onBoard = onBoard || tile.Itemidx == box;
    }
    for (const auto& [slot, tile] : merge->Inventorydatas) {
        onBoard = onBoard || tile.Itemidx == box;
    }
    const bool waiting = std::ranges::find(merge->Rewardidxs, box) != merge->Rewardidxs.end() ||
                         std::ranges::find(merge->Rewarditemidxs, box) != merge->Rewarditemidxs.end();
    GameRoot& root = Root();
    const bool bought = root.UserData().IsInappBuy(kExtraBoxShopIdx);
    isMergeInventoryBuy = onBoard || waiting || bought;
    // Bought, but the box never arrived (the game ended between the store and the grant).
    if (bought && !onBoard && !waiting && ItemRow(box) != nullptr) {
        AddRewardIdx(box);
    }
}

// Converts a save from four columns to five, once. Early saves keep their indices and only clear
// the fifth column; later ones have every tile moved to the same row and column on the wider
// board.
void MergeSystem::MigrateTileIdxFrom4To5() {
    GameRoot& root = Root();
    if (root.UserData().GetRecordValue(RecordKeys::Merge_TileIdxMigrated) > 0) {
        return;
    }
    // The mark matters because a second pass would shift converted indices again: old 7 becomes 8,
    // and 8 would then become 10.
    root.UserData().SetRecordValue(RecordKeys::Merge_TileIdxMigrated, 1);
    MergeData* merge = CurMerge();
    if (root.MissionSystem().GetChapter() <= 1) {
        if (merge->Tilecount == 8) {
            // Two rows of four become two rows of five. CurTileCount has to follow before items
            // are moved, because the lock test and the free-cell search both read it.
            merge->Tilecount = 10;
            CurTileCount = merge->Tilecount;
            // Rows were four wide: what sat on old index 4 is now in the fifth column.
            MoveItemsOffLockedTiles();
        }
        CurTileCount = merge->Tilecount;
        return;
    }
    const int oldCount = merge->Tilecount;
    if (oldCount >= 4) {
        // A separate map is needed because old and new indices overlap: old 4 moves to 5 while old
        // 5 moves to 6.
        OrderedMap<int, MergeTileData> moved;
        std::vector<int> lost;
        for (const auto& [idx, tile] : merge->Tiledatas) {
            if (idx < 0 || idx >= oldCount) {
                if (tile.Itemidx > 0) {
                    lost.push_back(tile.Itemidx);
                }
                continue;
            }
            // Row and column are kept. Old 7 is row 1, column 3, so it becomes 1 * 5 + 3 = 8; no
            // item lands in the fifth column.
            const int next = idx / 4 * TILE_ROW_COUNT + idx % 4;
            MergeTileData& copy = moved.GetOrAdd(next);
            copy = tile;
            copy.Idx = next;
        }
        merge->Tiledatas = std::move(moved);
        // Whole rows are converted, so 16 tiles become 16 / 4 * 5 = 20.
        merge->Tilecount = oldCount / 4 * TILE_ROW_COUNT;
        for (int item : lost) {
            AddRewardIdx(item);
        }
    }
    CurTileCount = merge->Tilecount;
}

// Empties locked cells by moving each item to the first free unlocked cell, or to AddRewardIdx
// when the board is full. If the package is owned, the fifth column is not locked and its items
// stay.
void MergeSystem::MoveItemsOffLockedTiles() {
    MergeData* merge = CurMerge();
    std::vector<int> locked;
    for (const auto& [idx, tile] : merge->Tiledatas) {
        if (tile.Itemidx > 0 && idx >= 0 && idx < CurTileCount && IsTileLocked(idx)) {
            locked.push_back(idx);
        }
    }
    for (int idx : locked) {
        const int free = GetEmptyTileIdx(-1);
        if (free >= 0) {
            // Taken by value, because GetOrAdd on the next line may insert a record and disturb
            // references into the map.
            MergeTileData item = *merge->Tiledatas.Find(idx);
            merge->Tiledatas.GetOrAdd(free).CopyItemDataFrom(item);
            // GetOrAdd is called directly here, so the index that GetTileData would fill in has to
            // be set by hand.
            merge->Tiledatas.Find(free)->Idx = free;
            merge->Tiledatas.Find(idx)->InitData();
        } else {
            const int item = merge->Tiledatas.Find(idx)->Itemidx;
            merge->Tiledatas.Find(idx)->InitData();
            AddRewardIdx(item);
        }
    }
}

// ---- item kinds ----

bool MergeSystem::IsMergeItemSpawner(int itemIdx) const {
    // Accepts SPAWN only; SPAWN_ONCE items are spawners for IsSpawnerType but not here.
    const Merge_Item_InfoData* row = ItemRow(itemIdx);
    return row != nullptr && row->_type == static_cast<int>(ItemType::SPAWN);
}

bool MergeSystem::IsRewardMergeItem(int itemIdx) {
    const Merge_Item_InfoData* row = ItemRow(itemIdx);
    return row != nullptr && row->_type == static_cast<int>(ItemType::ITEM);
}

// An ITEM at level 0 or below is a stackable one: AddMergeItem starts it with a count of 1, and
// MergeCountItem adds counts together.
bool MergeSystem::IsMergeCountItem(int itemIdx) const {
    const Merge_Item_InfoData* row = ItemRow(itemIdx);
    return row != nullptr && row->_type == static_cast<int>(ItemType::ITEM) && row->_level <= 0;
}

int MergeSystem::GetMergeItemKind(int itemIdx) const {
    const Merge_Item_InfoData* row = ItemRow(itemIdx);
    // The kind is the hundreds digit of the item number: 12345 / 100 = 123, and 123 % 10 = 3. Item
    // numbering must keep to this layout.
    return row != nullptr && row->_type == static_cast<int>(ItemType::ITEM) ? (itemIdx / 100) % 10
                                                                            : static_cast<int>(ItemKind::NONE);
}

bool MergeSystem::IsMergeItemKindData(const MergeTileData* tileData, ItemKind kind) const {
    // An item with a bubble time set does not count as held yet.
    return tileData != nullptr && tileData->Itemidx > 0 && !IsSet(tileData->Bubbletime) &&
           GetMergeItemKind(tileData->Itemidx) == static_cast<int>(kind);
}

bool MergeSystem::HasMergeItemKind(ItemKind kind) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return false;
    }
    for (const auto& [idx, tile] : merge->Tiledatas) {
        if (IsMergeItemKindData(&tile, kind)) {
            return true;
        }
    }
    for (const auto& [slot, tile] : merge->Inventorydatas) {
        if (IsMergeItemKindData(&tile, kind)) {
            return true;
        }
    }
    return false;
}

// Follows _merge_next_idx to the last item that has a row. A start of 0 or less gives -1, and a
// start without a row is returned unchanged.
int MergeSystem::GetMaxLevelSpawnerMergeItemIdx(int baseSpawnerIdx) const {
    if (baseSpawnerIdx <= 0) {
        return -1;
    }
    std::unordered_set<int> seen;
    int last = baseSpawnerIdx;
    int idx = baseSpawnerIdx;
    // Remembering visited numbers ends the walk if the table links items in a circle.
    while (idx > 0 && seen.insert(idx).second) {
        const Merge_Item_InfoData* row = ItemRow(idx);
        if (row == nullptr) {
            break;
        }
        last = idx;
        idx = row->_merge_next_idx;
    }
    return last;
}

// ---- tiles ----

bool MergeSystem::IsTileLocked(int tileIdx) const {
    // Indices outside the board count as locked, so callers need no range check of their own.
    if (tileIdx < 0 || tileIdx >= CurTileCount) {
        return true;
    }
    if (tileIdx % TILE_ROW_COUNT != TILE_ROW_COUNT - 1) {
        return false;
    }
    GameRoot& root = Root();
    return !root.ShopSystem().IsPackageMergeTile5x.Value();
}

bool MergeSystem::IsTileItem(int tileIdx) const {
    const MergeData* merge = CurMerge();
    const MergeTileData* tile = merge != nullptr ? merge->Tiledatas.Find(tileIdx) : nullptr;
    return tile != nullptr && tile->Itemidx > 0;
}

// Finds a tile record and, with create set, adds an empty one. It still returns null when there is
// no merge record. A create may invalidate tile pointers obtained earlier, so fetch them again
// afterwards.
MergeTileData* MergeSystem::GetTileData(int tileIdx, bool create) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return nullptr;
    }
    if (MergeTileData* tile = merge->Tiledatas.Find(tileIdx)) {
        return tile;
    }
    if (!create) {
        return nullptr;
    }
    MergeTileData& tile = merge->Tiledatas.GetOrAdd(tileIdx);
    tile.Idx = tileIdx;
    return &tile;
}

int MergeSystem::GetEmptyTileCount(const MergeData* mergeData) const {
    if (mergeData == nullptr) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < CurTileCount; ++i) {
        // Locked cells offer no room, so they are left out even when empty.
        if (IsTileLocked(i)) {
            continue;
        }
        const MergeTileData* tile = mergeData->Tiledatas.Find(i);
        count += tile == nullptr || tile->Itemidx <= 0 ? 1 : 0;
    }
    return count;
}

int MergeSystem::CountTilesWithMergeItemIdx(int itemIdx) const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& [idx, tile] : merge->Tiledatas) {
        // Unlike the free-cell searches, this does not test the lock, so a match in a locked
        // fifth-column cell is counted too.
        count += idx >= 0 && idx < CurTileCount && tile.Itemidx == itemIdx ? 1 : 0;
    }
    return count;
}

// Lists the free neighbours in fixed order, upper left to lower right, despite the name. Around
// index 7 on a ten-tile board with five columns, the candidates are 1, 2, 3, 6 and 8, minus locked
// or occupied ones.
std::vector<int> MergeSystem::GetEmptyRandomTileIdxAround8(int centerTileIdx) const {
    std::vector<int> out;
    if (centerTileIdx < 0 || centerTileIdx >= CurTileCount) {
        return out;
    }
    const int row = centerTileIdx / TILE_ROW_COUNT;
    const int col = centerTileIdx % TILE_ROW_COUNT;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            const int c = col + dc;
            // The column limits stop a neighbour from wrapping into the next row. Rows below the
            // board are caught by the CurTileCount test instead.
            if ((dr == 0 && dc == 0) || r < 0 || c < 0 || c >= TILE_ROW_COUNT) {
                continue;
            }
            const int idx = r * TILE_ROW_COUNT + c;
            if (idx < CurTileCount && !IsTileLocked(idx) && !IsTileItem(idx)) {
                out.push_back(idx);
            }
        }
    }
    return out;
}

// Prefers a free cell beside the centre, then takes the lowest free index. Pass -1 to skip the
// neighbour search; a result of -1 means the board is full.
int MergeSystem::GetEmptyTileIdx(int centerTileIdx) const {
    if (centerTileIdx >= 0) {
        const std::vector<int> around = GetEmptyRandomTileIdxAround8(centerTileIdx);
        if (!around.empty()) {
            return around.front();
        }
    }
    for (int i = 0; i < CurTileCount; ++i) {
        if (!IsTileLocked(i) && !IsTileItem(i)) {
            return i;
        }
    }
    return -1;
}

// ---- board changes ----

bool MergeSystem::AddMergeItem(int itemIdx, int& tileIdx, int createTileIdx) {
    tileIdx = -1;
    const Merge_Item_InfoData* row = ItemRow(itemIdx);
    if (row == nullptr) {
        return false;
    }
    // The requested cell is only a preference: if it is locked, occupied or off the board, the
    // item goes to the first free cell.
    const bool wanted = createTileIdx >= 0 && createTileIdx < CurTileCount && !IsTileLocked(createTileIdx) &&
                        !IsTileItem(createTileIdx);
    const int target = wanted ? createTileIdx : GetEmptyTileIdx(-1);
    if (target < 0) {
        return false;
    }
    int createCount = 0;
    eng::DateTime createTime;
    if (IsSpawnerType(row->_type)) {
        if (const Spawner_InfoData* spawner = SpawnerRow(itemIdx)) {
            // A spawner arrives with its full number of charges. Only the timer type also gets a
            // start time; for others createTime stays unset.
            createCount = spawner->_recharge_meat_reward;
            if (spawner->_spawner_type == kTimerSpawner) {
                createTime = Now();
            }
        }
    }
    MergeTileData* tile = GetTileData(target, true);
    tile->SetData(target, itemIdx, createCount, createTime, 0, false, eng::DateTime(),
                  IsMergeCountItem(itemIdx) ? 1 : 0, -1, eng::DateTime(), eng::DateTime());
    AddBestiaryData(itemIdx);
    boardScanDue = true;
    tileIdx = target;
    return true;
}

// Places an existing item with its stored state, such as its count, instead of building a new one.
// It adds no bestiary entry.
bool MergeSystem::AddMergeItem(const MergeTileData& itemData, int& tileIdx) {
    tileIdx = -1;
    if (ItemRow(itemData.Itemidx) == nullptr) {
        return false;
    }
    const int target = GetEmptyTileIdx(-1);
    if (target < 0) {
        return false;
    }
    // The argument may refer to a record inside the tile map, which GetTileData can change by
    // inserting, so it is copied first.
    const MergeTileData copy = itemData;
    GetTileData(target, true)->CopyItemDataFrom(copy);
    boardScanDue = true;
    tileIdx = target;
    return true;
}

// Places an item near the centre tile with a time bubble_appearance_time seconds ahead. Unlike
// AddMergeItem, it passes a count of 0 and leaves the bestiary alone.
bool MergeSystem::AddMergeBubbleItem(int itemIdx, int centerTileIdx, int& tileIdx) {
    tileIdx = -1;
    if (ItemRow(itemIdx) == nullptr) {
        return false;
    }
    const int target = GetEmptyTileIdx(centerTileIdx);
    if (target < 0) {
        return false;
    }
    int createCount = 0;
    eng::DateTime createTime;
    if (const Spawner_InfoData* spawner = IsSpawnerType(ItemRow(itemIdx)->_type) ? SpawnerRow(itemIdx) : nullptr) {
        createCount = spawner->_recharge_meat_reward;
        createTime = spawner->_spawner_type == kTimerSpawner ? Now() : eng::DateTime();
    }
    GetTileData(target, true)
        ->SetData(target, itemIdx, createCount, createTime, 0, false, Now().AddSeconds(bubble_appearance_time), 0, -1,
                  eng::DateTime(), eng::DateTime());
    boardScanDue = true;
    tileIdx = target;
    return true;
}

void MergeSystem::RemoveTileItem(int tileIdx) {
    if (MergeTileData* tile = GetTileData(tileIdx, false)) {
        // The record stays in the map and is only reset, so the key remains while the cell counts
        // as empty.
        tile->InitData();
    }
    if (GetMergeManager() != nullptr) {
        BoardRequested.OnNext({.kind = MergeBoardRequest::Kind::RefreshTile, .tileIdx = tileIdx});
    }
}

// Turns the item into its successor in place. It does nothing if the tile is empty, the item is
// the last of its chain, or the successor has no row.
void MergeSystem::LevelUpTileItem(int tileIdx) {
    MergeTileData* tile = GetTileData(tileIdx, false);
    const Merge_Item_InfoData* row = tile != nullptr ? ItemRow(tile->Itemidx) : nullptr;
    if (row == nullptr || row->_merge_next_idx == -1) {
        return;
    }
    const Merge_Item_InfoData* next = ItemRow(row->_merge_next_idx);
    if (next == nullptr) {
        return;
    }
    tile->Itemidx = next->_index;
    tile->Fixitem = false;
    if (IsSpawnerType(next->_type)) {
        if (const Spawner_InfoData* spawner = SpawnerRow(next->_index)) {
            // The new spawner starts with its own charge count, not with what the old one had
            // left.
            tile->Createcount = spawner->_recharge_meat_reward;
            if (spawner->_spawner_type == kTimerSpawner) {
                tile->Createtime = Now();
            }
        }
    }
    AddBestiaryData(next->_index);
    boardScanDue = true;
}

// Exchanges two items, or moves the first if the second cell is empty. IsTileItem on the first
// tile also proves that a merge record exists, so the lookups below cannot return null.
void MergeSystem::SwapTileItem(int tileIdx1, int tileIdx2) {
    if (IsTileLocked(tileIdx1) || IsTileLocked(tileIdx2) || !IsTileItem(tileIdx1)) {
        return;
    }
    // Both creating calls come before any pointer is kept, because adding the second record could
    // invalidate a pointer to the first.
    GetTileData(tileIdx1, true);
    GetTileData(tileIdx2, true);
    // Both records exist now: pointers stay valid.
    MergeTileData* first = GetTileData(tileIdx1, false);
    MergeTileData* second = GetTileData(tileIdx2, false);
    if (second->Itemidx > 0) {
        MergeTileData temp;
        temp.CopyItemDataFrom(*first);
        first->CopyItemDataFrom(*second);
        second->CopyItemDataFrom(temp);
    } else {
        second->CopyItemDataFrom(*first);
        first->InitData();
    }
}

void MergeSystem::MergeCountItem(int clickTileIdx, int targetTileIdx) {
    MergeTileData* click = GetTileData(clickTileIdx, false);
    MergeTileData* target = GetTileData(targetTileIdx, false);
    if (click == nullptr || target == nullptr) {
        return;
    }
    // Counts of 3 and 2 leave 5 on the target, and the clicked tile is then cleared.
    target->Itemcount = target->Itemcount + click->Itemcount;
    RemoveTileItem(clickTileIdx);
}

void MergeSystem::UseCountItem(int tileIdx) {
    MergeTileData* tile = GetTileData(tileIdx, false);
    if (tile == nullptr) {
        return;
    }
    tile->Itemcount -= 1;
    // Using the last piece, from 1 to 0, clears the cell.
    if (tile->Itemcount <= 0) {
        RemoveTileItem(tileIdx);
    }
}

void MergeSystem::AddTileCount(int count) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    // The saved count changes first and CurTileCount is copied from it, so the two agree before
    // the board is asked to redraw.
    merge->Tilecount += count;
    CurTileCount = merge->Tilecount;
    if (GetMergeManager() != nullptr) {
        BoardRequested.OnNext({.kind = MergeBoardRequest::Kind::RedrawTiles});
    }
}

void MergeSystem::AddMergeCount() {
    if (MergeData* merge = CurMerge()) {
        merge->Mergecount += 1;
        merge->Mergecountmission += 1;
        merge->Totalmergecount += 1;
    }
}

bool MergeSystem::IsBestiaryData(int itemIdx) const {
    const MergeData* merge = CurMerge();
    return merge != nullptr && merge->Bestiarydata.Find(itemIdx) != nullptr;
}

void MergeSystem::AddBestiaryData(int itemIdx) {
    MergeData* merge = CurMerge();
    // A known item returns early, so finding it again does not reset Isreward.
    if (merge == nullptr || merge->Bestiarydata.Find(itemIdx) != nullptr) {
        return;
    }
    MergeBestiaryData& entry = merge->Bestiarydata.GetOrAdd(itemIdx);
    entry.Idx = itemIdx;
    entry.Isreward = false;
    RedrawBestiaryBadge();
    UpdateQuestBadge();
}
