/*
 * Switches the seasonal stage between its home view and one shared tab page, and keeps this bar's
 * canvas drawn above that page. Tab clicks and outside callers go through OpenTap, which records
 * the tab in curTap and then either retargets the open page or asks the UI system for one. The
 * open callback stores the page in ui_Page and raises the bar, and the close callback clears both
 * fields and lowers the bar after a short delay. A generation counter shared by raising and
 * restoring decides whether such a delayed lowering still counts.
 */
#include "game/seasonal/screens/HudSeasonalBottom.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UISystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/screens/PageSeasonalTap.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/ui_common/TapButton.h"
#include "game/world/rules/InGameSystem.h"

void HudSeasonalBottom::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("list_TapButtons", list_TapButtons);
    f.Field("btn_Close", btn_Close);
}

void HudSeasonalBottom::Awake() {
    canvas = GetComponent<eng::Canvas>();
    RestoreOrder();
    if (eng::Button* close = btn_Close.Get()) {
        close->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Close(); }));
    }
    // A button's position in the list is its tab: index 0 is MAIN, 1 MANAGER, 2 MODIFY, 3 SHOP.
    // Reordering the list changes what each button opens, and an empty slot is skipped without
    // shifting the others.
    for (std::size_t i = 0; i < list_TapButtons.size(); ++i) {
        if (TapButton* tab = list_TapButtons[i].Get()) {
            const auto tap = static_cast<E_SEASONAL_TAP>(i);
            tab->InitToggle(eng::BindToLife(*this, [this, tap] { OpenTap(tap); }));
        }
    }
}

void HudSeasonalBottom::Start() {
    RedrawToggle();
    SubscribeReddot();
}

void HudSeasonalBottom::OnDestroy() {
    reddotDisposables.Clear();
    reddotEntries.clear();
}

// Can be called again: the old subscriptions go first, so no badge is followed twice. The dots are
// switched off before subscribing, which leaves a tab dark when its badge has no entry.
void HudSeasonalBottom::SubscribeReddot() {
    reddotDisposables.Clear();
    reddotEntries.clear();
    for (const auto& tab : list_TapButtons) {
        if (TapButton* button = tab.Get()) {
            button->SetReddot(false);
        }
    }
    using Category = GameNotificationSystem::NotificationCategory;
    SubscribeTapReddot(E_SEASONAL_TAP::MANAGER, static_cast<int>(Category::Seasonal_ManagerUpgrade));
    SubscribeTapReddot(E_SEASONAL_TAP::MODIFY, static_cast<int>(Category::Seasonal_FacilityEnforce));
}

void HudSeasonalBottom::SubscribeTapReddot(E_SEASONAL_TAP tap, int category) {
    const auto index = static_cast<std::size_t>(tap);
    GameNotificationSystem* badges = GameNotificationSystem::Find();
    // NONE is -1 and becomes a huge unsigned index, so the size check rejects it too.
    if (badges == nullptr || index >= list_TapButtons.size() || list_TapButtons[index].Get() == nullptr) {
        return;
    }
    const GameNotificationSystem::Entry entry =
        badges->GetData(static_cast<GameNotificationSystem::NotificationCategory>(category), -1, -1);
    if (entry == nullptr) {
        return;
    }
    eng::Ref<TapButton> button = list_TapButtons[index];
    // The entry is kept with the subscription, so a rebuilt badge model cannot leave it dangling.
    reddotEntries.push_back(entry);
    reddotDisposables.Add(entry->on.Subscribe([button](const bool& on) {
        if (TapButton* tab = button.Get()) {
            tab->SetReddot(on);
        }
    }));
}

eng::Vector3 HudSeasonalBottom::GetTapPos(E_SEASONAL_TAP tap) {
    const auto index = static_cast<std::size_t>(tap);
    if (tap != E_SEASONAL_TAP::NONE && index < list_TapButtons.size() && list_TapButtons[index].Get() != nullptr) {
        return list_TapButtons[index]->transform()->Position();
    }
    return transform()->Position();
}

void HudSeasonalBottom::OnDisable() {
    curTap = E_SEASONAL_TAP::NONE;
    RestoreOrder();
    RedrawToggle();
}

void HudSeasonalBottom::RedrawToggle() {
    // With no tab open the home button, index 0, is lit. With MANAGER open, selected is 1 and just
    // the second button is on.
    const int selected = curTap == E_SEASONAL_TAP::NONE ? 0 : static_cast<int>(curTap);
    for (std::size_t i = 0; i < list_TapButtons.size(); ++i) {
        if (TapButton* tab = list_TapButtons[i].Get()) {
            const bool on = static_cast<int>(i) == selected;
            tab->SetToggleAni(on ? "Selected" : "Normal");
            tab->SetToggleOn(on);
        }
    }
}

bool HudSeasonalBottom::IsOpenPage() const {
    const PageSeasonalTap* page = ui_Page.Get();
    return page != nullptr && page->gameObject()->activeInHierarchy();
}

void HudSeasonalBottom::OpenTap(E_SEASONAL_TAP tap, std::function<void(PageSeasonalTap*)> cb_Open) {
    GameRoot& root = Root();
    UISystem& ui = root.UISystem();
    // Choosing the current tab again doesn't reopen it. A callback still gets the page if it is
    // showing, with popups closed first; otherwise it is dropped.
    if (tap == curTap) {
        if (cb_Open && IsOpenPage()) {
            ui.ClosePopupAll();
            cb_Open(ui_Page.Get());
        }
        RedrawToggle();
        return;
    }
    // Home has no page of its own, so choosing it means closing the tab. For this reason curTap
    // holds NONE and never MAIN while the stage is in view.
    if (tap == E_SEASONAL_TAP::MAIN || tap == E_SEASONAL_TAP::NONE) {
        CloseTap();
        return;
    }
    // Set before the page is requested, because the open callback reads it.
    curTap = tap;
    if (IsOpenPage()) {
        ui.ClosePopupAll();
        ui_Page->SetOpenPage(tap);
        if (cb_Open) {
            cb_Open(ui_Page.Get());
        }
    } else {
        ui.ClosePopupAll();
        ui.OpenUI<PageSeasonalTap>(eng::BindToLife(*this,
                                                   [this, tap, cb = std::move(cb_Open)](PageSeasonalTap* page) {
                                                       ui_Page = page;
                                                       RaiseOverTapUI(*page);
                                                       // The latest choice wins: if MANAGER was requested
                                                       // but curTap is SHOP by the time this runs, the page
                                                       // opens on SHOP. The requested tab is used if curTap
                                                       // has gone back to NONE. The caller's callback comes
                                                       // last, so it finds the page already on its tab.
                                                       page->SetOpenPage(curTap == E_SEASONAL_TAP::NONE ? tap : curTap);
                                                       if (cb) {
                                                           cb(page);
                                                       }
                                                   }),
                                   eng::BindToLife(*this, [this] { OnClosePage(); }));
    }
    RedrawToggle();
}

void HudSeasonalBottom::CloseTap() {
    GameRoot& root = Root();
    root.UISystem().ClosePopupAll();
    if (PageSeasonalTap* page = ui_Page.Get(); page != nullptr && page->IsOpen()) {
        page->Hide();
    }
    // The state is reset here as well as in OnClosePage, so it is right even when there was no
    // open page to hide. Restoring the order at once also cancels a delayed restore still waiting.
    curTap = E_SEASONAL_TAP::NONE;
    ui_Page = nullptr;
    RestoreOrder();
    RedrawToggle();
}

void HudSeasonalBottom::OnClick_Close() {
    GameRoot& root = Root();
    // The button works in two steps: while a tab or popup is open it closes those and stays in the
    // stage, and only a click with nothing open leads to GoMain.
    if (curTap != E_SEASONAL_TAP::NONE || root.UISystem().GetOpenPopupLastUI() != nullptr) {
        CloseTap();
        return;
    }
    if (InGameSeasonal* mode = root.InGameSystem().GetInGame<InGameSeasonal>()) {
        mode->GoMain();
    }
}

void HudSeasonalBottom::OnClosePage() {
    curTap = E_SEASONAL_TAP::NONE;
    ui_Page = nullptr;
    // The bar stays over the page while the page plays its hide.
    const int generation = ++restoreGeneration;
    // If the counter became 5 here and a page opens within the 0.15 seconds, raising makes it 6;
    // the delayed call then sees 5 against 6 and leaves the order alone.
    eng::DOTween::DelayedCall(SORT_RESTORE_DELAY, eng::BindToLife(*this, [this, generation] {
                                  if (generation == restoreGeneration) {
                                      SetOrder(SORT_DEFAULT);
                                  }
                              }));
    RedrawToggle();
}

void HudSeasonalBottom::RestoreOrder() {
    ++restoreGeneration;
    SetOrder(SORT_DEFAULT);
}

void HudSeasonalBottom::RaiseOverTapUI(PageSeasonalTap& page) {
    if (eng::Canvas* pageCanvas = page.canvas()) {
        // Cancels a pending restore, which would otherwise drop the bar to 110. For a page at
        // order 200 the bar goes to 250, and a late restore would put it underneath.
        ++restoreGeneration;
        SetOrder(pageCanvas->sortingOrder + SORT_OFFSET_OVER_TAP);
    }
}

void HudSeasonalBottom::SetOrder(int order) {
    if (eng::Canvas* own = canvas.Get()) {
        own->sortingOrder = order;
    }
}
