/*
 * Runs the basic scenario steps: HUD, camera, popups, mask, timed waits and screen waits. Each
 * StartEntity first calls the base to show activeList, then does its work and calls Done, at once
 * or from a callback or routine. A step that finds its target missing generally completes instead
 * of waiting, since the runner polls Complete and would otherwise stay on it. The screen wait is
 * the involved one: StartEntity and Update look a screen up, OnScreen decides whether to wait, and
 * Wait hooks the screen's show or hide event.
 */
#include "game/tutorial/screens/TutorialEntity.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/framework/UIBase.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/merge/screens/PopupMergeReward.h"
#include "game/root/GameRoot.h"
#include "game/root/ModeCamera.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/sniper/screens/PopupSniperResult.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "game/tutorial/screens/TutorialCamera.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameMode.h"

// ---- base

void TutorialEntity::StartEntity() {
    // Empty references in the authored list are skipped, so one missing object does not keep the
    // others hidden.
    for (const eng::Ref<eng::GameObject>& obj : activeList) {
        if (obj.Get() != nullptr) {
            obj->SetActive(true);
        }
    }
}

void TutorialEntity::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("activeList", activeList);
}

// ---- HUD

void TutorialEntityActiveHud::StartEntity() {
    TutorialEntity::StartEntity();
    // Done follows whether or not a HUD exists, and the step does not wait for the HUD's
    // animation.
    if (HUDTotal* hud = Root().UISystem().GetUI<HUDTotal>()) {
        hud->ShowHud(isActive, isAni, false);
    }
    Done();
}

void TutorialEntityActiveHud::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("isActive", isActive);
    f.Field("isAni", isAni);
}

// ---- camera

void TutorialEntityCameraFocus::StartEntity() {
    TutorialEntity::StartEntity();
    InGameMode* mode = tutorialsteps::CurrentMode();
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr;
    if (camera == nullptr) {
        Done();
        return;
    }
    eng::Vector3 target{targetPos.x, targetPos.y, 0.f};
    if (focusTarget == E_CAMERA_FOCUS_TYPE::SEASONAL_GOAL) {
        // Only a seasonal mode has a goal. In another mode the cast gives null and the step ends
        // without moving the camera.
        auto* seasonal = dynamic_cast<InGameSeasonal*>(mode);
        InGameSeasonalStage* stage = seasonal != nullptr ? seasonal->Stage() : nullptr;
        if (stage == nullptr) {
            Done();
            return;
        }
        target = stage->GetGoalPos();
    }
    // Focus changes only x and y. With targetPos (3, 4) and a camera at z -10, the camera goes to
    // (3, 4, -10).
    const float depth = camera->transform()->Position().z;
    // A focusSize of 0 or less means keeping the current zoom.
    const float size = focusSize > 0.f ? focusSize : camera->orthographicSize;
    if (isImmediately) {
        camera->transform()->SetPosition({target.x, target.y, depth});
        // The size is written straight to the camera here, so the zoom limits have to be applied
        // by hand.
        camera->orthographicSize = tutorialsteps::ClampCameraSize(mode, size);
        Done();
        return;
    }
    // The callback captures this and may be called much later, so it is tied to the step's life.
    auto done = eng::BindToLife(*this, [this] { Done(); });
    if (focusTarget == E_CAMERA_FOCUS_TYPE::SEASONAL_GOAL) {
        PanAndZoom* controller = project_utility::ModeCameraController(mode);
        if (controller == nullptr) {
            Done();
            return;
        }
        // Passes the camera's present size, so for the seasonal goal focusSize counts only in an
        // immediate move.
        controller->FocusPosition(target, camera->orthographicSize, true, done, 0.f);
        return;
    }
    // The focus service answers only in the idle world; elsewhere the step must not wait for it.
    if (ProjectUtility::GetIngameBase() == nullptr) {
        Done();
        return;
    }
    ProjectUtility::SetCameraFocus({target.x, target.y, depth}, size, done);
}

void TutorialEntityCameraFocus::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("focusTarget", focusTarget);
    f.Field("targetPos", targetPos);
    f.Field("focusSize", focusSize);
    f.Field("isImmediately", isImmediately);
}

// ---- popups

void TutorialEntityCloseAllPopup::StartEntity() {
    TutorialEntity::StartEntity();
    Root().UISystem().ClosePopupAll();
    Done();
}

// ---- facility focus

void TutorialEntityFacilityFocus::StartEntity() {
    TutorialEntity::StartEntity();
    InGameMode* mode = tutorialsteps::CurrentMode();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    // Checked up front because the step ends only through the focus callback; without a camera,
    // stage or facility there is nothing to glide to.
    if (mode == nullptr || mode->MainCamera() == nullptr || stage == nullptr ||
        stage->GetFacility(focusTarget) == nullptr) {
        Done();
        return;
    }
    ProjectUtility::SetFacilityFocus(focusTarget, focusSize, eng::BindToLife(*this, [this] { Done(); }));
}

void TutorialEntityFacilityFocus::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("focusTarget", focusTarget);
    f.Field("focusSize", focusSize);
}

// ---- mask

void TutorialEntityHideMask::StartEntity() {
    TutorialEntity::StartEntity();
    if (maskTrans.Get() != nullptr) {
        maskTrans->gameObject()->SetActive(false);
    }
    Done();
}

void TutorialEntityHideMask::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("maskTrans", maskTrans);
}

// ---- time

void TutorialEntityWaitTime::StartEntity() {
    TutorialEntity::StartEntity();
    StartCoroutine(Wait());
}

eng::Routine TutorialEntityWaitTime::Wait() {
    // A wait of 0 or less skips the pause and goes straight to Done.
    if (waitTime > 0.f) {
        co_await eng::WaitForSeconds(waitTime);
    }
    Done();
}

void TutorialEntityWaitTime::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("waitTime", waitTime);
}

// ---- screens

namespace {

// Asks the UI for screen T with a load wait that hands the screen to the step.
template <class T>
UIBase* Ask(UISystem& ui, TutorialEntityWaitUIBase& step, std::function<void(UIBase*)> arrived) {
    (void)step;
    // The lambda takes the concrete T* and passes it on as UIBase*, so one arrived handler serves
    // all the cases in Lookup.
    return ui.GetUI<T>([arrived = std::move(arrived)](T* screen) { arrived(screen); });
}

} // namespace

// Separates two kinds of missing screen. False means the type has no case here and waiting would
// be pointless; true with found null means the screen was asked for and may still come through
// arrived.
bool TutorialEntityWaitUIBase::Lookup(UIBase*& found) {
    found = nullptr;
    GameRoot& root = Root();
    UISystem& ui = root.UISystem();
    // A screen that arrives from its load is being shown for the player now: that is the show waited for.
    auto arrived = eng::BindToLife(*this, [this](UIBase* screen) {
        // Finishes even without openskip, unlike OnScreen. The screen is already up, so hooking
        // its show event now could mean waiting for a second showing.
        if (showWait && screen != nullptr && screen->IsOpen() && screen->gameObject()->activeInHierarchy()) {
            uiBase = screen;
            Done();
            return;
        }
        OnScreen(screen);
    });
    switch (uiBaseType) {
    case UIBaseType::MergeMissionRewardPopup:
        found = Ask<PopupMergeReward>(ui, *this, arrived);
        return true;
    case UIBaseType::PageManager:
        found = Ask<::PageManager>(ui, *this, arrived);
        return true;
    case UIBaseType::PageGachaInfo:
        found = Ask<::PageGachaInfo>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupManagerInfo:
        found = Ask<::PopupManagerInfo>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupManagerMatching:
        found = Ask<::PopupManagerMatching>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupBattleEntry:
        found = Ask<::PopupBattleEntry>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupBattleResult:
        found = Ask<::PopupBattleResult>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupBattle:
        found = Ask<::PopupBattle>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupSeasonalEntry:
        found = Ask<::PopupSeasonalEntry>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupSeasonalReward:
        found = Ask<::PopupSeasonalReward>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupSniperEnter:
        found = Ask<::PopupSniperEnter>(ui, *this, arrived);
        return true;
    case UIBaseType::PageSniperMain:
        found = Ask<::PageSniperMain>(ui, *this, arrived);
        return true;
    case UIBaseType::PopupSniperResult:
        found = Ask<::PopupSniperResult>(ui, *this, arrived);
        return true;
    default:
        // None, or a screen this build does not have yet.
        return false;
    }
}

void TutorialEntityWaitUIBase::StartEntity() {
    TutorialEntity::StartEntity();
    UIBase* screen = uiBase.Get();
    // The type wins over an authored uiBase, which is used only when the type is None.
    if (uiBaseType != UIBaseType::None) {
        UIBase* found = nullptr;
        if (!Lookup(found)) {
            // No such screen to wait for: waiting would never end.
            eng::Log::Warning("[Tutorial] no screen of type " + std::to_string(static_cast<int>(uiBaseType)) +
                              " to wait for; the step goes on");
            Done();
            return;
        }
        screen = found;
    } else if (screen == nullptr) {
        eng::Log::Warning("[Tutorial] a screen wait names no screen; the step goes on");
        Done();
        return;
    }
    // The screen is not there yet. A hide wait has nothing to see closed and ends; a show wait
    // stays open until arrived is called.
    if (screen == nullptr) {
        if (!showWait) {
            Done();
        }
        return;
    }
    OnScreen(screen);
}

// Asks again after a hooked screen has been destroyed. waiting_ limits this to steps that had
// hooked one, and asked_ keeps it to one request at a time instead of one per frame. A screen
// named only by reference cannot be looked up again, so type None is left out.
void TutorialEntityWaitUIBase::Update() {
    // A screen that is not kept goes when it closes and comes back as a new one: wait for that one.
    if (!waiting_ || Complete() || uiBase.Get() != nullptr || asked_ || uiBaseType == UIBaseType::None) {
        return;
    }
    // These ids belonged to the screen that is gone. Kept, they could make Unhook remove entries
    // from a new screen that never issued them.
    showHook_ = hideHook_ = 0;
    asked_ = true;
    UIBase* found = nullptr;
    if (Lookup(found) && found != nullptr) {
        OnScreen(found);
    }
}

// Takes a screen from a lookup or a finished load and either ends the step or starts the wait. A
// visible screen ends it only with openskip; otherwise a show wait needs the next showing and a
// hide wait needs the closing. A hidden screen ends a hide wait at once.
void TutorialEntityWaitUIBase::OnScreen(UIBase* screen) {
    // Cleared before the early return, so a load that brought null lets Update ask again.
    asked_ = false;
    // The same screen can be reported by both the lookup and its callback; the hook test keeps it
    // from being hooked twice.
    if (screen == nullptr || Complete() || (uiBase.Get() == screen && (showHook_ != 0 || hideHook_ != 0))) {
        return;
    }
    uiBase = screen;
    const bool shown = screen->gameObject()->activeInHierarchy();
    if (shown) {
        if (openskip) {
            Done();
            return;
        }
        Wait();
        return;
    }
    if (showWait) {
        Wait();
    } else {
        Done();
    }
}

void TutorialEntityWaitUIBase::Wait() {
    UIBase* screen = uiBase.Get();
    if (screen == nullptr) {
        Done();
        return;
    }
    // Left in the screen's hook until the step goes (OnDestroy): removing it while the hook runs is not safe.
    auto done = eng::BindToLife(*this, [this] { Done(); });
    // From here on Update watches for the screen disappearing.
    waiting_ = true;
    // One hook is set per wait, chosen by showWait; an id of 0 stands for no hook.
    if (showWait) {
        showHook_ = screen->OnUIShowAfter.Add(done);
    } else {
        hideHook_ = screen->OnUIHide.Add(done);
    }
}

void TutorialEntityWaitUIBase::Unhook() {
    // When the screen is already gone there is nothing to remove from, and only the ids are reset.
    if (UIBase* screen = uiBase.Get()) {
        if (showHook_ != 0) {
            screen->OnUIShowAfter.Remove(showHook_);
        }
        if (hideHook_ != 0) {
            screen->OnUIHide.Remove(hideHook_);
        }
    }
    showHook_ = 0;
    hideHook_ = 0;
}

void TutorialEntityWaitUIBase::OnDestroy() {
    // The root may be gone first when the game shuts down.
    if (GameRoot::Instance() != nullptr) {
        Unhook();
    }
}

// Lists the authored settings only; the hook ids, waiting_ and asked_ are state of a running step
// and stay out.
void TutorialEntityWaitUIBase::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("uiBaseType", uiBaseType);
    f.Field("showWait", showWait);
    f.Field("openskip", openskip);
    f.Field("uiBase", uiBase);
}
