#include "game/root/GameEngine.h"
#include "sdk/PlatformServices.h"

#include "engine/anim/AnimatorService.h"
#include "engine/assets/AssetService.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/WebClient.h"
#include "engine/reactive/ReactiveScheduler.h"
#include "engine/render/RenderService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIService.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

namespace {

// The app and the harness both build their engine with MakeGameEngine, so tests play the frame the game
// plays: every frame service in its place from the first frame, and still there once the game has booted
// and asked for services in its own order.
TEST(GameEngineTest, TheAppAndTheHarnessRunOneFrameOrder) {
    std::vector<std::type_index> built;
    {
        const auto engine = MakeGameEngine();
        built = engine->FrameOrder();
    }
    const std::vector<std::type_index> frame = {
        typeid(eng::AssetService),      // loads due this frame are handed over,
        typeid(eng::InputSystem),       // then input is routed,
        typeid(eng::WebClient),         // replies delivered,
        typeid(eng::AudioService),      // the audio device polled, music fades advanced,
        typeid(sdk::PlatformServices),  // the desktop ad network's timers,
        typeid(eng::ReactiveScheduler), // posted work and timers run,
        typeid(eng::TweenManager),      // tweens advance,
        typeid(eng::AnimatorService),   // animators,
        typeid(eng::UIService),         // layout,
        typeid(eng::RenderService),     // drawing.
    };
    EXPECT_EQ(built, frame);

    gametest::GameHarness game;
    EXPECT_EQ(game.Engine().FrameOrder(), built);
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(2);
    EXPECT_EQ(game.Engine().FrameOrder(), built);
}

} // namespace
