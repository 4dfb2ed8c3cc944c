/*
 * Runs the presentation as one coroutine: PlayManager and PlayFacility find the object and its old
 * and new values, Play locks input and starts CoPlay, which waits, hides the UI, dims the stage,
 * lifts the target, moves the camera, plays the effect and opens a toast. The hidden canvases, the
 * dim and the added sorting group are kept in members, so that End can undo them from whichever
 * step the run has reached. The isPlaying flag admits one run at a time and lets End act once per
 * run.
 */
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UIBase.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

#include <memory>

namespace {

// Stands in 1 for a level that has no table row, so the toast still has two numbers to show.
eng::BigInteger ValueOr1(const eng::BigInteger* value) {
    return value != nullptr ? *value : eng::BigInteger(1);
}

// What the camera and the toast report back; shared so a report after the presentation ended is harmless.
struct Progress {
    bool focused = false;
    bool toastClosed = false;
};

} // namespace

// Looks for the stage on this same game object, so the component has to sit beside it; otherwise
// PlayManager and PlayFacility do nothing.
InGameSeasonalStage* SeasonalUpgradeDirection::Stage() {
    return gameObject()->GetComponent<InGameSeasonalStage>();
}

void SeasonalUpgradeDirection::PlayManager(int managerIdx) {
    GameRoot& root = Root();
    InGameSeasonalStage* stage = Stage();
    if (stage == nullptr) {
        return;
    }
    SeasonalSystem& seasons = root.SeasonalSystem();
    const Seasonal_Manager_InfoData* info = seasons.GetManagerInfo(managerIdx);
    if (info == nullptr || (info->_manager_stat_type != 1 && info->_manager_stat_type != 2)) {
        return; // only income managers have a value to show
    }
    SeasonalManager* manager = nullptr;
    for (const eng::Ref<SeasonalManager>& candidate : stage->List_Managers()) {
        if (candidate.Get() != nullptr && candidate->idx == managerIdx) {
            manager = candidate.Get();
            break;
        }
    }
    if (manager == nullptr) {
        return;
    }
    // The level is read as already raised, so this must be called after the upgrade: at level 3
    // the toast goes from the value of row 2 to that of row 3.
    const int level = seasons.GetManagerLevel(managerIdx);
    const Seasonal_Manager_UpgradeData* before = seasons.GetManagerUpgradeInfo(managerIdx, level - 1);
    const Seasonal_Manager_UpgradeData* after = seasons.GetManagerUpgradeInfo(managerIdx, level);
    Play(manager->gameObject(), ValueOr1(before != nullptr ? &before->_value : nullptr),
         ValueOr1(after != nullptr ? &after->_value : nullptr));
}

void SeasonalUpgradeDirection::PlayFacility(int facilityIdx) {
    GameRoot& root = Root();
    InGameSeasonalStage* stage = Stage();
    SeasonalFacility* facility = stage != nullptr ? stage->GetFacility(facilityIdx) : nullptr;
    if (facility == nullptr) {
        return;
    }
    SeasonalSystem& seasons = root.SeasonalSystem();
    // As with managers, the enforcement has already happened: the old value comes from the row one
    // level below, the new one from the system's current value.
    const Seasonal_Facility_EnforceData* before =
        seasons.GetFacilityEnforceInfo(facilityIdx, seasons.GetFacilityEnforceLevel(facilityIdx) - 1);
    Play(facility->gameObject(), ValueOr1(before != nullptr ? &before->_value : nullptr),
         seasons.GetFacilityEnforceValue(facilityIdx));
}

void SeasonalUpgradeDirection::Play(eng::GameObject* target, const eng::BigInteger& before,
                                    const eng::BigInteger& after) {
    GameRoot& root = Root();
    if (isPlaying || target == nullptr) {
        return; // a second presentation while one runs is ignored
    }
    // Set before the coroutine starts, so a second call in the same frame is already refused and
    // End knows there is something to undo.
    isPlaying = true;
    root.UISystem().SetLockScreen(true);
    StartCoroutine(CoPlay(eng::Ref<eng::GameObject>(target), before, after));
}

// The parameters are taken by value because the coroutine outlives the call that started it: the
// numbers passed by PlayManager and PlayFacility are temporaries. The target is a Ref, so its
// destruction can be noticed after each wait.
eng::Routine SeasonalUpgradeDirection::CoPlay(eng::Ref<eng::GameObject> target, eng::BigInteger before,
                                              eng::BigInteger after) {
    // The screen that asked for it closes first; then the stage takes the stage. A target that goes
    // meanwhile ends it at once, so input is not held for nothing.
    for (float waited = 0.f; waited < fxWaitTime && target.Get() != nullptr; waited += eng::Time::DeltaTime()) {
        co_await eng::NextFrame();
    }
    // Resumed after a wait: at shutdown the root may be gone first, and the presentation just ends.
    if (target.Get() == nullptr || GameRoot::Instance() == nullptr) {
        End();
        co_return;
    }
    // From here on there are visible changes to undo, so each way out of the coroutine has to pass
    // through End.
    HideUI();
    ShowDim();
    LiftTarget(target.Get());
    auto progress = std::make_shared<Progress>();
    InGameMode* mode = Root().InGameSystem().CurInGame.Get();
    PanAndZoom* camera = mode != nullptr ? mode->IngameCamera() : nullptr;
    eng::Camera* view = mode != nullptr ? mode->MainCamera() : nullptr;
    if (camera != nullptr && view != nullptr) {
        const eng::Vector3 at = view->transform()->Position();
        // The camera gets only a weak pointer. The coroutine and its wait conditions own the
        // progress, so a report that comes after they are gone finds nothing to write to.
        std::weak_ptr<Progress> weak = progress;
        // Only the height changes, while x, z and the zoom stay: a camera at (0, 2, -10) with a
        // target at height 7 glides to (0, 7, -10).
        camera->FocusPosition({at.x, target->transform()->Position().y, at.z}, view->orthographicSize, true, [weak] {
            if (auto p = weak.lock()) {
                p->focused = true;
            }
        });
    } else {
        // Without a camera there is no glide to wait for, so the wait below is already satisfied.
        progress->focused = true;
    }
    // Measured in real time, so a paused or slowed game clock cannot stretch the timeout.
    const double focusStart = eng::Time::RealtimeSinceStartup();
    const double timeout = stepTimeout;
    auto focused = eng::WaitUntil([progress, target, focusStart, timeout] {
        return progress->focused || target.Get() == nullptr || eng::Time::RealtimeSinceStartup() - focusStart > timeout;
    });
    co_await focused;
    // The wait ends on arrival, on timeout or on the loss of the target. Only the last one stops
    // the run; after a timeout the effect still plays, wherever the camera is.
    if (target.Get() == nullptr) {
        End();
        co_return;
    }
    if (InGameSeasonalStage* stage = Stage()) {
        // The component on the target decides which effect plays. A manager that is not open skips
        // the jump but still gets its effect.
        if (SeasonalManager* manager = target->GetComponent<SeasonalManager>()) {
            if (manager->IsOpen()) {
                manager->PlayJump();
            }
            stage->PlayManagerUpgradeFx(manager);
        } else if (SeasonalFacility* facility = target->GetComponent<SeasonalFacility>()) {
            stage->PlayFacilityUpgradeFx(facility);
        }
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("rank_up");
    }

    // Resumed after a wait: the root may be gone by now at shutdown.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        End();
        co_return;
    }
    std::weak_ptr<Progress> weak = progress;
    root->UISystem().OpenUI<PopupToastmessageCapo>(
        [before, after](PopupToastmessageCapo* toast) {
            toast->Show(ConfigEnums::CurrencyID::Seasonal_Money, before, after, true);
            Root().UISystem().SetLockScreen(true);
        },
        [weak] {
            if (auto p = weak.lock()) {
                p->toastClosed = true;
            }
        });
    const double toastStart = eng::Time::RealtimeSinceStartup();
    // A toast that never loads (or never closes) must not keep the screen locked.
    auto closed = eng::WaitUntil([progress, toastStart, timeout] {
        return progress->toastClosed || eng::Time::RealtimeSinceStartup() - toastStart > timeout;
    });
    co_await closed;
    End();
}

// Covers the panels under the two UI layers, the world canvas and the stage's touch panels. In the
// layers only the children are hidden and not the layers themselves, so something opened under
// them later can still draw.
void SeasonalUpgradeDirection::HideUI() {
    GameRoot& root = Root();
    UISystem& ui = root.UISystem();
    for (eng::Transform* layer : {ui.UIRootT(), ui.HUDUIRootT()}) {
        if (layer == nullptr) {
            continue;
        }
        for (int i = 0; i < layer->ChildCount(); ++i) {
            eng::GameObject* child = layer->GetChild(i)->gameObject();
            if (child->activeSelf() && child->GetComponent<UIBase>() != nullptr) {
                HideCanvas(child);
            }
        }
    }
    if (eng::Canvas* world = ui.WorldCanvas()) {
        HideCanvas(world->gameObject());
    }
    if (InGameSeasonalStage* stage = Stage()) {
        stage->HideTouchUI();
    }
}

// Switches off the rendering components and leaves the game objects active, so the panels are not
// disabled along with their canvases. Only what was enabled is recorded: a canvas that was already
// off stays off after ShowUI, and one reached twice is listed once.
void SeasonalUpgradeDirection::HideCanvas(eng::GameObject* root) {
    for (eng::Canvas* canvas : root->GetComponentsInChildren<eng::Canvas>(false)) {
        if (canvas->enabled()) {
            canvas->SetEnabled(false);
            list_HideCanvas.emplace_back(canvas);
        }
    }
    for (eng::ParticleSystemRenderer* particle : root->GetComponentsInChildren<eng::ParticleSystemRenderer>(false)) {
        if (particle->enabled()) {
            particle->SetEnabled(false);
            list_HideParticle.emplace_back(particle);
        }
    }
}

// Entries destroyed during the presentation are skipped. The lists are emptied at the end, so the
// next run does not switch on something from this one.
void SeasonalUpgradeDirection::ShowUI() {
    for (const eng::Ref<eng::Canvas>& canvas : list_HideCanvas) {
        if (canvas.Get() != nullptr) {
            canvas->SetEnabled(true);
        }
    }
    for (const eng::Ref<eng::WorldRenderer>& particle : list_HideParticle) {
        if (particle.Get() != nullptr) {
            particle->SetEnabled(true);
        }
    }
    list_HideCanvas.clear();
    list_HideParticle.clear();
}

void SeasonalUpgradeDirection::ShowDim() {
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    eng::Camera* view = mode != nullptr ? mode->MainCamera() : nullptr;
    if (view == nullptr) {
        return;
    }
    // Made once and kept for later runs; HideDim only deactivates it.
    if (sprite_Dim.Get() == nullptr) {
        eng::GameObject* dim = eng::GameObject::Create("Dim_UpgradeDirection");
        eng::SpriteRenderer* renderer = dim->AddComponent<eng::SpriteRenderer>();
        renderer->SetSprite(AtlasManager::HasInstance()
                                ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_InGame, "Seasonal_Dim")
                                : nullptr);
        renderer->sortingOrder = kDimSortingOrder;
        sprite_Dim = renderer;
    }
    eng::SpriteRenderer* renderer = sprite_Dim.Get();
    eng::Transform* dim = renderer->transform();
    // Hangs under the camera so that it follows the glide.
    dim->SetParent(view->transform(), false);
    // Cancels the camera's own depth: with an unrotated camera at z -10 the local z is 10, which
    // puts the dim at world z 0.
    dim->SetLocalPosition({0.f, 0.f, -view->transform()->Position().z});
    // The whole view with a margin, so a glide never shows its edge.
    const float height = 2.f * view->orthographicSize * 1.2f;
    // An orthographic size of 5 shows 10 units of height, so the dim is scaled to 12, and at an
    // aspect of 0.5 to a width of 6.
    dim->SetLocalScale({height * view->aspect(), height, 1.f});
    renderer->gameObject()->SetActive(true);
    // Stops a fade that may still be running, which would otherwise go on writing the colour that
    // is reset here. The new fade then starts from fully transparent.
    eng::DOKill(renderer);
    renderer->color = eng::Color(0.f, 0.f, 0.f, 0.f);
    eng::DOFade(renderer, dimAlpha, 0.2f);
}

void SeasonalUpgradeDirection::HideDim() {
    if (eng::SpriteRenderer* renderer = sprite_Dim.Get()) {
        eng::DOKill(renderer);
        renderer->gameObject()->SetActive(false);
    }
}

// A sorting group orders all of the target's renderers as one unit, so the whole object rises to
// 1000, above the dim at 900, and its parts keep their order among themselves.
void SeasonalUpgradeDirection::LiftTarget(eng::GameObject* target) {
    LowerTarget();
    eng::SortingGroup* group = target->AddComponent<eng::SortingGroup>();
    group->sortingOrder = kTargetSortingOrder;
    targetGroup_ = group;
}

void SeasonalUpgradeDirection::LowerTarget() {
    if (eng::SortingGroup* group = targetGroup_.Get()) {
        // Removed at once and not at the end of the frame, so that LiftTarget, which calls this
        // first, does not add a new group while the old one is still there. Only the group added
        // by LiftTarget is held here.
        eng::Object::DestroyImmediate(group);
    }
    targetGroup_ = nullptr;
}

// May be called at any step and more than once: the coroutine's exits, OnDisable and OnDestroy all
// lead here, and after the first call the flag turns the others away. Steps not reached yet cost
// nothing, since the lists are empty and the references null.
void SeasonalUpgradeDirection::End() {
    if (!isPlaying) {
        return;
    }
    isPlaying = false;
    LowerTarget();
    HideDim();
    ShowUI();
    // Also runs from OnDisable and OnDestroy, when the root may be gone first at shutdown.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().SetLockScreen(false);
    }
}

void SeasonalUpgradeDirection::OnDisable() {
    // The stage going away (or switched off) mid-way ends the presentation: its routine stops with it.
    End();
}

void SeasonalUpgradeDirection::OnDestroy() {
    // Does nothing if OnDisable has already ended the run; the dim has to be removed in either
    // case.
    End();
    // The dim hangs under the camera, not under this object: it goes with its maker.
    if (eng::SpriteRenderer* renderer = sprite_Dim.Get()) {
        eng::Object::Destroy(renderer->gameObject());
    }
}
