/*
 * Boots the whole game for each test and drives it as a player would, with taps, drags and wheel
 * turns at screen positions. The result is then read from the effect pool, the camera or a
 * listener. A tap goes to the input system and a few frames are stepped before its effect is
 * checked. The fixture finds the camera and its controller once, in the idle world's scene, and
 * the tests stay in that scene throughout.
 */
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/ui_common/ClickCallback.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/PanAndZoom.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using gametest::GameHarness;

// The game booted into the idle world, its loading cover gone and the first effect clear behind it.
class EffectsAndCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([&] { return !game.Root().Loading()->gameObject()->activeSelf(); }, 1200));
        game.StepSeconds(1.0);
        eng::GameObject* cameraObject = eng::GameObject::Find("Main Camera");
        ASSERT_NE(cameraObject, nullptr);
        camera = cameraObject->GetComponent<eng::Camera>();
        controller = cameraObject->GetComponent<PanAndZoom>();
        ASSERT_NE(controller, nullptr) << "the idle world's camera carries its controller";
    }
    // Counts the rings on show and the ones waiting in the pool alike, since the true argument
    // brings inactive objects into the search. The result is how many rings were made, not how
    // many can be seen.
    int Rings() {
        eng::Transform* screens = game.Root().UISystem().UIRootT();
        return static_cast<int>(screens->gameObject()->GetComponentsInChildren<ClickEffect>(true).size());
    }
    eng::Vector3 WorldUnder(eng::Vector2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 0.f}); }

    GameHarness game;
    // Both pointers belong to the scene and are filled in SetUp, so they hold only while the idle
    // world stays loaded.
    eng::Camera* camera = nullptr;
    PanAndZoom* controller = nullptr;
};

TEST_F(EffectsAndCameraTest, ATapShowsARingThatGoesBackToItsPool) {
    const eng::Vector2 at{300.f, 700.f};
    game.Engine().Service<eng::InputSystem>().Tap(at);
    game.Step(3);
    ASSERT_EQ(game.Root().EffectSystem().InUse().size(), 1u);
    Effect* ring = game.Root().EffectSystem().InUse()[0].Get();
    ASSERT_NE(dynamic_cast<ClickEffect*>(ring), nullptr);
    EXPECT_EQ(ring->transform()->Parent(), game.Root().UISystem().UIRootT());
    EXPECT_NEAR(ring->transform()->Position().x, at.x, 0.5f);
    game.StepSeconds(1.4);
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    // The ring still shows at 1.4 seconds and is gone at 1.6, so its life ends in between. It can
    // still be read here because it is switched off and kept for reuse, not destroyed.
    game.StepSeconds(0.2);
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    ASSERT_EQ(game.Root().EffectSystem().FreeList<ClickEffect>()->size(), 1u);
}

TEST_F(EffectsAndCameraTest, TapsEveryHalfSecondMakeOnlyAsManyRingsAsAreSeenAtOnce) {
    for (int i = 0; i < 20; ++i) {
        game.Engine().Service<eng::InputSystem>().Tap({200.f + 30.f * i, 600.f});
        game.StepSeconds(0.5);
    }
    // A ring lives about 1.5 seconds. A tap at 1.5 s finds the rings from 0.5 and 1.0 s showing
    // and the one from 0 s just ending, which makes three or four with its own. The rest of the
    // twenty taps must reuse those.
    EXPECT_LE(Rings(), 4);
    EXPECT_GE(Rings(), 3);
}

TEST_F(EffectsAndCameraTest, DragsPanTheOpenWorldAndTheWheelZoomsWithinItsLimits) {
    game.Data().CurMode->StageData.Facilitydata[1].Isopen.SetValue(true);
    controller->zoomInMax = 4.f;
    controller->zoomOutMax = 12.f;
    // The stage's own bounds would stop the glide at its edge; this is about the gestures alone.
    controller->useBounds = false;
    camera->orthographicSize = 8.f;

    // The world point under the finger stays under it while it drags.
    const eng::Vector2 from{700.f, 1200.f};
    const eng::Vector2 to{400.f, 800.f};
    const eng::Vector3 grabbed = WorldUnder(from);
    game.PointerDown(from);
    game.PointerMove(to, 6);
    const eng::Vector3 under = WorldUnder(to);
    EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3f);

    // Released: it glides on the way it went, slower and slower.
    const eng::Vector3 released = camera->transform()->Position();
    game.PointerUp();
    // Larger than any real step, so the first frame of the glide passes the comparison with it.
    float lastStep = 1e9f;
    eng::Vector3 last = camera->transform()->Position();
    // The finger went 300 pixels to the left, so the camera moves right and its x keeps rising.
    // The glide must already show by the time PointerUp returns.
    EXPECT_GT(last.x, released.x);
    for (int i = 0; i < 10; ++i) {
        game.Step();
        const eng::Vector3 now = camera->transform()->Position();
        const float step = now.x - last.x;
        EXPECT_GE(step, 0.f);
        EXPECT_LE(step, lastStep + 1e-6f);
        lastStep = step;
        last = now;
    }

    // The wheel zooms about the pointer, by its speed, within the limits.
    game.StepSeconds(2.0);
    const eng::Vector2 pointer{800.f, 500.f};
    const eng::Vector3 pointed = WorldUnder(pointer);
    // Each turn changes the size by 4, starting from 8: in to 4, held at 4 by zoomInMax, out to 8
    // and 12, then held at 12 by zoomOutMax.
    const float expected[] = {4.f, 4.f, 8.f, 12.f, 12.f};
    const float turns[] = {1.f, 1.f, -1.f, -1.f, -1.f};
    for (int i = 0; i < 5; ++i) {
        game.Wheel(pointer, turns[i]);
        EXPECT_FLOAT_EQ(camera->orthographicSize, expected[i]) << "turn " << i;
        const eng::Vector3 now = WorldUnder(pointer);
        EXPECT_NEAR(now.x, pointed.x, 1e-3f);
        EXPECT_NEAR(now.y, pointed.y, 1e-3f);
    }
}

TEST_F(EffectsAndCameraTest, ATapOnAFacilityReachesItsListener) {
    eng::GameObject* facility = eng::GameObject::Create("TestFacility");
    facility->SetTag("Facility");
    facility->transform()->SetPosition({2.f, 3.f, 0.f});
    // Around (2, 3) this box spans x from 1 to 3 and y from 2 to 4, so the first tap lands in its
    // middle.
    facility->AddComponent<eng::BoxCollider2D>()->size = {2.f, 2.f};
    auto* relay = facility->AddComponent<ClickCallback>();
    relay->targetTagName = "Facility";
    int heard = 0;
    relay->OnCallback.AddListener([&](eng::Vector2) { ++heard; });

    const eng::Vector3 screen = camera->WorldToScreenPoint({2.f, 3.f, 0.f});
    game.Engine().Service<eng::InputSystem>().Tap({screen.x, screen.y});
    game.Step(3);
    EXPECT_EQ(heard, 1);
    // Beside it: nothing.
    game.Engine().Service<eng::InputSystem>().Tap({screen.x + 400.f, screen.y});
    game.Step(3);
    EXPECT_EQ(heard, 1);
}

} // namespace
