/*
 * Plays one save through three sessions, each a new harness on the same temporary folder: the
 * first prepares the data, the second works the manager screens by taps, and the third reads the
 * outcome back. The helpers find a screen by its type, wait until it is open and tap its buttons;
 * each step builds on the screen the previous one left. Game state passes between sessions through
 * the folder alone, while the expected values travel in plain local variables. One seeded random
 * source serves the whole test.
 */
#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/Item_Manager.h"
#include "game/managers/screens/Item_ManagerList.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/managers/screens/PopupSkillLevelUp.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/game/GameHarness.h"
#include "support/game/HudReads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;
using gametest::GameHarness;
using gametest::HarnessOptions;
using View = PageGachaInfo::E_VIEW_STATE;

// True once the stage exists and the loading cover is hidden. Both can be missing in early frames,
// hence the null tests; a failed boot returns at once instead of stepping a game that did not
// start.
bool PlayWorld(GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

template <class T>
T* Opened(GameHarness& game) {
    // A screen on its way out counts as closed. Callers therefore use this both to fetch an open
    // screen and, waiting for null, to see that one has begun to close.
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
}

template <class T>
bool WaitOpen(GameHarness& game) {
    const bool open = game.StepUntil([&game] { return Opened<T>(game) != nullptr; }, 180);
    // Gives the screen half a second to settle before the next tap. The answer is the one from the
    // wait above.
    game.StepSeconds(0.5);
    return open;
}

template <class R>
bool Tap(GameHarness& game, const R& ref) {
    // An empty reference answers false before it is followed, so a missing button shows up as a
    // failed assertion at the caller.
    return ref.Get() != nullptr && game.Tap(ref->gameObject());
}

// Taps through whatever the start-up queue shows (unlock notes, the offline income) until no popup is open.
void DismissPopups(GameHarness& game) {
    // The count is read again each round, because closing one popup may bring up the next in the
    // queue. Ten rounds is the limit, so a popup that refuses to close cannot hang the test.
    for (int i = 0; i < 10 && game.Root().UISystem().GetOpenPopupCount() > 0; ++i) {
        UIBase* popup = game.Root().UISystem().GetOpenPopupLastUI();
        // A popup without a close button, or one whose button cannot be tapped, is closed through
        // the system instead.
        if (popup == nullptr || !popup->btn_Close || !game.Tap(popup->btn_Close->gameObject())) {
            game.Root().UISystem().ClosePopupAll();
        }
        game.StepSeconds(1);
    }
}

// What the second session expects the third to find. It holds plain numbers because pointers into
// a game do not outlive its harness.
struct Kept {
    int idx = 0;
    int level = 0;
    int exp = 0;
    int facility = 0;
};

// A player whose Laboratory has just unlocked the managers, with three Keys and some LuckyCoin, recruits from
// the HUD's manager button, steps through the result page, levels the new manager up, hires it into its
// facility, and finds everything again after a restart.
TEST(ManagersTest, RecruitLevelAndAssignAManagerThenFindItAfterARestart) {
    // Declared outside the session blocks, so the folder lasts through all three of them.
    eng::TempDir folder;
    HarnessOptions options;
    options.dataFolder = folder.Path();
    // Draws the same managers every run.
    eng::RandomSource seeded(2024);
    eng::Random::SetSource(&seeded);
    {
        // The harness lives only as long as this block, so the next session has nothing but the
        // saved folder to start from.
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        FacilitySystem& facilities = game.Root().FacilitySystem();
        // Written straight into the data instead of played: facilities 1 to 7 are opened, each at
        // rank 1 and level 3.
        for (int idx : {1, 2, 3, 4, 5, 6, 7}) {
            FacilityData& data = *facilities.GetFacilityData(idx);
            data.Isopen.SetValue(true);
            data.Rank = 1;
            data.Level = 3;
        }
        StageData& stage = game.Data().CurMode->StageData;
        // Three Keys, so that after one box exactly two must be left.
        stage.CurrencySlot(CID::Key).SetValue(eng::BigInteger(3));
        stage.CurrencySlot(CID::LuckyCoin).SetValue(eng::BigInteger(500));
        game.StepSeconds(1);
        ASSERT_TRUE(game.CloseWindow());
    }

    Kept kept;
    int boxLevel = 0;
    int boxExp = 0;
    {
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        // Popups may still be arriving after the cover is down. They are given two seconds and
        // then cleared, since an open one could take the tap meant for the HUD.
        game.StepSeconds(2);
        DismissPopups(game);
        ManagerSystem& managers = game.Root().ManagerSystem();
        ASSERT_TRUE(managers.IsManagerContentsOpen());
        HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(Tap(game, hud->btn_Manager));
        ASSERT_TRUE(WaitOpen<PageManager>(game));
        PageManager* page = Opened<PageManager>(game);
        // Nothing is owned yet, so any owned manager found further down must have come from the
        // box opened next.
        EXPECT_TRUE(managers.GetOwnedManagers().empty());

        // One box: its result page, walked through with taps.
        ASSERT_TRUE(Tap(game, page->btn_ManagerGacha));
        ASSERT_TRUE(WaitOpen<PageGachaInfo>(game));
        PageGachaInfo* result = Opened<PageGachaInfo>(game);
        // A copy, kept so that the number of results can be compared once the page has reached its
        // summary.
        const std::vector<std::pair<int, int>> drawn = result->OrderedResults();
        ASSERT_FALSE(drawn.empty());
        // How many taps are needed depends on the draw, so the loop runs until the summary, at
        // most 20 times. The intro has its own button; the later states share the continue button.
        // The assertion after the loop tells a finished walk from one that ran out of taps.
        for (int step = 0; step < 20 && result->ViewState() != View::SUMMARY; ++step) {
            ASSERT_TRUE(Tap(game, result->ViewState() == View::INTRO ? result->btn_Intro_Tap : result->btn_Continue));
            game.StepSeconds(0.4);
        }
        ASSERT_EQ(result->ViewState(), View::SUMMARY);
        EXPECT_EQ(result->ShownResultItems().size(), drawn.size());
        ASSERT_TRUE(Tap(game, result->btn_Complete));
        ASSERT_TRUE(game.StepUntil([&] { return Opened<PageGachaInfo>(game) == nullptr; }, 180));
        EXPECT_EQ(game.Data().CurMode->StageData.GetCurrency(CID::Key), 2);

        // The owned managers lead the collection; the first card opens its detail.
        Item_Manager* card = page->ShownItems().front();
        kept.idx = card->ManagerIdx();
        // A level above 0 marks an owned manager, which confirms that the first card belongs to
        // one just drawn.
        ASSERT_GT(managers.GetLevel(kept.idx), 0);
        EXPECT_TRUE(card->obj_New->activeSelf());
        ASSERT_TRUE(Tap(game, card->btn_Info));
        ASSERT_TRUE(WaitOpen<PopupManagerInfo>(game));
        // Viewed: the card's new mark goes at once.
        EXPECT_FALSE(card->obj_New->activeSelf());
        // The card's mark and the system's record are checked separately, because the record is
        // what the third session asks for after the restart.
        EXPECT_FALSE(managers.IsNewManager(kept.idx));
        PopupManagerInfo* info = Opened<PopupManagerInfo>(game);
        EXPECT_EQ(info->CurrentIdx(), kept.idx);
        const Manager_InfoData* row = Tables::Instance()->GetTable<Manager_InfoData>()->GetData(kept.idx);
        ASSERT_NE(row, nullptr);
        // The grade's tag beside the name says the grade.
        EXPECT_FALSE(info->text_Grade->text().empty());
        EXPECT_EQ(info->text_Grade->text(), ManagerViews::GradeName(row->_grade));
        // The starting level is read rather than assumed. From level 1, one tap must give level 2
        // and the text "Lv.2".
        const int before = managers.GetLevel(kept.idx);
        ASSERT_TRUE(Tap(game, info->btn_LevelUp));
        EXPECT_EQ(managers.GetLevel(kept.idx), before + 1);
        // The level-up's ring flashes, then leaves the portrait clear.
        EXPECT_TRUE(info->obj_FxLv->activeSelf());
        EXPECT_EQ(info->text_Level->text(), "Lv." + std::to_string(before + 1));
        // Level 2 brings a skill's first level: its notice is read and closed.
        int notices = 0;
        // The wait comes first in the condition, so the loop ends when no further notice appears
        // in time. It closes at most three, and at least one is required below.
        while (WaitOpen<PopupSkillLevelUp>(game) && notices < 3) {
            ASSERT_TRUE(Tap(game, Opened<PopupSkillLevelUp>(game)->btn_Close));
            game.StepSeconds(0.5);
            ++notices;
        }
        EXPECT_GE(notices, 1);
        // Uses the popup's own constant, so the test follows along if the effect's length is
        // changed.
        game.StepSeconds(PopupManagerInfo::kLevelUpFxSeconds);
        EXPECT_FALSE(info->obj_FxLv->activeSelf());

        // Hire: the matching popup of its facility lists it; assigning raises the facility's income.
        kept.facility = Tables::Instance()->GetTable<Manager_InfoData>()->GetData(kept.idx)->_facility_matching;
        FacilitySystem& facilities = game.Root().FacilitySystem();
        // Read before the hire, because it is the base for the income check once the manager is
        // assigned.
        const eng::BigInteger plain = facilities.GetFacilityCurrencyValue(kept.facility);
        ASSERT_TRUE(Tap(game, info->btn_Hire));
        ASSERT_TRUE(WaitOpen<PopupManagerMatching>(game));
        PopupManagerMatching* matching = Opened<PopupManagerMatching>(game);
        EXPECT_EQ(matching->TargetFacilityIdx(), kept.facility);
        Item_ManagerList* cell = nullptr;
        // The card is looked up by manager index, since its place in the list is not fixed; a null
        // cell afterwards means the popup did not offer this manager.
        for (Item_ManagerList* c : matching->ShownItems()) {
            if (c->ManagerIdx() == kept.idx) {
                cell = c;
            }
        }
        ASSERT_NE(cell, nullptr);
        // Each candidate is named.
        for (Item_ManagerList* c : matching->ShownItems()) {
            const Manager_InfoData* candidate =
                Tables::Instance()->GetTable<Manager_InfoData>()->GetData(c->ManagerIdx());
            ASSERT_NE(candidate, nullptr);
            EXPECT_EQ(c->text_Name->text(), ProjectUtility::GetLocal(candidate->_name));
            EXPECT_FALSE(c->text_Name->text().empty());
        }
        ASSERT_TRUE(Tap(game, cell->btn_Equip));
        EXPECT_EQ(facilities.GetFacilityData(kept.facility)->Manageridx.Value(), kept.idx);
        const int bonus = managers.GetCurrencyMultipleValue(kept.idx, -1, -1);
        ASSERT_GT(bonus, 0);
        const eng::BigInteger boosted = facilities.GetFacilityCurrencyValue(kept.facility);
        // The bonus is a percentage, multiplied in before the division so that less is lost to
        // rounding: 250 with a bonus of 20 gives 250 * 120 / 100 = 300, and 33 with 10 gives 36.
        EXPECT_EQ(boosted, plain * eng::BigInteger(100 + bonus) / eng::BigInteger(100));
        // Not implied by the line above: with a very small income the division could swallow the
        // whole bonus, as 5 with 10 percent stays 5.
        EXPECT_GT(boosted, plain);
        // The value toast counts the rise while the HUD steps aside.
        ASSERT_TRUE(game.StepUntil([&] { return Opened<PopupToastmessageCapo>(game) != nullptr; }, 180));
        // Has to be read while the toast is up; once the toast has closed, the HUD is expected
        // back.
        EXPECT_FALSE(gametest::HudShown(*hud));
        ASSERT_TRUE(game.StepUntil([&] { return Opened<PopupToastmessageCapo>(game) == nullptr; }, 900));
        game.StepSeconds(0.5);
        EXPECT_TRUE(gametest::HudShown(*hud));

        // The facility's upgrade panel shows its income with the manager's bonus.
        page = Opened<PageManager>(game);
        if (page != nullptr) {
            page->Hide();
            game.StepSeconds(1);
        }
        InGameBaseStage* stage = ProjectUtility::GetIngameStage();
        Facility_Base* facility = stage->GetFacility(kept.facility);
        ASSERT_NE(facility, nullptr);
        const eng::Vector3 door = facility->transform()->Position();
        eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
        // Camera and tap share one point, 1.4 above the facility's position, which puts the
        // building in view. The camera's z is kept.
        camera->transform()->SetPosition({door.x, door.y + 1.4f, camera->transform()->Position().z});
        game.Step(2);
        ASSERT_TRUE(game.TapWorld({door.x, door.y + 1.4f, 0.f}));
        game.StepSeconds(2.5);
        UpgradeUI* panel = stage->FacilityUpgradeUI();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsEqualFacility(facility));
        // Searches for the amount, as the text may contain more than that. It is formatted from
        // the boosted income by the game's own function, so the panel must agree with the rules'
        // value.
        EXPECT_NE(panel->text_ProductionValue->text().find(VsUtility::CalculateMoneyToStringKMBT(boosted, true)),
                  std::string::npos)
            << panel->text_ProductionValue->text();

        // Noted after the last action of the session, so these are the values that the closing
        // save should hold.
        kept.level = managers.GetLevel(kept.idx);
        kept.exp = managers.GetExp(kept.idx);
        boxLevel = managers.GetManagerBoxLevel();
        boxExp = managers.GetManagerBoxExp();
        ASSERT_TRUE(game.CloseWindow());
    }

    {
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        // This session reads the rules and the data without tapping anything, so start-up popups
        // can stay open.
        ManagerSystem& managers = game.Root().ManagerSystem();
        EXPECT_EQ(managers.GetLevel(kept.idx), kept.level);
        EXPECT_EQ(managers.GetExp(kept.idx), kept.exp);
        // Its card was viewed: no longer new.
        EXPECT_FALSE(managers.IsNewManager(kept.idx));
        EXPECT_EQ(managers.GetManagerBoxLevel(), boxLevel);
        EXPECT_EQ(managers.GetManagerBoxExp(), boxExp);
        // Exactly one box over the whole save: the preparing session opened none, and a restart
        // must not count it again.
        EXPECT_EQ(game.Data().Managerboxdata.Totalopencount, 1);
        // The assignment is checked from both ends, the facility's stored manager and the manager
        // system's own answer.
        EXPECT_EQ(game.Root().FacilitySystem().GetFacilityData(kept.facility)->Manageridx.Value(), kept.idx);
        EXPECT_TRUE(managers.IsEquipManager(kept.idx));
    }
    // The source is a local of this test, so the engine lets go of its address before the function
    // ends.
    eng::Random::SetSource(nullptr);
}

} // namespace
