/*
 * Plays chapter ends in a booted game and checks the popups, offers, ads and tutorials that
 * follow. The usual path marks a chapter's missions cleared, rebuilds the mission lists, calls
 * ChapterComplete and steps the game until the expected popup is open. Announcements that cannot
 * open yet wait in the UI system's pending actions under a key, and the screen is locked while an
 * unlocked content's icon flies. Each test has its own harness, so the steps within a test build
 * on each other's mission data and records.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UIBase.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/PopupReview.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/ui_common/PopupUpdate.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/PopupContentsUnlock.h"
#include "game/world/screens/PopupNewChapter.h"
#include "sdk/PlatformServices.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;
using Type = ConfigEnums::E_CONTENTS_OPEN_TYPE;

const std::string kMainUI = "GameRoot/MainCanvas/MainUI/";
constexpr int kDungeon = 9;

// A booted idle world with recording tutorials and a scripted ad network; chapters are finished by marking
// their missions cleared.
class ChapterPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        // Booting alone is not enough: the stage must exist and the loading screen must be gone
        // before a test may tap or complete a chapter.
        ASSERT_TRUE(game.StepUntil([this] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        // The pointer is taken before the move because the root owns the system afterwards;
        // tutorials stays usable only while the root keeps it.
        auto recording = std::make_unique<gametest::RecordingTutorialSystem>();
        tutorials = recording.get();
        game.Root().ReplaceSystem<TutorialSystem>(std::move(recording));
    }

    MissionSystem& Missions() { return game.Root().MissionSystem(); }
    UISystem& UI() { return game.Root().UISystem(); }
    MissionData& Mission() { return game.Data().CurMode->StageData.Missiondata; }
    // At chapter with every mission cleared.
    void Finished(int chapter) {
        // Old entries are dropped first, since they are keyed by mission index alone and would
        // count for the new chapter too. InitMissionData comes last because it works from the
        // chapter and the cleared entries set here.
        Mission().Chaptermissions.clear();
        Mission().Chapter.SetValue(chapter);
        const Chapter_InfoData* info = Tables::Instance()->GetTable<Chapter_InfoData>()->GetData(chapter);
        ASSERT_NE(info, nullptr);
        for (int idx = 1; idx <= info->_mission_count; ++idx) {
            Mission().Chaptermissions.GetOrAdd(idx) = {idx, {}, true};
        }
        Missions().InitMissionData();
    }
    template <class T>
    T* Shown() {
        // A screen may exist and still be closed, so both are checked and null stands for either
        // case.
        T* screen = UI().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    template <class T>
    bool WaitShown() {
        // The result is taken at the moment the popup opens; the further 0.6 s, run even after a
        // timeout, lets it settle before a tap.
        const bool shown = game.StepUntil([this] { return Shown<T>() != nullptr; });
        game.StepSeconds(0.6);
        return shown;
    }
    template <class T>
    bool WaitClosed() {
        return game.StepUntil([this] { return Shown<T>() == nullptr; }, 180);
    }
    // Hides every open popup but keep (the announcements and offers that other chapters bring).
    void CloseOtherPopups(const UIBase* keep = nullptr) {
        for (UIBase* screen : UI().GetOpenScreens(UIBaseType::Popup)) {
            if (screen != keep) {
                screen->Hide();
            }
        }
        game.StepSeconds(0.6);
    }
    // Completes the finished chapter and taps the new-chapter popup closed.
    void CompleteAndClose(int chapter) {
        // Popups left from an earlier chapter are closed before this one ends, and those that come
        // with the new chapter before the tap, as either could keep PopupNewChapter from opening
        // or cover its button.
        CloseOtherPopups();
        Finished(chapter);
        Missions().ChapterComplete();
        ASSERT_TRUE(WaitShown<PopupNewChapter>());
        CloseOtherPopups(Shown<PopupNewChapter>());
        ASSERT_TRUE(game.Tap(kMainUI + "PopupNewChapter/Panel/btn_OK"));
        ASSERT_TRUE(WaitClosed<PopupNewChapter>());
    }

    gametest::ScriptedAdNetwork ads; // outlives the engine that calls it
    gametest::GameHarness game{gametest::HarnessOptions::WithAds(&ads)};
    gametest::RecordingTutorialSystem* tutorials = nullptr;
};

TEST_F(ChapterPopupsTest, TheNewChapterPopupShowsWhatTheChapterBringsAndFocusesIt) {
    Finished(1);
    // Earlier events are dropped so that the count of one below belongs to this completion.
    game.Analytics().ClearEvents();
    Missions().ChapterComplete();
    ASSERT_TRUE(WaitShown<PopupNewChapter>());
    PopupNewChapter* popup = Shown<PopupNewChapter>();
    EXPECT_EQ(popup->text_ChapterTitle->text(), "Chapter 2 begins!");
    // The first facility of chapter 2 in the table is the Creature Den, which breeds Contract.
    EXPECT_EQ(popup->focusIdx, 4);
    EXPECT_EQ(popup->text_UnlockValue_1->text(), "Creature Den");
    EXPECT_EQ(popup->text_UnlockValue_2->text(), ProjectUtility::GetCurrencyName(ConfigEnums::CurrencyID::Contract));
    const auto events = game.Analytics().EventsNamed("m_chapter_clear");
    ASSERT_EQ(events.size(), 1u);
    bool idx = false;
    for (const VsParameter& p : events[0].parameters) {
        idx = idx || (p.key == "idx" && p.value == VsParameter::Value(std::string("1,-1")));
    }
    EXPECT_TRUE(idx);
}

TEST_F(ChapterPopupsTest, TheInterstitialFollowsFromItsChapterOn) {
    CompleteAndClose(1);
    CompleteAndClose(2);
    // Chapters 1 and 2 end without an ad; the end of chapter 3 must bring exactly one.
    EXPECT_TRUE(ads.interstitialsShown.empty());
    CompleteAndClose(3);
    EXPECT_EQ(ads.interstitialsShown, (std::vector<int>{0}));
}

TEST_F(ChapterPopupsTest, TheTwoDoublePackagesAreOfferedOnceAfterChapterTwo) {
    CompleteAndClose(2);
    ASSERT_TRUE(WaitShown<PopupPackage>());
    EXPECT_EQ(Shown<PopupPackage>()->Packages(), (std::vector<int>{101, 102}));
    EXPECT_EQ(Shown<PopupPackage>()->Location(), InAppPurchaseLocation::popup);
    EXPECT_EQ(game.Data().GetRecordValue(ConfigEnums::RecordKeys::ShopPackage_Exposed, 101), 1);
    Shown<PopupPackage>()->Hide();
    ASSERT_TRUE(WaitClosed<PopupPackage>());

    // Finished sets the save back to chapter 2, so the same chapter ends twice; the extra second
    // gives a wrongly repeated offer time to open.
    CompleteAndClose(2);
    game.StepSeconds(1);
    EXPECT_EQ(Shown<PopupPackage>(), nullptr) << "once per save";
}

TEST_F(ChapterPopupsTest, TheDungeonTutorialWaitsForItsChapterAndIsValidOnlyWhileTheDungeonIsLocked) {
    const int dungeonChapter =
        Tables::Instance()->GetTable<Facility_InfoData>()->GetData(kDungeon)->_build_need_chapter_idx;
    // Ending a chapter begins the next one: after dungeonChapter - 2 the player is still one
    // chapter short, and after dungeonChapter - 1 the dungeon's chapter begins.
    CompleteAndClose(dungeonChapter - 2);
    EXPECT_TRUE(tutorials->ready.empty());
    CompleteAndClose(dungeonChapter - 1);
    ASSERT_EQ(tutorials->ready.size(), 1u);
    EXPECT_EQ(tutorials->ready[0].first, 14);
    // The second part of the entry is a condition worked out anew at each call. It must be set
    // before it can be called, and it turns false as soon as the dungeon's record is open.
    ASSERT_TRUE(tutorials->ready[0].second);
    EXPECT_TRUE(tutorials->ready[0].second());
    game.Root().FacilitySystem().GetFacilityData(kDungeon)->Isopen.SetValue(true);
    EXPECT_FALSE(tutorials->ready[0].second());
}

TEST_F(ChapterPopupsTest, TheLastChaptersEndOpensTheUpdatePopup) {
    const auto& chapters = Tables::Instance()->GetTable<Chapter_InfoData>()->mDataList;
    const int last = chapters.back()._chapter;
    Mission().Chaptermissions.clear();
    Mission().Chapter.SetValue(last);
    Missions().InitMissionData();
    // Copied, because the next InitMissionData fills list_PlayMissionIdxs again. All missions but
    // the last one offered are then marked cleared, which leaves a single mission to play.
    const std::vector<int> offer = Missions().list_PlayMissionIdxs;
    for (int idx = 1; idx <= chapters.back()._mission_count; ++idx) {
        if (idx != offer.back()) {
            Mission().Chaptermissions.GetOrAdd(idx) = {idx, {}, true};
        }
    }
    Missions().InitMissionData();
    ASSERT_EQ(Missions().list_PlayMissionIdxs.size(), 1u);
    const Chapter_MissionData* row =
        Tables::Instance()->GetTable<Chapter_MissionData>()->GetData(last, Missions().list_PlayMissionIdxs[0]);
    // Grants the mission's cost so that MissionClear can be paid. Nothing here calls
    // ChapterComplete: clearing the last mission has to open the popup by itself.
    game.Data().SetReward(ConfigEnums::RewardType::Currency, row->_clear_need_currency_idx,
                          row->_clear_need_currency_value, true);
    ASSERT_TRUE(Missions().MissionClear(row->_idx));
    EXPECT_TRUE(WaitShown<PopupUpdate>());
}

TEST_F(ChapterPopupsTest, TheSniperAnnouncementWaitsForTheOpenPopupAndFliesItsIconUnderALock) {
    ContentsOpenSystem& contents = game.Root().ContentsOpenSystem();
    Finished(1);
    Missions().ChapterComplete(); // chapter 2 opens the sniper mode while the new-chapter popup is up
    ASSERT_TRUE(WaitShown<PopupNewChapter>());
    // The action waits under its key as long as the new-chapter popup is open; closing that popup
    // with the tap below lets it run.
    EXPECT_TRUE(UI().pendingUIActions.ContainsKey(ContentsOpenSystem::kSniperUnlockAction));
    EXPECT_EQ(Shown<PopupContentsUnlock>(), nullptr);
    ASSERT_TRUE(game.Tap(kMainUI + "PopupNewChapter/Panel/btn_OK"));
    ASSERT_TRUE(WaitShown<PopupContentsUnlock>());
    PopupContentsUnlock* unlock = Shown<PopupContentsUnlock>();
    EXPECT_EQ(unlock->GetContent(), Content::SNIPER);
    EXPECT_EQ(unlock->text_Name->text(), "Sniper");
    ASSERT_NE(unlock->img_Icon->sprite(), nullptr);

    ASSERT_TRUE(game.Tap(kMainUI + "PopupContentsUnlock/Panel/btn_OK"));
    EXPECT_TRUE(contents.IsFlightLocked()) << "tutorial 11 is not cleared: the screen waits for the icon";
    EXPECT_TRUE(UI().LockScreen->activeSelf());
    ASSERT_TRUE(game.StepUntil([&] { return !contents.IsFlightLocked(); }, 120));
    EXPECT_FALSE(UI().LockScreen->activeSelf());
    EXPECT_TRUE(contents.IsContentsOpen(Content::SHOP)) << "chapter 2 opens the shop";
}

TEST_F(ChapterPopupsTest, TheFlightsLockGoesWithTheHud) {
    ContentsOpenSystem& contents = game.Root().ContentsOpenSystem();
    HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
    ASSERT_NE(hud, nullptr);
    // The lock is tied to the HUD's object here. Once that object is inactive the lock must be
    // dropped, or the screen would stay blocked.
    contents.LockScreenForFlight(hud->gameObject());
    EXPECT_TRUE(UI().LockScreen->activeSelf());
    hud->gameObject()->SetActive(false);
    game.Step(2);
    EXPECT_FALSE(contents.IsFlightLocked());
    EXPECT_FALSE(UI().LockScreen->activeSelf());
}

TEST_F(ChapterPopupsTest, TheSeasonalAnnouncementWaitsOutATutorial) {
    ContentsOpenSystem& contents = game.Root().ContentsOpenSystem();
    // Chapter 3 is in place before Init, so the check for chapter 4 is the one that opens the
    // seasonal content.
    Mission().Chapter.SetValue(3);
    contents.Init();
    tutorials->IsTuto = true;
    contents.CheckContentsOpen(Type::CHAPTER, 4, -1);
    game.StepSeconds(2);
    EXPECT_EQ(Shown<PopupContentsUnlock>(), nullptr);
    EXPECT_TRUE(UI().pendingUIActions.ContainsKey(ContentsOpenSystem::kSeasonalUnlockAction));
    tutorials->IsTuto = false;
    ASSERT_TRUE(WaitShown<PopupContentsUnlock>());
    EXPECT_EQ(Shown<PopupContentsUnlock>()->GetContent(), Content::SEASONAL);
    // Opening the popup does not yet count as announced: the flag is set after the icon has
    // landed, so it is still false while the popup is up.
    EXPECT_FALSE(contents.IsUnlockNotified(Content::SEASONAL));
    ASSERT_TRUE(game.Tap(kMainUI + "PopupContentsUnlock/Panel/btn_OK"));
    ASSERT_TRUE(game.StepUntil([&] { return contents.IsUnlockNotified(Content::SEASONAL); }, 120))
        << "the HUD records the announcement once the icon arrived";
    contents.CheckSeasonalUnlockNotify(true);
    game.Step(2);
    EXPECT_FALSE(UI().pendingUIActions.ContainsKey(ContentsOpenSystem::kSeasonalUnlockAction)) << "announced once";
}

TEST_F(ChapterPopupsTest, TheReviewContentAsksForARating) {
    Finished(2);
    Missions().ChapterComplete();
    // The request waits behind the chapter's own announcement and offers: the player closes those first.
    bool asked = false;
    // Each round waits for the review popup and, if it has not come, closes the popup on top.
    // Eight rounds bound the loop; a round that finds no button to close only waits.
    for (int round = 0; round < 8 && !asked; ++round) {
        asked = game.StepUntil([this] { return Shown<PopupReview>() != nullptr; }, 120);
        UIBase* top = UI().GetOpenPopupLastUI();
        if (!asked && top != nullptr && top->btn_Close.Get() != nullptr &&
            top->btn_Close->gameObject()->activeInHierarchy()) {
            game.Tap(top->btn_Close->gameObject());
        }
    }
    EXPECT_TRUE(asked);
}

} // namespace
