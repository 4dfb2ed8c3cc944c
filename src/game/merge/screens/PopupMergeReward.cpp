/*
 * Shows the rewards of a merge level and, when a finished level's popup closes, offers a shop
 * package. SetInfo has to run before each opening, because it clears the two flags that Hide and
 * CheckPackagePopupOpen rely on: one lets a close be handled once, the other limits the opening to
 * a single offer. Hide then tries the contents in a fixed order, and each attempt gives up if an
 * earlier one has opened something. Previews, and closes with further level rewards pending, skip
 * the offers.
 */
#include "game/merge/screens/PopupMergeReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/Item_MergeLevelReward.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;

constexpr int kPackageMergeInventory = 116;
constexpr int kPackageMergeTile5x = 108;
constexpr int kPackageRubyEmerald = 109;

// 0 stands for a content without a package, and CheckPackagePopupOpen stops on it.
int PackageOf(Content content) {
    switch (content) {
    case Content::MERGE_INVENTORY:
        return kPackageMergeInventory;
    case Content::PACKAGE_MERGE_TILE_5X:
        return kPackageMergeTile5x;
    case Content::PACKAGE_RUBY_EMERALD_PACK:
        return kPackageRubyEmerald;
    default:
        return 0;
    }
}

} // namespace

void PopupMergeReward::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("mergeReward_Gauge", mergeReward_Gauge);
    f.Field("list_ItemReward", list_ItemReward);
    f.Field("btn_OK", btn_OK);
    f.Field("text_btnOK", text_btnOK);
}

void PopupMergeReward::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_OK, *this, [this] { Hide(); });
}

// Rows beyond the shown rewards are switched off so that nothing stays from an earlier filling,
// and rewards beyond the last row are not displayed. Null rows are skipped. The title counts
// levels from one: mergeLevel 4 reads as 5.
void PopupMergeReward::SetInfo(const std::vector<int>& list_RewardType, const std::vector<int>& list_RewardIdx,
                               int mergeLevel, bool isPreview) {
    rewardIdxs_ = list_RewardIdx;
    mergeLevel_ = mergeLevel;
    _isPreview = isPreview;
    isOpenPackage = false;
    closeHandled_ = false;
    ShopViews::SetText(text_Title, MergeViews::LocFormat("str_level_reward_title", {mergeLevel + 1}));
    // The two lists are read in pairs, so the shorter one sets the limit: 3 types with 2 indexes
    // fill 2 rows.
    const std::size_t shown = std::min(list_RewardType.size(), list_RewardIdx.size());
    for (std::size_t i = 0; i < list_ItemReward.size(); ++i) {
        Item_MergeLevelReward* row = list_ItemReward[i].Get();
        if (row == nullptr) {
            continue;
        }
        if (i < shown) {
            row->SetInfo(list_RewardType[i], list_RewardIdx[i]);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    MergeReward_Gauge* gauge = mergeReward_Gauge.Get();
    if (isPreview) {
        ShopViews::SetText(text_btnOK, MergeViews::Loc("str_check"));
        if (gauge != nullptr) {
            gauge->RedrawInfo();
        }
    } else {
        ShopViews::SetText(text_btnOK, MergeViews::Loc("str_get"));
        if (gauge != nullptr) {
            gauge->SetLevelInfo(mergeLevel);
        }
    }
}

void PopupMergeReward::Hide() {
    UIBase::Hide();
    // A second hide of the same opening (the back key during the hide) offers nothing more.
    if (closeHandled_) {
        return;
    }
    closeHandled_ = true;
    GameRoot& root = Root();
    // The rules keep their playing mark up until this popup has closed; what matters is whether another level's
    // popup is still queued behind this one.
    if (_isPreview || !root.MergeSystem().PendingLevelRewards().empty()) {
        return;
    }
    // The order is the priority. If the first call opens a popup, the other two return before
    // writing their exposure record, so those packages remain available for a later level.
    CheckPackagePopupOpen(Content::MERGE_INVENTORY);
    CheckPackagePopupOpen(Content::PACKAGE_MERGE_TILE_5X);
    CheckPackagePopupOpen(Content::PACKAGE_RUBY_EMERALD_PACK);
    HudMerge* hud = root.UISystem().GetUI<HudMerge>();
    if (hud != nullptr && hud->IsOpen()) {
        hud->CheckStartItemShopTutorial();
    }
}

void PopupMergeReward::CheckPackagePopupOpen(Content content) {
    GameRoot& root = Root();
    const int package = PackageOf(content);
    if (package == 0 || !root.ContentsOpenSystem().IsContentsOpen(content) || isOpenPackage) {
        return;
    }
    UserDataSystem& user = root.UserData();
    if (user.GetRecordValue(ConfigEnums::RecordKeys::ShopPackage_Exposed, package) > 0) {
        return;
    }
    // Recorded before the ownership checks below, so a package the player already owns is marked
    // too and is not considered again. Those early returns leave isOpenPackage false, which lets
    // the next content in Hide have its turn.
    user.SetRecordValue(ConfigEnums::RecordKeys::ShopPackage_Exposed, 1, package);
    if (package == kPackageMergeInventory) {
        if (root.MergeSystem().IsMergeInventoryBuy()) {
            return;
        }
        root.UISystem().OpenUI<PopupAdditionalBox_Purchase>(
            [](PopupAdditionalBox_Purchase* popup) { popup->SetLocation(InAppPurchaseLocation::popup); },
            [] {
                // The button state is worked out when this callback runs, not when the popup is
                // opened, so an inventory bought by then switches the button off.
                GameRoot& r = Root();
                if (HudMerge* hud = r.UISystem().GetUI<HudMerge>()) {
                    hud->SetActive_InventoryBtn(r.ContentsOpenSystem().IsContentsOpen(Content::MERGE_INVENTORY) &&
                                                !r.MergeSystem().IsMergeInventoryBuy());
                }
            });
    } else {
        if (user.IsInappBuy(package)) {
            return;
        }
        root.UISystem().OpenUI<PopupPackage>(
            [package](PopupPackage* popup) { popup->SetPackage(package, InAppPurchaseLocation::popup, {}); });
    }
    isOpenPackage = true;
}
