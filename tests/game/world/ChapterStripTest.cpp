/*
 * Checks how the HUD's chapter strip, and the bubble and pointers in the world, show mission
 * progress and guide the player. Tests usually write the chapter and its cleared missions through
 * AtChapter, ask the strip or the bubble to redraw, and read the resulting objects, texts and bar
 * values. Where rows, the guide hand or the pointers update by the frame, the game is stepped
 * first. The save has to be written before the harness starts on its folder, and the HUD must
 * exist before Strip is used.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/screens/ChapterMission.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/stage/ChapterUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/Ingame_GuideClick.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kGate = 1;
constexpr int kLastChapter = 8;

// A chapter-1 world with the Gate at level 2, so the strip shows; the piggy bank writes down its fills.
class ChapterStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::HarnessOptions options;
        // The save is written into the folder before the harness is built on it, and with the
        // harness's own start time, so that both agree on the clock.
        ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime) {
            FacilityData& gate = data.CurMode->StageData.Facilitydata.GetOrAdd(kGate);
            gate.Idx = kGate;
            gate.Isopen.SetValue(true);
            gate.Rank = 1;
            gate.Level = 2;
            data.CurMode->StageData.CurrencySlot(CID::Cohesion).SetValue(100);
        }));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && game->Root().UISystem().GetUI<HUDTotal>() != nullptr;
        }));
        auto piggyBank = std::make_unique<gametest::RecordingPiggyBank>();
        piggy = piggyBank.get();
        game->Root().ReplaceSystem<PiggyBankSystem>(std::move(piggyBank));
        game->StepSeconds(0.5);
    }
    HudChapterMission& Strip() { return *game->Root().UISystem().GetUI<HUDTotal>()->hud_ChapterMission; }
    MissionData& Missions() { return game->Data().CurMode->StageData.Missiondata; }
    // At a chapter with its first cleared missions.
    void AtChapter(int chapter, int cleared) {
        // Old entries go first, because they are keyed by mission index and would count for the
        // new chapter. Missions 1 to cleared are then marked and the mission lists rebuilt, but
        // drawing is left to the caller; cleared is not checked against the chapter's number of
        // missions.
        Missions().Chaptermissions.clear();
        Missions().Chapter.SetValue(chapter);
        for (int idx = 1; idx <= cleared; ++idx) {
            Missions().Chaptermissions.GetOrAdd(idx) = {idx, {}, true};
        }
        game->Root().MissionSystem().InitMissionData();
    }
    // A missing image or sprite gives an empty name, so a comparison fails with a message where a
    // null would crash.
    static std::string SpriteOf(const eng::Image* image) {
        return image != nullptr && image->sprite() != nullptr ? image->sprite()->Name() : std::string();
    }

    // Declared before game: members are destroyed in reverse order, so the harness is gone before
    // its folder is.
    eng::TempDir folder;
    std::unique_ptr<gametest::GameHarness> game;
    gametest::RecordingPiggyBank* piggy = nullptr;
};

TEST_F(ChapterStripTest, AChapterOfSevenMissionsGrowsTheGaugeToSevenSegments) {
    AtChapter(7, 3);
    Strip().RedrawInfo();
    ASSERT_EQ(Strip().list_GaugeImages.size(), 7u);
    for (int n = 0; n < 7; ++n) {
        const eng::Image* segment = Strip().list_GaugeImages[static_cast<size_t>(n)].Get();
        ASSERT_NE(segment, nullptr);
        EXPECT_TRUE(segment->gameObject()->activeSelf()) << n;
        EXPECT_EQ(SpriteOf(segment), n < 3 ? "HUD_Progress_Gauge_Top" : "HUD_Progress_Gauge_Top_Disable") << n;
    }
    EXPECT_EQ(Strip().text_Chapter->text(), ProjectUtility::GetLocalFormat("str_chapter", 7));
    // Back to a chapter of five: the extra segments stay hidden.
    AtChapter(2, 0);
    Strip().RedrawInfo();
    // The list keeps the seven segments it grew to, so indexes 5 and 6 still exist and are only
    // inactive.
    EXPECT_FALSE(Strip().list_GaugeImages[5]->gameObject()->activeSelf());
    EXPECT_FALSE(Strip().list_GaugeImages[6]->gameObject()->activeSelf());
}

// Corners in world space: bottom-left and top-right.
struct Box {
    float x0, y0, x1, y1;
    bool Holds(const Box& o) const {
        // Half a unit of play absorbs rounding in the layout: a bar from 0 to 100 still holds a
        // segment that starts at -0.4, but not one at -0.6.
        constexpr float kSlack = 0.5f;
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack && o.y1 <= y1 + kSlack;
    }
    // Strict comparisons, so boxes that only share an edge do not cross: 0 to 10 and 10 to 20 are
    // clear of each other.
    bool Crosses(const Box& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
};

Box BoxOf(const eng::Transform* t) {
    // The transform has to be a RectTransform, as the cast is not checked. Two opposite corners
    // are enough for a rectangle that is not turned.
    eng::Vector3 c[4];
    static_cast<const eng::RectTransform*>(t)->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Chapters of five, six and seven missions: every segment of the gauge stays inside the bar, clear of the
// chapter's title, and the whole strip on the screen.
TEST_F(ChapterStripTest, TheGaugeOfEveryChapterKeepsInsideItsBarAndOnTheScreen) {
    const auto& chapters = Tables::Instance()->GetTable<Chapter_InfoData>()->mDataList;
    for (const Chapter_InfoData& chapter : chapters) {
        SCOPED_TRACE("chapter " + std::to_string(chapter._chapter));
        AtChapter(chapter._chapter, 1);
        Strip().RedrawInfo();
        // Positions are read only after two frames, so that the layout can follow the redraw.
        game->Step(2);
        const eng::Transform* gauge = Strip().obj_ChapterGauge->transform();
        ASSERT_TRUE(Strip().obj_ChapterGauge->activeInHierarchy());
        const Box bar = BoxOf(gauge);
        const Box title = BoxOf(Strip().text_Chapter->transform());
        const Box screen = BoxOf(Strip().text_Chapter->canvas()->rootCanvas()->transform());
        int shown = 0;
        for (const eng::Ref<eng::Image>& segment : Strip().list_GaugeImages) {
            if (!segment->gameObject()->activeInHierarchy()) {
                continue;
            }
            ++shown;
            const Box box = BoxOf(segment->transform());
            EXPECT_TRUE(bar.Holds(box)) << "segment " << shown << " leaves the bar";
            EXPECT_FALSE(title.Crosses(box)) << "segment " << shown << " covers the title";
        }
        // Inactive segments are skipped above; without this count a gauge that shows too few would
        // pass.
        EXPECT_EQ(shown, chapter._mission_count);
        EXPECT_TRUE(screen.Holds(bar));
        for (const eng::Ref<ChapterMission>& row : Strip().list_MissionItems) {
            if (row->gameObject()->activeInHierarchy()) {
                EXPECT_TRUE(screen.Holds(BoxOf(row->transform()))) << row->Name() << " runs off the screen";
            }
        }
    }
}

TEST_F(ChapterStripTest, EveryMissionClearedShowsTheCompleteButtonExceptInTheLastChapter) {
    // Five missions are all of chapter 2 and seven all of the last chapter, so both are fully
    // cleared; only chapter 2 has a next one to go on to.
    AtChapter(2, 5);
    Strip().RedrawInfo();
    EXPECT_TRUE(Strip().btn_ChapterComplete->gameObject()->activeSelf());
    for (const eng::Ref<ChapterMission>& row : Strip().list_MissionItems) {
        EXPECT_FALSE(row->gameObject()->activeSelf());
    }
    AtChapter(kLastChapter, 7);
    Strip().RedrawInfo();
    EXPECT_FALSE(Strip().btn_ChapterComplete->gameObject()->activeSelf());
}

TEST_F(ChapterStripTest, AClearThatFailsIsNoClear) {
    AtChapter(1, 1);
    Strip().RedrawInfo();
    // A row showing mission 1 again, which is cleared already; its cost is held.
    ChapterMission& row = *Strip().list_MissionItems[2];
    // The callback belongs to a successful clear, so reaching it fails the test.
    row.SetInfo(1, [] { ADD_FAILURE() << "no clear to follow"; });
    game->Data().CurMode->StageData.CurrencySlot(CID::Gun).SetValue(100);
    // The frame lets the row see the 100 guns and turn on its complete button, even for a cleared
    // mission. The press then reaches the clear, which must refuse and leave guns, events, piggy
    // bank and gauge flashes alone.
    game->Step();
    ASSERT_TRUE(row.btn_Complete->gameObject()->activeSelf());
    row.OnClick_Complete();
    EXPECT_EQ(game->Data().CurMode->StageData.GetCurrency(CID::Gun), 100);
    EXPECT_TRUE(game->Analytics().Named("m_chapter_clear").empty());
    EXPECT_TRUE(piggy->fills.empty());
    for (const eng::Ref<eng::Image>& flash : Strip().list_MissionClear_GaugeEff) {
        EXPECT_FALSE(flash->gameObject()->activeSelf());
    }
}

TEST_F(ChapterStripTest, AMissionThatCostsNothingIsCompleteWithAFullBar) {
    // The table is replaced before AtChapter, so that the mission lists are rebuilt from the new
    // rows. Mission 1 costs 0 and mission 2 costs 60 of currency 4.
    Tables::Instance()->LoadTableText(
        "Chapter_Mission", "_chapter,_idx,_clear_need_currency_idx,_clear_need_currency_value\n1,1,4,0\n1,2,4,60\n",
        "test");
    AtChapter(1, 0);
    Strip().RedrawInfo();
    ChapterMission& row = *Strip().list_MissionItems[0];
    ASSERT_TRUE(row.gameObject()->activeSelf());
    EXPECT_TRUE(row.btn_Complete->gameObject()->activeSelf());
    EXPECT_FALSE(row.btn_Navigate->gameObject()->activeSelf());
    // A cost of zero counts as fully paid; 0 / 0 must not reach the bar.
    EXPECT_FLOAT_EQ(row.slider_Navi->value(), 1.f);
    // Whole percents of a cost: 59 of 60 guns is 98 %.
    game->Data().CurMode->StageData.CurrencySlot(CID::Gun).SetValue(59);
    ChapterMission& second = *Strip().list_MissionItems[1];
    game->Step();
    // 59 / 60 is 0.9833, cut to 0.98, so the bar is not full one gun short. The row takes up the
    // new amount in its frame, without a redraw.
    EXPECT_FLOAT_EQ(second.slider_Navi->value(), 0.98f);
    EXPECT_EQ(second.text_NaviValue->text(), "59/60");
}

TEST_F(ChapterStripTest, TheFirstTimeGuidePointsAtTheFirstRowUntilARowIsTouched) {
    game->Root().TutorialSystem().TutoClear(1);
    Strip().RefreshChapterMissionGuide();
    const eng::GameObject* hand = game->Root().UISystem().GetUI<HUDTotal>()->obj_TutorialGuide.Get();
    ASSERT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform()->Position().x, Strip().list_MissionItems[0]->transform()->Position().x);
    // The first press, even short of the cost, ends the guide for good and shows where guns are made.
    ChapterMission& row = *Strip().list_MissionItems[0];
    row.OnClick_Complete();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(game->Data().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_ChapterMission_Guide), 1);
    // The record, and not just the hidden hand, ends the guide: a new refresh must show nothing.
    Strip().RefreshChapterMissionGuide();
    EXPECT_FALSE(hand->activeSelf());
}

// The rows move (the HUD's parts slide as screens and tutorials come and go): the pointer goes with the first
// one, and hides while it is hidden rather than point at nothing.
TEST_F(ChapterStripTest, TheGuideKeepsToTheFirstRowWhereverItGoes) {
    game->Root().TutorialSystem().TutoClear(1);
    Strip().RefreshChapterMissionGuide();
    const eng::GameObject* hand = game->Root().UISystem().GetUI<HUDTotal>()->obj_TutorialGuide.Get();
    ASSERT_TRUE(hand->activeInHierarchy());
    const eng::Transform& row = *Strip().list_MissionItems[0]->transform();
    auto* list = dynamic_cast<eng::RectTransform*>(Strip().obj_MissionList->transform());
    ASSERT_NE(list, nullptr);
    // The whole list moves and not the row itself, so the hand has to follow the row's world
    // position.
    list->SetAnchoredPosition(list->anchoredPosition() + eng::Vector2{0.f, 400.f});
    game->StepSeconds(0.5);
    EXPECT_TRUE(hand->activeInHierarchy());
    EXPECT_EQ(hand->transform()->Position().x, row.Position().x);
    EXPECT_EQ(hand->transform()->Position().y, row.Position().y);
    Strip().obj_MissionList->SetActive(false);
    // One frame is enough for each change of the list to reach the hand, and no refresh is called
    // in between: the hand has to come and go by itself.
    game->Step();
    EXPECT_FALSE(hand->activeInHierarchy());
    Strip().obj_MissionList->SetActive(true);
    game->Step();
    EXPECT_TRUE(hand->activeInHierarchy());
    EXPECT_EQ(hand->transform()->Position().y, row.Position().y);
}

TEST_F(ChapterStripTest, TheBubbleShowsItsBadgeWhenAllAreClearedButNotInTheLastChapter) {
    InGameBaseStage& stage = *ProjectUtility::GetIngameStage();
    ChapterUI& bubble = *stage.ChapterUI();
    bubble.SetInfo(stage.GetFacility(4));
    AtChapter(2, 5);
    bubble.RedrawInfo();
    EXPECT_TRUE(bubble.gameObject()->activeSelf());
    EXPECT_EQ(bubble.text_Value->text(), "5/5");
    EXPECT_FLOAT_EQ(bubble.img_Progress->fillAmount(), 1.f);
    EXPECT_TRUE(bubble.obj_Reddot->activeSelf());
    AtChapter(2, 2);
    bubble.RedrawInfo();
    // Two of five is 0.4, and the badge goes out again because missions are left.
    EXPECT_FLOAT_EQ(bubble.img_Progress->fillAmount(), 0.4f);
    EXPECT_FALSE(bubble.obj_Reddot->activeSelf());
    AtChapter(kLastChapter, 7);
    bubble.RedrawInfo();
    EXPECT_FALSE(bubble.obj_Reddot->activeSelf());
    // A chapter without missions is a full bubble, not a division by zero.
    Tables::Instance()->LoadTableText("Chapter_Info", "_chapter,_mission_count\n3,0\n", "test");
    AtChapter(3, 0);
    bubble.RedrawInfo();
    EXPECT_FLOAT_EQ(bubble.img_Progress->fillAmount(), 1.f);
    EXPECT_EQ(bubble.text_Value->text(), "0/0");
}

TEST_F(ChapterStripTest, TheFirstChapterStartsWithTheBubblesSpeech) {
    InGameBaseStage& stage = *ProjectUtility::GetIngameStage();
    ChapterUI& bubble = *stage.ChapterUI();
    AtChapter(1, 0);
    // With nothing cleared in chapter 1 the bubble speaks; the first clear swaps the speech for
    // the progress, here 1 of 5.
    stage.RedrawChapterUI();
    ASSERT_TRUE(bubble.gameObject()->activeSelf());
    EXPECT_TRUE(bubble.obj_Speech->activeSelf());
    EXPECT_FALSE(bubble.obj_Progress->activeSelf());
    EXPECT_EQ(bubble.text_Speech->text(), ProjectUtility::GetLocal("str_tutorial_1_9"));
    AtChapter(1, 1);
    bubble.RedrawInfo();
    EXPECT_FALSE(bubble.obj_Speech->activeSelf());
    EXPECT_EQ(bubble.text_Value->text(), "1/5");
}

TEST_F(ChapterStripTest, APointerShownWhileAFingerIsDownOutlivesItAndGoesAtTheNextPress) {
    InGameBaseStage& stage = *ProjectUtility::GetIngameStage();
    Ingame_GuideClick& pointer = *stage.GuideClickUI2();
    // A finger on the world (the middle of the screen) when the pointer comes.
    game->PointerDown({540.f, 960.f});
    stage.ShowGuideClickUI_2(true, {0.f, 0.f, 0.f}, 2.f);
    game->Step(3);
    // The pointer stays unarmed while the finger that was there first is still down; otherwise
    // that same touch could take it away.
    EXPECT_FALSE(pointer.isHideArmed);
    game->PointerUp();
    // Lifting the finger arms the pointer without hiding it, and only the next press counts.
    game->Step(2);
    EXPECT_TRUE(pointer.gameObject()->activeSelf()) << "the finger that was down lifted";
    EXPECT_TRUE(pointer.isHideArmed);
    // The next press, on the HUD, takes it away.
    ASSERT_TRUE(game->Tap(game->Root().UISystem().GetUI<HUDTotal>()->btn_Chapter->gameObject()));
    EXPECT_FALSE(pointer.gameObject()->activeSelf());
    EXPECT_FALSE(pointer.isTouchHide);

    // An armed pointer also goes at a tap the camera recognises on the world (once the chapter button's
    // camera glide is over).
    game->StepSeconds(2.5);
    stage.ShowGuideClickUI_2(true, {0.f, 0.f, 0.f}, 2.f);
    // Shown with no finger down, the pointer arms within two frames; no lift is needed first.
    game->Step(2);
    ASSERT_TRUE(pointer.isHideArmed);
    game->PointerDown({540.f, 960.f});
    game->PointerUp();
    EXPECT_FALSE(pointer.gameObject()->activeSelf());

    // Without touch-hide the owner alone hides it.
    stage.ShowGuideClickUI(true, {0.f, 0.f, 0.f}, 1.f);
    Ingame_GuideClick& first = *stage.GuideClickUI();
    // The same two frames that armed the other pointer, so this one stays because it has no
    // touch-hide and not because the tap came too early.
    game->Step(2);
    ASSERT_TRUE(game->Tap(game->Root().UISystem().GetUI<HUDTotal>()->btn_Chapter->gameObject()));
    EXPECT_TRUE(first.gameObject()->activeSelf());
}

} // namespace
