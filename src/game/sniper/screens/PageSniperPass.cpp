/*
 * Fills a recycled list with pass steps, keeps it scrolled near one step and sends presses to the
 * pass system or the purchase popup. Each show sets the list's length, scrolls it and then redraws
 * the two track buttons, while slots are filled through BindRow. After a claim or a purchase the
 * rows are redrawn from the pass system, as the page keeps no copy of step or track state beyond
 * the step to focus.
 */
#include "game/sniper/screens/PageSniperPass.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/sniper/screens/ItemSniperPass.h"
#include "game/sniper/screens/PopupPassPurchase.h"
#include "game/ui_common/RecycleScrollRect.h"

#include <algorithm>
#include <cmath>

namespace {

eng::RectTransform* RectOf(const eng::GameObject* object) {
    return object != nullptr ? dynamic_cast<eng::RectTransform*>(object->transform()) : nullptr;
}

} // namespace

void PageSniperPass::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("item_Pass", item_Pass);
    f.Field("btn_Primium", btn_Primium);
    f.Field("btn_VIP", btn_VIP);
}

void PageSniperPass::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* b = btn_Primium.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OpenPurchase(Track::PREMIUM); }));
    }
    if (eng::Button* b = btn_VIP.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OpenPurchase(Track::VIP); }));
    }
}

void PageSniperPass::OnShowBefore() {
    UIBase::OnShowBefore();
    GameRoot& root = Root();
    RecycleScrollRect* list = scroll.Get();
    eng::GameObject* row = item_Pass.Get();
    if (list != nullptr && row != nullptr) {
        // Runs on the first show that has both references. Adding the listener on every show would
        // bind each slot several times over. The row is hidden because it serves as the pattern
        // for the slots.
        if (!isInitScroll) {
            isInitScroll = true;
            row->SetActive(false);
            list->AddListener(
                eng::BindToLife(*this, [this](int index, eng::GameObject* slot) { BindRow(index, slot); }));
        }
        // The count is read again on each show and the list is set up before the scroll, since
        // ScrollToFocus gives up while the list is not built.
        list->SetSlotObject(row, root.SniperPassSystem().GetPassCount());
        ScrollToFocus();
    }
    RedrawButtons();
}

void PageSniperPass::OnHideBefore() {
    UIBase::OnHideBefore();
    // Forgets the requested step, so the next show uses the pass's own focus unless SetFocusIdx is
    // called again.
    focusIdx = 0;
}

void PageSniperPass::SetFocusIdx(int idx) {
    focusIdx = idx;
    if (RecycleScrollRect* list = scroll.Get(); list != nullptr && list->IsBuilt()) {
        ScrollToFocus();
    }
}

int PageSniperPass::FocusLine(int focus, float viewHeight, float rowHeight) {
    int half = 0;
    // Keeps the division valid: with no row height, or a view height that is zero or not finite,
    // half stays 0 and the focused step goes to the top line.
    if (rowHeight > 0.f && std::isfinite(viewHeight) && viewHeight > 0.f) {
        half = static_cast<int>(std::floor(viewHeight / rowHeight)) / 2;
    }
    return std::max(0, focus - 1 - half);
}

void PageSniperPass::ScrollToFocus() {
    GameRoot& root = Root();
    RecycleScrollRect* list = scroll.Get();
    if (list == nullptr || !list->IsBuilt()) {
        return;
    }
    // A value of 0 or less means that no step was asked for, as real steps start at 1.
    const int focus = focusIdx > 0 ? focusIdx : root.SniperPassSystem().GetFocusIdx();
    const eng::RectTransform* view =
        list->viewport.Get() != nullptr ? list->viewport.Get() : RectOf(list->gameObject());
    const eng::RectTransform* rowRect = RectOf(item_Pass.Get());
    const float viewHeight = view != nullptr ? view->rect().height : 0.f;
    const float rowHeight = rowRect != nullptr ? rowRect->rect().height : 0.f;
    // The list keeps the line within its length.
    list->SetIndex(list->ClampIndex(FocusLine(focus, viewHeight, rowHeight)));
}

void PageSniperPass::BindRow(int index, eng::GameObject* slot) {
    auto* row = slot != nullptr ? slot->GetComponent<ItemSniperPass>() : nullptr;
    if (row == nullptr) {
        return;
    }
    // Turns the list's index into a step: index 0 shows step 1. Slots are recycled, so the step
    // and both callbacks are handed over again on each bind.
    row->SetInfo(index + 1, eng::BindToLife(*this, [this](int idx, Track track) { OnReward(idx, track); }),
                 eng::BindToLife(*this, [this](Track track) { OpenPurchase(track); }));
}

void PageSniperPass::RedrawRows() {
    if (RecycleScrollRect* list = scroll.Get(); list != nullptr && list->IsBuilt()) {
        list->SlotAllEvent();
    }
}

void PageSniperPass::RedrawButtons() {
    GameRoot& root = Root();
    VsUtility::SetActiveCheck(btn_Primium, !root.SniperPassSystem().IsTrackOpen(Track::PREMIUM));
    VsUtility::SetActiveCheck(btn_VIP, !root.SniperPassSystem().IsTrackOpen(Track::VIP));
}

void PageSniperPass::OpenPurchase(Track track) {
    GameRoot& root = Root();
    if (track == Track::FREE) {
        return;
    }
    // The popup receives OnPurchase as its callback, which redraws rows and buttons and updates
    // the pass notification.
    auto done = eng::BindToLife(*this, [this] { OnPurchase(); });
    root.UISystem().OpenUI<PopupPassPurchase>(
        [track, done](PopupPassPurchase* popup) mutable { popup->SetInfo(track, done); });
}

void PageSniperPass::OnPurchase() {
    RedrawRows();
    RedrawButtons();
    GameRoot& root = Root();
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::Sniper_Pass);
}

void PageSniperPass::OnReward(int idx, Track track) {
    GameRoot& root = Root();
    root.SniperPassSystem().GetReward(idx, track);
    // Redraws after each claim attempt, so the rows show what the pass system now holds whether or
    // not a reward was given.
    RedrawRows();
}
