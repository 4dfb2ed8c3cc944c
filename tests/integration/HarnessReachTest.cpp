/*
 * Checks that the harness refuses to tap what lies off screen. The fixture boots a whole game and
 * waits for the HUD, then each test aims a tap at a place outside the view, one through the world
 * camera and one through the UI. A refused tap returns false and also records a test failure, so
 * the tests expect that failure instead of suffering it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UISystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameMode.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The harness taps only what a player could touch, so play tests find what is out of reach.
class HarnessReachTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here skips the test body, so the tests may use the camera and the stage
        // without checking them.
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([this] { return game.Root().UISystem().GetUI<HUDTotal>() != nullptr; }));
        game.Step(30);
    }
    eng::Camera& Camera() { return *game.Root().InGameSystem().CurInGame->MainCamera(); }

    gametest::GameHarness game;
};

TEST_F(HarnessReachTest, AWorldPointTheCameraDoesNotShowCannotBeTapped) {
    const eng::Vector3 seen = Camera().transform()->Position();
    // Measured from where the camera is now, so the point stays 500 units to its side wherever
    // start-up left it.
    const eng::Vector3 far{seen.x + 500.f, seen.y, 0.f};
    // Passes only on exactly one nonfatal failure containing this text. Had the tap succeeded, the
    // inner EXPECT_FALSE would fail with another message and the check with it.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(game.TapWorld(far)), "off screen");
}

TEST_F(HarnessReachTest, AButtonOutsideTheWindowCannotBeTapped) {
    // On a canvas of its own above everything, so only its place decides.
    eng::GameObject* top = eng::GameObject::Create("StrayCanvas", nullptr, std::make_unique<eng::RectTransform>());
    top->AddComponent<eng::Canvas>()->sortingOrder = 30000;
    top->AddComponent<eng::GraphicRaycaster>();
    eng::GameObject* stray =
        eng::GameObject::Create("StrayButton", top->transform(), std::make_unique<eng::RectTransform>());
    stray->AddComponent<eng::Image>();
    auto* rect = dynamic_cast<eng::RectTransform*>(stray->transform());
    rect->SetSizeDelta({100.f, 100.f});
    const eng::Vector2Int screen = eng::RenderService::Current()->ScreenSize();
    // Four screen widths sideways: on a screen 1000 wide the offset is 4000, far more than the
    // button's own 100.
    rect->SetAnchoredPosition({static_cast<float>(screen.x) * 4.f, 0.f});
    game.Step();
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(game.Tap(stray)), "off screen");
    // Brought back inside, the same button is reached.
    rect->SetAnchoredPosition({0.f, 0.f});
    game.Step();
    EXPECT_TRUE(game.Tap(stray));
}

} // namespace
