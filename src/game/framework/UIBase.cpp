/*
 * Carries one screen through its show and hide, with a few flags telling which step it has
 * reached. The show is split into Show, OnShowBefore and StartShowAnimation so that UISystem can
 * activate and sort the object in between; a hide runs on from Hide to OnHideAfter by itself.
 * Where a "Show" or "Hide" state can play, the closing step waits until UIBaseStateMachine reports
 * the end of that state; otherwise it follows at once.
 */
#include "game/framework/UIBase.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "game/framework/UIBaseStateMachine.h"
#include "game/framework/UISystem.h"

UIBase::UIBase(const UIBase& other)
    : eng::Behaviour(other), uiType(other.uiType), hudType(other.hudType), btn_Close(other.btn_Close),
      activeAnimator(other.activeAnimator), isCache(other.isCache), DontCloseInteraction(other.DontCloseInteraction) {}

UIBase::~UIBase() = default;

void UIBase::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("uiType", uiType);
    f.Field("hudType", hudType);
    f.Field("btn_Close", btn_Close);
    f.Field("activeAnimator", activeAnimator);
    f.Field("isCache", isCache);
    f.Field("DontCloseInteraction", DontCloseInteraction);
}

void UIBase::Awake() {
    EnsureCreated();
}

// Both Awake and UISystem::Arrived come here, in whichever order; the flag is set before OnCreate
// so that the close button gets one listener even if OnCreate leads back here.
void UIBase::EnsureCreated() {
    if (created_) {
        return;
    }
    created_ = true;
    OnCreate();
}

eng::Animator* UIBase::ScreenAnimator() {
    if (activeAnimator.Get() == nullptr) {
        activeAnimator = GetComponent<eng::Animator>();
    }
    eng::Animator* animator = activeAnimator.Get();
    // The animator tells us when "Show" and "Hide" end through a state machine on its object.
    if (animator != nullptr && animator->GetComponent<UIBaseStateMachine>() == nullptr) {
        animator->gameObject()->AddComponent<UIBaseStateMachine>();
    }
    return animator;
}

void UIBase::OnCreate() {
    ScreenAnimator();
    if (eng::Button* close = btn_Close.Get()) {
        close->onClick.AddListener(eng::BindToLife(*this, [this] { Hide(); }));
    }
}

void UIBase::OnDestroy() {
    if (system_ != nullptr) {
        system_->ScreenDestroyed(*this);
        system_ = nullptr;
    }
}

eng::Canvas* UIBase::canvas() const {
    return GetComponent<eng::Canvas>();
}

int UIBase::SortingOrder() const {
    const eng::Canvas* c = canvas();
    return c != nullptr ? c->sortingOrder : 0;
}

void UIBase::SetSortingOrder(int order) {
    eng::Canvas* c = canvas();
    if (c == nullptr) {
        c = gameObject()->AddComponent<eng::Canvas>();
    }
    c->overrideSorting = true;
    c->sortingOrder = order;
}

void UIBase::SaveSortingOrder() {
    savedSortingOrder_ = SortingOrder();
}

void UIBase::RestoreSortingOrder() {
    SetSortingOrder(savedSortingOrder_);
}

void UIBase::Show() {
    EnsureCreated();
    open_ = true;
    hiding_ = false;
    // Drops a hide end still awaited, so a late report from the old "Hide" state cannot close the
    // new show.
    waitingHide_ = false;
    if (eng::Button* close = btn_Close.Get()) {
        close->SetInteractable(false);
    }
    eng::GameObject* go = gameObject();
    for (int i = 0; i < go->ChildCount(); ++i) {
        go->GetChild(i)->SetActive(false);
    }
}

void UIBase::OnShowBefore() {
    eng::GameObject* go = gameObject();
    for (int i = 0; i < go->ChildCount(); ++i) {
        go->GetChild(i)->SetActive(true);
    }
    OnUIShowBefore.Invoke();
}

// False means no state was started and so no end will be reported: the caller must finish the step
// itself.
bool UIBase::PlayState(const char* state) {
    eng::Animator* animator = ScreenAnimator();
    if (animator == nullptr || !animator->isActiveAndEnabled() || !animator->HasState(0, state)) {
        return false;
    }
    return animator->Play(state, 0, 0.f);
}

void UIBase::StartShowAnimation() {
    if (PlayState("Show")) {
        waitingShow_ = true;
        return;
    }
    ShowImediately();
}

void UIBase::ShowImediately() {
    // Cleared before OnShowAfter, so a later end of the "Show" state does not finish the same show
    // twice.
    waitingShow_ = false;
    OnShowAfter();
}

void UIBase::ShowAnimationEnded() {
    if (waitingShow_) {
        ShowImediately();
    }
}

void UIBase::OnShowAfter() {
    if (eng::Button* close = btn_Close.Get()) {
        close->SetInteractable(true);
    }
    OnUIShowAfter.Invoke();
}

void UIBase::Hide() {
    if (!open_ || hiding_) {
        return;
    }
    hiding_ = true;
    OnHideBefore();
    OnUIHide.Invoke();
    if (eng::Button* close = btn_Close.Get()) {
        close->SetInteractable(false);
    }
    // A callback above may have finished the hide already.
    if (!hiding_) {
        // For example, an OnUIHide callback that opens this screen again makes UISystem::Open call
        // OnHideAfter and show it afresh; playing "Hide" now would close that new show.
        return;
    }
    if (PlayState("Hide")) {
        waitingHide_ = true;
        return;
    }
    OnHideAfter();
}

void UIBase::HideAnimationEnded() {
    // Completing and then leaving "Hide" reports the end twice; the first report clears the flag
    // and the second does nothing.
    if (waitingHide_) {
        waitingHide_ = false;
        OnHideAfter();
    }
}

void UIBase::OnHideAfter() {
    // Remembered before the reset so that UISystem hears of a real close and not of a call on a
    // closed screen. That report comes last because it may release this object.
    const bool wasOpen = open_;
    open_ = false;
    hiding_ = false;
    waitingShow_ = false;
    waitingHide_ = false;
    gameObject()->SetActive(false);
    OnUIHideAfter.Invoke();
    if (wasOpen && system_ != nullptr) {
        system_->ScreenClosed(*this);
    }
}
