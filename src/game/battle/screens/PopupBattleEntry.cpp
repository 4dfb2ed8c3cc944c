/*
 * Shows the battle stage the player stands at, with its enemies, rewards and place in a run of ten
 * stages, and leads from there into the battle area. Each show redraws everything from
 * BattleSystem's current stage and its table row. The battle button takes one of two routes: from
 * outside, a camera zoom with a fade that ends in FinishEntryZoom; from inside a battle scene,
 * straight to SetEntryBattleScene. BattleSystem's IsBattleScene flag picks the route and, with
 * isEnterAni, decides whether hiding the popup brings the idle music back. The zoom locks the
 * screen and takes the camera from the player, so it has to end in FinishEntryZoom, which returns
 * both.
 */
#include "game/battle/screens/PopupBattleEntry.h"

#include "game/battle/rules/BattleCells.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/Item_Enemy.h"
#include "game/battle/screens/Item_Stage.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleSweep.h"
#include "game/battle/stage/BattleManager.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/Facility_Dungeon.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>

namespace {

constexpr int kStagesPerChapter = 10;

void SetShown(eng::GameObject* obj, bool isShow) {
    if (obj != nullptr) {
        obj->SetActive(isShow);
    }
}

// Null when the tables, the stage table or the stage's row is absent, so callers test the result
// before they read it.
const Stage_InfoData* StageRow(int stage) {
    const Tables* tables = Tables::Instance();
    const Table<Stage_InfoData>* rows = tables != nullptr ? tables->GetTable<Stage_InfoData>() : nullptr;
    return rows != nullptr ? rows->GetData(stage) : nullptr;
}

using BattleCells::CellAt;
using BattleCells::HideAll;

void PlayBGM(std::string_view key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlayBGM(key);
    }
}

PanAndZoom* CameraControl(GameRoot& root) {
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    return mode != nullptr ? mode->IngameCamera() : nullptr;
}

} // namespace

// One-based place within the ten: stage 7 gives 7, stage 10 gives 10 rather than 0, and stage 11
// starts again at 1.
int PopupBattleEntry::TrackPosition(int stage) {
    const int pos = stage % kStagesPerChapter;
    return pos == 0 ? kStagesPerChapter : pos;
}

// Zero-based place divided by 9, so the first stage gives exactly 0 and the tenth exactly 1; stage
// 5 gives 4/9, about 0.44. The second modulo keeps the step from going negative: stage 0 gives -1,
// then 9, which agrees with the place 10 from TrackPosition.
float PopupBattleEntry::TrackRatio(int stage) {
    const int step = ((stage - 1) % kStagesPerChapter + kStagesPerChapter) % kStagesPerChapter;
    return static_cast<float>(step) / static_cast<float>(kStagesPerChapter - 1);
}

void PopupBattleEntry::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Battle, *this, [this] { OnClick_Battle(); });
    ManagerViews::Bind(btn_Close, *this, [this] { OnClick_Close(); });
    ManagerViews::Bind(btn_Sweep, *this, [this] { OnClick_Sweep(); });
}

void PopupBattleEntry::OnShowBefore() {
    UIBase::OnShowBefore();
    SoundPlayer* sound = SoundPlayer::Instance();
    // Music that is already playing is left alone, so showing the popup again does not ask for the
    // same track twice.
    if (sound != nullptr && !sound->IsBGMPlaying("combat_bgm")) {
        sound->PlayBGM("combat_bgm", false);
    }
    RedrawInfo();
    RedrawReddot();
}

void PopupBattleEntry::OnHideAfter() {
    GameRoot& root = Root();
    // The idle music returns only when the player backs out to the world. OnClick_Battle sets
    // isEnterAni on the way in, and during a battle scene the combat track has to go on.
    if (!isEnterAni && !root.BattleSystem().IsBattleScene) {
        PlayBGM("bgm");
    }
    UIBase::OnHideAfter();
}

void PopupBattleEntry::RedrawInfo() {
    GameRoot& root = Root();
    const BattleSystem& battles = root.BattleSystem();
    const int stage = battles.GetStage();
    const std::string title = battles.GetStageName(stage);
    if (text_Title.Get() != nullptr) {
        text_Title->SetText(title);
    }
    if (text_Title_2.Get() != nullptr) {
        text_Title_2->SetText(title);
    }
    RedrawEnemyList();
    RedrawRewardList();

    const float x = TrackRatio(stage);
    SetShown(obj_Before.Get(), x <= 0.f);
    SetShown(obj_After.Get(), x >= 1.f);
    // The flag shows only for places 2 to 9; at the two ends obj_Before or obj_After takes its
    // turn. The exact comparisons hold because TrackRatio yields exactly 0 and 1 there.
    SetShown(obj_Progress.Get(), x > 0.f && x < 1.f);
    if (slider_Progress.Get() != nullptr) {
        slider_Progress->SetValue(x);
    }
    const int pos = TrackPosition(stage);
    for (size_t i = 0; i < list_Stages.size(); ++i) {
        if (Item_Stage* marker = list_Stages[i].Get()) {
            marker->SetId(static_cast<int>(i) + 1, pos);
        }
    }
    // The flag stands over the stage being played, not where the template left it.
    eng::GameObject* flag = obj_Progress.Get();
    // A negative stage gives a negative place, and the list may hold fewer than ten markers, so
    // both bounds are checked before pos - 1 is used as an index.
    if (flag != nullptr && pos >= 1 && static_cast<size_t>(pos) <= list_Stages.size()) {
        if (const Item_Stage* current = list_Stages[static_cast<size_t>(pos) - 1].Get()) {
            // Only x is taken from the marker; the flag keeps its own height and depth.
            eng::Vector3 at = flag->transform()->Position();
            at.x = current->transform()->Position().x;
            flag->transform()->SetPosition(at);
        }
    }

    if (eng::Image* boss = img_BossIcon.Get()) {
        // The pulse below loops without end, so an earlier one has to be stopped first. Otherwise
        // it would go on fading the icon on an ordinary stage, or a second pulse would run beside
        // it on a redraw.
        eng::DOKill(boss);
        if (stage % kStagesPerChapter != 0) {
            // Stopping the pulse leaves the alpha wherever it was, so it is put back to full here.
            eng::Color c = boss->color;
            c.a = 1.f;
            boss->color = c;
        } else {
            eng::DOFade(boss, 0.5f, kBossPulseSeconds).SetEase(eng::Ease::InOutQuad).SetLoops(-1, eng::LoopType::Yoyo);
        }
    }
    if (btn_Sweep.Get() != nullptr) {
        btn_Sweep->gameObject()->SetActive(stage > 1);
    }
    // A stage without its row cannot be fought: no enemies to show, so no way in.
    if (btn_Battle.Get() != nullptr) {
        btn_Battle->gameObject()->SetActive(StageRow(stage) != nullptr);
    }
}

void PopupBattleEntry::RedrawReddot() {
    GameRoot& root = Root();
    const bool show = (root.BattleSystem().IsBattleSweepFree() || root.BattleSystem().IsBattleSweepAds());
    SetShown(obj_SweepReddot.Get(), show);
}

void PopupBattleEntry::RedrawEnemyList() {
    // Hidden before the row is looked up, so cells of an earlier stage do not linger when the new
    // one has fewer enemies or no row.
    HideAll(list_Enemys);
    GameRoot& root = Root();
    const int stage = root.BattleSystem().GetStage();
    const Stage_InfoData* row = StageRow(stage);
    if (row == nullptr) {
        eng::Log::Warning("[PopupBattleEntry] stage " + std::to_string(stage) + " has no Stage_Info row; no enemies");
        return;
    }
    // The three columns are read in parallel, so the shortest sets the count: lengths 3, 3 and 2
    // give two enemies, and no index runs past an end.
    const size_t count = std::min({row->_enemy_idx.size(), row->_enemy_atk.size(), row->_enemy_hp.size()});
    for (size_t i = 0; i < count; ++i) {
        if (Item_Enemy* cell = CellAt(list_Enemys, i)) {
            cell->SetInfo(row->_enemy_idx[i], row->_enemy_atk[i], row->_enemy_hp[i]);
        }
    }
}

void PopupBattleEntry::RedrawRewardList() {
    HideAll(list_Rewards);
    GameRoot& root = Root();
    const Stage_InfoData* row = StageRow(root.BattleSystem().GetStage());
    if (row == nullptr) {
        return;
    }
    const size_t count =
        std::min({row->_stage_reward_type.size(), row->_stage_reward_idx.size(), row->_stage_reward_value.size()});
    for (size_t i = 0; i < count; ++i) {
        if (ItemArticle* cell = CellAt(list_Rewards, i)) {
            cell->SetInfo(row->_stage_reward_type[i], row->_stage_reward_idx[i],
                          eng::BigInteger(row->_stage_reward_value[i]));
            cell->SetToottipBtn(true);
            // HideAll switched the cells off, so each one that is filled has to be switched on
            // again.
            cell->gameObject()->SetActive(true);
        }
    }
}

void PopupBattleEntry::OnClick_Battle() {
    GameRoot& root = Root();
    // Read once, before Hide, so that isEnterAni and the choice of route below rest on the same
    // answer.
    const bool inside = root.BattleSystem().IsBattleScene;
    // Set before the hide, so the hide does not bring the idle music back under the zoom.
    isEnterAni = !inside;
    Hide();
    if (inside) {
        SetEntryBattleScene();
        return;
    }
    StartEntryZoom();
}

void PopupBattleEntry::OnClick_Close() {
    Hide();
    GameRoot& root = Root();
    if (!root.BattleSystem().IsBattleScene) {
        return;
    }
    // Inside a battle scene the battle is left first and the flag cleared after it. OnHideAfter
    // keeps silent while that flag is set, so this route asks for the idle music itself.
    if (BattleManager* engine = root.BattleSystem().GetBattleManager()) {
        engine->BattleOut();
    }
    root.BattleSystem().SetBattleScene(false);
    PlayBGM("bgm");
}

void PopupBattleEntry::OnClick_Sweep() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupBattleSweep>({}, eng::BindToLife(*this, [this] { RedrawReddot(); }));
}

void PopupBattleEntry::StartEntryZoom() {
    GameRoot& root = Root();
    const BattleSystem& battles = root.BattleSystem();
    root.UISystem().SetLockScreen(true);
    if (HUDTotal* hud = root.UISystem().GetUI<HUDTotal>()) {
        hud->ShowHud(false, true, false);
    }
    if (PanAndZoom* control = CameraControl(root)) {
        // Player control is off while the tweens drive the camera, so the two do not pull against
        // each other; FinishEntryZoom turns it on again.
        control->controlCamera = false;
    }
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr;
    if (camera == nullptr) {
        eng::Log::Warning("[PopupBattleEntry] no world camera to zoom; entering the battle area at once");
        FinishEntryZoom();
        return;
    }
    // Size tweens hang on the camera and movement tweens on its transform, so both are stopped
    // before the starting view is set.
    eng::DOKill(camera);
    eng::DOKill(camera->transform());
    camera->orthographicSize = battles.BattleEntryCameraSize;
    const eng::Vector3 at = camera->transform()->LocalPosition();
    camera->transform()->SetLocalPosition({at.x, battles.Pos_BattleEntry.y, at.z});
    // The two zooms run one after the other, while the door and the fade are placed at fixed times
    // from the start of the sequence. The callbacks capture nothing and look up what they need
    // when they fire, so they do not depend on this popup still existing.
    eng::DOTween::Sequence()
        .Append(eng::DOOrthoSize(camera, kZoomOutSize, kZoomOutSeconds).SetEase(eng::Ease::OutQuad))
        .Append(eng::DOOrthoSize(camera, kZoomInSize, kZoomInSeconds).SetEase(eng::Ease::InQuad))
        .InsertCallback(kDoorAt,
                        [] {
                            InGameBaseStage* stage = ProjectUtility::GetIngameStage();
                            Facility_Base* facility =
                                stage != nullptr ? stage->GetFacility(BattleSystem::kDungeonFacility) : nullptr;
                            if (auto* dungeon = dynamic_cast<Facility_Dungeon*>(facility)) {
                                dungeon->ShowDoor(true, true);
                            }
                        })
        .InsertCallback(kFadeAt, [] {
            GameRoot& r = Root();
            const bool fading = r.SetFadeInOut(
                false, kFadeSeconds, [] { Root().WaitTimeAndCallback(kAfterFadeWait, [] { FinishEntryZoom(); }); });
            // Without a fade its end never comes: carry on now rather than leave the screen locked.
            if (!fading) {
                eng::Log::Warning("[PopupBattleEntry] the screen fade cannot run; entering the battle area at once");
                FinishEntryZoom();
            }
        });
}

void PopupBattleEntry::FinishEntryZoom() {
    GameRoot& root = Root();
    // The battle scene is set up while the screen is still locked, so no tap can land between the
    // zoom and the battle popup being asked for.
    SetEntryBattleScene();
    root.UISystem().SetLockScreen(false);
    if (PanAndZoom* control = CameraControl(root)) {
        control->controlCamera = true;
    }
}

void PopupBattleEntry::SetEntryBattleScene() {
    GameRoot& root = Root();
    BattleSystem& battles = root.BattleSystem();
    // Has to be read before SetBattleScene(true), or the first entry would look like a return and
    // PopupBattle would not be opened.
    const bool wasInside = battles.IsBattleScene;
    battles.SetBattleScene(true);
    if (!wasInside) {
        root.UISystem().OpenUI<PopupBattle>();
        root.SetFadeInOut(true, 0.5f);
        return;
    }
    // On a return the existing popup is set up afresh and shown at once, with no new fade; if
    // there is none, nothing more happens.
    if (PopupBattle* popup = root.UISystem().GetUI<PopupBattle>()) {
        popup->InitPopup();
        popup->ShowImediately();
    }
}

void PopupBattleEntry::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("text_Title_2", text_Title_2);
    f.Field("btn_Battle", btn_Battle);
    f.Field("btn_Sweep", btn_Sweep);
    f.Field("obj_SweepReddot", obj_SweepReddot);
    f.Field("list_Enemys", list_Enemys);
    f.Field("list_Rewards", list_Rewards);
    f.Field("slider_Progress", slider_Progress);
    f.Field("obj_Before", obj_Before);
    f.Field("obj_After", obj_After);
    f.Field("obj_Progress", obj_Progress);
    f.Field("img_BossIcon", img_BossIcon);
    // Order matters in this list: RedrawInfo numbers entry i as place i + 1 and stands the flag
    // over entry pos - 1.
    f.Field("list_Stages", list_Stages);
}
