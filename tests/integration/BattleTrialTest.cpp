/*
 * Follows trial battles, in which the player tries out a manager, from the place they start to the
 * place they end. The first fixture begins in the idle world with the dungeon built and checks the
 * camera, the trial's own stats, the return to each starting screen and the refusal during a
 * running battle. The second boots from a written save, enters the seasonal stage and makes the
 * trip to the battle area and back, with the clock moved on the way. Both start the fight and skip
 * it at once, then wait for the trial flag to clear before looking at the result.
 */
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalClose.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameMode.h"
#include "support/game/BattleSetup.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using gametest::GameHarness;

// The legend the detail popup offers to try: not owned by a new player.
constexpr int kTried = 5;

class BattleTrialTest : public ::testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game)); }

    BattleSystem& Battles() { return game.Root().BattleSystem(); }
    BattleManager& Engine() { return *Battles().GetBattleManager(); }
    // Reads the camera through the current idle-world stage, so that stage has to exist when this
    // is called.
    eng::Camera& Camera() { return *game.Root().InGameSystem().CurInGame->MainCamera(); }
    template <class T>
    bool Shows() {
        // The UI system may know a screen that is closed, so both the lookup and the open state
        // are checked.
        T* ui = game.Root().UISystem().GetUI<T>();
        return ui != nullptr && ui->IsOpen();
    }
    template <class T>
    bool WaitFor() {
        return game.StepUntil([this] { return Shows<T>(); }, 300);
    }
    // Plays the running trial out at once and lets its end run.
    bool FinishTrial() {
        // Returns false when no trial runs, so a caller cannot take a trial that never began for a
        // finished one. The skip is requested after the start, and the wait gives up after 600
        // steps.
        if (!Battles().IsTrialBattle()) {
            return false;
        }
        Engine().StartBattle();
        Engine().RequestBattleSkip();
        return game.StepUntil([this] { return !Battles().IsTrialBattle(); }, 600);
    }
    // Finds the fighter by its character index and passes over empty entries. Null means the tried
    // manager is not in the line-up, which the refusal test relies on.
    InGameBattleChar* TriedFighter() {
        for (const auto& f : Engine().list_ManagerChar) {
            if (f.Get() != nullptr && f->CharIdx == kTried) {
                return f.Get();
            }
        }
        return nullptr;
    }

    GameHarness game;
};

TEST_F(BattleTrialTest, EnteringTheAreaMovesTheCameraInAndLeavingMovesItBackToTheDoor) {
    Battles().SetBattleScene(true);
    game.StepSeconds(0.5);
    // The camera is compared in x, y and zoom; its depth is left out of the check. Leaving the
    // area has its own position and size, so both directions are checked separately.
    const eng::Vector3 in = Camera().transform()->LocalPosition();
    EXPECT_FLOAT_EQ(in.x, Battles().Pos_BattleCameraInit.x);
    EXPECT_FLOAT_EQ(in.y, Battles().Pos_BattleCameraInit.y);
    EXPECT_FLOAT_EQ(Camera().orthographicSize, Battles().BattleCameraSize);
    EXPECT_TRUE(Battles().IsBattleScene);

    Battles().SetBattleScene(false);
    game.StepSeconds(0.5);
    const eng::Vector3 out = Camera().transform()->LocalPosition();
    EXPECT_FLOAT_EQ(out.x, Battles().Pos_BattleEntry.x);
    EXPECT_FLOAT_EQ(out.y, Battles().Pos_BattleEntry.y);
    EXPECT_FLOAT_EQ(Camera().orthographicSize, Battles().BattleOutCameraSize);
    EXPECT_FALSE(Battles().IsBattleScene);
}

TEST_F(BattleTrialTest, TheTriedManagerFightsWithTheTrialsOwnStatsWhateverItsLevel) {
    // The player's level for this manager changes each round while the expected numbers do not, so
    // a trial that read the real level would fail in some round.
    for (int level : {0, 1, 12}) {
        SCOPED_TRACE(level);
        game.Root().ManagerSystem().GetManagerData(kTried)->Level = level;
        Battles().StartTrialBattle(kTried);
        ASSERT_TRUE(Battles().IsTrialBattle());
        game.StepSeconds(0.5);
        InGameBattleChar* tried = TriedFighter();
        ASSERT_NE(tried, nullptr);
        // The tried manager stands at position 2, the third counting from 0, and the same index
        // picks its trial hit points and attack.
        EXPECT_EQ(tried->PosOrder, 2);
        EXPECT_EQ(tried->MaxHp, Battles().GetTrialManagerHp(2));
        EXPECT_EQ(tried->Atk(), Battles().GetTrialManagerAtk(2));
        // The size is asserted first because the next line reads the third enemy.
        ASSERT_EQ(Engine().list_EnemyChar.size(), 5u);
        EXPECT_EQ(Engine().list_EnemyChar[2]->MaxHp, Battles().GetTrialEnemyHp(2));
        ASSERT_TRUE(FinishTrial());
        // The trial ends with a popup open; it is cleared so that the next level starts from the
        // plain world.
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(1);
    }
}

TEST_F(BattleTrialTest, ATrialReturnsToWhereItWasStartedFrom) {
    // Each value is a starting place. The switch builds it, and the checks after the trial compare
    // each piece of state with the one case that should have it.
    enum class From { World, ManagerPage, BattleArea, MergeBoard };
    for (From from : {From::World, From::ManagerPage, From::BattleArea, From::MergeBoard}) {
        SCOPED_TRACE(static_cast<int>(from));
        switch (from) {
        case From::World:
            break;
        case From::ManagerPage:
            game.Root().UISystem().OpenUI<PageManager>();
            ASSERT_TRUE(WaitFor<PageManager>());
            break;
        case From::BattleArea:
            Battles().SetBattleScene(true);
            game.Root().UISystem().OpenUI<PopupBattle>();
            ASSERT_TRUE(WaitFor<PopupBattle>());
            break;
        case From::MergeBoard:
            game.Root().MergeSystem().SetMergeMode(true, false);
            game.StepSeconds(1);
            ASSERT_TRUE(game.Root().MergeSystem().IsMergeMode.Value());
            break;
        }
        Battles().StartTrialBattle(kTried);
        ASSERT_TRUE(Battles().IsTrialBattle());
        // Wherever the trial starts, the player has to be in the battle area while it runs, even
        // from the merge board, whose mode is switched off meanwhile.
        EXPECT_TRUE(Battles().IsBattleScene);
        EXPECT_FALSE(game.Root().MergeSystem().IsMergeMode.Value()) << "the board gives way to the area";
        ASSERT_TRUE(FinishTrial());

        // Every road ends on the tried manager's detail popup, over whatever the trial left.
        ASSERT_TRUE(WaitFor<PopupManagerInfo>());
        // Each line checks both ways: the state must be back in its own case and absent in the
        // other three. From the world, for example, all four are expected to be false.
        EXPECT_EQ(Shows<PageManager>(), from == From::ManagerPage);
        EXPECT_EQ(Battles().IsBattleScene, from == From::BattleArea);
        EXPECT_EQ(game.Root().MergeSystem().IsMergeMode.Value(), from == From::MergeBoard);
        EXPECT_EQ(Shows<PopupBattle>(), from == From::BattleArea) << "the area comes back with its popup";

        game.Root().UISystem().ClosePopupAll();
        game.Root().UISystem().CloseUI<PageManager>();
        if (from == From::MergeBoard) {
            game.Root().MergeSystem().SetMergeMode(false, false);
        }
        // Rounds share one game, so the page, the board and the area are all left before the next
        // one starts.
        if (Battles().IsBattleScene) {
            Battles().SetBattleScene(false);
        }
        game.StepSeconds(1);
    }
}

TEST_F(BattleTrialTest, ATrialAsksToWaitWhileABattleRuns) {
    Battles().SetBattleScene(true);
    game.Root().UISystem().OpenUI<PopupBattle>();
    ASSERT_TRUE(WaitFor<PopupBattle>());
    // Started on the battle manager directly, without the popup's button, so a battle is surely
    // running when the trial is asked for.
    Engine().StartBattle();
    ASSERT_TRUE(Engine().isBattleStart);
    Battles().StartTrialBattle(kTried);
    EXPECT_FALSE(Battles().IsTrialBattle());
    EXPECT_TRUE(Engine().isBattleStart) << "the running battle keeps its line-up";
    EXPECT_EQ(TriedFighter(), nullptr);
}

// A mid-season player tries a manager from the seasonal stage: the trip goes through the idle world's battle
// area and back, and the idle world's offline clock must not restart for the short visit.
class SeasonalTripTest : public ::testing::Test {
public:
    void SetUp() override {
        // Inside the first shipped season.
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        // The save is written to the folder before the harness that boots from it is created. A
        // failed ASSERT inside the callback leaves just the callback; boot and entry are checked
        // on their own further down.
        ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem&, eng::DateTime now) {
            ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now));
        }));
        options.dataFolder = folder.Path();
        game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        // Waits for the stage and for the loading cover to go, so that the button tap below is not
        // made while the cover is up.
        ASSERT_TRUE(game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && CoverDown(); }));
        FacilityData* dungeon = game->Root().FacilitySystem().GetFacilityData(BattleSystem::kDungeonFacility);
        ASSERT_NE(dungeon, nullptr);
        dungeon->Isopen.SetValue(true);
        // Raises the rank to 1 when it is lower and keeps any higher rank from the save.
        dungeon->Rank = std::max(dungeon->Rank, 1);
        HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
        // The null check comes first, so a HUD that is not there fails the assertion instead of
        // crashing the tap.
        ASSERT_TRUE(hud != nullptr && game->Tap(hud->btn_Seasonal->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return Shows<PopupSeasonalEntry>(); }, 120));
        ASSERT_TRUE(game->Tap(game->Root().UISystem().GetUI<PopupSeasonalEntry>()->btn_Entry->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return InSeason(); }, 900));
    }
    // The tests set the clock through static calls, so it is reset here; otherwise the moved time
    // would carry over into later tests.
    void TearDown() override { TimeSystem::ResetClock(); }
    bool CoverDown() {
        // No loading screen at all counts as not yet down, so waits keep stepping through early
        // boot.
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }
    // The mode, its stage and the lowered cover are all required, so a season that is still
    // loading does not count as entered.
    bool InSeason() {
        InGameSeasonal* mode = game->Root().InGameSystem().GetInGame<InGameSeasonal>();
        return mode != nullptr && mode->Stage() != nullptr && CoverDown();
    }
    template <class T>
    bool Shows() {
        T* ui = game->Root().UISystem().GetUI<T>();
        return ui != nullptr && ui->IsOpen();
    }
    BattleSystem& Battles() { return game->Root().BattleSystem(); }
    // Leaves for the trial and plays it out at once.
    bool Trip() {
        Battles().StartSeasonalTrialBattle(kTried);
        // The trip passes through a loading cover, so the fight starts once the trial runs and the
        // cover is down. The function returns when the trial ends; callers still have to wait for
        // the way back.
        if (!game->StepUntil([this] { return Battles().IsTrialBattle() && CoverDown(); }, 900)) {
            return false;
        }
        BattleManager& engine = *Battles().GetBattleManager();
        engine.StartBattle();
        engine.RequestBattleSkip();
        return game->StepUntil([this] { return !Battles().IsTrialBattle(); }, 600);
    }

    // Members are destroyed in reverse order, so the game goes before the folder it reads its save
    // from.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<GameHarness> game;
};

TEST_F(SeasonalTripTest, ARunningSeasonTakesThePlayerBackWithTheIdleWorldsStampKept) {
    ASSERT_EQ(game->Root().SeasonalSystem().GetEntryState(), SeasonalSystem::E_ENTRY_STATE::CONTINUE);
    const eng::DateTime stamp = game->Root().UserData().mainData.LastLoginTime;
    // Ten minutes pass before the trip, so a stamp renewed on the way would differ clearly from
    // the one kept.
    TimeSystem::SetClock(TimeSystem::GetCurTime() + eng::TimeSpan::FromMinutes(10));
    ASSERT_TRUE(Trip());
    ASSERT_TRUE(game->StepUntil([this] { return InSeason(); }, 900));
    EXPECT_EQ(game->Root().UserData().mainData.LastLoginTime, stamp)
        << "the trip through the idle world does not restart its offline income";
    EXPECT_TRUE(game->StepUntil([this] { return Shows<PopupManagerInfo>(); }, 300))
        << "the tried manager's detail waits back in the season";
}

TEST_F(SeasonalTripTest, ASeasonThatEndedDuringTheTripKeepsThePlayerInTheIdleWorldWithItsRewardWaiting) {
    SeasonalSystem& seasons = game->Root().SeasonalSystem();
    // The end date is read while the season still runs; the clock is later set one minute past it.
    const eng::DateTime end = seasons.GetEndDate(seasons.GetCurSeason().Seasonidx);
    // Trip is not used here because the clock has to move between arriving at the trial and
    // finishing it.
    Battles().StartSeasonalTrialBattle(kTried);
    ASSERT_TRUE(game->StepUntil([this] { return Battles().IsTrialBattle() && CoverDown(); }, 900));
    TimeSystem::SetClock(end + eng::TimeSpan::FromMinutes(1));
    // Gives the game time to notice the new clock; the state is then asserted before the trial
    // ends, so the return really happens after the season is over.
    game->StepSeconds(1.5);
    ASSERT_EQ(seasons.GetEntryState(), SeasonalSystem::E_ENTRY_STATE::REWARD);
    BattleManager& engine = *Battles().GetBattleManager();
    engine.StartBattle();
    engine.RequestBattleSkip();
    ASSERT_TRUE(game->StepUntil([this] { return !Battles().IsTrialBattle(); }, 600));
    ASSERT_TRUE(game->StepUntil([this] { return Shows<PopupSeasonalClose>(); }, 300))
        << "the season's end greets the player back in the idle world";
    EXPECT_NE(ProjectUtility::GetIngameStage(), nullptr) << "the player stays in the idle world to close the season";
    EXPECT_FALSE(InSeason());
    EXPECT_FALSE(seasons.GetCurSeason().Isrewardreceived) << "the season's reward still waits";

    // The player takes the rewards (or confirms there are none): they are paid once and the popup closes.
    PopupSeasonalClose* close = game->Root().UISystem().GetUI<PopupSeasonalClose>();
    const std::vector<SeasonalSystem::StepRewardInfo> rewards = close->RewardList();
    // An empty list leads to the confirm button, a filled one to the receive button. Either way
    // the reward must then be marked as received.
    eng::Button* button = rewards.empty() ? close->btn_Confirm.Get() : close->btn_Receive.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(game->Tap(button->gameObject()));
    EXPECT_TRUE(seasons.GetCurSeason().Isrewardreceived);
    EXPECT_TRUE(game->StepUntil([this] { return !Shows<PopupSeasonalClose>(); }, 300));
}

} // namespace
