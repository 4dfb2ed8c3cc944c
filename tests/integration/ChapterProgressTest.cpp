/*
 * Plays the booted game through chapter changes and checks which popups appear, in what order and
 * where they sit on the screen. A test first steps until the stage exists and the loading cover is
 * gone, then clears missions through MissionSystem or starts from a save with the chapter already
 * done. After that it alternates between tapping a button and stepping until the next popup is
 * open, since popups arrive over several frames. The helpers report failure through their return
 * value, so the calling test has to assert on it.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UIBase.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/PopupReview.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/shop/screens/ItemShopPackage.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/screens/PopupContentsUnlock.h"
#include "game/world/screens/PopupNewChapter.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;
using gametest::GameHarness;

// Tap takes a full scene path, and the popups hang under this node by class name. The trailing
// slash lets a test append "PopupNewChapter/Panel/btn_OK" directly.
const std::string kMainUI = "GameRoot/MainCanvas/MainUI/";

// Returns the screen only while it is open, so a single null test covers both a screen that does
// not exist and one that is closed. Ask again after stepping frames instead of keeping the
// pointer.
template <class T>
T* Shown(GameHarness& game) {
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// A new player is granted what chapter 1's missions cost, clears them one by one as offered, completes the
// chapter, taps the new-chapter popup closed and meets chapter 2: the shop and the sniper mode are open, and
// the sniper mode's announcement follows the popup, its icon flying to the HUD.
TEST(ChapterProgressTest, ClearingChapterOneOpensChapterTwoAndItsAnnouncement) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    // A successful Boot is not yet a playable world: the stage must exist and the loading cover
    // must be inactive before missions are touched.
    ASSERT_TRUE(game.StepUntil([&] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    }));
    MissionSystem& missions = game.Root().MissionSystem();
    ContentsOpenSystem& contents = game.Root().ContentsOpenSystem();
    ASSERT_EQ(missions.GetChapter(), 1);
    EXPECT_FALSE(contents.IsContentsOpen(Content::SHOP));
    EXPECT_FALSE(contents.IsContentsOpen(Content::SNIPER));
    EXPECT_FALSE(contents.IsContentsOpen(Content::TASK_MISSION));

    const Table<Chapter_MissionData>& rows = *Tables::Instance()->GetTable<Chapter_MissionData>();
    // All five costs are granted before the first clear, so no clear can be refused for lack of
    // currency, whatever order the missions are offered in.
    for (int idx = 1; idx <= 5; ++idx) {
        const Chapter_MissionData* row = rows.GetData(1, idx);
        ASSERT_NE(row, nullptr);
        game.Data().SetReward(ConfigEnums::RewardType::Currency, row->_clear_need_currency_idx,
                              row->_clear_need_currency_value, true);
    }
    // The player clears the first mission on offer each time, as the chapter strip lists them.
    while (!missions.list_PlayMissionIdxs.empty()) {
        // Clearing changes the list, so its front is read again on each pass. The assert also ends
        // the loop when a clear is refused; otherwise the list would stay filled and the loop
        // would never finish.
        ASSERT_TRUE(missions.MissionClear(missions.list_PlayMissionIdxs.front()));
        game.Step(1);
    }
    EXPECT_EQ(missions.GetClearCount(), 5);
    EXPECT_TRUE(contents.IsContentsOpen(Content::TASK_MISSION)) << "opened by the first mission";

    missions.ChapterComplete();
    // The popup is awaited because ChapterComplete does not promise it in the same frame.
    ASSERT_TRUE(game.StepUntil([&] { return Shown<PopupNewChapter>(game) != nullptr; }));
    game.StepSeconds(0.6);
    EXPECT_EQ(missions.GetChapter(), 2);
    EXPECT_EQ(Shown<PopupNewChapter>(game)->text_ChapterTitle->text(), "Chapter 2 begins!");
    EXPECT_TRUE(contents.IsContentsOpen(Content::SHOP));
    EXPECT_TRUE(contents.IsContentsOpen(Content::SNIPER));
    EXPECT_EQ(Shown<PopupContentsUnlock>(game), nullptr) << "the announcement waits for the popup";
    EXPECT_EQ(game.Root().TaskMissionSystem().list_PlayMissionIdxs.size(), 3u);

    ASSERT_TRUE(game.Tap(kMainUI + "PopupNewChapter/Panel/btn_OK"));
    ASSERT_TRUE(game.StepUntil([&] { return Shown<PopupContentsUnlock>(game) != nullptr; }));
    game.StepSeconds(0.6);
    // The shop opened with the same chapter, yet the announcement on screen is the sniper mode's.
    EXPECT_EQ(Shown<PopupContentsUnlock>(game)->GetContent(), Content::SNIPER);
    EXPECT_EQ(Shown<PopupContentsUnlock>(game)->text_Name->text(), "Sniper");
    ASSERT_TRUE(game.Tap(kMainUI + "PopupContentsUnlock/Panel/btn_OK"));
    EXPECT_TRUE(game.Root().UISystem().LockScreen->activeSelf()) << "the icon flies under a lock";
    // The flight is awaited with a limit of 120, so a lock that is never released fails here
    // instead of hanging the test.
    ASSERT_TRUE(game.StepUntil([&] { return !contents.IsFlightLocked(); }, 120));
    EXPECT_FALSE(game.Root().UISystem().LockScreen->activeSelf());
    EXPECT_EQ(Shown<PopupContentsUnlock>(game), nullptr);
    EXPECT_EQ(game.Analytics().EventsNamed("m_chapter_clear").size(), 1u) << "the new-chapter popup's own";
}

// Grants what the current chapter's missions cost and clears them as offered, then completes the chapter.
bool ClearChapter(GameHarness& game) {
    MissionSystem& missions = game.Root().MissionSystem();
    // Read before ChapterComplete, which moves the chapter on. The return value compares against
    // this number: starting from chapter 1, only a current chapter of 2 counts as success.
    const int chapter = missions.GetChapter();
    const Table<Chapter_MissionData>& rows = *Tables::Instance()->GetTable<Chapter_MissionData>();
    // Mission rows count from 1, and the first missing index ends the chapter. A gap in the table
    // would leave the missions after it unpaid.
    for (int idx = 1; rows.GetData(chapter, idx) != nullptr; ++idx) {
        const Chapter_MissionData* row = rows.GetData(chapter, idx);
        game.Data().SetReward(ConfigEnums::RewardType::Currency, row->_clear_need_currency_idx,
                              row->_clear_need_currency_value, true);
    }
    while (!missions.list_PlayMissionIdxs.empty()) {
        // A refused clear leaves the list as it was, so returning here avoids looping forever.
        if (!missions.MissionClear(missions.list_PlayMissionIdxs.front())) {
            return false;
        }
        game.Step(1);
    }
    missions.ChapterComplete();
    return missions.GetChapter() == chapter + 1;
}

// Steps until done holds, closing with its close button any other popup that shows on top meanwhile.
bool CloseOffersUntil(GameHarness& game, const std::function<bool()>& done) {
    // Each round first gives the condition its full wait and closes at most one popup only if that
    // wait fails. Eight rounds therefore get past eight popups at most.
    for (int round = 0; round < 8; ++round) {
        if (game.StepUntil(done, 120)) {
            return true;
        }
        UIBase* top = game.Root().UISystem().GetOpenPopupLastUI();
        // The review popup is never closed here, because a caller may be waiting for it. A popup
        // without a visible close button is left alone too, and the next round simply waits again.
        if (top != nullptr && dynamic_cast<PopupReview*>(top) == nullptr && top->btn_Close.Get() != nullptr &&
            top->btn_Close->gameObject()->activeInHierarchy()) {
            game.Tap(top->btn_Close->gameObject());
        }
    }
    // The last round may have closed a popup after its wait ended, so the condition is asked once
    // more.
    return done();
}

// Chapter 3 asks for a review, but only once its own announcement was read and closed.
TEST(ChapterProgressTest, TheReviewRequestOfChapterThreeWaitsForTheChaptersAnnouncement) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    }));
    // The first pass only leads from chapter 1 to chapter 2; the chapter under test begins with
    // the second ClearChapter.
    ASSERT_TRUE(ClearChapter(game));
    ASSERT_TRUE(game.StepUntil([&] { return Shown<PopupNewChapter>(game) != nullptr; }));
    game.StepSeconds(0.6);
    ASSERT_TRUE(game.Tap(kMainUI + "PopupNewChapter/Panel/btn_OK"));
    ASSERT_TRUE(game.StepUntil([&] { return Shown<PopupContentsUnlock>(game) != nullptr; }));
    game.StepSeconds(0.6);
    ASSERT_TRUE(game.Tap(kMainUI + "PopupContentsUnlock/Panel/btn_OK"));
    // Chapter 2's popups must all be gone before going on, so that what opens later belongs to
    // chapter 3.
    ASSERT_TRUE(CloseOffersUntil(game, [&] { return game.Root().UISystem().GetOpenPopupCount() == 0; }));

    ASSERT_TRUE(ClearChapter(game));
    ASSERT_TRUE(game.StepUntil([&] { return Shown<PopupNewChapter>(game) != nullptr; }));
    // A full second gives a review that opened too early the time to show itself before its
    // absence is checked.
    game.StepSeconds(1);
    EXPECT_EQ(Shown<PopupNewChapter>(game)->text_ChapterTitle->text(), "Chapter 3 begins!");
    EXPECT_EQ(Shown<PopupReview>(game), nullptr) << "the review waits for the chapter's popup";
    ASSERT_TRUE(game.Tap(kMainUI + "PopupNewChapter/Panel/btn_OK"));
    // Whatever else the new chapter offers (its package) the player closes; the review comes after.
    ASSERT_TRUE(CloseOffersUntil(game, [&] { return Shown<PopupReview>(game) != nullptr; }));
    EXPECT_EQ(Shown<PopupNewChapter>(game), nullptr);
}

// Corners in world space: bottom-left and top-right.
struct Box {
    float x0, y0, x1, y1;
    // Edges may overrun by half a unit, which absorbs rounding in the layout. For a panel starting
    // at x 0, a card at -0.4 is still inside and one at -0.6 is not.
    bool Holds(const Box& o) const {
        constexpr float kSlack = 0.5f;
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack && o.y1 <= y1 + kSlack;
    }
    // The comparisons are strict, so boxes that merely share an edge do not cross: with x ranges 0
    // to 10 and 10 to 20, 10 < 10 is false.
    bool Crosses(const Box& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
};

// Corners 0 and 2 are opposite ones, which is enough for a rectangle that is not rotated. The cast
// is unchecked, so the object must carry a RectTransform.
Box BoxOf(const eng::GameObject* object) {
    eng::Vector3 c[4];
    static_cast<const eng::RectTransform*>(object->transform())->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// On the chapter-done sample the player taps the strip's complete button and closes the new-chapter popup:
// chapter 3 offers both doubling packages, and both cards stand whole inside the offer's panel.
TEST(ChapterProgressTest, TheNewChaptersOfferShowsBothPackageCardsInsideItsPanel) {
    // Declared before the game, so it is destroyed after it and the data folder lasts as long as
    // the game does.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    // The save is stamped with the harness's own start time, so no time away has to be accounted
    // for at boot.
    ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime at) {
        WorldSampleSave::FillChapterDone(data, at);
    }));
    GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf() && game.Root().UISystem().GetUI<HUDTotal>() != nullptr;
    }));
    // Popups that opened at boot could cover the strip and take the tap meant for its button.
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(1);
    HudChapterMission& strip = *game.Root().UISystem().GetUI<HUDTotal>()->hud_ChapterMission;
    ASSERT_TRUE(strip.btn_ChapterComplete->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game.Tap(strip.btn_ChapterComplete->gameObject()));
    ASSERT_TRUE(game.StepUntil([&] { return Shown<PopupNewChapter>(game) != nullptr; }));
    game.StepSeconds(0.6);
    ASSERT_TRUE(game.Tap(kMainUI + "PopupNewChapter/Panel/btn_OK"));
    // An open popup is not enough: the wait also covers its cards, which are measured below.
    ASSERT_TRUE(game.StepUntil([&] {
        const PopupPackage* offer = Shown<PopupPackage>(game);
        return offer != nullptr && offer->Cards().size() == 2;
    }));
    game.StepSeconds(1);
    EXPECT_EQ(game.Root().MissionSystem().GetChapter(), 3);
    PopupPackage& offer = *Shown<PopupPackage>(game);
    const Box panel = BoxOf(offer.tr_Contents->Parent()->gameObject());
    // The root canvas's rectangle stands for the whole screen, in the same world units as the
    // panel.
    const Box screen =
        BoxOf(offer.tr_Contents->gameObject()->GetComponentInParent<eng::Canvas>()->rootCanvas()->gameObject());
    EXPECT_TRUE(screen.Holds(panel)) << "the offer's panel runs off the screen";
    const std::vector<ItemShopPackage*> cards = offer.Cards();
    // Fatal on purpose, because cards[0] and cards[1] are indexed further down.
    ASSERT_EQ(cards.size(), 2u);
    for (const ItemShopPackage* card : cards) {
        ASSERT_TRUE(card->gameObject()->activeInHierarchy()) << card->packageIdx;
        EXPECT_TRUE(panel.Holds(BoxOf(card->gameObject()))) << "card " << card->packageIdx << " leaves the panel";
    }
    EXPECT_FALSE(BoxOf(cards[0]->gameObject()).Crosses(BoxOf(cards[1]->gameObject())));
    // The second card's buy button is there for a finger.
    EXPECT_TRUE(game.Tap(cards[1]->btn_Purchase->gameObject()));
}

} // namespace
