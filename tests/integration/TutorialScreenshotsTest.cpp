#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/tutorial/TutorialConversation.h"
#include "game/tutorial/TutorialEntityClickWait.h"
#include "support/game/GameHarness.h"
#include "support/game/TutorialReads.h"

#include <gtest/gtest.h>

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
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    gametest::HarnessOptions o;
    o.playTutorials = true;
    gametest::GameHarness game(o);
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&game] { return game.Root().TutorialSystem().IsActive(1); }));
    auto shot = [&](const std::string& name) {
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    game.StepSeconds(1.0);
    shot("tutorial_dialogue.png");
    const eng::Vector2Int size = game.Engine().Service<eng::RenderService>().ScreenSize();
    for (int line = 0; line < 2; ++line) {
        game.StepSeconds(0.8);
        gametest::TapAt(game, {size.x * 0.5f, size.y * 0.5f});
    }
    ASSERT_TRUE(game.StepUntil(
        [&game] { return gametest::CurrentStep<TutorialEntityFacilityClickWait>(game) != nullptr; }, 600));
    game.StepSeconds(0.2);
    shot("tutorial_gate_shrinking.png");
    game.StepSeconds(0.5);
    shot("tutorial_gate.png");
}

} // namespace
