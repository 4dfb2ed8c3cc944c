/*
 * Feeds touches, mouse moves and wheel steps to the camera controller through the input service,
 * or calls it directly, and checks where the camera ends up and which callbacks ran. Injected
 * input takes effect in the next Frame, so gestures are written as inject, step, inject, step. The
 * fixture's counters collect taps, swipes, starts, ends and widget hides. Panning and zooming also
 * depend on shared game state: the open gate, the review flag, the battle flag and the tutorial
 * lock. Tests that expect no pan for another reason open the gate first.
 */
#include "game/ui_common/PanAndZoom.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/root/UtilityTestSupport.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/ClickCallback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The world camera (size 5 at the origin, z -10, on the 1080 x 1920 screen: 192 pixels a world unit)
// with its controller, fed through the real input. Frames are an eighth of a second, so times add up
// exactly.
class PanAndZoomTest : public utiltest::UtilityFixture {
protected:
    // A power of two has an exact binary form: four frames make 0.5 with no rounding, which the
    // tests of exact limits rely on.
    static constexpr double kFrame = 0.125;
    // 1920 pixels over a visible height of 2 * 5 units. It holds only while the orthographic size
    // is 5; at size 2.5 a unit covers 384 pixels.
    static constexpr float kPixelsPerUnit = 192.f;

    void SetUp() override {
        UtilityFixture::SetUp();
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = cameraObject->AddComponent<eng::Camera>();
        controller = cameraObject->AddComponent<PanAndZoom>();
        controller->cam = camera;
        controller->maxDurationForTap = 0.5f;
        controller->OnFoucusEnd = nullptr;
        hides = 0;
        controller->AddClickHideUI(root, [this] { ++hides; });
        controller->onSwipe = [this](eng::Vector2) { ++swipes; };
        controller->onEndTouch = [this](eng::Vector2) { ++ends; };
        controller->onStartTouch = [this](eng::Vector2) { ++starts; };
        // A tappable world object at the origin, as a facility is.
        eng::GameObject* facility = eng::GameObject::Create("Gate");
        facility->SetTag("Facility");
        // Two units a side is 384 pixels at size 5, so a press up to 192 pixels from the screen
        // centre still lands on the box while the camera is at the origin.
        facility->AddComponent<eng::BoxCollider2D>()->size = {2.f, 2.f};
        auto* relay = facility->AddComponent<ClickCallback>();
        relay->OnCallback.AddListener([this](eng::Vector2) { ++taps; });
        root->gameObject()->AddComponent<eng::EventSystem>();
        // One frame passes here, so the controller and the event system have been stepped once
        // before a test sends input.
        Frame();
    }
    void Frame(double dt = kFrame) {
        // Clock and engine move by the same dt; otherwise times read from the clock would drift
        // from the engine's frame time.
        clock.Advance(dt);
        engine.Step(dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    eng::InputSystem& Input() { return engine.Service<eng::InputSystem>(); }
    // Entry 1 is the facility whose opening unlocks panning. The change lasts for the test, so a
    // case that needs it closed has to set it back.
    void OpenGate() { Data().CurMode->StageData.Facilitydata[1].Isopen.SetValue(true); }
    eng::Vector3 At() const { return camera->transform()->Position(); }
    // A full-screen UI panel that catches every press.
    void CoverWithUI() {
        eng::GameObject* canvasObject = eng::RectTransform::CreateObject("Screen");
        canvasObject->AddComponent<eng::Canvas>();
        canvasObject->AddComponent<eng::GraphicRaycaster>();
        eng::GameObject* panel = eng::RectTransform::CreateObject("Panel", canvasObject->transform());
        auto* rect = dynamic_cast<eng::RectTransform*>(panel->transform());
        // Anchors on opposite corners with a zero size delta stretch the panel over its whole
        // parent, whatever the screen size.
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->SetSizeDelta({0.f, 0.f});
        panel->AddComponent<eng::Image>();
        Frame();
    }
    // One finger: down at from, `moves` frames moving to to, up there.
    void TouchDrag(eng::Vector2 from, eng::Vector2 to, int moves, int finger = 0) {
        // The gesture takes moves + 2 frames: one for the press, one for each move and one for the
        // release. With 2 moves that is 4 frames, or 0.5 s.
        Input().InjectTouch(finger, eng::TouchPhase::Began, from);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            // Runs from 1 / moves up to exactly 1, so the last move already reaches the end point
            // and the release adds no travel. For 4 moves: 0.25, 0.5, 0.75, 1.
            const float k = static_cast<float>(i) / static_cast<float>(moves);
            Input().InjectTouch(finger, eng::TouchPhase::Moved, from + (to - from) * k);
            Frame();
        }
        Input().InjectTouch(finger, eng::TouchPhase::Ended, to);
        Frame();
    }

    eng::Camera* camera = nullptr;
    PanAndZoom* controller = nullptr;
    int taps = 0;
    int hides = 0;
    int swipes = 0;
    int ends = 0;
    int starts = 0;
};

// The middle of the 1080 x 1920 screen. With the camera at its starting place this is the world
// origin, where the gate's collider sits.
const eng::Vector2 kCentre{540.f, 960.f};

TEST_F(PanAndZoomTest, TapLimitsAreMetExactly) {
    struct Case {
        float travel; // pixels
        int heldFrames;
        bool tap;
    };
    const Case cases[] = {
        {60.f, 2, true},  // exactly the distance limit
        {61.f, 2, false}, // one pixel more
        {0.f, 4, true},   // exactly 0.5 s
        {0.f, 5, false},  // an eighth more
    };
    // The gate stays closed here, so the travel of a case does not shift the camera and each press
    // starts over the same collider.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.travel) + " px, " + std::to_string(c.heldFrames) + " frames");
        taps = 0;
        hides = 0;
        const eng::Vector2 to = kCentre + eng::Vector2{c.travel, 0.f};
        Input().InjectTouch(0, eng::TouchPhase::Began, kCentre);
        Frame();
        // The press frame counts as the first held frame, so the release comes heldFrames * 0.125
        // s after the press: 4 gives 0.5 s, 5 gives 0.625 s.
        for (int i = 1; i < c.heldFrames; ++i) {
            Input().InjectTouch(0, eng::TouchPhase::Moved,
                                kCentre + (to - kCentre) * (static_cast<float>(i) / c.heldFrames));
            Frame();
        }
        Input().InjectTouch(0, eng::TouchPhase::Ended, to);
        Frame();
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        // A lower bound, since drag steps hide the widgets as well and a tap that travels can add
        // more than one hide.
        EXPECT_GE(hides, c.tap ? 1 : 0);
        EXPECT_FALSE(controller->isTouching());
    }
}

TEST_F(PanAndZoomTest, APressOverTheUIIsNoTouch) {
    // With the gate closed no drag would pan anyway, so it is opened to leave the UI as the only
    // thing that can hold the camera.
    OpenGate();
    CoverWithUI();
    // A finger: no pan and no tap, but the release still ends the touch and starts a glide.
    TouchDrag(kCentre, kCentre + eng::Vector2{200.f, 0.f}, 4);
    EXPECT_EQ(At().x, 0.f);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(controller->timeRealDragStop, 0.0) << "the release starts a glide (of no speed here)";
    // The mouse: nothing at all, not even at release.
    Input().InjectMouseMove(kCentre);
    Input().InjectMouseButton(0, true);
    Frame();
    Input().InjectMouseMove(kCentre + eng::Vector2{200.f, 0.f});
    Frame();
    Input().InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(At().x, 0.f);
    EXPECT_EQ(starts, 0);
    // Still the one end from the finger: a mouse press refused by the UI has no end of its own,
    // unlike a touch.
    EXPECT_EQ(ends, 1);

    // ignoreUI lets presses through, but taps never click the world then.
    controller->ignoreUI = true;
    Input().InjectMouseButton(0, true);
    Frame();
    Input().InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(PanAndZoomTest, APressDuringAFocusIsRefusedAndTheFocusFinishes) {
    OpenGate();
    int focused = 0;
    controller->FocusPosition(
        {4.f, 0.f, 0.f}, 5.f, true, [&] { ++focused; }, 0.5f);
    TouchDrag(kCentre, kCentre + eng::Vector2{300.f, 0.f}, 2);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(swipes, 0);
    // The drag took 4 frames, and a focus of 0.5 s ends in its fifth, so these two more are enough
    // to finish it.
    Frames(2);
    EXPECT_EQ(focused, 1);
    EXPECT_NEAR(At().x, 4.f, 0.02f);
}

TEST_F(PanAndZoomTest, DragsPanOnlyOnceTheGateIsOpenOrInReview) {
    struct Case {
        bool gateOpen;
        bool review;
        bool pans;
    };
    // The third case closes the gate again, so its pan rests on the review flag alone.
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gateOpen) + std::to_string(c.review));
        Data().CurMode->StageData.Facilitydata[1].Isopen.SetValue(c.gateOpen);
        root->IsIOS_IAP_Review = c.review;
        // The pan and glide of an earlier case leave the camera elsewhere, and the expected
        // positions count from the origin.
        camera->transform()->SetPosition({0.f, 0.f, -10.f});
        swipes = 0;
        hides = 0;
        // The world point under the finger at the press is under it at every step of the drag.
        const eng::Vector3 grabbed = camera->ScreenToWorldPoint({kCentre.x, kCentre.y, 0.f});
        Input().InjectTouch(0, eng::TouchPhase::Began, kCentre);
        Frame();
        const eng::Vector2 to = kCentre + eng::Vector2{-192.f, 96.f};
        Input().InjectTouch(0, eng::TouchPhase::Moved, to);
        Frame();
        const eng::Vector3 under = camera->ScreenToWorldPoint({to.x, to.y, 0.f});
        EXPECT_EQ(swipes > 0, c.pans);
        EXPECT_GE(hides, 1) << "a drag step hides the world widgets either way";
        if (c.pans) {
            EXPECT_NEAR(under.x, grabbed.x, 1e-4f);
            EXPECT_NEAR(under.y, grabbed.y, 1e-4f);
            // The finger went 192 pixels left and 96 up, which is 1 and 0.5 units. The camera goes
            // the opposite way to keep the point under the finger: 1 right and 0.5 down.
            EXPECT_NEAR(At().x, 1.f, 1e-4f);
            EXPECT_NEAR(At().y, -0.5f, 1e-4f);
        } else {
            EXPECT_EQ(At().x, 0.f);
        }
        Input().InjectTouch(0, eng::TouchPhase::Ended, to);
        Frame();
        controller->StopFocusPosition();
        Frame();
    }
}

TEST_F(PanAndZoomTest, AReleaseGlidesOnAndSlows) {
    OpenGate();
    // Released while still moving a unit a frame.
    Input().InjectTouch(0, eng::TouchPhase::Began, kCentre);
    Frame();
    for (int i = 1; i <= 3; ++i) {
        Input().InjectTouch(0, eng::TouchPhase::Moved, kCentre - eng::Vector2{kPixelsPerUnit * i, 0.f});
        Frame();
    }
    const float released = At().x;
    // The finger lifts where its last move left it, so any shift in this frame comes from the
    // glide and not from dragging.
    Input().InjectTouch(0, eng::TouchPhase::Ended, kCentre - eng::Vector2{kPixelsPerUnit * 3, 0.f});
    Frame();
    ASSERT_TRUE(controller->moving);
    // The release frame glides on at 0.225 of the last frame's move, then less and less.
    float step = At().x - released;
    EXPECT_NEAR(step, 0.225f, 1e-3f);
    // Twenty frames are 2.5 s. Each step may shrink or stay equal but must not grow or turn back,
    // and the last must be exactly zero.
    for (int i = 0; i < 20; ++i) {
        const float last = At().x;
        const float lastStep = step;
        Frame();
        step = At().x - last;
        EXPECT_GE(step, 0.f);
        EXPECT_LE(step, lastStep);
        // Without this check a glide that stopped dead after the release frame would also pass the
        // two comparisons above.
        if (i == 0) {
            EXPECT_GT(step, 0.f) << "still gliding after the release frame";
        }
    }
    EXPECT_EQ(step, 0.f) << "it has come to rest";
    EXPECT_FALSE(controller->moving);
}

TEST_F(PanAndZoomTest, PinchesKeepInsideTheZoomLimits) {
    struct Case {
        float size;
        float oldDistance;
        float newDistance;
        float sizeAfter;
        bool moved;
    };
    // Closest 2, widest 8.
    const Case cases[] = {
        {8.f, 200.f, 100.f, 8.f, false},   // at the widest view, widening changes nothing, not even where it looks
        {8.f, 100.f, 200.f, 4.f, true},    // narrowing
        {6.f, 200.f, 100.f, 8.f, true},    // widening from below stops at the widest view
        {4.f, 100.f, 1000.f, 2.f, true},   // the closest view is the floor
        {10.f, 100.f, 110.f, 10.f, false}, // above the widest (after a focus): a target still above changes nothing
        {10.f, 100.f, 200.f, 5.f, true},   // ... one below jumps there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + ": " + std::to_string(c.oldDistance) + " to " +
                     std::to_string(c.newDistance));
        controller->zoomInMax = 2.f;
        controller->zoomOutMax = 8.f;
        // Set directly rather than by a pinch, which is how the last two cases can begin at 10,
        // above the widest pinch size.
        camera->orthographicSize = c.size;
        camera->transform()->SetPosition({0.f, 0.f, -10.f});
        // About a point off the centre, which stays over the same world point.
        const eng::Vector2 centre{800.f, 1400.f};
        const eng::Vector3 before = camera->ScreenToWorldPoint({centre.x, centre.y, 0.f});
        controller->OnPinch(centre, c.oldDistance, c.newDistance);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.sizeAfter);
        const eng::Vector3 after = camera->ScreenToWorldPoint({centre.x, centre.y, 0.f});
        EXPECT_NEAR(after.x, before.x, 1e-3f);
        EXPECT_NEAR(after.y, before.y, 1e-3f);
        // The pinch point is off centre, so a changed size has to shift the camera; an unshifted x
        // means the pinch was dropped as a whole.
        EXPECT_EQ(At().x != 0.f, c.moved);
    }
}

TEST_F(PanAndZoomTest, FingersOnOnePixelAndTheTutorialLockGiveNoZoom) {
    controller->zoomInMax = 2.f;
    controller->zoomOutMax = 8.f;
    camera->orthographicSize = 5.f;
    int pinches = 0;
    controller->onPinch = [&](float, float) { ++pinches; };
    // Two fingers that start on the same pixel, then part.
    Input().InjectTouch(0, eng::TouchPhase::Began, kCentre);
    Input().InjectTouch(1, eng::TouchPhase::Began, kCentre);
    Frame();
    Input().InjectTouch(0, eng::TouchPhase::Moved, kCentre - eng::Vector2{100.f, 0.f});
    Input().InjectTouch(1, eng::TouchPhase::Moved, kCentre + eng::Vector2{100.f, 0.f});
    Frame();
    // The old distance is 0 here, which gives no usable ratio. The step is skipped, but the new
    // distance of 200 becomes the base for the next one.
    EXPECT_EQ(pinches, 0);
    EXPECT_EQ(camera->orthographicSize, 5.f);
    Input().InjectTouch(0, eng::TouchPhase::Moved, kCentre - eng::Vector2{200.f, 0.f});
    Input().InjectTouch(1, eng::TouchPhase::Moved, kCentre + eng::Vector2{200.f, 0.f});
    Frame();
    EXPECT_EQ(pinches, 1);
    // The fingers went from 200 to 400 pixels apart: 5 * 200 / 400 = 2.5, inside the limits of 2
    // and 8.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);
    Input().InjectTouch(0, eng::TouchPhase::Ended, kCentre);
    Input().InjectTouch(1, eng::TouchPhase::Ended, kCentre);
    Frame();

    // Locked by the tutorial: neither pinch nor wheel zooms; drags still pan.
    OpenGate();
    root->TutorialSystem().IsTouchLocked = true;
    Input().InjectMouseMove(kCentre);
    Input().InjectScroll({0.f, 1.f});
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);
    Input().InjectMouseButton(0, true);
    Frame();
    Input().InjectMouseMove(kCentre + eng::Vector2{96.f, 0.f});
    Frame();
    Input().InjectMouseButton(0, false);
    Frame();
    // Dragging to the right pulls the world right, so the camera goes left and its x turns
    // negative.
    EXPECT_LT(At().x, 0.f);
}

TEST_F(PanAndZoomTest, TheWheelZoomsByItsSpeedAboutThePointer) {
    controller->zoomInMax = 2.f;
    controller->zoomOutMax = 8.f;
    camera->orthographicSize = 4.f;
    Input().InjectMouseMove({300.f, 300.f});
    Frame();
    Input().InjectScroll({0.f, 3.f}); // up: closer, by the speed, whatever the amount
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.f);
    Input().InjectScroll({0.f, -1.f});
    Frame();
    // A scroll of 1 the other way takes the size from 2 to 4, well under the limit of 8, so no
    // clamp plays a part.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.f);
    controller->mouseScrollSpeed = 0.f;
    Input().InjectScroll({0.f, -1.f});
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.f) << "no speed, no wheel zoom";
}

TEST_F(PanAndZoomTest, TheBattleViewOwnsTheCamera) {
    OpenGate();
    controller->useBounds = true;
    controller->boundMinX = -3.f;
    controller->boundMaxX = 3.f;
    controller->zoomInMax = 2.f;
    controller->zoomOutMax = 8.f;
    // Set after the gate is opened, so the battle flag alone has to stop the drag and the pinch
    // that follow.
    root->BattleSystem().IsBattleScene = true;
    TouchDrag(kCentre, kCentre - eng::Vector2{384.f, 0.f}, 2);
    EXPECT_EQ(At().x, 0.f);
    controller->OnPinch(kCentre, 100.f, 200.f);
    // Outside battle this pinch would give 5 * 100 / 200 = 2.5.
    EXPECT_EQ(camera->orthographicSize, 5.f);
    EXPECT_FALSE(controller->moving) << "no glide";
    // Outside the bounds, nothing pulls it back, and a MinMax follow is not clamped.
    eng::GameObject* target = eng::GameObject::Create("Believer");
    target->transform()->SetPosition({20.f, 0.f, 0.f});
    controller->FollowCameraPos(target->transform(), 5.f, PanAndZoom::FollowType::MinMax);
    Frame();
    EXPECT_EQ(At().x, 20.f);
    root->BattleSystem().IsBattleScene = false;
    Frame();
    // Half the view is 2.8125 units wide at size 5, so bounds of -3 and 3 leave the camera only
    // -0.1875 to 0.1875, far from the target at 20.
    EXPECT_LT(At().x, 1.f) << "back in the idle world, the follow keeps inside the bounds";
}

TEST_F(PanAndZoomTest, AFocusEndsInTheFirstFrameThatReachedItsDuration) {
    int ended = 0;
    // The fallback for a focus that is given no usable duration; the -1 and NaN cases below run
    // for this long.
    controller->focusMoveDuration = 0.5f;
    struct Case {
        float duration;
        int framesToEnd; // of an eighth of a second
    };
    // The end comes one frame after the duration has been counted off: 0.75 / 0.125 = 6, so frame
    // 7, and 0.5 / 0.125 = 4, so frame 5. NaN compares false with everything, so a plain test for
    // a negative value would let it through.
    for (const Case c : {Case{0.75f, 7}, Case{-1.f, 5}, Case{std::nanf(""), 5}}) {
        SCOPED_TRACE(c.duration);
        ended = 0;
        controller->FocusPosition(
            {2.f, 1.f, 0.f}, 3.f, true, [&] { ++ended; }, c.duration);
        Frames(c.framesToEnd - 1);
        EXPECT_EQ(ended, 0);
        Frame();
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 3.f);
        // The focus point has z 0, yet the camera keeps its own depth: a focus moves x and y only.
        EXPECT_EQ(At().z, -10.f);
        // Puts position and size back at once, so the next duration starts from the same view.
        controller->FocusPositionImmediately({0.f, 0.f, 0.f}, 5.f);
    }
    // An end that starts the next focus keeps that focus's own end.
    int second = 0;
    controller->FocusPosition(
        {1.f, 0.f, 0.f}, 4.f, false,
        [&] {
            // This runs inside the first focus's end. If the controller cleared its stored
            // callback after calling it, the one set here would be wiped and `second` would stay
            // 0.
            controller->FocusPosition(
                {0.f, 0.f, 0.f}, 5.f, false, [&] { ++second; }, 0.25f);
        },
        0.25f);
    // Each focus of 0.25 s needs at most 3 frames, so both are over within 6 of these 8.
    Frames(8);
    EXPECT_EQ(second, 1);
}

TEST_F(PanAndZoomTest, AFollowOfADestroyedTargetEnds) {
    eng::GameObject* target = eng::GameObject::Create("Believer");
    target->transform()->SetPosition({3.f, 2.f, 0.f});
    controller->focusMoveDuration = 0.f; // the size is reached at once
    controller->FollowCameraPos(target->transform(), 4.f, PanAndZoom::FollowType::OnlyY);
    Frame();
    EXPECT_EQ(At().x, 0.f) << "OnlyY keeps to x 0";
    EXPECT_EQ(At().y, 2.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.f);
    // The target goes away between two frames, so the next update has to notice that before it
    // reads a position.
    eng::Object::DestroyImmediate(target);
    Frame();
    EXPECT_FALSE(controller->follow);
    EXPECT_EQ(At().y, 2.f);
}

TEST_F(PanAndZoomTest, AFrameWithoutTimeKeepsTheLastVelocity) {
    OpenGate();
    Input().InjectTouch(0, eng::TouchPhase::Began, kCentre);
    Frame();
    Input().InjectTouch(0, eng::TouchPhase::Moved, kCentre - eng::Vector2{kPixelsPerUnit, 0.f});
    Frame();
    const eng::Vector3 measured = controller->camVelocity;
    // One unit in an eighth of a second is 8 units a second; the field holds three times that, 24.
    EXPECT_NEAR(measured.x, 3.f / static_cast<float>(kFrame), 1e-3f);
    // Scaled time stands still while the frame still runs, so dividing a move by the frame time
    // would give infinity or NaN. The last measured velocity has to survive instead.
    eng::Time::SetTimeScale(0.f);
    Frame();
    EXPECT_EQ(controller->camVelocity.x, measured.x);
    EXPECT_TRUE(std::isfinite(At().x));
    // The scale is set through a static call, not on this test's objects, so it is put back before
    // the test ends.
    eng::Time::SetTimeScale(1.f);
}

TEST_F(PanAndZoomTest, TheWidestViewFollowsTheBounds) {
    struct Case {
        float minX, maxX, minY, maxY;
        float zoomOutMax;
    };
    // At size 5 half the visible width is 5 * 1080 / 1920 = 2.8125.
    const Case cases[] = {
        {-10.f, 10.f, -20.f, 20.f, 11.40625f}, // (2.8125 + 20) / 2
        {-10.f, 10.f, -6.f, 6.f, 6.f},         // the height: (6 + 6) / 2
        {5.f, 5.f, -30.f, 30.f, 30.f},         // no width to cap by
    };
    for (const Case& c : cases) {
        controller->boundMinX = c.minX;
        controller->boundMaxX = c.maxX;
        controller->boundMinY = c.minY;
        controller->boundMaxY = c.maxY;
        // Starts far above each expected result, so the value checked below has to come from the
        // bounds.
        controller->zoomOutMax = 100.f;
        controller->SetFixX();
        EXPECT_FLOAT_EQ(controller->zoomOutMax, c.zoomOutMax);
    }
    // And the move range at that size: the view's edge stays on the bounds; a narrow bound centres.
    float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
    controller->boundMinX = -10.f;
    controller->boundMaxX = 10.f;
    controller->boundMinY = -2.f;
    controller->boundMaxY = 4.f;
    controller->GetCameraMoveRange(minX, maxX, minY, maxY);
    EXPECT_FLOAT_EQ(minX, -10.f + 2.8125f);
    EXPECT_FLOAT_EQ(maxX, 10.f - 2.8125f);
    // The view is 10 units high and the bounds only 6, so -2 + 5 = 3 would lie above 4 - 5 = -1.
    // Both ends fall back to the middle of the bounds, (-2 + 4) / 2 = 1.
    EXPECT_FLOAT_EQ(minY, 1.f);
    EXPECT_FLOAT_EQ(maxY, 1.f);
}

TEST_F(PanAndZoomTest, SmallerOperations) {
    controller->zoomOutMax = 8.f;
    controller->CameraZoom({}, 3.f);
    EXPECT_EQ(camera->orthographicSize, 5.f) << "never closer than 5";
    controller->zoomOutMax = 5.f;
    camera->orthographicSize = 6.f;
    controller->CameraZoom({}, 3.f);
    // The view is already wider than zoomOutMax, and the call leaves it at 6 instead of pulling it
    // in to 5.
    EXPECT_EQ(camera->orthographicSize, 6.f);
    controller->CancelCamera();
    controller->zoomOutMax = 8.f;
    // 7 lies between the floor of 5 and the limit of 8, so only the cancel can keep the size at 6.
    controller->CameraZoom({}, 7.f);
    EXPECT_EQ(camera->orthographicSize, 6.f) << "cancelled until the next release";

    std::unique_ptr<eng::Texture2D> shot = controller->TakeScreenShot(true);
    ASSERT_NE(shot, nullptr);
    // The reduced shot is a quarter of the screen each way: 1080 / 4 and 1920 / 4. Passing false
    // keeps the full width.
    EXPECT_EQ(shot->width(), 270);
    EXPECT_EQ(shot->height(), 480);
    EXPECT_EQ(controller->TakeScreenShot(false)->width(), 1080);
}

} // namespace
