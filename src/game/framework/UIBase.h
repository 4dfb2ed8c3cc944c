#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UIAction.h"
#include "game/framework/UIBaseType.h"

class UISystem;

// The base of every screen. Screens are opened, layered and closed by UISystem; a screen closes itself
// through its virtual Hide. The slots below run in this order; subclasses that override one call the
// base first.
//   creation     OnCreate: wires btn_Close to Hide (once per instance, from Awake)
//   enabling     OnEnable
//   sorting      SaveSortingOrder / RestoreSortingOrder, SetSortingOrder (the screen's canvas)
//   show         Show (object still inactive: close button off, direct children off), then the object is
//                activated and sorted, OnShowBefore (direct children on, OnUIShowBefore), the "Show"
//                animation (or ShowImediately), OnShowAfter (close button on, OnUIShowAfter)
//   hide         Hide (OnHideBefore, OnUIHide, close button off, the "Hide" animation or straight on),
//                OnHideAfter (object off, OnUIHideAfter, UISystem hears the screen closed)
class UIBase : public eng::Behaviour {
public:
    using HUDType = UIHUDType;
    using UIBaseType = ::UIBaseType;

    UIBase() = default;
    // A copy is a fresh screen: same template fields, not open, no callbacks.
    UIBase(const UIBase& other);
    ~UIBase() override;

    // ---- template fields ----
    UIBaseType uiType = UIBaseType::Popup;
    HUDType hudType = HUDType::None;
    eng::Ref<eng::Button> btn_Close;
    // The screen's animator; its own when the template names none.
    eng::Ref<eng::Animator> activeAnimator;
    // Keep the instance when it closes.
    bool isCache = false;
    // The back key and closing all popups leave this screen open.
    bool DontCloseInteraction = false;

    // ---- one-shot callbacks of one show or hide ----
    UIAction OnUIShowBefore;
    UIAction OnUIShowAfter;
    UIAction OnUIHide;      // when it starts hiding
    UIAction OnUIHideAfter; // when it is hidden

    // ---- slots ----
    virtual UIBaseType GetUIType() const { return uiType; }
    virtual void OnCreate();
    virtual void SaveSortingOrder();
    virtual void RestoreSortingOrder();
    virtual void Show();
    virtual void OnShowBefore();
    virtual void OnShowAfter();
    virtual void SetSortingOrder(int order);
    virtual void OnHideBefore() {}
    virtual void OnHideAfter();
    virtual void Hide();

    // Ends the show at once, without the "Show" animation.
    void ShowImediately();

    // Open from the show until the hide ends.
    bool IsOpen() const { return open_; }
    bool IsHiding() const { return hiding_; }
    // The sorting order of the screen's canvas (0 without one).
    int SortingOrder() const;
    eng::Canvas* canvas() const;

    // The animator hook (UIBaseStateMachine): the "Show" or "Hide" state has ended.
    void ShowAnimationEnded();
    void HideAnimationEnded();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class UISystem;
    void EnsureCreated();
    eng::Animator* ScreenAnimator();
    bool PlayState(const char* state);
    // After OnShowBefore: the "Show" animation, or the end of the show at once.
    void StartShowAnimation();

    UISystem* system_ = nullptr;
    int openLayer_ = -1;
    bool created_ = false;
    bool open_ = false;
    bool hiding_ = false;
    bool waitingShow_ = false;
    bool waitingHide_ = false;
    int savedSortingOrder_ = 0;
};
