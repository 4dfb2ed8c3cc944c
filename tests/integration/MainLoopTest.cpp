#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using gametest::GameHarness;

const std::vector<std::string> kTickOrder = {"TimerSystem",   "GameNotificationSystem", "MergeSystem",  "AdsSystem",
                                             "ManagerSystem", "BattleSystem",           "SniperSystem", "ShopSystem"};

// A booted game whose one-second tick is watched frame by frame.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        game.Root().OnSystemTick = [this](std::string_view system) { ticks.emplace_back(frame, std::string(system)); };
    }
    void Frame(double seconds) {
        ++frame;
        game.StepFrame(seconds);
    }
    // The systems ticked in one frame, in call order.
    std::vector<std::string> TickedIn(int f) const {
        std::vector<std::string> out;
        for (const auto& [at, system] : ticks) {
            if (at == f) {
                out.push_back(system);
            }
        }
        return out;
    }

    GameHarness game;
    int frame = 0;
    std::vector<std::pair<int, std::string>> ticks;
};

TEST_F(MainLoopTest, ALongFrameIsCaughtUpOneTickPerFrameInTheDocumentedOrder) {
    GameRoot& root = game.Root();
    root.deltaTime = 0.f;
    const int64_t played = game.Data().Gameplaytime;

    Frame(3.5);
    EXPECT_TRUE(TickedIn(1).empty()) << "the tick is tested before the frame's time is added";
    for (int f = 2; f <= 4; ++f) {
        Frame(1.0 / 60.0);
        EXPECT_EQ(TickedIn(f), kTickOrder) << "frame " << f;
    }
    Frame(1.0 / 60.0);
    EXPECT_TRUE(TickedIn(5).empty());
    // The daily timer really counted each tick, and the half second left over waits in the accumulator.
    EXPECT_EQ(game.Data().Gameplaytime, played + 3);
    EXPECT_NEAR(root.deltaTime, 0.5 + 4.0 / 60.0, 1e-4);
}

TEST_F(MainLoopTest, NoTickRunsWhileTheTimeScaleIsZero) {
    GameRoot& root = game.Root();
    root.deltaTime = 0.9f;
    const int64_t played = game.Data().Gameplaytime;
    eng::Time::SetTimeScale(0.f);
    for (int i = 0; i < 600; ++i) {
        Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(game.Data().Gameplaytime, played);
    EXPECT_FLOAT_EQ(root.deltaTime, 0.9f);

    eng::Time::SetTimeScale(1.f);
    for (int i = 0; i < 10; ++i) {
        Frame(1.0 / 60.0);
    }
    EXPECT_EQ(ticks.size(), kTickOrder.size());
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
    merge.SetMergeMode(true);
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
