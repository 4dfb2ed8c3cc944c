/*
 * Frees a bubble for gems or after an ad, working on a target remembered from the moment the
 * player chose it. Of records the view with its tile and item, and Still compares that record with
 * the board as it is now. Both roads need Still and then ReleaseBubbleItem to succeed before they
 * report true. Their bookkeeping differs in order: gems are charged after the release, while the
 * ad is counted before it.
 */
#include "game/merge/screens/MergeBubbleRoads.h"

#include "engine/base/BigInteger.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"

namespace {

MergeManager* Board() {
    return Root().MergeSystem().GetMergeManager();
}

} // namespace

// A null item gives the default target, whose tile of -1 makes Still() return null.
MergeBubbleTarget MergeBubbleTarget::Of(MergeItem* item) {
    MergeBubbleTarget target;
    if (item != nullptr) {
        target.view = item;
        target.tileIdx = item->GetTileIdx();
        target.itemIdx = item->GetItemIdx();
    }
    return target;
}

MergeItem* MergeBubbleTarget::Still() const {
    MergeItem* item = view.Get();
    MergeManager* board = Board();
    if (item == nullptr || board == nullptr || tileIdx < 0 || item->GetTileIdx() != tileIdx ||
        item->GetItemIdx() != itemIdx || !board->IsBubbleItem(item)) {
        return nullptr;
    }
    // The view alone is not enough: the tile's own data must name the same item, so view and board
    // have to agree.
    const MergeTileData* tile = item->GetTileData();
    return tile != nullptr && tile->Itemidx == itemIdx ? item : nullptr;
}

bool MergeBubbleTarget::SameAs(const MergeBubbleTarget& other) const {
    // Compares the views as they are now, so two targets whose views are both gone are equal when
    // tile and item match.
    return view.Get() == other.view.Get() && tileIdx == other.tileIdx && itemIdx == other.itemIdx;
}

namespace MergeBubbleRoads {

int ItemLevel(int itemIdx) {
    const Merge_Item_InfoData* info = itemIdx > 0 ? MergeViews::Row<Merge_Item_InfoData>(itemIdx) : nullptr;
    return info != nullptr ? info->_level : 0;
}

int64_t GemPrice(int itemIdx) {
    // An item without a row is priced as level 0.
    return Root().MergeSystem().GetBubbleUnlockGemPrice(ItemLevel(itemIdx));
}

bool CanAskAd(int itemIdx) {
    GameRoot& root = Root();
    const Merge_Item_InfoData* info = itemIdx > 0 ? MergeViews::Row<Merge_Item_InfoData>(itemIdx) : nullptr;
    return info != nullptr && root.MergeSystem().IsBubbleAdsLevelOk(info->_level) &&
           root.MergeSystem().IsBubbleAdsAvailable();
}

bool FreeForGems(const MergeBubbleTarget& target) {
    GameRoot& root = Root();
    MergeManager* board = Board();
    MergeItem* bubble = target.Still();
    if (board == nullptr || bubble == nullptr) {
        return false;
    }
    const int64_t price = GemPrice(target.itemIdx);
    if (!ProjectUtility::CheckCost(1, 1, eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(ConfigEnums::CurrencyID::Cash, true, false);
        return false;
    }
    // Release comes before payment, so a refused release costs nothing. The lines after it use the
    // target's item index and no longer the view.
    if (!board->ReleaseBubbleItem(bubble)) {
        return false;
    }
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                              eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Merge_Bubble_Buy, static_cast<int>(price));
    ProjectUtility::LogMergeBubble(target.itemIdx, "gem");
    return true;
}

bool FreeAfterAd(const MergeBubbleTarget& target) {
    GameRoot& root = Root();
    MergeManager* board = Board();
    if (board == nullptr) {
        return false;
    }
    // The ad was watched: it counts towards the cap whatever became of the bubble meanwhile.
    root.MergeSystem().AddBubbleAdsCount();
    MergeItem* bubble = target.Still();
    if (bubble == nullptr || !board->ReleaseBubbleItem(bubble)) {
        return false;
    }
    ProjectUtility::LogMergeBubble(target.itemIdx, "ads");
    return true;
}

} // namespace MergeBubbleRoads
