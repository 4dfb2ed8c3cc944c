/*
 * Boots the game with an offscreen SDL renderer, drives its tutorials with simulated time and
 * taps, and saves pictures of the dimmed screens. Both tests keep one order: fill the harness
 * options, build the harness, hand the renderer to RenderService, boot, step until the wanted
 * tutorial state shows, then save. The first starts from the harness's own data, the second from a
 * save written beforehand. The tests check that a picture was saved and is not empty; whether it
 * looks right is left to whoever opens it.
 */
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/tutorial/screens/TutorialConversation.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "support/game/GameHarness.h"
#include "support/game/TutorialReads.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Draws the first play's dialogue and its dimmed Gate through the real renderer. Set
// PELLORIN_TUTORIAL_SCREENSHOTS to a folder to keep the pictures; else they go to a temporary one.
TEST(TutorialScreenshots, TheFirstPlaysDialogueAndTheHoleOverTheGate) {
    eng::TempDir scratch;
    const char* folder = std::getenv("PELLORIN_TUTORIAL_SCREENSHOTS");
    // An unset variable and an empty one are treated alike: both fall back to the scratch folder.
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    gametest::HarnessOptions o;
    o.playTutorials = true;
    // A new player's language is the device's: PELLORIN_TUTORIAL_LANGUAGE, and PELLORIN_TUTORIAL_SCREEN the window.
    if (const char* language = std::getenv("PELLORIN_TUTORIAL_LANGUAGE"); language != nullptr && *language != '\0') {
        o.locale = language;
    }
    gametest::GameHarness game(o);
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    // "1280x720" gives 1280 by 720. "1280" fills one number instead of two and "0x720" fails the
    // range test, so both leave the renderer's default size.
    if (const char* size = std::getenv("PELLORIN_TUTORIAL_SCREEN"); size != nullptr) {
        int w = 0, h = 0;
        if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            options.size = {w, h};
        }
    }
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    // The service gets a raw pointer; the unique_ptr keeps ownership, and the same renderer is
    // asked for the pictures below.
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    ASSERT_TRUE(game.Boot());
    // Nothing here starts tutorial 1: with playTutorials on, the test waits for the game to start
    // it.
    ASSERT_TRUE(game.StepUntil([&game] { return game.Root().TutorialSystem().IsActive(1); }));
    auto shot = [&](const std::string& name) {
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        // The error_code overload keeps a filesystem error from being thrown out of the test.
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    game.StepSeconds(1.0);
    shot("tutorial_dialogue.png");
    const eng::Vector2Int size = game.Engine().Service<eng::RenderService>().ScreenSize();
    // Two taps at the middle of the window, 0.8 s before each, take the dialogue on to the step
    // that waits for a tap on a building.
    for (int line = 0; line < 2; ++line) {
        game.StepSeconds(0.8);
        gametest::TapAt(game, {size.x * 0.5f, size.y * 0.5f});
    }
    ASSERT_TRUE(game.StepUntil(
        [&game] { return gametest::CurrentStep<TutorialEntityFacilityClickWait>(game) != nullptr; }, 600));
    // The two pictures show one step at two moments, about 0.2 s and 0.7 s after it became
    // current, so the hole is caught in motion and then later.
    game.StepSeconds(0.2);
    shot("tutorial_gate_shrinking.png");
    game.StepSeconds(0.5);
    shot("tutorial_gate.png");
}

// The managers' tutorial dims all but the HUD's manager button, with the finger and the hint over it.
TEST(TutorialScreenshots, TheManagerTutorialsHoleOverTheHudButton) {
    // Pictures and save data get separate folders. Being declared ahead of the harness, both
    // outlive it.
    eng::TempDir scratch;
    eng::TempDir save;
    const char* folder = std::getenv("PELLORIN_TUTORIAL_SCREENSHOTS");
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    gametest::HarnessOptions o;
    // The save is written at the harness's own start time, so its times agree with the clock the
    // game will run on. Keys 1 to 14 go into the tutorial list as decimal text, except the manager
    // tutorial's, which this test starts itself.
    ASSERT_TRUE(gametest::WriteWorldSave(save.Path(), o.startUtc, [](UserDataSystem& data, eng::DateTime now) {
        WorldSampleSave::Fill(data, now);
        for (int key = 1; key <= 14; ++key) {
            if (key != TutorialSystem::Tutorial_Manager) {
                data.Tutorial.push_back(std::to_string(key));
            }
        }
    }));
    o.dataFolder = save.Path();
    o.playTutorials = true;
    gametest::GameHarness game(o);
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    ASSERT_TRUE(game.Boot());
    // Boot returning true is not enough to go on: the stage must exist and the loading screen must
    // be hidden before the HUD can be pictured.
    ASSERT_TRUE(game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    }));
    // Popups left open from start-up would lie between the tutorial and the HUD button, so they
    // are closed first.
    game.Root().UISystem().ClosePopupAll();
    game.StepSeconds(1);
    game.Root().TutorialSystem().StartTutorial(TutorialSystem::Tutorial_Manager);
    const eng::Vector2Int size = game.Engine().Service<eng::RenderService>().ScreenSize();
    // Two lines, the key, one more line.
    for (int line = 0; line < 3; ++line) {
        ASSERT_TRUE(game.StepUntil(
            [&game] { return gametest::CurrentStep<TutorialEntityConversation>(game) != nullptr; }, 600));
        auto* talk = gametest::CurrentStep<TutorialEntityConversation>(game);
        // One tap for each entry of the conversation. The round then steps once and leaves the
        // loop if the tap step has come; otherwise the next round waits for another conversation.
        for (size_t i = 0; i < talk->Conversations.size(); ++i) {
            game.StepSeconds(0.8);
            gametest::TapAt(game, {size.x * 0.5f, size.y * 0.5f});
        }
        game.Step();
        if (gametest::CurrentStep<TutorialEntityClickWait>(game) != nullptr) {
            break;
        }
    }
    // The tap step can be current before it has an area to click, so the wait asks for both.
    ASSERT_TRUE(game.StepUntil(
        [&game] {
            auto* tap = gametest::CurrentStep<TutorialEntityClickWait>(game);
            return tap != nullptr && tap->HasClickArea();
        },
        600));
    // The first test's picture at 0.2 s is named as still shrinking; this one waits 0.6 s after
    // the area exists.
    game.StepSeconds(0.6);
    const std::filesystem::path file = out / "tutorial_manager_button.png";
    EXPECT_TRUE(renderer->SaveScreenshot(file.string()));
    std::error_code ec;
    EXPECT_GT(std::filesystem::file_size(file, ec), 0u);
}

} // namespace
