/*
 * Drives the bar under the merge board: a strip of tabs, a close button and a panel about the
 * selected item. RedrawSelectInfo takes a selection and keeps it in _selectItem, from which the
 * timer, the language refresh and the bubble buttons then work. Tab clicks go through
 * OnClick_Toggle to OpenTapScreen, and the opened screen reports back through RaiseOverTapUI on
 * load and OnClosePopup on close. curTap records which tab is open, and RedrawToggle turns it into
 * button states. The canvas is raised while a tab screen is up and lowered after a short delay,
 * which a newer change of order cancels.
 */
#include "game/merge/screens/HUDMergeBottom.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/MergeBubbleRoads.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/merge/screens/PopupMergeBubble.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/merge/screens/PopupMergeItemGuide.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/IconTextInfo.h"
#include "game/ui_common/TapButton.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
using Content = ConfigEnums::E_CONTENTS_OPEN;
// {0} takes the level at which the tab opens, so 5 gives "Unlock" with "Lv.5" on the line below.
constexpr const char* kLockText = "Unlock\nLv.{0}";

// Gives 0 for an unset label or one whose transform is no RectTransform. SetWidth skips the same
// two cases, so that 0 is not applied to anything.
float WidthOf(const eng::Ref<eng::Text>& text) {
    const auto* rect = text.Get() != nullptr ? dynamic_cast<const eng::RectTransform*>(text->transform()) : nullptr;
    return rect != nullptr ? rect->sizeDelta().x : 0.f;
}

void SetWidth(const eng::Ref<eng::Text>& text, float width) {
    if (auto* rect = text.Get() != nullptr ? dynamic_cast<eng::RectTransform*>(text->transform()) : nullptr) {
        rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width);
    }
}

// Reads the object's own flag and ignores its parents, so RedrawSelectInfo can ask about the
// sub-panels before it switches the whole panel on.
bool Shown(const eng::Ref<eng::GameObject>& obj) {
    return obj.Get() != nullptr && obj->activeSelf();
}

} // namespace

// Carries over the same widget references that Serialize lists, so a new serialized field has to
// be added in both places. Run-time state such as curTap, the selection, the canvas, the stored
// widths and the subscriptions starts from its defaults; Awake fetches the canvas and the widths
// for the copy itself.
HUDMergeBottom::HUDMergeBottom(const HUDMergeBottom& other)
    : eng::Behaviour(other), ILocalizeRefresh(other), list_TapButtons(other.list_TapButtons),
      btn_Close(other.btn_Close), obj_BestiaryReddot(other.obj_BestiaryReddot), obj_SelectInfo(other.obj_SelectInfo),
      btn_SelectInfo(other.btn_SelectInfo), text_Select_Level(other.text_Select_Level),
      text_Select_Name(other.text_Select_Name), obj_Select_Icons(other.obj_Select_Icons),
      obj_Select_Time(other.obj_Select_Time), obj_Select_InfoIcon(other.obj_Select_InfoIcon),
      slider_Select_Time(other.slider_Select_Time), text_Select_TimeValue(other.text_Select_TimeValue),
      list_Select_IconInfos(other.list_Select_IconInfos), obj_BubbleInfo(other.obj_BubbleInfo),
      btn_Bubble_NeedleItem(other.btn_Bubble_NeedleItem), btn_Bubble_GemBuy(other.btn_Bubble_GemBuy),
      btn_Bubble_Ads(other.btn_Bubble_Ads), text_BubbleGem_Price(other.text_BubbleGem_Price) {}

void HUDMergeBottom::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("list_TapButtons", list_TapButtons);
    f.Field("btn_Close", btn_Close);
    f.Field("obj_BestiaryReddot", obj_BestiaryReddot);
    f.Field("obj_SelectInfo", obj_SelectInfo);
    f.Field("btn_SelectInfo", btn_SelectInfo);
    f.Field("text_Select_Level", text_Select_Level);
    f.Field("text_Select_Name", text_Select_Name);
    f.Field("obj_Select_Icons", obj_Select_Icons);
    f.Field("obj_Select_Time", obj_Select_Time);
    f.Field("obj_Select_InfoIcon", obj_Select_InfoIcon);
    f.Field("slider_Select_Time", slider_Select_Time);
    f.Field("text_Select_TimeValue", text_Select_TimeValue);
    f.Field("list_Select_IconInfos", list_Select_IconInfos);
    f.Field("obj_BubbleInfo", obj_BubbleInfo);
    f.Field("btn_Bubble_NeedleItem", btn_Bubble_NeedleItem);
    f.Field("btn_Bubble_GemBuy", btn_Bubble_GemBuy);
    f.Field("btn_Bubble_Ads", btn_Bubble_Ads);
    f.Field("text_BubbleGem_Price", text_BubbleGem_Price);
}

// Prepares what the other methods rely on: the canvas for the sorting order, the click handlers
// and the default label widths. The widths have to be read here, before SetSelectTextWidth first
// overwrites them, or the narrow layout could not be brought back.
void HUDMergeBottom::Awake() {
    canvas = GetComponent<eng::Canvas>();
    RestoreOrder();
    ShopViews::Bind(btn_Close, *this, [this] { OnClick_Close(); });
    ShopViews::Bind(btn_SelectInfo, *this, [this] { OnClick_SelectInfo(); });
    ShopViews::Bind(btn_Bubble_NeedleItem, *this, [this] { OnClick_BubbleNeedle(); });
    ShopViews::Bind(btn_Bubble_GemBuy, *this, [this] { OnClick_BubbleGem(); });
    ShopViews::Bind(btn_Bubble_Ads, *this, [this] { OnClick_BubbleAds(); });
    for (std::size_t i = 0; i < list_TapButtons.size(); ++i) {
        if (TapButton* tap = list_TapButtons[i].Get()) {
            // The position in the list becomes the tab id, so list_TapButtons must be in the order
            // of E_MERGE_TAP: the button at index 2 opens SPAWNER_SHOP. The id is captured by
            // value, as i is gone by the time of a click.
            const int id = static_cast<int>(i);
            tap->InitToggle(eng::BindToLife(*this, [this, id] { OnClick_Toggle(id); }));
        }
    }
    if (btn_Bubble_Ads.Get() != nullptr) {
        if (auto* ticket = btn_Bubble_Ads->GetComponent<ButtonAdsTicket>()) {
            ticket->SetAdFreeIconOnly(true);
        }
    }
    defaultSelectLevelWidth = WidthOf(text_Select_Level);
    defaultSelectNameWidth = WidthOf(text_Select_Name);
    Root().UISystem().AddLocalizeRefresh(this);
}

void HUDMergeBottom::Start() {
    RedrawToggle();
}

// Brings the bar back to "no tab open". RestoreOrder also bumps restoreOrderTween, so a delayed
// restore that is still waiting does nothing when its time comes.
void HUDMergeBottom::OnDisable() {
    curTap = E_MERGE_TAP::NONE;
    RestoreOrder();
    RedrawToggle();
}

void HUDMergeBottom::OnDestroy() {
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
    // Ends the merge level subscription made in CheckUnlockContents.
    disposable.Dispose();
    eng::Behaviour::OnDestroy();
}

// Redraws the current selection so its texts are looked up again. If nothing is selected, the null
// item simply hides the panel.
void HUDMergeBottom::RefreshText() {
    RedrawSelectInfo(_selectItem.Get());
}

// Refreshes the spawner countdown about once a second. Resetting to 0 drops the part of a frame
// beyond the second, but no error builds up in the display, since RedrawSelectSpawnerTimer works
// out the time from the clock and not from the number of ticks.
void HUDMergeBottom::Update() {
    timer += eng::Time::DeltaTime();
    if (timer >= 1.f) {
        timer = 0.f;
        if (isSpawnerTimer) {
            RedrawSelectSpawnerTimer();
        }
    }
}

// Being a bubble is a state of the tile data and not an item type: it holds while Bubbletime is
// above zero. A null item or one without tile data counts as no bubble, so callers may pass
// either.
bool HUDMergeBottom::IsBubble(const MergeItem* item) const {
    const MergeTileData* tile = item != nullptr ? item->GetTileData() : nullptr;
    return tile != nullptr && tile->Bubbletime.Ticks() > 0;
}

// The default widths leave room for the icons, the timer or the bubble buttons beside the labels;
// without those the labels get the wide setting.
void HUDMergeBottom::SetSelectTextWidth(bool isDefault) {
    SetWidth(text_Select_Level, isDefault ? defaultSelectLevelWidth : SELECT_TEXT_WIDTH_WIDE);
    SetWidth(text_Select_Name, isDefault ? defaultSelectNameWidth : SELECT_TEXT_WIDTH_WIDE);
}

// Fills the panel for one item, or hides it for null or an item index of 0 or below. The switch by
// type sets the level and the icons, then the lines after it settle which one of the icon, time
// and bubble areas is visible. Those later lines override what the switch did to the same objects,
// so a new type usually has to be considered in both places.
void HUDMergeBottom::RedrawSelectInfo(MergeItem* selectItem) {
    const int itemIdx = selectItem != nullptr ? selectItem->GetItemIdx() : 0;
    if (selectItem == nullptr || itemIdx <= 0) {
        _selectItem = nullptr;
        // Without this, Update would go on refreshing a countdown for an item that is no longer
        // selected.
        isSpawnerTimer = false;
        ShopViews::SetActive(btn_SelectInfo, false);
        return;
    }
    const Merge_Item_InfoData* info = MergeViews::Row<Merge_Item_InfoData>(itemIdx);
    if (info == nullptr) {
        return;
    }
    // Stored before the type is handled, because RedrawSelectSpawnerTimer below reads the item
    // from _selectItem and not from a parameter.
    _selectItem = selectItem;
    isSpawnerTimer = false;
    const auto type = static_cast<ItemType>(info->_type);
    // A SPAWN_ONCE item has no info popup, as OnClick_SelectInfo returns early for it, so the hint
    // icon is hidden too.
    ShopViews::SetActive(obj_Select_InfoIcon.Get(), type != ItemType::SPAWN_ONCE);
    const bool bubble = IsBubble(selectItem);
    ShopViews::SetActive(obj_BubbleInfo.Get(), bubble);
    if (bubble) {
        // Takes the level from the item row, even for spawners, whose label shows the level from
        // the spawner row instead.
        RedrawBubbleInfo(info->_level);
    }
    // Gives null for an index past the end as well as for an unset entry, so a layout with fewer
    // widgets works without further checks.
    auto icon = [this](std::size_t i) -> IconTextInfo* {
        return i < list_Select_IconInfos.size() ? list_Select_IconInfos[i].Get() : nullptr;
    };
    auto hideIcons = [this] {
        for (const auto& widget : list_Select_IconInfos) {
            ShopViews::SetActive(widget, false);
        }
    };
    // -1 means "no level to show" and hides the level label further down; the cases that know a
    // level replace it.
    int level = -1;
    switch (type) {
    case ItemType::FEED:
        level = info->_level;
        if (IconTextInfo* first = icon(0)) {
            first->gameObject()->SetActive(true);
            first->SetInfo(ProjectUtility::GetFeedIcon(),
                           VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(info->_value), true));
        }
        ShopViews::SetActive(icon(1), false);
        break;
    case ItemType::SPAWN:
    case ItemType::SPAWN_ONCE: {
        const Spawner_InfoData* spawner = MergeViews::Row<Spawner_InfoData>(itemIdx);
        if (spawner == nullptr) {
            return;
        }
        level = spawner->_spawner_level;
        // Type 2 spawners show a countdown in place of the creature icons: the flag set here makes
        // Update refresh it and switches the time area on below.
        if (spawner->_spawner_type == 2) {
            isSpawnerTimer = true;
            RedrawSelectSpawnerTimer();
        }
        // The previous selection may have used more widgets than this one needs, so they are
        // cleared before filling.
        hideIcons();
        const std::vector<eng::Sprite*> creatures = ProjectUtility::GetSpawnerCreatureIcon(itemIdx);
        // Stops at the shorter of the two lists: five creatures and three widgets show the first
        // three creatures.
        for (std::size_t i = 0; i < creatures.size() && i < list_Select_IconInfos.size(); ++i) {
            if (IconTextInfo* widget = icon(i)) {
                widget->gameObject()->SetActive(true);
                widget->SetIconOnly(creatures[i]);
            }
        }
        break;
    }
    case ItemType::ITEM:
        level = info->_level;
        ShopViews::SetActive(obj_Select_InfoIcon.Get(), true);
        ShopViews::SetActive(obj_Select_Icons.Get(), false);
        break;
    case ItemType::NONE:
        ShopViews::SetActive(obj_Select_InfoIcon.Get(), false);
        ShopViews::SetActive(obj_Select_Icons.Get(), false);
        break;
    default:
        break;
    }
    // Jewel kinds are recognised by a helper instead of a case of the switch. They are laid out
    // like FEED, with the currency's icon beside the amount.
    if (ProjectUtility::IsMergeItemJewel(info->_type)) {
        level = info->_level;
        if (IconTextInfo* first = icon(0)) {
            first->gameObject()->SetActive(true);
            first->SetInfo(ProjectUtility::GetCurrencyIcon(ProjectUtility::GetMergeItemCurrencyID(info->_type)),
                           VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(info->_value), true));
        }
        ShopViews::SetActive(icon(1), false);
    }
    // A bubble shows neither icons nor time, as its buttons take their place. For other items the
    // two areas exclude each other through isSpawnerTimer.
    ShopViews::SetActive(obj_Select_Time.Get(), isSpawnerTimer && !bubble);
    ShopViews::SetActive(obj_Select_Icons.Get(),
                         !bubble && type != ItemType::ITEM && !isSpawnerTimer && type != ItemType::NONE);
    // Has to follow the visibility changes above, because the width depends on which areas ended
    // up switched on.
    SetSelectTextWidth(Shown(obj_Select_Icons) || Shown(obj_Select_Time) || Shown(obj_BubbleInfo));
    ShopViews::SetActive(btn_SelectInfo, true);
    // For an ITEM the two labels change their meaning: the level label carries the name and the
    // name label a short description, so the level handling below must not run.
    if (type == ItemType::ITEM) {
        ShopViews::SetActive(text_Select_Level, true);
        ShopViews::SetText(text_Select_Level, MergeViews::Loc(info->_name));
        ShopViews::SetText(text_Select_Name, MergeViews::Loc(eng::Format("str_merge_item_short_desc_{0}", itemIdx)));
        return;
    }
    ShopViews::SetActive(text_Select_Level, level != -1);
    ShopViews::SetText(text_Select_Level, eng::Format("Lv.{0}", level));
    ShopViews::SetText(text_Select_Name, MergeViews::Loc(info->_name));
    // A next index of -1 marks the end of a merge chain. This comes last so that it replaces the
    // "Lv.{0}" text written just before.
    if (info->_merge_next_idx == -1) {
        ShopViews::SetText(text_Select_Level, "Lv.MAX");
    }
}

// Shows the time left as text and the elapsed part on the slider. With a total of 60 and an item
// created 12.7 seconds ago, elapsed is 12, the text gets 48 and the slider gets the ratio of 12 to
// 60. Without tile data or a creation time the widgets keep what they had.
void HUDMergeBottom::RedrawSelectSpawnerTimer() {
    GameRoot& root = Root();
    MergeItem* item = _selectItem.Get();
    const MergeTileData* tile = item != nullptr ? item->GetTileData() : nullptr;
    if (tile == nullptr || tile->Createtime.Ticks() <= 0) {
        return;
    }
    const int total = root.MergeSystem().spawners_to_creature_time_value;
    const double elapsed = std::floor((TimeSystem::GetCurTime() - tile->Createtime).TotalSeconds());
    const double remain = std::trunc(static_cast<double>(total) - elapsed);
    // Exactly 0 still prints as a time; the "str_no_room" text appears from -1 on, once the full
    // time has passed and one more second with it. The upper cap keeps the cast to int in range if
    // the creation time lies far ahead of the current time.
    ShopViews::SetText(text_Select_TimeValue, remain < 0 ? MergeViews::Loc("str_no_room")
                                                         : ProjectUtility::GetTimeStringFormattingShort(
                                                               static_cast<int>(std::min(remain, 2147483647.0))));
    // Set without notifying, so listeners on the slider do not take the refresh for user input.
    if (eng::Slider* slider = slider_Select_Time.Get()) {
        slider->SetValueWithoutNotify(MergeViews::Ratio(elapsed, total));
    }
}

// Chooses which of the three ways to free a bubble are offered. Gems are the fallback and drop out
// when both the needle and the ad are available, so no more than two buttons are visible: needle
// and ad, needle and gems, ad and gems, or gems alone.
void HUDMergeBottom::RedrawBubbleInfo(int itemLevel) {
    GameRoot& root = Root();
    MergeSystem& rules = root.MergeSystem();
    const bool needle = rules.HasMergeItemKind(ConfigEnums::E_MERGE_ITEM_KIND::NEEDLE);
    ShopViews::SetActive(btn_Bubble_NeedleItem, needle);
    bool gem = true;
    if (rules.IsBubbleAdsLevelOk(itemLevel)) {
        const bool ads = rules.IsBubbleAdsAvailable();
        ShopViews::SetActive(btn_Bubble_Ads, ads);
        gem = !(needle && ads);
    } else {
        ShopViews::SetActive(btn_Bubble_Ads, false);
    }
    ShopViews::SetActive(btn_Bubble_GemBuy, gem);
    // The price is looked up just for a visible button.
    if (gem) {
        ShopViews::SetText(text_BubbleGem_Price, std::to_string(rules.GetBubbleUnlockGemPrice(itemLevel)));
    }
}

void HUDMergeBottom::OnClick_BubbleNeedle() {
    GameRoot& root = Root();
    MergeManager* board = root.MergeSystem().GetMergeManager();
    MergeItem* item = _selectItem.Get();
    // The click may come after the selected item has gone or its bubble has ended, so the state is
    // checked again instead of relying on the button being visible.
    if (board == nullptr || item == nullptr || !IsBubble(item)) {
        return;
    }
    board->UseNeedleItemForBubble(item);
}

void HUDMergeBottom::OnClick_BubbleGem() {
    MergeItem* item = _selectItem.Get();
    // A second tap after the bubble burst finds an item that is no bubble any more: nothing to pay for.
    if (item == nullptr || !IsBubble(item)) {
        return;
    }
    MergeBubbleRoads::FreeForGems(MergeBubbleTarget::Of(item));
}

// Pauses the bubble's clock, shows a rewarded ad and frees the bubble if the ad succeeded. The
// pause is set before the ad is requested: it keeps the bubble from running out meanwhile and
// makes a second click return early.
void HUDMergeBottom::OnClick_BubbleAds() {
    GameRoot& root = Root();
    MergeItem* item = _selectItem.Get();
    if (item == nullptr || root.MergeSystem().GetMergeManager() == nullptr || !IsBubble(item)) {
        return;
    }
    // A paused clock means an ad is already playing for this bubble (or its popup is open).
    if (!MergeBubbleRoads::CanAskAd(item->GetItemIdx()) || item->IsBubbleTimerPause) {
        return;
    }
    item->IsBubbleTimerPause = true;
    const MergeBubbleTarget target = MergeBubbleTarget::Of(item);
    // The callback holds the target by value and is not tied to the bar's life, so the clock can
    // resume even if the bar is destroyed during the ad. It resumes on failure as well, since a
    // cancelled ad would otherwise leave the bubble paused.
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Merge_Bubble, [target](bool success) {
        // Only the bubble the ad was for, still on its tile and still a bubble.
        if (MergeItem* bubble = target.Still()) {
            bubble->IsBubbleTimerPause = false;
        }
        if (success) {
            MergeBubbleRoads::FreeAfterAd(target);
        }
    });
}

// Opens the popup that fits the board's current selection, which is read from the board and not
// from _selectItem. The order of the branches matters: a bubble can hold an item of another type,
// so it is tested first, and the inventory item is matched by index before the general item
// popups.
void HUDMergeBottom::OnClick_SelectInfo() {
    GameRoot& root = Root();
    UISystem& ui = root.UISystem();
    if (HudMerge* hud = ui.GetUI<HudMerge>(); hud != nullptr && hud->IsOpen()) {
        hud->ShowManagerKeyGuideEff(false);
    }
    MergeManager* board = root.MergeSystem().GetMergeManager();
    MergeItem* item = board != nullptr ? board->selectMergeItem.Get() : nullptr;
    if (item == nullptr) {
        return;
    }
    const int itemIdx = item->GetItemIdx();
    const Merge_Item_InfoData* info = MergeViews::Row<Merge_Item_InfoData>(itemIdx);
    if (IsBubble(item)) {
        // The item is held as a Ref and resolved when the popup loads, while both indices are
        // taken now and stay available even if the item is gone by then.
        eng::Ref<MergeItem> bubble = item;
        const int tileIdx = item->GetTileIdx();
        ui.OpenUI<PopupMergeBubble>(
            [bubble, itemIdx, tileIdx](PopupMergeBubble* popup) { popup->SetInfo(bubble.Get(), itemIdx, tileIdx); });
    } else if (info != nullptr && static_cast<ItemType>(info->_type) == ItemType::SPAWN_ONCE) {
        return;
    } else if (itemIdx == root.MergeSystem().IDX_mergeInventoryItem) {
        ui.OpenUI<PopupAdditionalBox>();
    } else if (info != nullptr && static_cast<ItemType>(info->_type) == ItemType::ITEM) {
        ui.OpenUI<PopupMergeItemGuide>([itemIdx](PopupMergeItemGuide* popup) { popup->SetInfo(itemIdx); });
    } else if (info != nullptr) {
        ui.OpenUI<PopupMergeGuideInfo>([itemIdx](PopupMergeGuideInfo* popup) { popup->SetInfo(itemIdx); });
    }
}

bool HUDMergeBottom::IsTapLocked(E_MERGE_TAP tap) const {
    GameRoot& root = Root();
    switch (tap) {
    case E_MERGE_TAP::BESTIARY:
        // The comparison includes the stored level itself: with 4 stored, level 4 is still locked
        // and level 5 is open. CheckUnlockContents uses the matching ">" and SetTapLock prints the
        // stored level plus 1; the three must stay in step.
        return root.MergeSystem().GetMergeLevel() <= root.MergeSystem().MergeBestiaryOpenLevel;
    // Both tabs hang on the one SHOP entry, so they lock and unlock together.
    case E_MERGE_TAP::TRADE:
    case E_MERGE_TAP::SHOP:
        return !root.ContentsOpenSystem().IsContentsOpen(Content::SHOP);
    default:
        return false;
    }
}

// Switches to another tab. A click on the open tab, an id outside the list or a locked tab changes
// nothing except that the buttons are redrawn to match curTap, which undoes any visual change from
// the click.
void HUDMergeBottom::OnClick_Toggle(int id) {
    const auto tap = static_cast<E_MERGE_TAP>(id);
    GameRoot& root = Root();
    if (tap == curTap || id < 0 || id >= static_cast<int>(list_TapButtons.size()) || IsTapLocked(tap)) {
        RedrawToggle();
        return;
    }
    UISystem& ui = root.UISystem();
    // Closing comes before curTap is set, because the close callback of a tab screen resets curTap
    // to NONE. In the other order a callback running during the close would wipe out the new
    // choice.
    ui.ClosePopupAll();
    curTap = tap;
    if (HudMerge* hud = ui.GetUI<HudMerge>(); hud != nullptr && hud->IsOpen()) {
        hud->ShowManagerKeyGuideEff(false);
    }
    OpenTapScreen(tap);
    RedrawToggle();
}

// Maps a tab to its screen: quests and bestiary have their own popups, while the other three share
// PageMergeTap and differ in the page chosen after loading. Each route passes the same pair of
// callbacks, so the bar rises over the screen and is reset when it closes.
void HUDMergeBottom::OpenTapScreen(E_MERGE_TAP tap) {
    GameRoot& root = Root();
    UISystem& ui = root.UISystem();
    PageMergeTap::E_MERGE_PAGE page = PageMergeTap::E_MERGE_PAGE::SPAWNER;
    switch (tap) {
    case E_MERGE_TAP::SPAWNER_SHOP:
        break;
    case E_MERGE_TAP::TRADE:
        page = PageMergeTap::E_MERGE_PAGE::TRADE;
        break;
    case E_MERGE_TAP::SHOP:
        page = PageMergeTap::E_MERGE_PAGE::PACKAGE;
        break;
    case E_MERGE_TAP::QUEST:
        ui.OpenUI<PopupMergeQuest>(eng::BindToLife(*this, [this](PopupMergeQuest* screen) { RaiseOverTapUI(screen); }),
                                   eng::BindToLife(*this, [this] { OnClosePopup(); }));
        return;
    case E_MERGE_TAP::BESTIARY:
        ui.OpenUI<PopupMergeBestiary>(
            eng::BindToLife(*this, [this](PopupMergeBestiary* screen) { RaiseOverTapUI(screen); }),
            eng::BindToLife(*this, [this] { OnClosePopup(); }));
        return;
    // Reached for NONE, which has no screen.
    default:
        return;
    }
    auto onLoad = eng::BindToLife(*this, [this, page](PageMergeTap* screen) {
        RaiseOverTapUI(screen);
        screen->SetOpenPage(page);
    });
    auto onClose = eng::BindToLife(*this, [this] { OnClosePopup(); });
    HudMerge* hud = ui.GetUI<HudMerge>();
    if (tap == E_MERGE_TAP::SPAWNER_SHOP && hud != nullptr) {
        // The same road as the HUD's own spawner-shop button, finger and all.
        hud->OpenSpawnerShopPage(std::move(onLoad), std::move(onClose));
        return;
    }
    // Also serves SPAWNER_SHOP when there is no HudMerge to ask. The callbacks are moved on one of
    // the two paths only, as the branch above returns.
    ui.OpenUI<PageMergeTap>(std::move(onLoad), std::move(onClose));
}

// Works in two steps: with a tab open it closes the popups and returns to the board, and with none
// open it leaves merge mode.
void HUDMergeBottom::OnClick_Close() {
    GameRoot& root = Root();
    if (curTap == E_MERGE_TAP::NONE) {
        if (root.MergeSystem().IsMergeMode.Value()) {
            root.MergeSystem().SetMergeMode(false, true, false);
        }
        return;
    }
    root.UISystem().ClosePopupAll();
    curTap = E_MERGE_TAP::NONE;
    RestoreOrderDelayed();
    RedrawToggle();
}

void HUDMergeBottom::OnClosePopup() {
    curTap = E_MERGE_TAP::NONE;
    RestoreOrderDelayed();
    RedrawToggle();
}

// Selects the button whose index equals curTap; NONE is -1 and matches no index, so all buttons go
// to normal. The item panel is visible just while no tab is open.
void HUDMergeBottom::RedrawToggle() {
    for (std::size_t i = 0; i < list_TapButtons.size(); ++i) {
        if (TapButton* tap = list_TapButtons[i].Get()) {
            const bool selected = static_cast<int>(i) == static_cast<int>(curTap);
            tap->SetToggleOn(selected);
            tap->SetToggleAni(selected ? "Selected" : "Normal");
        }
    }
    ShopViews::SetActive(obj_SelectInfo.Get(), curTap == E_MERGE_TAP::NONE);
}

int HUDMergeBottom::SortingOrder() const {
    const eng::Canvas* c = canvas.Get();
    return c != nullptr ? c->sortingOrder : 0;
}

void HUDMergeBottom::RestoreOrder() {
    // Bumping the counter makes any delayed restore still waiting outdated.
    ++restoreOrderTween;
    if (eng::Canvas* c = canvas.Get()) {
        c->sortingOrder = SORT_DEFAULT;
    }
}

// Puts the bar a fixed step above the tab screen so its tabs stay reachable: a screen at order 200
// puts the bar at 250. The bump also cancels the delayed restore left by a tab that was just
// closed; without it, switching tabs could drop the bar behind the new screen.
void HUDMergeBottom::RaiseOverTapUI(UIBase* tapUI) {
    eng::Canvas* c = canvas.Get();
    eng::Canvas* tapCanvas = tapUI != nullptr ? tapUI->canvas() : nullptr;
    if (c == nullptr || tapCanvas == nullptr) {
        return;
    }
    ++restoreOrderTween;
    c->sortingOrder = tapCanvas->sortingOrder + SORT_OFFSET_OVER_TAP;
}

// Lowers the bar shortly after a tab closes, unless the order was changed in between. If the
// counter becomes 5 here and a new screen raises it to 6 within the delay, the callback finds 5
// against 6 and leaves the bar up.
void HUDMergeBottom::RestoreOrderDelayed() {
    const int pending = ++restoreOrderTween;
    eng::DOTween::DelayedCall(SORT_RESTORE_DELAY, eng::BindToLife(*this,
                                                                  [this, pending] {
                                                                      if (pending == restoreOrderTween) {
                                                                          RestoreOrder();
                                                                      }
                                                                  }))
        .SetLink(gameObject());
}

// Sets the lock on one tab button and, for a locked one, the level on its label. A tab without a
// button is skipped, so shorter lists are accepted.
void HUDMergeBottom::SetTapLock(E_MERGE_TAP tap, bool isOpen) {
    const int i = static_cast<int>(tap);
    TapButton* button = i >= 0 && i < static_cast<int>(list_TapButtons.size()) ? list_TapButtons[i].Get() : nullptr;
    if (button == nullptr) {
        return;
    }
    button->SetToggleLock(!isOpen, "");
    GameRoot& root = Root();
    if (isOpen || button->text_Lock.Get() == nullptr) {
        return;
    }
    if (tap == E_MERGE_TAP::SHOP || tap == E_MERGE_TAP::TRADE) {
        button->text_Lock->SetText(
            eng::Format(kLockText, root.ContentsOpenSystem().GetContentsOpenValue(Content::SHOP)));
    } else if (tap == E_MERGE_TAP::BESTIARY) {
        button->text_Lock->SetText(eng::Format(kLockText, root.MergeSystem().MergeBestiaryOpenLevel + 1));
    }
}

// Brings the locks in line with the player's progress and listens for whatever is still closed, so
// a tab opens while the bar is on screen. HudMerge calls it on each show.
void HUDMergeBottom::CheckUnlockContents() {
    GameRoot& root = Root();
    MergeSystem& rules = root.MergeSystem();
    if (rules.GetMergeLevel() > rules.MergeBestiaryOpenLevel) {
        SetTapLock(E_MERGE_TAP::BESTIARY, true);
        RedrawBestiaryReddot();
    } else {
        // Drops the subscription from an earlier call, since a repeated show below the opening
        // level would otherwise add another one.
        disposable.Clear();
        SetTapLock(E_MERGE_TAP::BESTIARY, false);
        if (MergeData* merge = merge_rules::CurMerge()) {
            disposable.Add(merge->Level.Subscribe(eng::BindToLife(*this, [this](const int& level) {
                GameRoot& r = Root();
                // Level changes up to and including the stored level keep the tab locked and the
                // subscription running.
                if (level <= r.MergeSystem().MergeBestiaryOpenLevel) {
                    return;
                }
                SetTapLock(E_MERGE_TAP::BESTIARY, true);
                // Cleared after this call returns: the subscription is the one running.
                eng::DOTween::DelayedCall(0.f, eng::BindToLife(*this, [this] { disposable.Clear(); }))
                    .SetLink(gameObject());
                RedrawBestiaryReddot();
            })));
        }
    }
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    if (contents.IsContentsOpen(Content::SHOP)) {
        SetTapLock(E_MERGE_TAP::TRADE, true);
        SetTapLock(E_MERGE_TAP::SHOP, true);
    } else {
        SetTapLock(E_MERGE_TAP::TRADE, false);
        SetTapLock(E_MERGE_TAP::SHOP, false);
        contents.SubscribeContentsOpen(Content::SHOP, "Hud_Trade", eng::BindToLife(*this, [this] {
                                           SetTapLock(E_MERGE_TAP::TRADE, true);
                                           SetTapLock(E_MERGE_TAP::SHOP, true);
                                       }));
    }
}

// Tests the level in addition to the badge state, so a locked tab carries no badge.
void HUDMergeBottom::RedrawBestiaryReddot() {
    GameRoot& root = Root();
    const bool show = root.MergeSystem().IsBestiaryReddot() &&
                      root.MergeSystem().GetMergeLevel() > root.MergeSystem().MergeBestiaryOpenLevel;
    ShopViews::SetActive(obj_BestiaryReddot.Get(), show);
}

// Gives null for NONE, an index past the list, an unset button or a transform of another kind.
// HudMerge uses the result to place its finger guide.
eng::RectTransform* HUDMergeBottom::GetTapRect(E_MERGE_TAP tap) const {
    const int i = static_cast<int>(tap);
    if (i < 0 || i >= static_cast<int>(list_TapButtons.size())) {
        return nullptr;
    }
    const TapButton* button = list_TapButtons[i].Get();
    return button != nullptr ? dynamic_cast<eng::RectTransform*>(button->transform()) : nullptr;
}
