/*
 * Injects raw mouse, key, touch, text and scroll events and checks what the polling API reports on
 * the frames that follow. An injected event is only queued; Step applies it, and the static Input
 * calls then describe that frame until the next Step. Events that would hide each other, such as a
 * press and its release, are spread over successive frames in the order they were injected. Most
 * tests share a fixture with a fresh Engine for each test, while the listener test builds its own
 * to control the order in which services are created.
 */
#include "engine/input/InputSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr double kDt = 1.0 / 60.0;

class InputSystemTest : public ::testing::Test {
protected:
    void Step() { engine.Step(kDt); }

    Engine engine;
    // Must stay below the engine, since members are initialised in declaration order and this one
    // is fetched from it.
    InputSystem& input = engine.Service<InputSystem>();
};

// One button or key, driven through injection and read back through the polling API.
struct Channel {
    const char* name;
    std::function<void(InputSystem&, bool)> press;
    std::function<bool()> down, held, up;
};

// Wraps buttons and keys in the same four calls so that one test body covers both. The lambdas
// capture the button or key by value because they outlive the loop that made them.
std::vector<Channel> Channels() {
    std::vector<Channel> out;
    for (int b : {0, 1, 2}) {
        out.push_back({"mouse button", [b](InputSystem& in, bool d) { in.InjectMouseButton(b, d); },
                       [b] { return Input::GetMouseButtonDown(b); }, [b] { return Input::GetMouseButton(b); },
                       [b] { return Input::GetMouseButtonUp(b); }});
    }
    for (KeyCode k : {KeyCode::Escape, KeyCode::Return, KeyCode::A, KeyCode::Alpha5, KeyCode::F12, KeyCode::LeftShift,
                      KeyCode::UpArrow}) {
        out.push_back({"key", [k](InputSystem& in, bool d) { in.InjectKey(k, d); },
                       [k] { return Input::GetKeyDown(k); }, [k] { return Input::GetKey(k); },
                       [k] { return Input::GetKeyUp(k); }});
    }
    return out;
}

// Reads the loop index i from the calling scope, so it works only inside a loop with that name.
// Being a macro, it makes a failure point at the line that used it, and the do-while makes it
// behave as a single statement.
#define EXPECT_STATE(ch, d, h, u, when)                                                                                \
    do {                                                                                                               \
        EXPECT_EQ((ch).down(), d) << (ch).name << " " << i << " down, " << when;                                       \
        EXPECT_EQ((ch).held(), h) << (ch).name << " " << i << " held, " << when;                                       \
        EXPECT_EQ((ch).up(), u) << (ch).name << " " << i << " up, " << when;                                           \
    } while (0)

TEST_F(InputSystemTest, DownAndUpHoldForExactlyOneFrame) {
    const auto channels = Channels();
    for (size_t i = 0; i < channels.size(); ++i) {
        const Channel& ch = channels[i];
        ch.press(input, true);
        // Injecting alone changes nothing that can be polled; the press shows up with the next
        // Step.
        EXPECT_STATE(ch, false, false, false, "injected, before the frame");
        Step();
        EXPECT_STATE(ch, true, true, false, "press frame");
        EXPECT_TRUE(Input::anyKeyDown()) << ch.name;
        Step();
        EXPECT_STATE(ch, false, true, false, "held");
        // The channel is still held here, so anyKeyDown reports new presses and not keys that are
        // merely down.
        EXPECT_FALSE(Input::anyKeyDown()) << ch.name;
        ch.press(input, false);
        Step();
        EXPECT_STATE(ch, false, false, true, "release frame");
        Step();
        EXPECT_STATE(ch, false, false, false, "after");
    }
}

TEST_F(InputSystemTest, PressAndReleaseInjectedTogetherSpreadOverTwoFrames) {
    const auto channels = Channels();
    for (size_t i = 0; i < channels.size(); ++i) {
        const Channel& ch = channels[i];
        ch.press(input, true);
        // The release must wait for the second frame. Applied together with the press, it would
        // leave code that polls once a frame with no sign of the press.
        ch.press(input, false);
        Step();
        EXPECT_STATE(ch, true, true, false, "first frame");
        Step();
        EXPECT_STATE(ch, false, false, true, "second frame");
        Step();
        EXPECT_STATE(ch, false, false, false, "third frame");
    }
    // A finger's begin and end each get a frame of their own; moves in between share one.
    input.InjectTouch(2, TouchPhase::Began, {0, 0});
    input.InjectTouch(2, TouchPhase::Moved, {4, 0});
    input.InjectTouch(2, TouchPhase::Moved, {6, 0});
    // The two moves merge into one frame that shows the later position, (6, 0), so four events
    // take three frames.
    input.InjectTouch(2, TouchPhase::Ended, {6, 0});
    const std::vector<std::pair<TouchPhase, Vector2>> touchFrames = {
        {TouchPhase::Began, {0, 0}}, {TouchPhase::Moved, {6, 0}}, {TouchPhase::Ended, {6, 0}}};
    for (const auto& [phase, position] : touchFrames) {
        Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position, position);
    }
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // What was injected after the release waits behind it, and the press keeps its own position.
    input.InjectMouseMove({10, 20});
    input.InjectMouseButton(0, true);
    input.InjectMouseMove({30, 40});
    input.InjectMouseButton(0, false);
    // Frame one takes the move to (10, 20) and the press. The second move, the release and this
    // key all land in frame two, although the key has nothing to do with the mouse.
    input.InjectKey(KeyCode::Space, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.IsScriptIdle());
}

TEST_F(InputSystemTest, TouchPhasesCarryDeltas) {
    struct Frame {
        std::vector<std::pair<TouchPhase, Vector2>> inject; // finger 4
        int count;
        TouchPhase phase;
        Vector2 position, delta;
        float deltaTime;
    };
    const float dt = static_cast<float>(kDt);
    // Deltas run from the position of the previous frame: (25, 20) - (15, 12) = (10, 8). The
    // stationary frame does not restart the clock, so the move after it reports 2 * dt, and the
    // lift one frame later reports dt again.
    const std::vector<Frame> frames = {
        {{{TouchPhase::Began, {10, 10}}}, 1, TouchPhase::Began, {10, 10}, {0, 0}, 0},
        {{{TouchPhase::Moved, {15, 12}}}, 1, TouchPhase::Moved, {15, 12}, {5, 2}, dt},
        {{}, 1, TouchPhase::Stationary, {15, 12}, {0, 0}, dt},
        // Two moves in one frame add up; the time counts from the last change.
        {{{TouchPhase::Moved, {20, 20}}, {TouchPhase::Moved, {25, 20}}},
         1,
         TouchPhase::Moved,
         {25, 20},
         {10, 8},
         2 * dt},
        {{{TouchPhase::Ended, {25, 20}}}, 1, TouchPhase::Ended, {25, 20}, {0, 0}, dt},
        {{}, 0, TouchPhase::Stationary, {}, {}, 0},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        for (const auto& [phase, pos] : f.inject) {
            input.InjectTouch(4, phase, pos);
        }
        Step();
        // Stops the test on a mismatch, because the checks below read touch 0. In the last row no
        // touch is left, so its other values are placeholders.
        ASSERT_EQ(Input::touchCount(), f.count) << "frame " << i;
        if (f.count == 0) {
            continue;
        }
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 4);
        EXPECT_EQ(t.phase, f.phase) << "frame " << i;
        EXPECT_EQ(t.position, f.position) << "frame " << i;
        EXPECT_EQ(t.deltaPosition, f.delta) << "frame " << i;
        EXPECT_NEAR(t.deltaTime, f.deltaTime, 1e-5) << "frame " << i;
    }
}

TEST_F(InputSystemTest, MultiTouchOffReportsOnlyTheFingerThatStartedTheGesture) {
    auto fingers = [] {
        std::vector<int> ids;
        for (const Touch& t : Input::touches()) {
            ids.push_back(t.fingerId);
        }
        return ids;
    };
    input.InjectTouch(0, TouchPhase::Began, {0, 0});
    input.InjectTouch(1, TouchPhase::Began, {50, 0});
    Step();
    EXPECT_EQ(fingers(), (std::vector<int>{0, 1}));

    // The switch comes in mid-gesture with both fingers down. Finger 0 began first, so it is the
    // one still reported, both by touches() and by FramePointers().
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::multiTouchEnabled());
    Step();
    EXPECT_EQ(fingers(), (std::vector<int>{0}));
    EXPECT_EQ(input.FramePointers().size(), 1u);

    // Finger 1 came second, so it stays unreported after finger 0 lifts; a fresh finger starts anew.
    input.InjectTouch(0, TouchPhase::Ended, {0, 0});
    // The lifted finger is still listed in the frame that carries its end and is gone one step
    // later.
    Step();
    EXPECT_EQ(fingers(), (std::vector<int>{0}));
    Step();
    EXPECT_EQ(fingers(), (std::vector<int>{}));
    input.InjectTouch(2, TouchPhase::Began, {9, 9});
    Step();
    EXPECT_EQ(fingers(), (std::vector<int>{2}));

    // Finger 1 was never lifted. It comes back as soon as the switch is on again, so hidden
    // fingers must go on being tracked.
    Input::SetMultiTouchEnabled(true);
    Step();
    EXPECT_EQ(fingers(), (std::vector<int>{1, 2}));
}

TEST_F(InputSystemTest, TapCountGrowsForQuickTapsInOnePlace) {
    // A tap takes two frames. The count is read on the first, where the finger begins, and the
    // second step plays the lift so that the next tap starts from a clean state.
    auto tapAndCount = [&](Vector2 at) {
        input.Tap(at, 0);
        Step();
        const int count = Input::GetTouch(0).tapCount;
        Step();
        return count;
    };
    EXPECT_EQ(tapAndCount({100, 100}), 1);
    // About 5 units from the previous tap still counts as the same place, while the jump of almost
    // 200 units to (300, 100) starts again at 1.
    EXPECT_EQ(tapAndCount({105, 98}), 2);
    EXPECT_EQ(tapAndCount({104, 100}), 3);
    EXPECT_EQ(tapAndCount({300, 100}), 1); // elsewhere
    // The next tap hits the same spot as the last one, so only the pause of a second can reset its
    // count.
    engine.StepSeconds(1.0);
    EXPECT_EQ(tapAndCount({300, 100}), 1); // too late
}

TEST_F(InputSystemTest, TextAndScrollAreThisFramesOnly) {
    input.InjectText("h");
    // Text from several injections is joined in order. This piece is one character of two UTF-8
    // bytes, which must arrive unsplit.
    input.InjectText("\xC3\xA9");
    input.InjectMouseMove({5, 5});
    input.InjectScroll({0, 1});
    // Scroll within a frame adds up, 1 + 2 = 3, and drops back to zero on the next one.
    input.InjectScroll({0, 2});
    Step();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    // The mouse is listed as a pointer even with no button pressed, which lets the scroll travel
    // with it.
    ASSERT_EQ(input.FramePointers().size(), 1u);
    EXPECT_EQ(input.FramePointers()[0].scrollDelta, Vector2(0, 3));
    EXPECT_FALSE(input.FramePointers()[0].pressed);
    Step();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

// A frame listener sees this frame's input, whatever other services the engine made first.
struct EarlyService : EngineService {};

TEST(InputSystemListenerTest, FrameListenersRunRightAfterInputIsApplied) {
    Engine fresh;
    fresh.Service<EarlyService>();
    InputSystem& in = fresh.Service<InputSystem>();
    std::vector<int> seen;
    int selfRemoving = 0;
    const int id = in.AddFrameListener([&] { seen.push_back(Input::GetMouseButtonDown(0) ? 1 : 0); });
    // Declared before the listener so that the lambda can refer to it. The id is filled in once
    // AddFrameListener returns, and the lambda first reads it in a later step.
    int selfId = 0;
    selfId = in.AddFrameListener([&] {
        ++selfRemoving;
        // Removes the listener while the listeners are being called, which must neither disturb
        // the others nor let this one run again.
        in.RemoveFrameListener(selfId);
    });
    in.InjectMouseButton(0, true);
    fresh.Step(kDt);
    // The button is still held but no longer newly pressed, so the first listener records 0. It is
    // removed before the third step, which leaves just two entries.
    fresh.Step(kDt);
    in.RemoveFrameListener(id);
    in.InjectMouseButton(0, false);
    fresh.Step(kDt);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_EQ(selfRemoving, 1);
}

TEST_F(InputSystemTest, BadInputLogsAndChangesNothing) {
    // Has to exist before the injections so that their warnings are counted.
    ScopedLogCapture log;
    input.InjectMouseButton(9, true);
    input.InjectTouch(-1, TouchPhase::Began, {0, 0});
    input.InjectKey(KeyCode::None, true);
    input.InjectMouseMove({std::nanf(""), 0});
    input.InjectTouch(7, TouchPhase::Ended, {0, 0}); // never began
    Step();
    // One warning for each of the five bad calls: a button out of range, a negative finger id, the
    // None key, a NaN coordinate and an end without a begin. The count is taken before the lookups
    // below because GetTouch logs a message of its own.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::GetMouseButton(9));
    // An index with no touch behind it gives a stationary Touch and one log entry, not a crash.
    const Touch none = Input::GetTouch(3);
    EXPECT_EQ(none.phase, TouchPhase::Stationary);
    EXPECT_EQ(log.Count("GetTouch"), 1);
}

} // namespace
} // namespace eng
