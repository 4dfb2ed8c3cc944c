/*
 * Tests a two-stroke gesture, right and then down, that opens the cheat window. Most tests set the
 * detector's state and anchor by hand and call one move check, which pins the limits to the pixel.
 * The last one sends mouse input through the engine and expects a reaction only where the build
 * has a pointer feed.
 */
#include "game/ui_common/GestureDetector.h"

#include "engine/input/InputSystem.h"
#include "game/root/UtilityTestSupport.h"

#include <gtest/gtest.h>

namespace {

using State = GestureDetector::State;

class GestureDetectorTest : public utiltest::UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        detector = eng::GameObject::Create("Gesture")->AddComponent<GestureDetector>();
        root->CheatWindow = eng::GameObject::Create("CheatWindow");
        // Starts hidden, so an active window later proves that the gesture opened it.
        root->CheatWindow->SetActive(false);
    }
    GestureDetector* detector = nullptr;
};

TEST_F(GestureDetectorTest, StrokesAreHalfTheScreen) {
    // 1080 x 1920: more than 540 to the right, then more than 960 down.
    EXPECT_EQ(detector->firstX, 540.f);
    EXPECT_EQ(detector->secondY, 960.f);
}

TEST_F(GestureDetectorTest, TheFirstStrokeAllowsAHundredPixelsOfDrift) {
    struct Case {
        float drift;
        float right;
        State after;
    };
    const Case cases[] = {
        {100.f, 100.f, State::First}, // drift at the limit, not far enough yet
        {101.f, 100.f, State::None},  // one pixel more abandons it
        {0.f, 540.f, State::First},
        {100.f, 541.f, State::Second}, // far enough: the second stroke starts here
    };
    for (const Case& c : cases) {
        // State and anchor are set anew for each case, because a case may abandon the stroke or
        // move the anchor.
        detector->state = State::First;
        detector->fingerDownPosition = {100.f, 500.f};
        // Both limits are strict: 100 of drift and 540 to the right change nothing, while 101
        // abandons and 541 moves on.
        detector->CheckFirstMove({100.f + c.right, 500.f + c.drift});
        EXPECT_EQ(detector->state, c.after) << c.drift << " / " << c.right;
    }
    // Left by the last case: 100 + 541.
    EXPECT_EQ(detector->fingerDownPosition.x, 641.f) << "the anchor moved to where the first stroke ended";
}

TEST_F(GestureDetectorTest, TheSecondStrokeDownOpensThePanel) {
    detector->state = State::Second;
    detector->fingerDownPosition = {600.f, 1800.f};
    // Screen y grows upward, so going from 1800 to 1000 is 800 down, short of the 960 needed.
    detector->CheckSecondMove({899.f, 1000.f}); // 299 sideways, not down enough
    EXPECT_EQ(detector->state, State::Second);
    detector->CheckSecondMove({901.f, 1000.f});
    EXPECT_EQ(detector->state, State::None);
    EXPECT_FALSE(root->CheatWindow->activeSelf());
    detector->state = State::Second;
    // The anchor is still (600, 1800), so just the state had to be restored. 100 sideways is
    // within the limit.
    detector->CheckSecondMove({700.f, 839.f}); // 961 down
    EXPECT_EQ(detector->state, State::None);
    EXPECT_TRUE(root->CheatWindow->activeSelf());
}

// In developer builds the pointer feeds the detector; in release builds nothing does.
TEST_F(GestureDetectorTest, ThePointerFeedsItInDeveloperBuildsOnly) {
    auto& input = engine.Service<eng::InputSystem>();
    const auto drag = [&](eng::Vector2 from, eng::Vector2 to) {
        input.Drag(from, to, 4);
        for (int i = 0; i < 8; ++i) {
            engine.Step(1.0 / 60);
        }
    };
    // Moved before the press, so that the stroke is anchored here. Each input gets its own engine
    // step, so the detector sees the points one by one: 600 right, then 1000 down.
    input.InjectMouseMove({100.f, 1800.f});
    input.InjectMouseButton(0, true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(detector->state, GestureDetector::kHasPointerFeed ? State::First : State::None);
    input.InjectMouseMove({700.f, 1800.f});
    engine.Step(1.0 / 60);
    input.InjectMouseMove({700.f, 800.f});
    engine.Step(1.0 / 60);
    EXPECT_EQ(root->CheatWindow->activeSelf(), GestureDetector::kHasPointerFeed);
    input.InjectMouseButton(0, false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(detector->state, State::None);

    // A release abandons a stroke half done.
    root->CheatWindow->SetActive(false);
    drag({100.f, 1800.f}, {700.f, 1800.f});
    EXPECT_EQ(detector->state, State::None);
    // The same path in two drags: the second press starts a new first stroke, and going straight
    // down is drift, not a second stroke.
    drag({700.f, 1800.f}, {700.f, 800.f});
    EXPECT_FALSE(root->CheatWindow->activeSelf());
}

} // namespace
