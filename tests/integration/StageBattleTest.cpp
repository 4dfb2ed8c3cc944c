/*
 * Plays one stage battle and then one trial battle in the full game, tapping real popups and
 * checking live data, the save file and the recorded analytics events. Helpers bring the harness
 * to a loaded world, clear popups and read back the save and the events. The test is one chain:
 * the stage number 2 and the single start event left by the first battle are what the trial must
 * leave unchanged. Random draws use a fixed seed, set before the harness exists and removed at the
 * end.
 */
#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/battle/stage/BattleManager.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
using gametest::GameHarness;

bool PlayWorld(GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    // The stage object alone is not enough: the loading screen must also exist and have gone
    // inactive, or later taps could land while it still covers the world.
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

// Closes popups in rounds, with a second of play after each, so one that appears in the meantime
// is caught by the next round. After ten rounds it returns even if something is still open.
void DismissPopups(GameHarness& game) {
    for (int i = 0; i < 10 && game.Root().UISystem().GetOpenPopupCount() > 0; ++i) {
        game.Root().UISystem().ClosePopupAll();
        game.StepSeconds(1);
    }
}

// Reads the save back from disk instead of from live data. An unreadable file and a failed check
// both give nullopt, so the caller must test the result before using it.
std::optional<UserDataState> SavedState(const GameHarness& game) {
    std::string bytes;
    if (!eng::DataFolder::ReadFile(game.SaveFile(), 64 * 1024 * 1024, bytes)) {
        return std::nullopt;
    }
    auto state = std::make_optional<UserDataState>();
    if (SaveFile::Read(bytes, *state) != SaveFile::Check::Ok) {
        return std::nullopt;
    }
    return state;
}

// Counts exact name matches over all events the harness has recorded so far, so a later call
// includes what earlier parts of the test sent.
int Count(GameHarness& game, const std::string& name) {
    int count = 0;
    for (const auto& e : game.Analytics().events) {
        count += e.name == name ? 1 : 0;
    }
    return count;
}

// Null both when the popup does not exist and when it exists but is closed, which lets it serve
// directly as a wait condition.
PopupBattle* OpenBattlePopup(GameHarness& game) {
    PopupBattle* popup = game.Root().UISystem().GetUI<PopupBattle>();
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

// A player with the Dungeon built and managers 1 and 2 picks them for the deck, enters the battle area, taps
// start and watches stage 1 to its end; then a manager's detail popup plays a trial and comes back.
TEST(StageBattleTest, APlayerWinsStageOneThenTriesAManager) {
    // Set before the harness is built, so that draws made during boot come from the seeded source
    // too.
    eng::RandomSource seeded(7331);
    eng::Random::SetSource(&seeded);
    GameHarness game;
    ASSERT_TRUE(PlayWorld(game));
    DismissPopups(game);
    GameRoot& root = game.Root();
    // A reference into the live data: the two writes below open the Dungeon directly, with no
    // building or payment.
    FacilityData& dungeon = *root.FacilitySystem().GetFacilityData(BattleSystem::kDungeonFacility);
    dungeon.Isopen.SetValue(true);
    dungeon.Rank = 1;
    for (int m : {1, 2}) {
        root.ManagerSystem().GetManagerData(m)->Level = 1;
    }
    BattleSystem& battles = root.BattleSystem();
    ASSERT_NE(battles.GetBattleManager(), nullptr);
    EXPECT_EQ(battles.GetStage(), 1);

    // What the coming deck and entry screens do: fill the deck, enter the area, open the popup.
    EXPECT_TRUE(battles.AddSelectCharacter(1));
    // The order of the picks matters: the saved deck is compared with {1, 2} further down.
    EXPECT_TRUE(battles.AddSelectCharacter(2));
    battles.SetBattleScene(true);
    root.UISystem().OpenUI<PopupBattle>();
    ASSERT_TRUE(game.StepUntil([&] { return OpenBattlePopup(game) != nullptr; }, 180));
    game.StepSeconds(0.5);
    PopupBattle* popup = OpenBattlePopup(game);
    BattleManager* engine = battles.GetBattleManager();
    EXPECT_EQ(engine->list_ManagerChar.size(), 2u);
    EXPECT_EQ(engine->list_EnemyChar.size(), 1u);
    EXPECT_EQ(popup->text_Round->text(), "Round 1");

    // A copy taken before the fight, to compare with the balance after it. The test asks only for
    // a gain, not for an exact amount.
    const eng::BigInteger coins = game.Data().CurMode->StageData.GetCurrency(CID::LuckyCoin);
    ASSERT_TRUE(game.Tap(popup->btn_StartBattle->gameObject()));
    EXPECT_TRUE(engine->isBattleStart);
    // The flag drops when the battle ends, whoever won; the stage number and the clear and fail
    // counts below tell a win from a loss. The limit is 60 * 120 = 7200, against 180 for a popup
    // to open.
    ASSERT_TRUE(game.StepUntil([&] { return !engine->isBattleStart; }, 60 * 120));
    EXPECT_EQ(battles.GetStage(), 2);
    EXPECT_GT(game.Data().CurMode->StageData.GetCurrency(CID::LuckyCoin), coins);
    EXPECT_EQ(Count(game, "m_manager_stage_start"), 1);
    EXPECT_EQ(Count(game, "m_manager_stage_clear"), 1);
    EXPECT_EQ(Count(game, "m_manager_stage_fail"), 0);

    // The save is read while the game is paused, so the checks below cover what reached the disk,
    // not just what is in memory.
    game.Pause();
    const std::optional<UserDataState> saved = SavedState(game);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->mainData.StageData.Battledata.Stage, 2);
    EXPECT_EQ(saved->mainData.StageData.Battledata.Battledeck, (std::vector<int>{1, 2}));
    game.Resume();

    // The result's close leads to the entry popup, whose close leaves the area; the detail popup's skill-try
    // plays a trial and comes back to the popup.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            auto* result = root.UISystem().GetUI<PopupBattleResult>();
            return result != nullptr && result->IsOpen();
        },
        180));
    game.StepSeconds(1);
    ASSERT_TRUE(game.Tap(root.UISystem().GetUI<PopupBattleResult>()->btn_Win_Close->gameObject()));
    ASSERT_TRUE(game.StepUntil(
        [&] {
            auto* entry = root.UISystem().GetUI<PopupBattleEntry>();
            return entry != nullptr && entry->IsOpen();
        },
        180));
    game.StepSeconds(1);
    ASSERT_TRUE(game.Tap(root.UISystem().GetUI<PopupBattleEntry>()->btn_Close->gameObject()));
    game.StepSeconds(1);
    // Set by SetBattleScene(true) before the battle; closing the entry popup must have cleared it.
    EXPECT_FALSE(battles.IsBattleScene);
    DismissPopups(game);
    // Manager 5 is a legend not owned yet: its detail offers the try.
    root.UISystem().OpenUI<PopupManagerInfo>([](PopupManagerInfo* p) { p->SetInfo(5); });
    ASSERT_TRUE(game.StepUntil(
        [&] {
            auto* info = root.UISystem().GetUI<PopupManagerInfo>();
            return info != nullptr && info->IsOpen();
        },
        180));
    game.StepSeconds(0.5);
    auto* info = root.UISystem().GetUI<PopupManagerInfo>();
    ASSERT_TRUE(game.Tap(info->btn_SkillTry->gameObject()));
    EXPECT_TRUE(battles.IsTrialBattle());
    // The trial brings its own line-up: four guests plus manager 5 make five, although the
    // player's deck holds two.
    EXPECT_EQ(engine->list_ManagerChar.size(), 5u) << "guests 1, 2, 7 and 3 with the tried manager in slot 2";
    ASSERT_TRUE(game.StepUntil([&] { return OpenBattlePopup(game) != nullptr; }, 180));
    game.StepSeconds(0.5);
    ASSERT_TRUE(game.Tap(OpenBattlePopup(game)->btn_StartBattle->gameObject()));
    // Set PELLORIN_BATTLE_SHOT to a PNG path to look at the trial under way.
    if (const char* shot = std::getenv("PELLORIN_BATTLE_SHOT")) {
        eng::SdlRenderer::Options options;
        options.mode = eng::SdlRenderer::Mode::Offscreen;
        auto renderer = std::make_unique<eng::SdlRenderer>(options);
        game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
        game.StepSeconds(3.2);
        EXPECT_TRUE(renderer->SaveScreenshot(shot));
        // The service was given a raw pointer and the renderer is destroyed at the end of this
        // block, so it has to be detached first.
        game.Engine().Service<eng::RenderService>().SetRenderer(nullptr);
    }
    ASSERT_TRUE(game.StepUntil([&] { return !battles.IsTrialBattle(); }, 60 * 300));
    EXPECT_FALSE(battles.IsBattleScene);
    ASSERT_TRUE(game.StepUntil(
        [&] {
            auto* back = root.UISystem().GetUI<PopupManagerInfo>();
            return back != nullptr && back->IsOpen();
        },
        180));
    // Still the one event from stage 1; the trial is counted under its own name below, and the
    // stage stays at 2.
    EXPECT_EQ(Count(game, "m_manager_stage_start"), 1) << "a trial sends no stage event";
    EXPECT_EQ(Count(game, "m_manager_trial"), 1);
    EXPECT_EQ(battles.GetStage(), 2);
    // Takes the seeded source out of use before this local object goes out of scope.
    eng::Random::SetSource(nullptr);
}

} // namespace
