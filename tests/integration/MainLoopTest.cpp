#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "support/game/GameHarness.h"
#include "support/game/TickWatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using gametest::GameHarness;

// The one-second tick as the game documents it. A system that joins the tick adds its name here.
const std::vector<std::string> kTickOrder = {"TimerSystem",   "GameNotificationSystem", "MergeSystem",  "AdsSystem",
                                             "ManagerSystem", "BattleSystem",           "SniperSystem", "ShopSystem"};

// A booted game whose documented tick systems note every tick that reaches them.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        gametest::WatchTicks(game.Root(), kTickOrder, ticks);
    }
    // One frame of that length; answers the systems it ticked, in call order.
    std::vector<std::string> Frame(double seconds) {
        ticks.clear();
        game.StepFrame(seconds);
        return ticks;
    }

    GameHarness game;
    std::vector<std::string> ticks;
};

TEST_F(MainLoopTest, ALongFrameIsCaughtUpOneTickPerFrameInTheDocumentedOrder) {
    GameRoot& root = game.Root();
    root.deltaTime = 0.f;
    const int64_t played = game.Data().Gameplaytime;

    EXPECT_TRUE(Frame(3.5).empty()) << "the tick is tested before the frame's time is added";
    for (int f = 2; f <= 4; ++f) {
        EXPECT_EQ(Frame(1.0 / 60.0), kTickOrder) << "frame " << f;
    }
    EXPECT_TRUE(Frame(1.0 / 60.0).empty());
    // The daily timer really counted each tick, and the half second left over waits in the accumulator.
    EXPECT_EQ(game.Data().Gameplaytime, played + 3);
    EXPECT_NEAR(root.deltaTime, 0.5 + 4.0 / 60.0, 1e-4);
}

TEST_F(MainLoopTest, NoTickRunsWhileTheTimeScaleIsZero) {
    GameRoot& root = game.Root();
    root.deltaTime = 0.9f;
    const int64_t played = game.Data().Gameplaytime;
    eng::Time::SetTimeScale(0.f);
    std::vector<std::string> ticked;
    for (int i = 0; i < 600; ++i) {
        for (std::string& system : Frame(1.0 / 60.0)) {
            ticked.push_back(std::move(system));
        }
    }
    EXPECT_TRUE(ticked.empty());
    EXPECT_EQ(game.Data().Gameplaytime, played);
    EXPECT_FLOAT_EQ(root.deltaTime, 0.9f);

    eng::Time::SetTimeScale(1.f);
    for (int i = 0; i < 10; ++i) {
        for (std::string& system : Frame(1.0 / 60.0)) {
            ticked.push_back(std::move(system));
        }
    }
    EXPECT_EQ(ticked, kTickOrder);
}

TEST_F(MainLoopTest, ATapOnAWidgetPlaysTheClickEffectWhereTheFingerLifted) {
    // Right after start-up the loading cover is the widget on top.
    GameRoot& root = game.Root();
    ASSERT_NE(root.Loading(), nullptr);
    ASSERT_TRUE(root.Loading()->gameObject()->activeSelf());
    ASSERT_TRUE(game.Tap("GameRoot/MainCanvas/MainUI/LoadingBasic/FullScreen"));

    game.Step(2);
    const std::vector<eng::Ref<Effect>>& played = root.EffectSystem().InUse();
    ASSERT_EQ(played.size(), 1u);
    Effect* ring = played[0].Get();
    ASSERT_NE(dynamic_cast<ClickEffect*>(ring), nullptr);
    // A screen-space canvas works in screen pixels: the effect sits under the finger, on the screens' root.
    const eng::Vector2 screen = game.Engine().Service<eng::InputSystem>().MousePosition();
    EXPECT_NEAR(ring->transform()->Position().x, screen.x, 0.5f);
    EXPECT_NEAR(ring->transform()->Position().y, screen.y, 0.5f);
    EXPECT_EQ(ring->transform()->Parent(), root.UISystem().UIRootT());
}

TEST_F(MainLoopTest, TheClickEffectGoesBackToItsPoolAfterASecondAndAHalf) {
    // After the scene's first effect clear, so only the tap's effect is around.
    game.StepSeconds(1.0);
    GameRoot& root = game.Root();
    game.Engine().Service<eng::InputSystem>().Tap({300.f, 400.f});
    game.Step(3);
    ASSERT_EQ(root.EffectSystem().InUse().size(), 1u);
    eng::GameObject* effect = root.EffectSystem().InUse()[0]->gameObject();
    game.StepSeconds(1.4);
    EXPECT_TRUE(effect->activeSelf());
    game.StepSeconds(0.2);
    EXPECT_FALSE(effect->activeSelf());
    const auto* free = root.EffectSystem().FreeList<ClickEffect>();
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(free->size(), 1u);
    EXPECT_EQ(free->front()->gameObject(), effect);
}

TEST_F(MainLoopTest, TheBackKeyLeavesMergeModeUnlessTheLoadingScreenIsUp) {
    GameRoot& root = game.Root();
    MergeSystem& merge = root.MergeSystem();
    // The world is not up yet, so the switch itself would refuse: the flag stands for the board.
    merge.IsMergeMode.SetValue(true);
    ASSERT_TRUE(root.Loading()->gameObject()->activeSelf());
    game.PressBack();
    EXPECT_TRUE(merge.IsMergeMode.Value()) << "ignored while the loading screen is up";

    ASSERT_TRUE(game.StepUntil([&] { return !root.Loading()->gameObject()->activeSelf(); }));
    game.PressBack();
    EXPECT_FALSE(merge.IsMergeMode.Value());
    // With neither a popup nor merge mode the key does nothing.
    game.PressBack();
    EXPECT_FALSE(merge.IsMergeMode.Value());
}

} // namespace
