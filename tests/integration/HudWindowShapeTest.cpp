#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/framework/UISystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WindowCase {
    int width;
    int height;
};

// The main HUD keeps to the window's edges and leaves the world most of the screen, whatever the window's
// shape: a landscape window must not stretch its strips over the facilities.
class HudWindowShapeTest : public ::testing::TestWithParam<WindowCase> {};

eng::Rect ScreenRectOf(eng::Transform* t) {
    return eng::RectTransformUtility::ScreenRect(dynamic_cast<eng::RectTransform*>(t), nullptr);
}

TEST_P(HudWindowShapeTest, TheStripsSitAtTheEdgesAndLeaveTheMiddleToTheWorld) {
    const WindowCase window = GetParam();
    gametest::GameHarness game;
    game.Engine().Service<eng::RenderService>().SetDefaultScreenSize({window.width, window.height});
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&game] { return game.Root().UISystem().GetUI<HUDTotal>() != nullptr; }));
    game.Step(10);
    HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
    const float w = static_cast<float>(window.width);
    const float h = static_cast<float>(window.height);
    const eng::Rect top = ScreenRectOf(hud->transform()->Find("parent_Top"));
    const eng::Rect bottom = ScreenRectOf(hud->transform()->Find("parent_Bottom"));
    const std::string at = std::to_string(window.width) + "x" + std::to_string(window.height);
    // Each strip spans the window's width at its edge.
    EXPECT_NEAR(top.x, 0.f, 1.f) << at;
    EXPECT_NEAR(top.width, w, 1.f) << at;
    EXPECT_GE(top.y + top.height, h - 1.f) << at;
    EXPECT_LE(bottom.y, h * 0.02f) << at;
    EXPECT_NEAR(bottom.width, w, 1.f) << at;
    // Together they leave at least two thirds of the height to the world, as on the phone the screens
    // were drawn for.
    EXPECT_LE(top.height + bottom.height, h * 0.34f) << at;
}

INSTANTIATE_TEST_SUITE_P(Windows, HudWindowShapeTest,
                         ::testing::Values(WindowCase{540, 960}, WindowCase{360, 640}, WindowCase{1000, 600},
                                           WindowCase{1080, 2400}, WindowCase{800, 800}));

} // namespace
