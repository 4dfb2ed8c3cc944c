/*
 * Boots the game on a freshly written save, goes from the home HUD through the entry popup into
 * the seasonal mode, and saves a PNG at each stop. The order carries the test: the save and the
 * renderer are in place before boot, the stage pointer is taken once the seasonal stage is loaded,
 * and the touch panels are hidden before the popups open. No picture is compared with a reference;
 * the checks are that each save call succeeds and that the file is not empty.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalAuto.h"
#include "game/seasonal/screens/PopupSeasonalClose.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalUnlockUI.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/ShotSettings.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Draws the seasonal stage with its panels and its two popups through the real renderer, on the mid-season
// sample, in English and in the languages whose words run longest (ru) and stack the most marks (vi). Set
// PELLORIN_SEASONAL_SCREENSHOTS to a folder to keep the pictures (named by language); else they go to a temporary one.
class SeasonalStageScreenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(SeasonalStageScreenshots, TheStageWithItsTouchPanelsBubblesAndTheAutomationAndCloseScreens) {
    const std::string language = GetParam();
    eng::TempDir scratch;
    const char* folder = std::getenv("PELLORIN_SEASONAL_SCREENSHOTS");
    // An empty variable counts as unset; an empty path would drop the pictures into the working
    // directory.
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    eng::TempDir data;
    const eng::DateTime start(2026, 6, 3, 10, 0, 0);
    ASSERT_TRUE(gametest::WriteWorldSave(data.Path(), start, [](UserDataSystem&, eng::DateTime now) {
        ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now));
    }));
    gametest::HarnessOptions options;
    options.dataFolder = data.Path();
    options.startUtc = start;
    gametest::GameHarness game(options);
    const eng::SdlRenderer::Options drawing = gametest::ShotRendererOptions();
    auto renderer = std::make_unique<eng::SdlRenderer>(drawing);
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    ASSERT_TRUE(game.Boot());
    auto coverDown = [&game] {
        // A missing loading screen counts as still loading, so the waits go on until it exists and
        // is inactive.
        const ::Loading* loading = game.Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    };
    ASSERT_TRUE(game.StepUntil([&] { return ProjectUtility::GetIngameStage() != nullptr && coverDown(); }));
    UISystem& ui = game.Root().UISystem();
    ui.ClosePopupAll();
    gametest::UseLanguage(game, language.c_str());
    ASSERT_TRUE(game.Tap(game.Root().UISystem().GetUI<HUDTotal>()->btn_Seasonal->gameObject()));
    ASSERT_TRUE(game.StepUntil([&ui] {
        auto* entry = ui.GetUI<PopupSeasonalEntry>();
        return entry != nullptr && entry->IsOpen();
    }));
    ASSERT_TRUE(game.Tap(ui.GetUI<PopupSeasonalEntry>()->btn_Entry->gameObject()));
    auto mode = [&game] { return game.Root().InGameSystem().GetInGame<InGameSeasonal>(); };
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The upgrade panel is awaited along with the stage, as it is shown soon after; each
            // null check guards the call behind it.
            return mode() != nullptr && mode()->Stage() != nullptr && mode()->Stage()->UpgradeUI() != nullptr &&
                   coverDown();
        },
        900));
    ui.ClosePopupAll();
    InGameSeasonalStage* stage = mode()->Stage();
    // Each picture gets a second of game time first, so that whatever was just opened has time to
    // appear. With ru and stage.png the file is ru_stage.png, which keeps the languages apart in
    // one folder.
    auto shot = [&](const std::string& name) {
        game.StepSeconds(1.0);
        const std::filesystem::path file = out / (language + "_" + name);
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        // The error_code overload reports a file error without throwing out of the test.
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    shot("stage.png");
    SeasonalSystem& seasons = game.Root().SeasonalSystem();
    // Facilities count from 1. The first open one is pictured and the loop ends; if none is open,
    // there is no upgrade picture and no failure.
    for (int idx = 1; idx <= 5; ++idx) {
        SeasonalFacility* facility = stage->GetFacility(idx);
        if (facility != nullptr && facility->IsOpen()) {
            stage->FocusFacility(idx);
            stage->ShowUpgradeUI(facility, false);
            shot("upgrade_panel.png");
            break;
        }
    }
    for (int idx = 1; idx <= 5; ++idx) {
        SeasonalFacility* facility = stage->GetFacility(idx);
        if (facility != nullptr && !facility->IsOpen()) {
            stage->FocusFacility(idx);
            stage->ShowUnlockUI(facility, false);
            shot("unlock_panel.png");
            break;
        }
    }
    stage->HideTouchUI();
    ui.OpenUI<PopupSeasonalAuto>([](PopupSeasonalAuto* popup) { popup->SetInfo(1); });
    shot("popup_auto.png");
    ui.ClosePopupAll();
    // The void() gives the conditional a second branch of the same type, so nothing happens when
    // the popup is null.
    ui.GetUI<PopupSeasonalAuto>() != nullptr ? ui.GetUI<PopupSeasonalAuto>()->Hide() : void();
    game.StepSeconds(0.5);
    seasons.AddCurrency(ConfigEnums::CurrencyID::Seasonal_Money, 0);
    ui.OpenUI<PopupSeasonalClose>([](PopupSeasonalClose* popup) { popup->SetInfo(); });
    shot("popup_close.png");
    // The renderer is declared after the harness and so is destroyed before it; detaching it here
    // keeps the render service from holding a dead pointer during shutdown.
    game.Engine().Service<eng::RenderService>().SetRenderer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonalStageScreenshots, ::testing::Values("en", "ru", "vi"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                             // The language code doubles as the last part of the test's name,
                             // which gtest requires to be unique within the suite.
                             return std::string(language.param);
                         });

} // namespace
