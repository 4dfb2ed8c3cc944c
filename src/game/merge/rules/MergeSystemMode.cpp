/*
 * Switches the game into and out of merge mode, decides which tutorial prompt is due, answers
 * spawner shop questions and builds the spawner level string for analytics. The tutorial
 * predicates work out their answer on each call from the merge level, the user's records, the
 * reward index and the tiles, while the Notify methods move that state forward. Step 4 runs on two
 * member flags; the level-3 and ruby parts run on record keys. The spawner shop queries go through
 * GetSpawnerShopDataByTableIdx, and the tutorial fingers build on them. The den and the board are
 * reached through events rather than direct calls.
 */
#include "game/merge/rules/MergeSystem.h"

#include "game/merge/rules/MergeLookups.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/ShopSystem.h"

#include <algorithm>
#include <map>

using namespace merge_rules;

namespace {

// The level-3 predicates compare with this for equality, so their prompts stop as soon as the
// level moves past 3, whatever the records say. The ruby checks have no such level gate.
constexpr int kLv3 = 3;

} // namespace

// ---- mode switch ----

MergeManager* MergeSystem::GetMergeManager() {
    // The query event is raised only while the cached handle yields nothing, so repeated calls are
    // cheap once a board is known.
    if (MergeManager* cached = mergeManager.Get()) {
        return cached;
    }
    MergeDenQuery query;
    DenQueried.OnNext(&query);
    // A null result covers two cases: no den answered the query, or one did but has no board to
    // give. Callers must be ready for both.
    if (!query.hasDen) {
        return nullptr;
    }
    mergeManager = query.board;
    return mergeManager.Get();
}

void MergeSystem::EndFirstMergeTutorial() {
    FirstMergeTutorial_Step = TutorialStep::NONE;
    // The tutorial's last step holds feeding again; nothing would ever free it once the tutorial is gone.
    if (GetMergeManager() != nullptr) {
        BoardRequested.OnNext({.kind = MergeBoardRequest::Kind::FeedUnblocked});
    }
}

bool MergeSystem::HasEmptyTile() const {
    return GetEmptyTileCount(CurMerge()) > 0;
}

// Without a den nothing happens at all, and IsMergeMode keeps its old value. With one, the switch
// request is raised on each call, even when the mode stays the same, because a repeated call may
// carry a different trial battle flag; only the HUD requests depend on a real change.
void MergeSystem::SetMergeMode(bool isMerge, bool isShowAds, bool isTrialBattle) {
    MergeDenQuery den;
    DenQueried.OnNext(&den);
    if (!den.hasDen) {
        return;
    }
    // Must be read before SetValue below, otherwise the old and new mode would always match and
    // the HUD would neither close nor reopen.
    const bool changed = IsMergeMode.Value() != isMerge;
    IsMergeMode.SetValue(isMerge);
    MergeModeSwitchRequested.OnNext({.isMerge = isMerge, .isTrialBattle = isTrialBattle});
    GameRoot& root = Root();
    if (isMerge) {
        if (changed) {
            root.ScreenRequests().Raise(MainHudRequest{.open = false});
        }
        // Trial battles send no enter event. Other entries send one on each call, including a
        // repeated call while already in merge mode.
        if (!isTrialBattle) {
            std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
            // Reports the open slot count only when the inventory was bought; 0 stands for not
            // bought.
            params.emplace_back("merge_inventory", isMergeInventoryBuy ? GetMergeInventoryOpenSlotCount() : 0);
            params.emplace_back("merge_board", root.ShopSystem().IsPackageMergeTile5x.Value() ? 1 : 0);
            params.emplace_back("item_stock", ProjectUtility::GetMergeItemStock());
            VsAnalyticsProp::AllEvent("m_merge_enter", params);
        }
        return;
    }
    if (changed) {
        root.ScreenRequests().Raise(MainHudRequest{.open = true});
    }
    // The ad needs both the caller's consent and a merge level at or above the shop's threshold.
    // With a threshold of 5, leaving at level 4 shows nothing and leaving at level 5 asks for the
    // ad.
    if (isShowAds && GetMergeLevel() >= root.ShopSystem().Interstitial_ad_merge_exit_apply_lv) {
        root.PluginSystem().ADProp.ShowInterstitialAD(VsAdxProp::AdInterType::Merge_Exit);
    }
}

// ---- tutorial step 4 ----

void MergeSystem::NotifyMergeTutorialStep4AfterLv1ExpZeroFeedConsumed() {
    if (!mergeTutorialStep4CompletedThisSession) {
        mergeTutorialStep4WaitingMergeUseTap = true;
    }
}

// Closes the step only if the wait was armed first. A preview opened before the feed changes
// nothing, so the two Notify calls count only in that order.
void MergeSystem::NotifyMergeTutorialStep4OnMergeRewardPreviewOpened() {
    if (mergeTutorialStep4WaitingMergeUseTap) {
        mergeTutorialStep4WaitingMergeUseTap = false;
        mergeTutorialStep4CompletedThisSession = true;
    }
}

bool MergeSystem::ShouldShowMergeTutorialMergeUseFinger() const {
    return mergeTutorialStep4WaitingMergeUseTap && !mergeTutorialStep4CompletedThisSession && IsMergeMode.Value();
}

// Follows on from step 4 and ends by itself: the speech needs some experience already gained, and
// reaching level 2 turns it off without any record being written.
bool MergeSystem::ShouldShowMergeTutorialStep5Speech() const {
    return mergeTutorialStep4CompletedThisSession && GetMergeLevel() < 2 && GetMergeExp() > 0;
}

// ---- level-3 spawner tutorial ----

bool MergeSystem::ShouldShowMergeTutorialLv3Speech5_1() const {
    if (GetMergeLevel() != kLv3 || IsRecordSet(RecordKeys::Tutorial_MergeLv3_BundleRewardClaimed)) {
        return false;
    }
    const Merge_Item_InfoData* first = ItemRow(GetRewardIdx());
    return first != nullptr && first->_type == static_cast<int>(ItemType::SPAWN_ONCE);
}

// Covers the stretch between claiming the bundle and having something better to point at. It gives
// way when speech 5_3 is done, when the bought spawner stands alone on the board with its twin as
// the reward, or when the emerald has been fed and the shop price can be paid.
bool MergeSystem::ShouldShowMergeTutorialLv3Speech5_2() const {
    if (GetMergeLevel() != kLv3) {
        return false;
    }
    return !(IsRecordSet(RecordKeys::Tutorial_MergeLv3_Speech5_3_Done) ||
             HasLv3TutorialOneShopSpawnerOnBoardAndSameItemInReward() ||
             !IsRecordSet(RecordKeys::Tutorial_MergeLv3_BundleRewardClaimed) ||
             (IsRecordSet(RecordKeys::Tutorial_MergeLv3_EmeraldMergedToHud) &&
              CanAffordSpawnerShopByTableIdx(SpawnerShopTutorialEmeraldTableIdx)));
}

// True for exactly one copy on the board while the current reward is the same item. With a second
// copy placed the count is 2, this turns false, and ShouldShowMergeTutorialLv3Speech5_3 can take
// over.
bool MergeSystem::HasLv3TutorialOneShopSpawnerOnBoardAndSameItemInReward() const {
    if (GetMergeLevel() != kLv3 || !IsRecordSet(RecordKeys::Tutorial_MergeLv3_SpawnerShopIdx1Bought)) {
        return false;
    }
    const Spawner_ShopData* row = GetSpawnerShopDataByTableIdx(SpawnerShopTutorialEmeraldTableIdx);
    return row != nullptr && row->_idx >= 0 && GetRewardIdx() == row->_idx &&
           CountTilesWithMergeItemIdx(row->_idx) == 1;
}

bool MergeSystem::ShouldShowMergeTutorialLv3Speech5_3() const {
    if (GetMergeLevel() != kLv3 || !IsRecordSet(RecordKeys::Tutorial_MergeLv3_SpawnerShopIdx1Bought) ||
        IsRecordSet(RecordKeys::Tutorial_MergeLv3_Speech5_3_Done)) {
        return false;
    }
    const Spawner_ShopData* row = GetSpawnerShopDataByTableIdx(SpawnerShopTutorialEmeraldTableIdx);
    const Merge_Item_InfoData* item = row != nullptr && row->_idx >= 0 ? ItemRow(row->_idx) : nullptr;
    // Two copies are needed to make a pair, and an item whose next index is -1 is the end of its
    // chain, so there would be no merge to ask for.
    return item != nullptr && CountTilesWithMergeItemIdx(row->_idx) > 1 && item->_merge_next_idx != -1;
}

// Expects the index of the items that were paired, not of the result: it is compared with the shop
// row's own item, and the next tier's index would not match. Only a match on a spawner type writes
// the record that ends speeches 5_2 and 5_3.
void MergeSystem::NotifyMergeTutorialLv3Speech5_3OnMergedPair(int mergedItemIdx) {
    if (GetMergeLevel() != kLv3 || !IsRecordSet(RecordKeys::Tutorial_MergeLv3_SpawnerShopIdx1Bought)) {
        return;
    }
    const Spawner_ShopData* row = GetSpawnerShopDataByTableIdx(SpawnerShopTutorialEmeraldTableIdx);
    const Merge_Item_InfoData* item = ItemRow(mergedItemIdx);
    if (row != nullptr && row->_idx == mergedItemIdx && item != nullptr && IsSpawnerType(item->_type)) {
        Root().UserData().SetRecordValue(RecordKeys::Tutorial_MergeLv3_Speech5_3_Done, 1);
    }
}

// Open from the bundle claim until either the emerald feed or the shop purchase is recorded.
// Buying first closes the window too, since the feed would then have nothing left to teach.
bool MergeSystem::ShouldTrackMergeLv3EmeraldFeedForTutorial() const {
    return GetMergeLevel() == kLv3 && IsRecordSet(RecordKeys::Tutorial_MergeLv3_BundleRewardClaimed) &&
           !IsRecordSet(RecordKeys::Tutorial_MergeLv3_SpawnerShopIdx1Bought) &&
           !IsRecordSet(RecordKeys::Tutorial_MergeLv3_EmeraldMergedToHud);
}

bool MergeSystem::ShouldShowMergeLv3SpawnerShopFinger() const {
    return GetMergeLevel() == kLv3 && IsRecordSet(RecordKeys::Tutorial_MergeLv3_EmeraldMergedToHud) &&
           !IsRecordSet(RecordKeys::Tutorial_MergeLv3_SpawnerShopIdx1Bought) &&
           CanAffordSpawnerShopByTableIdx(SpawnerShopTutorialEmeraldTableIdx);
}

bool MergeSystem::ShouldTrackMergeRubyFeedForTutorial() const {
    return !IsRecordSet(RecordKeys::Tutorial_Merge_SpawnerShopIdx10Bought) &&
           !IsRecordSet(RecordKeys::Tutorial_Merge_RubyMergedToHud);
}

// Unlike the emerald finger, which checks only the price, this one also needs the shop row to be
// unlocked by merge quest progress.
bool MergeSystem::ShouldShowMergeRubySpawnerShopFinger() const {
    return IsRecordSet(RecordKeys::Tutorial_Merge_RubyMergedToHud) &&
           !IsRecordSet(RecordKeys::Tutorial_Merge_SpawnerShopIdx10Bought) &&
           CanPurchaseSpawnerShopByTableIdx(SpawnerShopTutorialRubyTableIdx);
}

// At most one finger is offered, and the emerald one wins when both are due. On false the output
// is set to -1, so a caller never keeps an index from an earlier call.
bool MergeSystem::TryGetSpawnerShopTutorialFingerTargetIdx(int& shopTableIdx) const {
    if (ShouldShowMergeLv3SpawnerShopFinger()) {
        shopTableIdx = SpawnerShopTutorialEmeraldTableIdx;
        return true;
    }
    if (ShouldShowMergeRubySpawnerShopFinger()) {
        shopTableIdx = SpawnerShopTutorialRubyTableIdx;
        return true;
    }
    shopTableIdx = -1;
    return false;
}

void MergeSystem::SyncSpawnerShopTutorialRecordsIfBoardChanged() {
    // boardScanDue works as a dirty flag: calls between board changes cost one test instead of a
    // walk over the tiles.
    if (boardScanDue) {
        SyncSpawnerShopTutorialRecordsFromBoard();
    }
}

void MergeSystem::SyncSpawnerShopTutorialRecordsFromBoard() {
    // Cleared before the scan, so a change flagged while the record is being written stays pending
    // for the next call.
    boardScanDue = false;
    // Counts the ruby spawner as bought when any tier of its chain is on the board, so a copy that
    // has already been merged upward still qualifies. The record is tested first, which skips the
    // board walk once it is set.
    if (!IsRecordSet(RecordKeys::Tutorial_Merge_SpawnerShopIdx10Bought) &&
        HasSpawnerShopFamilyOnBoard(SpawnerShopTutorialRubyTableIdx)) {
        Root().UserData().SetRecordValue(RecordKeys::Tutorial_Merge_SpawnerShopIdx10Bought, 1);
    }
}

// ---- spawner shop ----
// Rows are found by their spawner index, as the tutorial names them.

const Spawner_ShopData* MergeSystem::GetSpawnerShopDataByTableIdx(int targetIdx) const {
    const Table<Spawner_ShopData>* shop = TableOf<Spawner_ShopData>();
    if (shop == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(shop->mDataList,
                                            [targetIdx](const Spawner_ShopData& row) { return row._idx == targetIdx; });
    return found != shop->mDataList.end() ? &*found : nullptr;
}

// Rows are matched on the same field that is returned, so the answer is either the argument itself
// or -1 for no such row.
int MergeSystem::GetSpawnerShopMergeItemIdx(int shopTableIdx) const {
    const Spawner_ShopData* row = GetSpawnerShopDataByTableIdx(shopTableIdx);
    return row != nullptr ? row->_idx : -1;
}

bool MergeSystem::IsSpawnerShopUnlockedByTableIdx(int targetIdx) const {
    const Spawner_ShopData* row = GetSpawnerShopDataByTableIdx(targetIdx);
    // The comparison is strict: a row that needs quest 10 is still locked at quest index 10 and
    // opens at 11.
    return row != nullptr && row->_need_merge_quest < GetMergeQuestIdx();
}

// Looks at the price only; an item that is still locked can pass. Use
// CanPurchaseSpawnerShopByTableIdx where both conditions matter.
bool MergeSystem::CanAffordSpawnerShopByTableIdx(int targetIdx) const {
    const Spawner_ShopData* row = GetSpawnerShopDataByTableIdx(targetIdx);
    return row != nullptr && ProjectUtility::CheckCost(row->_need_currency_type, row->_need_currency_idx,
                                                       eng::BigInteger(row->_need_currency_value));
}

bool MergeSystem::CanPurchaseSpawnerShopByTableIdx(int targetIdx) const {
    return IsSpawnerShopUnlockedByTableIdx(targetIdx) && CanAffordSpawnerShopByTableIdx(targetIdx);
}

// Collects the shop item and each later tier reached through _merge_next_idx. For a chain 101,
// 102, 103 with -1 at the end, asking for 101 gives all three. An unknown shop row gives an empty
// set.
std::set<int> MergeSystem::GetSpawnerShopFamilyMergeItemIdxs(int shopTableIdx) const {
    std::set<int> family;
    const Spawner_ShopData* row = GetSpawnerShopDataByTableIdx(shopTableIdx);
    if (row == nullptr) {
        return family;
    }
    family.insert(row->_idx);
    const Merge_Item_InfoData* item = ItemRow(row->_idx);
    while (item != nullptr) {
        const int next = item->_merge_next_idx;
        item = next > 0 ? ItemRow(next) : nullptr;
        // The failed insert stops a chain that loops: if 103 led back to 101, the walk would end
        // there instead of running forever. A next index without an item row also ends it and is
        // not added.
        if (item == nullptr || !family.insert(next).second) {
            break;
        }
    }
    return family;
}

bool MergeSystem::HasSpawnerShopFamilyOnBoard(int shopTableIdx) const {
    const std::set<int> family = GetSpawnerShopFamilyMergeItemIdxs(shopTableIdx);
    const MergeData* merge = CurMerge();
    if (family.empty() || merge == nullptr) {
        return false;
    }
    return std::ranges::any_of(merge->Tiledatas, [&](const auto& entry) {
        // Tile records outside 0 to CurTileCount - 1 are ignored, so only items on the current
        // board area count.
        return entry.first >= 0 && entry.first < CurTileCount && family.contains(entry.second.Itemidx);
    });
}

// ---- analytics ----

std::string MergeSystem::GetMergeSpawnerLevel_Log() const {
    const MergeData* merge = CurMerge();
    const Table<Merge_Item_InfoData>* items = TableOf<Merge_Item_InfoData>();
    if (merge == nullptr || items == nullptr) {
        return {};
    }
    std::vector<int>& board = spawnerLogBoard_;
    board.clear();
    for (const auto& [idx, tile] : merge->Tiledatas) {
        board.push_back(tile.Itemidx);
    }
    SpawnerLog& kept = spawnerLog_;
    // The text is reused while the table pointer, its row count and the list of tile items are
    // unchanged.
    if (kept.valid && kept.table == items && kept.rows == items->RowCount() && kept.board == board) {
        return kept.text;
    }
    // Each family is seeded with 0 from the table first, so the number of fields and their order
    // do not depend on what the player owns.
    std::map<int, int> families;
    for (const Merge_Item_InfoData& row : items->mDataList) {
        if (row._type == static_cast<int>(ItemType::SPAWN)) {
            families.emplace(row._index / 10, 0);
        }
    }
    // The table found once: every analytics event asks for this, and a board has many tiles.
    for (const auto& [idx, tile] : merge->Tiledatas) {
        const Merge_Item_InfoData* row = items->GetData(tile.Itemidx);
        if (row != nullptr && row->_type == static_cast<int>(ItemType::SPAWN)) {
            int& level = families[row->_index / 10];
            level = std::max(level, row->_level);
        }
    }
    std::string out;
    for (const auto& [family, level] : families) {
        if (!out.empty()) {
            out += ",";
        }
        out += std::to_string(level);
    }
    kept.table = items;
    kept.rows = items->RowCount();
    // Swapping hands the new key to the cache and leaves the old buffer in the scratch member,
    // where the next call can refill it.
    kept.board.swap(board);
    kept.text = out;
    kept.valid = true;
    return out;
}
