/*
 * Carries out one scripted tutorial action chosen by Func: StartEntity either acts and calls Done
 * in the same call, or starts a coroutine that watches the game state and calls Done when its
 * condition holds. Many of the waits also have the lord speak a line before they finish. Where
 * something an action needs is missing, it is mostly passed with Done, so the scenario moves on
 * instead of hanging. The merge actions share one frame-by-frame routine that keeps a guide on the
 * board until the player has done what is asked. The altar step reuses the two build helpers,
 * which grant a missing cost and press a build button again.
 */
#include "game/tutorial/screens/TutorialEntityFunc.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/GameRoot.h"
#include "game/root/ModeCamera.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialCamera.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kAltar = 5;
constexpr int kDungeon = 9;
// Unlike the numbers above, which are facility indices, this one is compared with the currency
// index of WaitFacilityCurrency.
constexpr int kGun = 4;
constexpr float kZoomSeconds = 0.5f;
constexpr double kCohesionFocusDelay = 0.5;
constexpr float kGuideSlideSeconds = 1.f;

// Null while no world is running, so each caller tests the result.
InGameLord* Lord() {
    InGameBase* world = ProjectUtility::GetIngameBase();
    return world != nullptr ? world->GetLord() : nullptr;
}

// Wait conditions are checked each frame and may be checked once the root is gone at shutdown: then they
// answer `gone` (true ends the wait) without asking it.
template <class F>
auto Rooted(bool gone, F check) {
    // The check is copied into the closure, which outlives this call, and the root is fetched
    // afresh each time. With gone set to false a wait stays pending after the root has gone, so
    // the speech and Done behind it do not run; with true they do.
    return [gone, check] {
        GameRoot* root = GameRoot::Instance();
        return root == nullptr ? gone : check(*root);
    };
}

// Also asked from wait conditions: no root reads as nothing held.
eng::BigInteger Held(int currency) {
    GameRoot* root = GameRoot::Instance();
    // Without a current mode the amount reads as zero, so ChargeBuildCost would grant the whole
    // cost.
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        return eng::BigInteger(0);
    }
    return root->UserData().CurMode->StageData.GetCurrency(currency);
}

bool HeldAtLeast(int currency, int amount) {
    return Held(currency) >= eng::BigInteger(amount);
}

const Facility_InfoData* FacilityRow(int idx) {
    // Null stands both for tables that are not loaded and for a facility without a row.
    const Tables* tables = Tables::Instance();
    const Table<Facility_InfoData>* table = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    return table != nullptr ? table->GetData(idx) : nullptr;
}

} // namespace

void tutorialsteps::ChargeBuildCost(int facilityIdx) {
    GameRoot& root = Root();
    const Facility_InfoData* row = FacilityRow(facilityIdx);
    // A currency index of -1 means that the build costs nothing.
    if (row == nullptr || row->_build_need_currency_idx == -1) {
        return;
    }
    const eng::BigInteger need(row->_build_need_currency_value);
    const eng::BigInteger held = Held(row->_build_need_currency_idx);
    // Grants just the shortfall: with a cost of 500 and 320 held it adds 180, and with 500 or more
    // it adds nothing. Calling it twice without spending in between therefore gives no surplus.
    if (held < need) {
        root.UserData().SetReward(static_cast<CID>(row->_build_need_currency_idx), need - held, true);
    }
}

void tutorialsteps::EnsureBuildStarted(int facilityIdx, TutorialIdent buildButton) {
    GameRoot& root = Root();
    const FacilityData* data = root.FacilitySystem().GetFacilityData(facilityIdx);
    // Nothing is done for a facility that is unknown, already open, being built or still locked. A
    // default DateTime as the end time means that no build is running, and without this test a
    // running build would be charged and pressed again.
    if (data == nullptr || data->Isopen.Value() || data->Buildendtime != eng::DateTime() ||
        !root.FacilitySystem().IsUnlockFacility(facilityIdx)) {
        return;
    }
    eng::GameObject* target = root.TutorialSystem().FindTarget(buildButton, -1, -1);
    // The identified object may sit inside the button, so the button is looked for upwards from
    // it.
    eng::Button* button = target != nullptr ? target->GetComponentInParent<eng::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    eng::Log::Info("[Tutorial] the build of facility " + std::to_string(facilityIdx) +
                   " did not start (its charged cost was spent); charged again and built");
    // Has to come before the press, so that the button finds the cost in hand.
    ChargeBuildCost(facilityIdx);
    button->onClick.Invoke();
}

void TutorialEntityFunc::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("Func", Func);
    // The meaning of targetIdx changes with Func: a facility for the build waits, a currency for
    // WaitFacilityCurrency, a camera size for SetCameraZoom.
    f.Field("targetIdx", targetIdx);
    f.Field("targetValue", targetValue);
    f.Field("isValue", isValue);
    f.Field("stringParam", stringParam);
}

// Without a text or a lord nothing is said, so callers can call this unconditionally and go on to
// Done.
void TutorialEntityFunc::Say() {
    if (stringParam.empty()) {
        return;
    }
    if (InGameLord* lord = Lord()) {
        lord->ShowSpeechBubble(stringParam);
    }
}

// The condition is taken by value so that it lives in the coroutine's frame. A reference would
// dangle, since StartEntity returns while the wait is still on.
eng::Routine TutorialEntityFunc::WaitThenSay(std::function<bool()> condition) {
    co_await eng::WaitUntil(std::move(condition));
    Say();
    Done();
}

eng::Routine TutorialEntityFunc::SpeakWhenReady() {
    co_await eng::WaitUntil([] {
        InGameLord* lord = Lord();
        // A missing lord counts as not ready, so the line waits for him to appear instead of being
        // lost.
        return lord != nullptr && lord->IsSpeechBubbleReady();
    });
    Say();
    Done();
}

// Each case must lead to Done, at once or through its coroutine, or the scenario stays on this
// step.
void TutorialEntityFunc::StartEntity() {
    TutorialEntity::StartEntity();
    GameRoot& root = Root();
    FacilitySystem& facilities = root.FacilitySystem();
    switch (Func) {
    case FuncType::ShowLordSpeechBubble:
        StartCoroutine(SpeakWhenReady());
        return;
    case FuncType::WaitGateBuildComplete:
        StartCoroutine(
            WaitThenSay(Rooted(false, [](GameRoot& r) { return r.FacilitySystem().IsOpenFacility(kGate); })));
        return;
    case FuncType::WaitBelieverCreated: {
        // The count at the start is the baseline: with 3 believers the step ends at 4. Believers
        // who were there before do not count.
        const int before = root.CharacterSystem().GetBelieverCount();
        StartCoroutine(WaitThenSay(
            Rooted(false, [before](GameRoot& r) { return r.CharacterSystem().GetBelieverCount() > before; })));
        return;
    }
    case FuncType::SetCameraZoom:
        SetCameraZoom();
        return;
    case FuncType::WaitFacilityOpen: {
        if (targetIdx == kChapel || targetIdx == kSawmill) {
            InGameBaseStage* stage = ProjectUtility::GetIngameStage();
            Facility_Base* facility = stage != nullptr ? stage->GetFacility(targetIdx) : nullptr;
            // The circle is just a pointer for the player; the wait below starts with or without
            // it.
            if (facility != nullptr && facility->FacilityUI() != nullptr) {
                facility->FacilityUI()->SetTutoCircle(true);
            }
        }
        // A local copy lets the condition capture a plain number instead of this step.
        const int idx = targetIdx;
        StartCoroutine(
            WaitThenSay(Rooted(false, [idx](GameRoot& r) { return r.FacilitySystem().IsOpenFacility(idx); })));
        return;
    }
    case FuncType::WaitFacilityBelieverAssigned: {
        const FacilityData* data = facilities.GetFacilityData(targetIdx);
        // The baseline is read before the routine starts, and a facility without data counts as
        // having no believers.
        StartCoroutine(BelieverAssigned(data != nullptr ? data->Believercount.Value() : 0));
        return;
    }
    case FuncType::WaitFacilityLevel:
        StartCoroutine(FacilityLevel());
        return;
    case FuncType::WaitFacilityCurrency:
        StartCoroutine(FacilityCurrency());
        return;
    case FuncType::WaitCohesion100:
        StartCoroutine(Cohesion100());
        return;
    case FuncType::Focus_ManagerHireFacility:
        FocusManagerHireFacility();
        return;
    case FuncType::AddManagerkey:
        root.UserData().SetReward(CID::Key, eng::BigInteger(1), true);
        Done();
        return;
    case FuncType::ManagerBattleCheck:
        // The experience is granted just when the manager system reports itself empty; otherwise
        // the step passes without a change.
        if (root.ManagerSystem().IsEmptyManager()) {
            root.ManagerSystem().AddExp(1, 1);
        }
        Done();
        return;
    case FuncType::FacilityBuildGoodsCharge:
        tutorialsteps::ChargeBuildCost(targetIdx);
        Done();
        return;
    case FuncType::WaitFacilityBuildComplete: {
        // The dungeon's build may not have started from the player's tap, so it is started here
        // before the end time is read below.
        if (targetIdx == kDungeon) {
            tutorialsteps::EnsureBuildStarted(kDungeon, TutorialIdent::Facility_Dungeon_Build);
        }
        const FacilityData* data = facilities.GetFacilityData(targetIdx);
        // With no build running there is nothing to wait for, and the step ends without speaking
        // its line.
        if (data == nullptr || data->Buildendtime == eng::DateTime()) {
            Done();
            return;
        }
        const int idx = targetIdx;
        StartCoroutine(
            WaitThenSay(Rooted(true, [idx](GameRoot& r) { return r.FacilitySystem().IsBuildComplete(idx); })));
        return;
    }
    // These four differ in the flag they watch and the guide they show, and MergeGuide branches on
    // Func for both.
    case FuncType::MergeRewardClick:
    case FuncType::MergeSpawnerItemCreate:
    case FuncType::MergeFeedMerge:
    case FuncType::MergeFeedItemDrag:
        StartCoroutine(MergeGuide());
        return;
    case FuncType::MergeTutorialReset:
        MergeReset();
        Done();
        return;
    case FuncType::MergeTutorialGuideHide:
        // MergeGuide leaves its guide on the screen when it ends, and this action takes it away.
        // Without the HUD there is nothing to hide.
        if (HudMerge* hud = root.UISystem().GetUI<HudMerge>()) {
            hud->ShowTutorialGuide(false, {});
        }
        Done();
        return;
    }
    // Not an action of this game: waiting for it would hold the scenario for ever.
    eng::Log::Warning("[Tutorial] unknown step action " + std::to_string(static_cast<int>(Func)) + "; it is passed");
    Done();
}

void TutorialEntityFunc::SetCameraZoom() {
    InGameMode* mode = tutorialsteps::CurrentMode();
    PanAndZoom* controller = project_utility::ModeCameraController(mode);
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr;
    if (controller == nullptr || camera == nullptr) {
        Done();
        return;
    }
    // The step's whole number is read as an orthographic size and passed through the clamp before
    // either branch uses it.
    const float size = tutorialsteps::ClampCameraSize(mode, static_cast<float>(targetIdx));
    // isValue chooses the animated zoom; without it the size is set at once and the step ends in
    // the same frame.
    if (!isValue) {
        camera->orthographicSize = size;
        Done();
        return;
    }
    // The camera can disappear during the zoom, so the tween tests a reference on each step.
    eng::Ref<eng::Camera> cam(camera);
    const float from = camera->orthographicSize;
    // Done waits for the end of the zoom, so the next step does not start on a moving picture. The
    // callback is bound to this object's life because it captures this.
    eng::DOTween::To(
        [cam](float v) {
            if (eng::Camera* c = cam.Get()) {
                c->orthographicSize = v;
            }
        },
        from, size, kZoomSeconds)
        .SetEase(eng::Ease::OutQuad)
        .SetTarget(camera)
        .OnComplete(eng::BindToLife(*this, [this] { Done(); }));
}

eng::Routine TutorialEntityFunc::BelieverAssigned(int before) {
    const int idx = targetIdx;
    // With 2 believers at the start this ends at 3. Data that has vanished ends the wait too, as
    // the count could no longer rise.
    co_await eng::WaitUntil(Rooted(true, [idx, before](GameRoot& r) {
        const FacilityData* data = r.FacilitySystem().GetFacilityData(idx);
        return data == nullptr || data->Believercount.Value() > before;
    }));
    InGameBase* world = ProjectUtility::GetIngameBase();
    InGameBeliever* believer = world != nullptr ? world->GetFacilityBeliever(idx) : nullptr;
    PanAndZoom* controller = project_utility::ModeCameraController(world);
    // A believer can only have come from a world, so the test on him also covers the use of world
    // behind it. If anything is missing the camera stays put and the step still finishes.
    if (believer != nullptr && controller != nullptr && world->MainCamera() != nullptr) {
        // The camera's current size is handed over, so following does not ask for a different
        // zoom.
        controller->FollowCameraPos(believer->transform(), world->MainCamera()->orthographicSize,
                                    PanAndZoom::FollowType::MinMax);
        controller->IsTouchFollowEnd = true;
    }
    Say();
    Done();
}

eng::Routine TutorialEntityFunc::FacilityLevel() {
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    Facility_Base* gate = stage != nullptr ? stage->GetFacility(kGate) : nullptr;
    // The pointing guide belongs to one case, raising the Gate to level 2, and needs the anchor it
    // is placed at. Other facilities and levels wait without it.
    const bool guide = targetIdx == kGate && targetValue == 2 && gate != nullptr && gate->baseLink.Get() != nullptr &&
                       gate->baseLink->tr_Pos_UnlockUI.Get() != nullptr;
    // The stage may be gone by the time the wait ends, so the guide is hidden through a reference
    // and not through the bare pointer.
    eng::Ref<InGameBaseStage> stageRef(stage);
    if (guide) {
        // The guide stands 0.8 world units to the right of the anchor: an anchor at x = 3 puts it
        // at 3.8.
        const eng::Vector3 at = gate->baseLink->tr_Pos_UnlockUI->Position();
        stage->ShowGuideClickUI(true, {at.x + 0.8f, at.y, at.z}, 2.f);
    }
    const int idx = targetIdx;
    const int level = targetValue;
    co_await eng::WaitUntil(
        Rooted(true, [idx, level](GameRoot& r) { return r.FacilitySystem().GetFacility_Level(idx) >= level; }));
    // Hides just what this step has shown, on the same stage.
    if (guide && stageRef.Get() != nullptr) {
        stageRef->ShowGuideClickUI(false, {}, 1.f);
    }
    // Here an empty text has a meaning of its own: a bubble left from before is closed instead of
    // staying up.
    if (stringParam.empty()) {
        if (InGameLord* lord = Lord()) {
            lord->HideSpeechBubble();
        }
    } else {
        Say();
    }
    Done();
}

eng::Routine TutorialEntityFunc::FacilityCurrency() {
    const bool gun = targetIdx == kGun;
    // The flag is raised for the length of this wait and lowered after it, so both places must
    // test the same condition.
    if (gun) {
        Root().FacilitySystem().IsTutorial_Gun_Work_Time = true;
    }
    // Plain numbers only across the wait: the routine's frame keeps no big integers.
    const int currency = targetIdx;
    const int need = targetValue;
    // Compares the amount held, not the amount earned since the start, so a player who already has
    // enough passes straight through.
    co_await eng::WaitUntil(Rooted(true, [currency, need](GameRoot&) { return HeldAtLeast(currency, need); }));
    // After the wait the root may be gone at shutdown.
    if (GameRoot* root = GameRoot::Instance(); gun && root != nullptr) {
        root->FacilitySystem().IsTutorial_Gun_Work_Time = false;
    }
    Say();
    Done();
}

eng::Routine TutorialEntityFunc::Cohesion100() {
    constexpr int kFull = 100;
    // With 100 or more in hand the bubble, the pause and the camera move are all skipped and the
    // line is spoken at once.
    if (!HeldAtLeast(static_cast<int>(CID::Cohesion), kFull)) {
        if (InGameLord* lord = Lord()) {
            lord->HideSpeechBubble();
        }
        co_await eng::WaitUntil(
            Rooted(true, [](GameRoot&) { return HeldAtLeast(static_cast<int>(CID::Cohesion), kFull); }));
        // A short pause after the amount is reached, before the camera moves away.
        co_await eng::WaitForSeconds(kCohesionFocusDelay);
        // To the Gate, whose button welcomes the next believer.
        ProjectUtility::SetFacilityFocus(kGate, 12.f, {});
    }
    Say();
    Done();
}

void TutorialEntityFunc::FocusManagerHireFacility() {
    GameRoot& root = Root();
    const int idx = root.FacilitySystem().FindFacility_ManagerHire();
    // An index of -1 means that no facility was found for hiring, and without a world there is
    // nothing to focus; either way the step is passed.
    if (idx == -1 || ProjectUtility::GetIngameBase() == nullptr) {
        Done();
        return;
    }
    // The rest runs when the focus reports back. By then the stage may have changed, so the
    // callback carries the index alone and looks everything up again, and it is bound to this
    // object's life.
    ProjectUtility::SetFacilityFocus(idx, -1.f, eng::BindToLife(*this, [this, idx] {
                                         InGameBaseStage* stage = ProjectUtility::GetIngameStage();
                                         GameRoot& r = Root();
                                         Facility_Base* facility = stage != nullptr ? stage->GetFacility(idx) : nullptr;
                                         const FacilityData* data = r.FacilitySystem().GetFacilityData(idx);
                                         // The panel is opened unless a build is running there.
                                         // Done follows in both cases.
                                         if (facility != nullptr && data != nullptr &&
                                             data->Buildendtime == eng::DateTime()) {
                                             // A panel that is already open, perhaps for another
                                             // facility, is closed before this one is shown.
                                             stage->HideFacilityUpgradeUI();
                                             stage->ShowFacilityUpgradeUI(facility);
                                         }
                                         Done();
                                     }));
}

void TutorialEntityFunc::MergeReset() {
    GameRoot& root = Root();
    MergeManager* board = root.MergeSystem().GetMergeManager();
    if (board != nullptr) {
        // MergeGuide ends as soon as its flag is set, so marks left by earlier play would complete
        // the coming steps before the player did anything.
        board->IsTutorial_SpawnerItemCreated = false;
        board->IsTutorial_FeedMerge = false;
        board->IsTutorial_FeedItemDragged = false;
        board->IsTutorial_SpawnerItemCreatedCount = 0;
        // Blocks the use of feed until the drag step lifts the block in MergeGuide.
        board->IsTutorial_FeedUsed_Block = true;
    }
    if (!stringParam.empty()) {
        InGameBaseStage* stage = ProjectUtility::GetIngameStage();
        if (Facility_Creatures* creatures = stage != nullptr ? stage->GetFacility_Creatures() : nullptr) {
            creatures->ShowSpeechBubble(stringParam);
        }
    }
}

eng::Routine TutorialEntityFunc::MergeGuide() {
    using Step = MergeSystem::TutorialStep;
    GameRoot& root = Root();
    MergeSystem& merge = root.MergeSystem();
    // The merge system is told the current step before the board and HUD are tested, so it is set
    // even when the routine ends early.
    switch (Func) {
    case FuncType::MergeRewardClick:
        merge.FirstMergeTutorial_Step = Step::REWARD_CLICK;
        break;
    case FuncType::MergeSpawnerItemCreate:
        merge.FirstMergeTutorial_Step = Step::SPAWNER_CLICK;
        break;
    case FuncType::MergeFeedMerge:
        merge.FirstMergeTutorial_Step = Step::FEED_MERGE;
        break;
    default:
        merge.FirstMergeTutorial_Step = Step::FEED_DRAG;
        break;
    }
    // The routine lives over many frames in which the board or HUD may be destroyed, so it keeps
    // references and takes bare pointers from them for one frame at a time.
    eng::Ref<MergeManager> board(merge.GetMergeManager());
    eng::Ref<HudMerge> hud(root.UISystem().GetUI<HudMerge>());
    if (board.Get() == nullptr || hud.Get() == nullptr) {
        // The guides live on the merge board's HUD; without it nothing could ever complete the step.
        Done();
        co_return;
    }
    if (Func == FuncType::MergeRewardClick) {
        board->IsTutorial_FeedUsed_Block = true;
    } else if (Func == FuncType::MergeFeedItemDrag) {
        // Dragging feed to its target is what this step asks for, so the block set by the earlier
        // steps has to go.
        board->IsTutorial_FeedUsed_Block = false;
    }
    // Read once, so the drag guide takes the target to stay in place for the whole step.
    const eng::Vector3 feedTarget = board->GetFeedTargetPos();
    float t = 0.f;
    for (;;) {
        MergeManager* b = board.Get();
        HudMerge* h = hud.Get();
        if (b == nullptr || h == nullptr) {
            Done();
            co_return;
        }
        // The flag is read at the start of each pass. One that is already set ends the step before
        // a guide is drawn.
        bool flag = false;
        switch (Func) {
        case FuncType::MergeRewardClick:
            flag = b->IsTutorial_RewardClicked;
            break;
        case FuncType::MergeSpawnerItemCreate:
            flag = b->IsTutorial_SpawnerItemCreated;
            break;
        case FuncType::MergeFeedMerge:
            flag = b->IsTutorial_FeedMerge;
            break;
        default:
            flag = b->IsTutorial_FeedItemDragged;
            break;
        }
        if (flag) {
            // The drag step also closes the creatures' bubble, which MergeReset can open, but only
            // when it has a text of its own.
            if (Func == FuncType::MergeFeedItemDrag && !stringParam.empty()) {
                InGameBaseStage* stage = ProjectUtility::GetIngameStage();
                if (Facility_Creatures* creatures = stage != nullptr ? stage->GetFacility_Creatures() : nullptr) {
                    creatures->HideSpeechBubble();
                }
            }
            Done();
            co_return;
        }
        // A step whose request the board can no longer meet ends rather than hold the player: an empty reward
        // box or a full board, a nest without uses, no creature to feed, no twins and none to hatch.
        if (Func == FuncType::MergeRewardClick) {
            if (merge.GetRewardIdx() < 0 || !merge.HasEmptyTile()) {
                Done();
                co_return;
            }
            h->ShowTutorialGuide(true, h->GetRewardIconPos());
        } else if (Func == FuncType::MergeSpawnerItemCreate) {
            // The item is asked for only when the board can spawn; either failure ends the step.
            MergeItem* spawner = b->CanTutorialSpawn() ? b->GetTutorialSpawnerItem() : nullptr;
            if (spawner == nullptr) {
                Done();
                co_return;
            }
            // Shown again each frame with a fresh position, so the finger stays on the nest when
            // the board or camera moves.
            h->ShowTutorialGuide(true, ProjectUtility::worldToUISpace(spawner->transform()->Position()));
        } else {
            MergeItem* feed = nullptr;
            MergeItem* equal = nullptr;
            if (Func == FuncType::MergeFeedMerge) {
                if (!b->FindAutoFeedMergePair(feed, equal)) {
                    // No twins yet: the finger goes to the nest, whose next creature is the missing twin.
                    const bool hatches = b->IsTutorial_FeedItemDragged || b->IsTutorial_SpawnerItemCreatedCount <= 1;
                    MergeItem* spawner = hatches && b->CanTutorialSpawn() ? b->GetTutorialSpawnerItem() : nullptr;
                    if (spawner == nullptr) {
                        Done();
                        co_return;
                    }
                    h->ShowTutorialGuide(true, ProjectUtility::worldToUISpace(spawner->transform()->Position()));
                    // Restarts the slide, so that once twins exist the finger sets off from the
                    // first of them.
                    t = 0.f;
                    co_await eng::NextFrame();
                    // Skips the drag part below, where the missing feed item would end the step.
                    continue;
                }
            } else {
                // The partner stays null in the drag step, which sends the slide to the feed
                // target instead of to a twin.
                feed = b->GetFeedItem(nullptr);
            }
            if (feed == nullptr) {
                // Nothing left to drag: the step has nothing to show.
                Done();
                co_return;
            }
            const eng::Vector3 from = feed->transform()->Position();
            const eng::Vector3 to = equal != nullptr ? equal->transform()->Position() : feedTarget;
            // Squaring the time makes the finger start slowly and speed up: after 0.5 s it has
            // covered 0.25 of the way, after 0.9 s 0.81. The cap keeps it from passing the end.
            const float k = std::min((t / kGuideSlideSeconds) * (t / kGuideSlideSeconds), 1.f);
            // The depth stays that of the feed item, and just x and y travel.
            const eng::Vector3 at{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z};
            eng::Sprite* icon = feed->sprite_Icon.Get() != nullptr ? feed->sprite_Icon->sprite() : nullptr;
            h->ShowTutorialGuideDrag(true, icon, ProjectUtility::worldToUISpace(at));
            t += eng::Time::DeltaTime();
            // After a full second the slide begins again from the feed item, and it repeats until
            // the flag is set.
            if (t >= kGuideSlideSeconds) {
                t = 0.f;
            }
        }
        co_await eng::NextFrame();
    }
}

// ---- Altar

void TutorialEntityFunc_Altar::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("Func", Func);
}

void TutorialEntityFunc_Altar::StartEntity() {
    TutorialEntity::StartEntity();
    GameRoot& root = Root();
    if (Func == FuncType::Goods_Charge) {
        const eng::BigInteger full(100);
        const eng::BigInteger held = Held(static_cast<int>(CID::Cohesion));
        // Tops Cohesion up to 100 without going beyond: 70 held brings 30, and 100 or more brings
        // nothing.
        if (held < full) {
            root.UserData().SetReward(CID::Cohesion, full - held, true);
        }
        // Reads the amounts held again, so a cost in the same currency counts what was just
        // granted.
        tutorialsteps::ChargeBuildCost(kAltar);
        Done();
        return;
    }
    // Any other Func value of this step means waiting for the altar to be built.
    StartCoroutine(WaitBuild());
}

eng::Routine TutorialEntityFunc_Altar::WaitBuild() {
    // Has to come before the end time is read below: a build started by this press gives the wait
    // something to watch.
    tutorialsteps::EnsureBuildStarted(kAltar, TutorialIdent::Facility_Altar_Build);
    GameRoot& root = Root();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    const FacilityData* data = root.FacilitySystem().GetFacilityData(kAltar);
    // Waits only while a build is running and its end still lies ahead. If the end has passed, no
    // build has started or the stage has no altar, the step finishes at once.
    if (stage != nullptr && stage->GetFacility(kAltar) != nullptr && data != nullptr &&
        data->Buildendtime != eng::DateTime() && TimeSystem::GetCurTime() < data->Buildendtime) {
        // A root that has gone counts as complete, so the routine can run out at shutdown.
        co_await eng::WaitUntil(Rooted(true, [](GameRoot& r) { return r.FacilitySystem().IsBuildComplete(kAltar); }));
    }
    Done();
}
