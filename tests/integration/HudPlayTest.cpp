/*
 * Plays the main screen through real taps, holds and the back button, and compares what the
 * widgets show with the game data behind them. Each test starts from a fresh game or from a save
 * written beforehand, waits until loading has gone, moves the camera to its target and taps. Steps
 * between actions matter: panels, camera glides and flying icons need frames to pass before the
 * next tap or check is valid. Shared helpers find buildings, widget centres, label texts and event
 * parameters.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/ads/screens/PopupTimeSkip.h"
#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/HudSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/UtilityInGame.h"
#include "game/samples/WorldSampleSave.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/screens/ChapterMission.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/screens/HudGoods.h"
#include "game/world/screens/Item_Task.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/ChapterUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using Content = ConfigEnums::E_CONTENTS_OPEN;
// Facility indices, used both as keys of the saved records and to find the buildings on the stage.
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kCreatures = 4;

// Returns a bool because gtest's ASSERT macros only work in void functions; the caller asserts on
// the result.
bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    // The HUD alone is not enough: the stage must exist, and the loading screen must be inactive
    // so that it cannot cover the first tap.
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    });
}

// Dereferences without a check, so call it only after PlayWorld has succeeded; before that there
// may be no stage.
InGameBaseStage& WorldStage() {
    return *ProjectUtility::GetIngameStage();
}

// Moves the camera in x and y only and keeps its depth. Tests call it before a world tap, since
// the harness refuses points that are off screen, and step a few frames so the new view takes
// effect.
void LookAt(eng::Vector3 at) {
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
}

// Aims 1.4 units above the facility's own position, at the body of the building: a facility at (3,
// 2) is tapped at (3, 3.4).
eng::Vector3 Building(int idx) {
    const eng::Vector3 door = WorldStage().GetFacility(idx)->transform()->Position();
    return {door.x, door.y + 1.4f, 0.f};
}

// Where a widget shows on the screen, as a finger would find it.
eng::Vector2 ScreenCentre(const eng::GameObject* widget) {
    // The widget must sit under a Canvas. The root canvas decides the projection, even when the
    // widget lies in a nested one.
    const auto* rect = dynamic_cast<const eng::RectTransform*>(widget->transform());
    const eng::Canvas* root = widget->GetComponentInParent<eng::Canvas>()->rootCanvas();
    const eng::Camera* camera =
        root->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
    // An overlay canvas is drawn straight to the screen and so takes a null camera. A rect at
    // (100, 200) sized 80 by 40 gives the centre (140, 220).
    const eng::Rect screen = eng::RectTransformUtility::ScreenRect(rect, camera);
    return {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
}

// A missing key and a value that is not a string both give an empty text, so comparing with the
// expected text fails in either case instead of throwing.
std::string Param(const gametest::SentEvent& event, std::string_view key) {
    for (const VsParameter& p : event.parameters) {
        if (p.key == key) {
            const auto* text = std::get_if<std::string>(&p.value);
            return text != nullptr ? *text : std::string();
        }
    }
    return {};
}

// An unset reference reads as an empty text, so a missing label fails the comparison rather than
// crashing the test.
std::string TextOf(const eng::Ref<eng::Text>& text) {
    return text.Get() != nullptr ? text->text() : std::string();
}

// Chapter 1 a few minutes in: the Gate at level 2 (so the chapter strip shows), the Chapel and the Sawmill
// built with a believer each, Cohesion full, no guns yet.
void ChapterOneWorld(UserDataSystem& data, eng::DateTime now) {
    // Written into the current mode's data before the game boots; now is the harness's start time,
    // so the last login matches the clock the game will start with.
    StageData& stage = data.CurMode->StageData;
    data.CurMode->LastLoginTime = now;
    auto open = [&stage](int idx, int level, int believers) {
        FacilityData& f = stage.Facilitydata.GetOrAdd(idx);
        f.Idx = idx;
        f.Isopen.SetValue(true);
        f.Rank = 1;
        f.Level = level;
        f.Believercount.SetValue(believers);
    };
    open(kGate, 2, 1);
    open(kChapel, 1, 1);
    open(kSawmill, 1, 1);
    // Matches the three believers placed above, one in each open facility.
    stage.Believercount.SetValue(3);
    stage.CurrencySlot(CID::Cohesion).SetValue(100);
}

class HudPlayTest : public ::testing::Test {
protected:
    // Boots on a world written by fill (a fresh game without one).
    void Play(const std::function<void(UserDataSystem&, eng::DateTime)>& fill = {}) {
        // The save is stamped with the same startUtc the harness runs on, so times stored by fill
        // are relative to the game's own clock. Without fill the data folder option keeps its
        // default and nothing is written.
        gametest::HarnessOptions options;
        if (fill) {
            ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, fill));
            options.dataFolder = folder.Path();
        }
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(PlayWorld(*game));
    }
    // These accessors look the object up again on each call and dereference it unchecked, so they
    // need a Play that succeeded.
    HUDTotal& Hud() { return *game->Root().UISystem().GetUI<HUDTotal>(); }
    StageData& Stage() { return game->Data().CurMode->StageData; }
    FacilityData& Record(int idx) { return *game->Root().FacilitySystem().GetFacilityData(idx); }

    // Members are destroyed in reverse order: the game goes first, while its data folder still
    // exists.
    eng::TempDir folder;
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(HudPlayTest, ANewPlayerBuildsTheGateFromItsPanelAndCompletesIt) {
    Play();
    Facility_Base& gate = *WorldStage().GetFacility(kGate);
    FacilityUI* panel = gate.FacilityUI();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsUnlockInfoVisible());
    // Looks at the unlock button itself rather than the building, because the button is what must
    // be on screen for the tap.
    LookAt(panel->GetUnlockBtnPos());
    game->Step(2);
    ASSERT_TRUE(game->Tap(panel->btn_Unlock->gameObject()));
    // The camera glides to the Gate; the build panel waits there.
    game->StepSeconds(2.5);
    BuildUI* build = gate.BuildUI();
    ASSERT_TRUE(build->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game->Tap(build->btn_Build->gameObject()));
    EXPECT_TRUE(build->obj_Timer->activeInHierarchy());
    EXPECT_FALSE(build->obj_Unlock->activeSelf());
    // The free Gate takes 10 s: no skip offered for so short a build.
    game->StepSeconds(1);
    EXPECT_FALSE(build->btn_BuildSkip->gameObject()->activeSelf());
    // With the second above this makes 10.5 s, just past the 10 s build, so the timer has reached
    // zero and the complete button has replaced it.
    game->StepSeconds(9.5);
    ASSERT_TRUE(build->btn_BuildComplete->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextOf(build->text_Timer), "00:00");
    ASSERT_TRUE(game->Tap(build->btn_BuildComplete->gameObject()));
    EXPECT_TRUE(game->Root().FacilitySystem().IsOpenFacility(kGate));
    EXPECT_FALSE(build->gameObject()->activeSelf());
    // Exactly one event for the whole build, so neither the start nor the completion may report it
    // twice.
    EXPECT_EQ(game->Analytics().Named("m_build_1").size(), 1u);
    // The Gate's panel now shows its initiation gauge, the HUD its full Cohesion.
    game->Step(2);
    EXPECT_TRUE(panel->IsInitiationInfoVisible());
    // GetHud returns a general type; the cast gives access to the value label and yields null if
    // another kind of widget is registered for Cohesion.
    auto* cohesion = dynamic_cast<HudGoods*>(game->Root().HudSystem().GetHud(CID::Cohesion));
    ASSERT_NE(cohesion, nullptr);
    EXPECT_EQ(TextOf(cohesion->text_Value), "100%");
    // The chapter strip waits for the Gate's second level.
    EXPECT_FALSE(Hud().hud_ChapterMission->obj_MissionList->activeSelf());
}

TEST_F(HudPlayTest, TheCreaturesBuildIsSkippedWithGemsAndCompleted) {
    Play([](UserDataSystem& data, eng::DateTime now) {
        WorldSampleSave::Fill(data, now);
        // Set after the sample fill, so this amount wins and the gem arithmetic below starts from
        // a known 100.
        data.Cash.SetValue(100);
    });
    Facility_Base& creatures = *WorldStage().GetFacility(kCreatures);
    LookAt(Building(kCreatures));
    game->Step(2);
    ASSERT_TRUE(game->TapWorld(Building(kCreatures)));
    BuildUI* build = creatures.BuildUI();
    ASSERT_TRUE(build->gameObject()->activeInHierarchy());
    game->Step(2);
    // Ten minutes left: the skip shows. Tapping it spends nothing yet: the time-skip popup shows the gem price (a
    // gem per started minute) beside the ad skip, and only its gem button pays.
    ASSERT_TRUE(build->btn_BuildSkip->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game->Tap(build->btn_BuildSkip->gameObject()));
    // Existing is not enough: the popup must be open and not on its way out before its buttons can
    // be judged.
    ASSERT_TRUE(game->StepUntil([this] {
        PopupTimeSkip* p = game->Root().UISystem().GetUI<PopupTimeSkip>();
        return p != nullptr && p->IsOpen() && !p->IsHiding();
    }));
    // Opening the popup must leave both the gems and the build untouched; these checks come before
    // the gem button is tapped.
    EXPECT_EQ(game->Data().Cash.Value(), 100);
    EXPECT_FALSE(game->Root().FacilitySystem().IsBuildComplete(kCreatures));
    PopupTimeSkip* popup = game->Root().UISystem().GetUI<PopupTimeSkip>();
    // Between nine and ten minutes remain, and a started minute counts in full, so a few seconds
    // lost to the steps above still give 10.
    EXPECT_EQ(popup->text_GemPrice->text(), "10");
    EXPECT_TRUE(popup->btn_AdsSkip->gameObject()->activeInHierarchy());
    game->StepSeconds(1);
    ASSERT_TRUE(game->Tap(popup->btn_GemSkip->gameObject()));
    // 100 gems less the price of 10. The build is complete at once in the data, while the panel
    // gets a second to swap its buttons.
    EXPECT_EQ(game->Data().Cash.Value(), 90);
    EXPECT_TRUE(game->Root().FacilitySystem().IsBuildComplete(kCreatures));
    game->StepSeconds(1);
    ASSERT_TRUE(build->btn_BuildComplete->gameObject()->activeInHierarchy());
    EXPECT_FALSE(build->btn_BuildSkip->gameObject()->activeSelf());
    ASSERT_TRUE(game->Tap(build->btn_BuildComplete->gameObject()));
    EXPECT_TRUE(creatures.IsOpen());
    EXPECT_FALSE(build->gameObject()->activeSelf());
}

TEST_F(HudPlayTest, HoldingLevelUpLevelsTheSawmillUntilItsGunsRunOut) {
    Play([](UserDataSystem& data, eng::DateTime now) {
        WorldSampleSave::Fill(data, now);
        // Enough for levels 2, 3 and 4 (20 + 96 + 460), not for level 5 (2211).
        data.CurMode->StageData.CurrencySlot(CID::Gun).SetValue(600);
    });
    LookAt(Building(kSawmill));
    game->Step(2);
    ASSERT_TRUE(game->TapWorld(Building(kSawmill)));
    // The tap moves the camera to the building and opens the panel; the hold below needs the
    // button at rest, as its position is computed once.
    game->StepSeconds(2.5);
    UpgradeUI* panel = WorldStage().FacilityUpgradeUI();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(panel->IsEqualFacility(kSawmill));
    ButtonPressed* levelUp = panel->btn_LevelUp.Get();
    ASSERT_TRUE(levelUp->Interactable());
    // A hold needs separate press and release calls, so the point is computed here instead of
    // letting Tap find it.
    game->PointerDown(ScreenCentre(levelUp->gameObject()));
    game->StepSeconds(2);
    game->PointerUp();
    // Three purchases cost 576 of the 600 guns; the 24 left cannot pay for level 5, so the level
    // stops at 4 although the finger stays down.
    EXPECT_EQ(Record(kSawmill).Level, 4);
    EXPECT_LT(Stage().GetCurrency(CID::Gun), eng::BigInteger(2211));
    // The first cost ran out: the button is off and the hold ended; the panel stays open on the Sawmill.
    EXPECT_FALSE(levelUp->Interactable());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Levels 2, 3 and 4 were bought, one event each; a repeat that fails to pay must not send one.
    EXPECT_EQ(game->Analytics().Named("m_building_lv").size(), 3u);
}

TEST_F(HudPlayTest, AChapterRowFlipsToCompleteAndATapClearsItThenTheTaskPanelOpensAndATaskIsClaimed) {
    Play(ChapterOneWorld);
    // The strip fades in with the HUD.
    game->StepSeconds(0.5);
    HudChapterMission& strip = *Hud().hud_ChapterMission;
    ASSERT_TRUE(strip.obj_MissionList->activeInHierarchy());
    ChapterMission& row = *strip.list_MissionItems[0];
    ASSERT_TRUE(row.gameObject()->activeSelf());
    EXPECT_TRUE(row.btn_Navigate->gameObject()->activeSelf());
    // The world starts without guns, so the first mission shows none of the 20 it asks for.
    EXPECT_EQ(TextOf(row.text_NaviValue), "0/20");
    // Hidden before the first clear; this is the state that the checks after the clear are
    // compared with.
    EXPECT_FALSE(Hud().btn_TaskMission->gameObject()->activeSelf());

    // The Sawmill's guns reach the first mission's cost: the row turns to its complete face.
    Stage().CurrencySlot(CID::Gun).SetValue(20);
    // The amount is written straight to the data, so the row has to notice the change by itself
    // within these frames.
    game->Step(3);
    ASSERT_TRUE(row.btn_Complete->gameObject()->activeInHierarchy());
    EXPECT_FALSE(row.btn_Navigate->gameObject()->activeSelf());
    ASSERT_TRUE(game->Tap(row.btn_Complete->gameObject()));
    EXPECT_TRUE(game->Root().MissionSystem().IsMissionClear(1));
    // Clearing spends the cost: the 20 guns are gone, not merely compared with the target.
    EXPECT_EQ(Stage().GetCurrency(CID::Gun), 0);
    // One clear fills the first segment only; the second keeps its disabled picture.
    EXPECT_EQ(strip.list_GaugeImages[0]->sprite()->Name(), "HUD_Progress_Gauge_Top");
    EXPECT_EQ(strip.list_GaugeImages[1]->sprite()->Name(), "HUD_Progress_Gauge_Top_Disable");
    const std::vector<gametest::SentEvent> cleared = game->Analytics().EventsNamed("m_chapter_clear");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(Param(cleared[0], "idx"), "1,1");
    const ChapterUI* bubble = WorldStage().ChapterUI();
    ASSERT_NE(bubble, nullptr);
    // The bubble in the world must follow the same clear as the strip in the HUD.
    EXPECT_EQ(TextOf(bubble->text_Value), "1/5");

    // The first clear opened the task missions: the button shows and the panel opens by itself.
    game->Step(2);
    ASSERT_TRUE(Hud().btn_TaskMission->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Hud().IsTaskMissionOpen());
    // Gives the panel time to finish opening, so that the row is in place when it is tapped.
    game->StepSeconds(1);
    Item_Task& task = *Hud().list_TaskMissionItems[0];
    ASSERT_EQ(task.TaskIdx(), 10000);
    ASSERT_TRUE(task.IsClaim());
    EXPECT_TRUE(Hud().obj_TaskMissionReddot->activeSelf());
    ASSERT_TRUE(game->Tap(task.gameObject()));
    EXPECT_TRUE(game->Root().TaskMissionSystem().IsTaskClear(10000));
    // The same row object is reused, so after the claim it must have moved on from the finished
    // task.
    EXPECT_NE(task.TaskIdx(), 10000);
}

TEST_F(HudPlayTest, LeavingTheMergeBoardShowsTheHudAgainWithOneCallbackPerKey) {
    Play([](UserDataSystem& data, eng::DateTime now) {
        // Builds on the chapter world and adds an open Creatures building, since tapping an open
        // one enters the merge board instead of showing a build panel.
        ChapterOneWorld(data, now);
        FacilityData& creatures = data.CurMode->StageData.Facilitydata.GetOrAdd(kCreatures);
        creatures.Idx = kCreatures;
        creatures.Isopen.SetValue(true);
        creatures.Rank = 1;
        creatures.Level = 1;
    });
    ContentsOpenSystem& contents = game->Root().ContentsOpenSystem();
    // The task missions must still be locked here, or the unlock at the end would prove nothing.
    ASSERT_FALSE(contents.IsContentsOpen(Content::TASK_MISSION));
    const std::vector<std::pair<Content, const char*>> hudKeys = {
        {Content::TASK_MISSION, "TaskMission"}, {Content::SHOP, "Hud_Shop"}, {Content::MANAGER, "Hud_Manager"}};
    std::vector<std::size_t> before;
    for (const auto& [content, key] : hudKeys) {
        ASSERT_TRUE(contents.HasSubscription(content, key)) << key;
    }
    for (int round = 0; round < 3; ++round) {
        // Counted after the first visit: the merge HUD adds its own keys once.
        if (round == 1) {
            // Taken at the start of the second round, after one full visit. The remaining two
            // visits must then add nothing: a callback left behind per visit would make each size
            // grow by two.
            for (const auto& [content, key] : hudKeys) {
                before.push_back(contents.cb_ContentsOpen[static_cast<int>(content)].size());
            }
        }
        LookAt(Building(kCreatures));
        game->Step(2);
        ASSERT_TRUE(game->TapWorld(Building(kCreatures)));
        game->Step(2);
        ASSERT_TRUE(game->Root().MergeSystem().IsMergeMode.Value()) << "round " << round;
        EXPECT_FALSE(Hud().gameObject()->activeSelf()) << "the board takes the HUD's place";
        // Leaves the way a player would, and the HUD has to come back within the three frames that
        // follow.
        game->PressBack();
        game->Step(3);
        ASSERT_FALSE(game->Root().MergeSystem().IsMergeMode.Value());
        ASSERT_TRUE(Hud().gameObject()->activeSelf());
        // The camera glides back from the board before the world takes taps again.
        game->StepSeconds(2);
    }
    // Every show registered its unlock callbacks again, each under its own key: still one each.
    for (std::size_t i = 0; i < hudKeys.size(); ++i) {
        // Compares total sizes rather than looking for the keys, because a duplicate would also
        // pass a lookup.
        EXPECT_EQ(contents.cb_ContentsOpen[static_cast<int>(hudKeys[i].first)].size(), before[i]) << hudKeys[i].second;
    }
    EXPECT_EQ(Hud().DisposableKeyCount(), 1u);
    // The one callback still opens the panel when the task missions unlock.
    Stage().CurrencySlot(CID::Gun).SetValue(20);
    // Clears the mission through its system instead of a tap, as only the callback's effect on the
    // HUD matters here.
    game->Root().MissionSystem().MissionClear(1);
    game->Step(2);
    EXPECT_TRUE(Hud().btn_TaskMission->gameObject()->activeSelf());
    EXPECT_TRUE(Hud().IsTaskMissionOpen());
}

TEST_F(HudPlayTest, AGemRewardMovesTheGemLabelOnlyWhenItsIconsLand) {
    Play();
    auto* gems = dynamic_cast<HudGoods*>(game->Root().HudSystem().GetHud(CID::Cash));
    ASSERT_NE(gems, nullptr);
    // Lets the label draw its starting value, so the later "0" means it was held back and not that
    // it was never written.
    game->Step();
    ASSERT_EQ(TextOf(gems->text_Value), "0");
    bool landed = false;
    UtilityInGame::PlayGoodsEffect(
        {}, static_cast<int>(ConfigEnums::RewardType::Currency), static_cast<int>(CID::Cash), eng::BigInteger(50), true,
        [&] { landed = true; }, 0.f, "", false, true);
    // Granted at once, shown on arrival.
    EXPECT_EQ(game->Data().Cash.Value(), 50);
    // Late enough for a label updated at the grant to show 50 already, yet before the icons
    // arrive.
    game->StepSeconds(1.2);
    EXPECT_FALSE(landed);
    EXPECT_EQ(TextOf(gems->text_Value), "0");
    // Now 1.8 s in all, so the landing must fall between 1.2 s and 1.8 s. The callback and the
    // label are checked together, as both wait for the icons.
    game->StepSeconds(0.6);
    EXPECT_TRUE(landed);
    EXPECT_EQ(TextOf(gems->text_Value), "50");
}

} // namespace
