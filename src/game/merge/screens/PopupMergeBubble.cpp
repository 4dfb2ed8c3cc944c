/*
 * Lets the player free a bubbled merge item by gems, an ad or a needle. SetInfo stores which
 * bubble is meant and pauses its timer; OnHideBefore starts the timer again and may burst the
 * bubble. Each click handler asks Target() whether that bubble is still there or passes it on, and
 * a success ends in Rewarded. The ad answers later, perhaps after the popup was closed or opened
 * for another bubble, so opening_ tells the openings apart.
 */
#include "game/merge/screens/PopupMergeBubble.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <string>

namespace {

using ItemKind = ConfigEnums::E_MERGE_ITEM_KIND;
// In seconds.
constexpr float kAdsRedrawPeriod = 1.f;

} // namespace

PopupMergeBubble::PopupMergeBubble(const PopupMergeBubble& other)
    : UIBase(other), img_Icon(other.img_Icon), text_Name(other.text_Name), text_Level(other.text_Level),
      text_Desc(other.text_Desc), btn_Ads(other.btn_Ads), btn_Gem(other.btn_Gem), text_GemPrice(other.text_GemPrice),
      btn_NeedleItem(other.btn_NeedleItem), slider_Value(other.slider_Value) {}

void PopupMergeBubble::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("text_Level", text_Level);
    f.Field("text_Desc", text_Desc);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Gem", btn_Gem);
    f.Field("text_GemPrice", text_GemPrice);
    f.Field("btn_NeedleItem", btn_NeedleItem);
    f.Field("slider_Value", slider_Value);
}

void PopupMergeBubble::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* ads = btn_Ads.Get()) {
        // Looked up once here and used by each RedrawAds; without the component only the button's
        // interactable state is updated.
        buttonAdsTicket = ads->GetComponent<ButtonAdsTicket>();
    }
    ShopViews::Bind(btn_Gem, *this, [this] { OnClick_Gem(); });
    ShopViews::Bind(btn_Ads, *this, [this] { OnClick_Ads(); });
    ShopViews::Bind(btn_NeedleItem, *this, [this] { OnClick_NeedleItem(); });
}

// Bundles the view, tile and item stored by SetInfo into a value. A copy keeps naming the same
// bubble even after SetInfo has been called for another one.
MergeBubbleTarget PopupMergeBubble::Target() const {
    MergeBubbleTarget target;
    target.view = _item;
    target.tileIdx = _tileIdx;
    target.itemIdx = _itemIdx;
    return target;
}

void PopupMergeBubble::SetInfo(MergeItem* item, int itemIdx, int tileIdx) {
    // Makes an ad callback from an earlier opening count as foreign, so it cannot change the flags
    // reset below.
    ++opening_;
    adWaiting_ = false;
    _item = item;
    _itemIdx = itemIdx;
    _tileIdx = tileIdx;
    _isRewarded = false;
    _adsRedrawTimer = 0.f;
    GameRoot& root = Root();
    // Target() reads the three fields set above, so it must come after them.
    MergeItem* bubble = Target().Still();
    // Decided once at opening, from the time left before the pause. With a limit of 10, a bubble
    // with 10 seconds left bursts on an unrewarded close and one with 10.5 stays.
    _isBubbleRemoveOnClose = bubble != nullptr && bubble->GetBubbleRemainTime() <=
                                                      static_cast<float>(root.MergeSystem().bubble_appearance_time_2);
    // Paused before the table row is checked, so the bubble is held even when the item has no row.
    // OnHideBefore is the counterpart that releases it.
    if (bubble != nullptr) {
        bubble->IsBubbleTimerPause = true;
    }
    const Merge_Item_InfoData* info = itemIdx > 0 ? MergeViews::Row<Merge_Item_InfoData>(itemIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    if (eng::Sprite* icon = MergeViews::MergeItemIcon(itemIdx)) {
        ShopViews::SetSprite(img_Icon, icon);
    }
    ShopViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ShopViews::SetText(text_Level, eng::Format("Lv.{0}", info->_level));
    ShopViews::SetText(text_GemPrice, std::to_string(rules.GetBubbleUnlockGemPrice(info->_level)));
    // The description is shown exactly when closing would burst the bubble.
    ShopViews::SetActive(text_Desc, _isBubbleRemoveOnClose);
    ShopViews::SetActive(btn_NeedleItem, rules.HasMergeItemKind(ItemKind::NEEDLE));
    const bool ads = rules.IsBubbleAdsLevelOk(info->_level);
    ShopViews::SetActive(btn_Ads, ads);
    if (ads) {
        RedrawAds();
    }
}

void PopupMergeBubble::RedrawAds() {
    GameRoot& root = Root();
    const MergeSystem& rules = root.MergeSystem();
    const bool available = rules.IsBubbleAdsAvailable();
    // While no ad is available the button stays visible but disabled, and its label shows the
    // remaining time.
    ShopViews::SetInteractable(btn_Ads, available);
    if (ButtonAdsTicket* ticket = buttonAdsTicket.Get()) {
        if (available) {
            ticket->SetAdsText("", false);
        } else {
            ticket->SetAdsText(ProjectUtility::GetTimeStringFormattingShort(rules.BubbleAdsRemainTime.Value()), true);
        }
    }
}

void PopupMergeBubble::Update() {
    const eng::Button* ads = btn_Ads.Get();
    if (ads == nullptr || !ads->gameObject()->activeInHierarchy()) {
        return;
    }
    // Counts unscaled time, so the label keeps its pace when the game's time scale changes.
    // Nothing is counted while the button is hidden.
    _adsRedrawTimer += eng::Time::UnscaledDeltaTime();
    if (_adsRedrawTimer >= kAdsRedrawPeriod) {
        _adsRedrawTimer = 0.f;
        RedrawAds();
    }
}

void PopupMergeBubble::Rewarded() {
    // Must be set before Hide, because OnHideBefore reads it to decide whether the bubble bursts.
    _isRewarded = true;
    adWaiting_ = false;
    Hide();
}

void PopupMergeBubble::OnClick_Gem() {
    // Blocks further taps once a reward was given or the popup is closing, so one opening does not
    // pay twice. If FreeForGems fails, the popup stays open.
    if (_isRewarded || IsHiding() || !IsOpen()) {
        return;
    }
    if (MergeBubbleRoads::FreeForGems(Target())) {
        Rewarded();
    }
}

void PopupMergeBubble::OnClick_Ads() {
    GameRoot& root = Root();
    const MergeBubbleTarget target = Target();
    if (_isRewarded || adWaiting_ || IsHiding() || !IsOpen() || target.Still() == nullptr ||
        !MergeBubbleRoads::CanAskAd(_itemIdx)) {
        return;
    }
    adWaiting_ = true;
    // The callback compares this number with the popup's current one. If the ad began in opening 3
    // and the popup is now in opening 4, the waiting flag of opening 4 is left alone.
    const int opening = opening_;
    // A Ref instead of a bare this, since the popup may be gone when the ad ends. The target is
    // copied as well, so the ad frees the bubble it was watched for, not the one shown by then.
    eng::Ref<PopupMergeBubble> self = this;
    root.PluginSystem().ADProp.ShowRewardAD(
        VsAdxProp::AdRewardType::Merge_Bubble, [self, target, opening](bool success) {
            PopupMergeBubble* popup = self.Get();
            const bool sameOpening = popup != nullptr && popup->opening_ == opening;
            if (sameOpening) {
                popup->adWaiting_ = false;
            }
            // Already freed by gems or a needle in this opening: the ad frees nothing more.
            if (!success || (sameOpening && popup->_isRewarded)) {
                return;
            }
            // Still answers after a close when the bubble survived it; a burst bubble's tile is no bubble now.
            if (!MergeBubbleRoads::FreeAfterAd(target)) {
                return;
            }
            // Compares the target rather than the opening: a popup reopened on the same bubble
            // closes too, while one showing another bubble stays open.
            if (popup != nullptr && popup->IsOpen() && !popup->IsHiding() && popup->Target().SameAs(target)) {
                popup->Rewarded();
            }
        });
}

void PopupMergeBubble::OnClick_NeedleItem() {
    GameRoot& root = Root();
    MergeManager* board = root.MergeSystem().GetMergeManager();
    MergeItem* bubble = Target().Still();
    // The needle needs both the board and the bubble still in place. As with gems, a refusal
    // leaves the popup open.
    if (board == nullptr || bubble == nullptr || _isRewarded || IsHiding() || !IsOpen()) {
        return;
    }
    if (board->UseNeedleItemForBubble(bubble)) {
        Rewarded();
    }
}

void PopupMergeBubble::OnHideBefore() {
    UIBase::OnHideBefore();
    // A view reused for another item since is left alone.
    MergeItem* bubble = Target().Still();
    if (bubble == nullptr) {
        return;
    }
    // Released before the burst check, so a bubble that stays on the board goes on counting down.
    bubble->IsBubbleTimerPause = false;
    if (!_isRewarded && _isBubbleRemoveOnClose) {
        bubble->RemoveBubble();
    }
}
