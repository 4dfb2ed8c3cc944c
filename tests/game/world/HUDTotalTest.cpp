/*
 * Boots a whole game from a prepared save for each test and checks how the main HUD answers
 * unlocks, tutorials, the camera, layout changes and screen requests. The fixture writes the save,
 * boots a harness on that folder, steps until loading is over and the HUD exists, and then swaps
 * in a tutorial system that records. Tests change state through the game's systems or its data and
 * read the outcome from the HUD's widgets. Subscriptions are expected to answer at once, so those
 * checks run no frame, while slides, fades and area tracking are read after stepping.
 */
#include "game/world/screens/HUDTotal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/HudSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/screens/Item_Task.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/GameHarness.h"
#include "support/game/HudReads.h"
#include "support/game/WorldSample.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using Content = ConfigEnums::E_CONTENTS_OPEN;
// Serves as both the map key and the record's own Idx, so the two agree in the save.
constexpr int kGate = 1;

// The main HUD over a chapter-1 world whose Gate is at level 2; tutorials are written down, not run.
class HUDTotalTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::HarnessOptions options;
        // The save has to be on disk before the harness is built, and it takes its time from the
        // same options the harness starts with. A failed ASSERT here makes gtest skip the test
        // body, so no test runs on a half-built game.
        ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime) {
            FacilityData& gate = data.CurMode->StageData.Facilitydata.GetOrAdd(kGate);
            gate.Idx = kGate;
            gate.Isopen.SetValue(true);
            gate.Rank = 1;
            gate.Level = 2;
        }));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        // Hud() dereferences what GetUI returns, so the fixture waits here until the HUD exists as
        // well as the stage. The loading pointer is tested before its game object is asked for,
        // because the condition also runs on early frames.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && game->Root().UISystem().GetUI<HUDTotal>() != nullptr;
        }));
        // The root takes ownership, so the raw pointer is fetched before the move. The swap comes
        // after the boot, which keeps tutorials requested while loading out of the recorded lists.
        auto recording = std::make_unique<gametest::RecordingTutorialSystem>();
        tutorials = recording.get();
        game->Root().ReplaceSystem<TutorialSystem>(std::move(recording));
    }
    // Looks the HUD up on every call instead of keeping a pointer. It must not be called once the
    // HUD is destroyed, since GetUI then returns null.
    HUDTotal& Hud() { return *game->Root().UISystem().GetUI<HUDTotal>(); }
    ContentsOpenSystem& Contents() { return game->Root().ContentsOpenSystem(); }
    // Moves the world to another chapter. The old chapter's missions are cleared first so that
    // InitMissionData does not start from them, and the task missions are set up after the
    // chapter's own. Tests that look at chapter-dependent buttons call ShowAgain afterwards.
    void AtChapter(int chapter) {
        game->Data().CurMode->StageData.Missiondata.Chaptermissions.clear();
        game->Data().CurMode->StageData.Missiondata.Chapter.SetValue(chapter);
        game->Root().MissionSystem().InitMissionData();
        game->Root().TaskMissionSystem().InitTaskMissionData();
    }
    // Closes the HUD and opens it again, as the merge board's exit does.
    void ShowAgain() {
        game->Root().UISystem().CloseUI<HUDTotal>();
        game->Step(2);
        game->Root().UISystem().OpenUI<HUDTotal>();
        game->Step(2);
    }
    // Reads the button's own flag, so a hidden parent bar does not make the button count as
    // hidden.
    bool Shown(const eng::Ref<eng::Button>& button) { return button->gameObject()->activeSelf(); }
    // Finished tutorials are stored as text, so 11 is searched for as "11".
    bool Recorded(int tutorial) {
        const std::vector<std::string>& done = game->Data().Tutorial;
        return std::find(done.begin(), done.end(), std::to_string(tutorial)) != done.end();
    }

    // Declared before the game, so it is destroyed after it: the folder outlives the harness that
    // uses it.
    eng::TempDir folder;
    std::unique_ptr<gametest::GameHarness> game;
    // Not owned; it points into the system handed to the root in SetUp.
    gametest::RecordingTutorialSystem* tutorials = nullptr;
};

TEST_F(HUDTotalTest, TwoShowsKeepOneUnlockCallbackPerKeyAndOneSpeedBuffWatch) {
    // Sizes are compared with what the boot left rather than with fixed numbers, because other
    // listeners may share these lists.
    std::vector<size_t> before;
    for (Content content : {Content::TASK_MISSION, Content::SHOP, Content::MANAGER}) {
        before.push_back(Contents().cb_ContentsOpen[static_cast<int>(content)].size());
    }
    // Without this, equal sizes could simply mean that the HUD had never subscribed.
    ASSERT_TRUE(Contents().HasSubscription(Content::TASK_MISSION, "TaskMission"));
    ShowAgain();
    ShowAgain();
    // Walks the contents in the same order as the loop that filled the list, so the index matches.
    size_t i = 0;
    for (Content content : {Content::TASK_MISSION, Content::SHOP, Content::MANAGER}) {
        EXPECT_EQ(Contents().cb_ContentsOpen[static_cast<int>(content)].size(), before[i++]);
    }
    EXPECT_EQ(Hud().DisposableKeyCount(), 1u);
    // The HUD has now been opened three times, once by the boot and twice here. A watch added at
    // each show without dropping the last would give 3.
    EXPECT_EQ(Hud().GetDisposable("Ads_BuffSpeed").Count(), 1);
    // The one watch follows the buff.
    EXPECT_FALSE(Hud().obj_BoostEff->activeSelf());
    // No frame is stepped between the change and the check: the watch has to run inside SetValue.
    game->Root().AdsSystem().IsBuffSpeed.SetValue(true);
    EXPECT_TRUE(Hud().obj_BoostEff->activeSelf());
    game->Root().AdsSystem().IsBuffSpeed.SetValue(false);
    EXPECT_FALSE(Hud().obj_BoostEff->activeSelf());
}

TEST_F(HUDTotalTest, TheTaskUnlockShowsTheButtonAndOpensThePanel) {
    // The button has to start hidden, or the check after the unlock would prove nothing.
    ASSERT_FALSE(Shown(Hud().btn_TaskMission));
    Contents().SetContentsOpen(Content::TASK_MISSION);
    EXPECT_TRUE(Shown(Hud().btn_TaskMission));
    // The unlock alone opens the panel, without a click. The open flag, the close button and the
    // icon are three views of one state and have to change together.
    EXPECT_TRUE(Hud().IsTaskMissionOpen());
    EXPECT_TRUE(Shown(Hud().btn_TaskMissionClose));
    EXPECT_EQ(Hud().img_TaskMissionIcon->sprite()->Name(), "HUD_Icon_Close");
    // The same click handler closes the panel when it is open.
    Hud().OnClick_TaskMission();
    EXPECT_FALSE(Hud().IsTaskMissionOpen());
    EXPECT_FALSE(Shown(Hud().btn_TaskMissionClose));
    EXPECT_EQ(Hud().img_TaskMissionIcon->sprite()->Name(), "HUD_Icon_Task");
}

TEST_F(HUDTotalTest, TheTaskRowsFadeInLastToFirst) {
    AtChapter(2);
    Contents().SetContentsOpen(Content::TASK_MISSION);
    ASSERT_EQ(Hud().list_TaskMissionItems.size(), 3u);
    auto alpha = [this](size_t i) { return Hud().list_TaskMissionItems[i]->canvasGroup->alpha; };
    // Rows are sampled at 0.05, 0.15 and 0.25 s. Row 2 has begun by the first sample, row 1 begins
    // between the first and second, and row 0 between the second and third. The checks ask whether
    // a fade has begun, not whether it has ended.
    game->StepSeconds(0.05);
    EXPECT_GT(alpha(2), 0.f);
    EXPECT_EQ(alpha(1), 0.f);
    EXPECT_EQ(alpha(0), 0.f);
    game->StepSeconds(0.1);
    EXPECT_GT(alpha(1), 0.f);
    EXPECT_EQ(alpha(0), 0.f);
    game->StepSeconds(0.1);
    EXPECT_GT(alpha(0), 0.f);
}

TEST_F(HUDTotalTest, TheSeasonalButtonWaitsForItsAnnouncement) {
    AtChapter(4);
    // Open and announced are separate states: the content is open from here on, yet its button
    // stays hidden until the announcement.
    ASSERT_TRUE(Contents().IsContentsOpen(Content::SEASONAL));
    ShowAgain();
    EXPECT_FALSE(Shown(Hud().btn_Seasonal));
    // A second show makes sure that showing the HUD with the content open does not itself count as
    // the announcement.
    ShowAgain();
    EXPECT_FALSE(Shown(Hud().btn_Seasonal)) << "still not announced";
    // The unlock popup readies the button as its icon's target, then shows it when the icon lands.
    Hud().ReadyContentsButton(Content::SEASONAL);
    // Active but fully transparent: the button has a place for the icon to fly to while the player
    // sees nothing yet.
    EXPECT_TRUE(Shown(Hud().btn_Seasonal));
    EXPECT_EQ(Hud().btn_Seasonal->GetComponent<eng::CanvasGroup>()->alpha, 0.f);
    Hud().ShowContentsButton(Content::SEASONAL);
    // The announcement is recorded immediately, before the fade has run; the button is fully
    // opaque 0.3 s later.
    EXPECT_TRUE(Contents().IsUnlockNotified(Content::SEASONAL));
    game->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Hud().btn_Seasonal->GetComponent<eng::CanvasGroup>()->alpha, 1.f);
    // The recorded announcement outlives the closing, so the reopening that used to leave the
    // button hidden now shows it.
    ShowAgain();
    EXPECT_TRUE(Shown(Hud().btn_Seasonal));
    // The seasonal introduction waits for a free screen.
    ASSERT_FALSE(tutorials->ready.empty());
    // The latest entry is read, whatever was queued before it. Calling back() on an empty vector
    // is undefined, hence the ASSERT above.
    EXPECT_EQ(tutorials->ready.back().first, 8);
}

TEST_F(HUDTotalTest, ASniperModeAlreadyPlayedRecordsItsIntroductionsAsDone) {
    // A sniper mode that was played up to stage 3.
    game->Root().UserData().Sniperdata.Maxstage = 3;
    AtChapter(2);
    ASSERT_TRUE(Contents().IsContentsOpen(Content::SNIPER));
    Hud().CheckSniperOpenTutorial(true);
    // All three sniper introductions are marked as done in one call.
    EXPECT_TRUE(Recorded(11));
    EXPECT_TRUE(Recorded(12));
    EXPECT_TRUE(Recorded(13));
    // Both lists stay empty, so nothing is played now or queued for later.
    EXPECT_TRUE(tutorials->started.empty());
    EXPECT_TRUE(tutorials->ready.empty());
}

TEST_F(HUDTotalTest, TheSeasonalIntroductionGoesBeforeTheSnipersEvenAtItsUnlock) {
    AtChapter(4);
    ShowAgain();
    // The sniper's button is already visible, so the refusal below does not come from a hidden
    // button.
    ASSERT_TRUE(Shown(Hud().btn_Sniper));
    Hud().CheckSniperOpenTutorial(true);
    EXPECT_TRUE(tutorials->started.empty());
    // The refused introduction is not queued either; the sniper check has to be made again once
    // tutorial 8 is done.
    EXPECT_TRUE(tutorials->ready.empty());
    // Once the seasonal introduction is done the sniper's starts at its unlock moment.
    game->Root().TutorialSystem().TutoClear(8);
    Hud().CheckSniperOpenTutorial(true);
    // Just one start is expected, and it is the first of the three introductions, 11.
    ASSERT_EQ(tutorials->started.size(), 1u);
    EXPECT_EQ(tutorials->started[0], 11);
}

TEST_F(HUDTotalTest, TheCampOnTheBorderOfTheShrunkViewCountsAsInside) {
    InGameBaseStage& stage = *ProjectUtility::GetIngameStage();
    FollowerCamp* camp = stage.GetFollowerCamp();
    ASSERT_NE(camp, nullptr);
    // The way back is offered only for an empty camp, so the count is set to 0 before the position
    // is tested.
    game->Data().CurMode->StageData.Followercampdata.Followercount.SetValue(0);
    eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
    camera->orthographicSize = 8.f;
    // With the camera at x = 0 and y = 0, the view's right edge lies exactly at halfWidth; z keeps
    // its value.
    camera->transform()->SetPosition({0.f, 0.f, camera->transform()->Position().z});
    // The orthographic size is half the view's height, so multiplying by the aspect gives half its
    // width. With an aspect of 0.5 that is 8 * 0.5 = 4: a camp at x = 3 is on the shrunk border
    // and one at 3.25 is outside.
    const float halfWidth = camera->orthographicSize * camera->aspect();
    // Exactly on the border of the view shrunk by a unit.
    camp->transform()->SetPosition({halfWidth - HUDTotal::kFollowerNaviMargin, 0.f, 0.f});
    Hud().RedrawFollowerNavi();
    EXPECT_FALSE(Shown(Hud().btn_FollowerNavi));
    // A quarter of a unit further out is enough to bring up the button, so the border itself
    // belongs to the inside.
    camp->transform()->SetPosition({halfWidth - HUDTotal::kFollowerNaviMargin + 0.25f, 0.f, 0.f});
    Hud().RedrawFollowerNavi();
    ASSERT_TRUE(Shown(Hud().btn_FollowerNavi));
    // The arrow turns toward the camp on the right: from pointing up to pointing right.
    EXPECT_NEAR(Hud().tr_FollowerNavi_Arrow->LocalEulerAngles().z, 90.f, 15.f);
    // A camp with followers left needs no way back to it.
    game->Data().CurMode->StageData.Followercampdata.Followercount.SetValue(2);
    // The camp is still outside the view here; only the follower count has changed.
    Hud().RedrawFollowerNavi();
    EXPECT_FALSE(Shown(Hud().btn_FollowerNavi));
}

// The button has to sit on a RectTransform, because the result of the cast is dereferenced
// directly.
eng::RectTransform& RectOf(const eng::Ref<eng::Button>& button) {
    return *dynamic_cast<eng::RectTransform*>(button->transform());
}

// The areas the world panels keep out of are made again, and announced by a new version, exactly when the HUD's
// outline changed: a widget shown, moved or hidden, or the window resized. A frame where nothing moved, or where
// only something inside a widget moved, keeps the version, so no panel looks at the HUD again.
TEST_F(HUDTotalTest, TheHudsAreasChangeOnlyWithItsOutline) {
    // A small mark in the middle of the option button: moving it about inside the button changes nothing.
    eng::GameObject* mark =
        eng::GameObject::Create("Mark", Hud().btn_Option->transform(), std::make_unique<eng::RectTransform>());
    auto* markRect = dynamic_cast<eng::RectTransform*>(mark->transform());
    markRect->SetSizeDelta({2.f, 2.f});
    // And a dot in the mark: deeper than the parts the areas are made of.
    auto* dot = dynamic_cast<eng::RectTransform*>(
        eng::GameObject::Create("Dot", markRect, std::make_unique<eng::RectTransform>())->transform());
    dot->SetSizeDelta({1.f, 1.f});
    // Cases run in order on one HUD and are not undone, so each starts from what the last one
    // left. The flag applies to the version and the areas alike.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool changes;
    };
    const Case cases[] = {
        {"a quiet frame", [] {}, false},
        {"a mark moved inside its button",
         [markRect] {
             markRect->SetAnchoredPosition({3.f, -2.f});
         },
         false},
        {"a mark hidden and shown in one frame",
         [mark] {
             // Both switches happen between two frames, so the outline at the next frame is the
             // one from before.
             mark->SetActive(false);
             mark->SetActive(true);
         },
         false},
        {"a dot inside the mark moved",
         [dot] {
             dot->SetAnchoredPosition({0.5f, 0.5f});
         },
         false},
        {"the mark grown past its button",
         [markRect] {
             // The mark is a direct child of the button, so it adds to the button's area once it
             // reaches past its edge.
             markRect->SetSizeDelta({400.f, 400.f});
         },
         true},
        {"the shop button shown", [this] { Hud().btn_Shop->gameObject()->SetActive(true); }, true},
        {"the option button moved",
         [this] {
             eng::RectTransform& rect = RectOf(Hud().btn_Option);
             rect.SetAnchoredPosition(rect.anchoredPosition() + eng::Vector2{-40.f, -60.f});
         },
         true},
        {"the option button hidden", [this] { Hud().btn_Option->gameObject()->SetActive(false); }, true},
        {"the top bar hidden", [this] { Hud().ShowParent(HUDTotal::E_PARENT::TOP, false); }, true},
        {"the window resized",
         [this] {
             // No widget is touched here; the new window size alone has to produce new areas.
             game->Engine().Service<eng::RenderService>().SetDefaultScreenSize({900, 700});
         },
         true},
        {"a quiet frame after all that", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Frames are run before measuring so that the previous case's change has settled and is
        // not counted against this one.
        game->Step(3);
        const uint64_t before = Hud().ScreenAreasVersion();
        // Held by value, so the old areas stay available for comparison after the HUD makes new
        // ones.
        const std::vector<eng::Rect> old = Hud().ScreenAreas();
        c.change();
        game->Step(3);
        // Version and areas have to agree. A new version over equal areas would make panels work
        // for nothing, and new areas under an old version would leave them with outdated ones.
        EXPECT_EQ(Hud().ScreenAreasVersion() != before, c.changes);
        EXPECT_EQ(Hud().ScreenAreas() != old, c.changes);
        // Compared in the unchanged cases too, so areas that were wrongly kept would show up
        // against a fresh computation from the widgets.
        EXPECT_EQ(Hud().ScreenAreas(), gametest::HudAreasFromWidgets(Hud()));
    }
}

TEST_F(HUDTotalTest, ShowHudSlidesTheBarsAndKeepsThePageActive) {
    // An animated hide moves the bars out and leaves the page active, while the guide is switched
    // off outright.
    Hud().ShowHud(false, true, false);
    game->StepSeconds(0.6);
    EXPECT_TRUE(Hud().gameObject()->activeSelf());
    EXPECT_FALSE(Hud().parent_Guide->activeSelf());
    auto y = [](const eng::Ref<eng::GameObject>& bar) {
        return dynamic_cast<eng::RectTransform*>(bar->transform())->anchoredPosition().y;
    };
    // The bars leave in opposite directions, the top one upward and the bottom one downward; at
    // rest both are at 10.
    EXPECT_FLOAT_EQ(y(Hud().parent_Top), 450.f);
    EXPECT_FLOAT_EQ(y(Hud().parent_Bottom), -450.f);
    // Only the slide: an inactive page stays inactive.
    Hud().gameObject()->SetActive(false);
    Hud().ShowHud(true, true, true);
    EXPECT_FALSE(Hud().gameObject()->activeSelf());
    // Done by hand, since the animation-only call above left the page inactive.
    Hud().gameObject()->SetActive(true);
    Hud().ShowHud(true, true, false);
    game->StepSeconds(0.6);
    EXPECT_FLOAT_EQ(y(Hud().parent_Top), 10.f);
    EXPECT_FLOAT_EQ(y(Hud().parent_Bottom), 10.f);
    // Without an animation, hiding switches the page itself off, and does so at once.
    Hud().ShowHud(false, false, false);
    EXPECT_FALSE(Hud().gameObject()->activeSelf());
}

// The rules reach the HUD only through the screen requests and what it listens to: a closed, hidden HUD still
// answers (as the battle and manager scenes hide and show it), and a destroyed one leaves nothing listening
// behind.
TEST_F(HUDTotalTest, TheRulesReachTheHudWhileItIsClosedAndNothingOnceItIsGone) {
    // Both belong to the root and are fetched first, so they can still be used once the HUD is
    // destroyed.
    HudSystem& huds = game->Root().HudSystem();
    ScreenRequests& requests = game->Root().ScreenRequests();
    // These are registered now, which is what makes the null results after the destruction
    // meaningful.
    ASSERT_EQ(huds.MainHud(), Hud().gameObject());
    ASSERT_NE(huds.PiggyButton(), nullptr);
    game->Root().UISystem().CloseUI<HUDTotal>();
    game->Step(2);
    ASSERT_FALSE(Hud().gameObject()->activeSelf());
    // The closed page is inactive, but its subscriptions have to be alive for this request to
    // bring it back.
    requests.Raise(MainHudShowRequest{.isShow = true, .isAni = false, .onlyAni = false});
    EXPECT_TRUE(Hud().gameObject()->activeSelf());
    requests.Raise(MainHudShowRequest{.isShow = false, .isAni = false, .onlyAni = false});
    EXPECT_FALSE(Hud().gameObject()->activeSelf());
    EXPECT_FALSE(game->Root().PiggyBankSystem().IsPiggyHudVisible()) << "a hidden button is not seen";
    HudChapterMission* strip = Hud().hud_ChapterMission.Get();
    ASSERT_TRUE(strip != nullptr && strip->obj_ChapterGauge && strip->obj_MissionList);
    // Folded first, so that the request has something to unfold. The HUD is inactive meanwhile;
    // the parts' own flags change all the same.
    strip->SetActilveMission(false);
    requests.Raise(ChapterMissionsRequest{});
    EXPECT_TRUE(strip->obj_ChapterGauge->activeSelf());
    EXPECT_TRUE(strip->obj_MissionList->activeSelf());

    // Destroys at once, so the checks follow without a frame. Hud() is not called from here on,
    // because its lookup now gives null.
    eng::Object::DestroyImmediate(Hud().gameObject());
    EXPECT_EQ(game->Root().UISystem().GetUI<HUDTotal>(), nullptr);
    EXPECT_EQ(huds.MainHud(), nullptr);
    EXPECT_EQ(huds.PiggyButton(), nullptr);
    // A listener left in any of these would be called on a destroyed HUD at the next change.
    EXPECT_FALSE(huds.PackageGroupsChanged.HasObservers());
    EXPECT_FALSE(game->Root().TaskMissionSystem().TaskMissionChanged.HasObservers());
    EXPECT_FALSE(game->Root().MissionSystem().MissionsCleared.HasObservers());
    EXPECT_FALSE(game->Root().AdsSystem().BuffStarted.HasObservers());
    // Nobody answers, and asking is harmless.
    requests.Raise(MainHudShowRequest{.isShow = true, .isAni = true, .onlyAni = false});
    requests.Raise(ContentTutorialRequest{ConfigEnums::E_CONTENTS_OPEN::SNIPER});
    requests.Raise(ChapterMissionsRequest{});
    requests.Raise(ChapterGuideRequest{});
    // These go through the rules that used to notify the HUD, where the lines above raise requests
    // directly.
    game->Root().TaskMissionSystem().RedrawTaskMissionUI(false);
    game->Root().AdsSystem().StartBuffAds(AdsSystem::E_ADSBUFF_TYPE::WORKMAN);
    EXPECT_FALSE(game->Root().PiggyBankSystem().IsPiggyHudVisible());
    // Gives work that was put off to a later frame the chance to run without the HUD.
    game->Step(2);
}

} // namespace
