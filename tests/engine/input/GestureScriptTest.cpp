/*
 * Plays scripted gestures on a real Engine and checks the pointers that come out frame by frame. A
 * test fetches the InputSystem from its Engine, queues a gesture such as a tap or pinch, and calls
 * Step until IsScriptIdle reports the end, because the gesture advances only as frames run.
 * Results are read from FramePointers, in a frame listener or right after a step, and in the pinch
 * test through the static Input calls. Every case and test builds its own Engine, so no finger or
 * button state carries over.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr double kDt = 1.0 / 60.0;

// "id phase x,y dx,dy" per pointer, "*" while pressed; pointers of one frame joined by " | ".
std::string Describe(const std::vector<PointerSample>& pointers) {
    // Picked by the numeric value of the phase, so the letters must stay in the order of the
    // TouchPhase values.
    static const char* phases[] = {"B", "M", "S", "E", "C"};
    // Rounds instead of cutting off, so a drag step that lands on 19.9999 still prints as 20.
    auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    std::string out;
    for (const PointerSample& p : pointers) {
        if (!out.empty()) {
            out += " | ";
        }
        out += std::to_string(p.pointerId) + " " + phases[static_cast<int>(p.phase)] + " " + i(p.position.x) + "," +
               i(p.position.y) + " " + i(p.delta.x) + "," + i(p.delta.y) + (p.pressed ? " *" : "");
    }
    return out;
}

TEST(GestureScriptTest, ScriptsProduceTheExpectedPointerSequences) {
    struct Case {
        const char* what;
        std::function<void(InputSystem&)> script;
        std::vector<std::string> frames; // until the script is idle, plus one frame after
    };
    const std::vector<Case> cases = {
        {"mouse tap",
         [](InputSystem& in) {
             // With no finger given the pointer is the mouse, id -1. It stays listed as stationary
             // after the release, while a lifted finger disappears and leaves an empty string.
             in.Tap({100, 200});
         },
         {"-1 B 100,200 0,0 *", "-1 E 100,200 0,0", "-1 S 100,200 0,0"}},
        {"finger tap",
         [](InputSystem& in) {
             in.Tap({100, 200}, 3);
         },
         {"3 B 100,200 0,0 *", "3 E 100,200 0,0", ""}},
        {"mouse drag",
         [](InputSystem& in) {
             // Three moves split (30, 60) into steps of (10, 20). The press comes before them and
             // the release after, each in a frame of its own with a zero delta.
             in.Drag({0, 0}, {30, 60}, 3);
         },
         {"-1 B 0,0 0,0 *", "-1 M 10,20 10,20 *", "-1 M 20,40 10,20 *", "-1 M 30,60 10,20 *", "-1 E 30,60 0,0",
          "-1 S 30,60 0,0"}},
        {"finger drag",
         [](InputSystem& in) {
             in.Drag({0, 0}, {0, -20}, 2, 0);
         },
         {"0 B 0,0 0,0 *", "0 M 0,-10 0,-10 *", "0 M 0,-20 0,-10 *", "0 E 0,-20 0,0", ""}},
        {"pinch out",
         [](InputSystem& in) {
             // The distance grows from 20 to 80 in three moves, 20 a move, and each finger covers
             // half of that: 90 to 80 on the left, 110 to 120 on the right.
             in.Pinch({100, 100}, 20, 80, 3);
         },
         {"0 B 90,100 0,0 * | 1 B 110,100 0,0 *", "0 M 80,100 -10,0 * | 1 M 120,100 10,0 *",
          "0 M 70,100 -10,0 * | 1 M 130,100 10,0 *", "0 M 60,100 -10,0 * | 1 M 140,100 10,0 *",
          "0 E 60,100 0,0 | 1 E 140,100 0,0", ""}},
        {"pinch in on fingers 5 and 6",
         [](InputSystem& in) {
             in.Pinch({0, 0}, 40, 20, 1, 5);
         },
         {"5 B -20,0 0,0 * | 6 B 20,0 0,0 *", "5 M -10,0 10,0 * | 6 M 10,0 -10,0 *", "5 E -10,0 0,0 | 6 E 10,0 0,0",
          ""}},
    };
    for (const Case& c : cases) {
        Engine engine;
        InputSystem& input = engine.Service<InputSystem>();
        std::vector<std::string> seen;
        input.AddFrameListener([&] { seen.push_back(Describe(input.FramePointers())); });
        c.script(input);
        // The cap turns a script that never becomes idle into a failed comparison instead of a
        // hang.
        for (int guard = 0; guard < 100 && !input.IsScriptIdle(); ++guard) {
            engine.Step(kDt);
        }
        engine.Step(kDt);
        EXPECT_EQ(seen, c.frames) << c.what;
    }
}

TEST(GestureScriptTest, PinchKeepsBothFingersAtTheScriptedDistance) {
    Engine engine;
    InputSystem& input = engine.Service<InputSystem>();
    input.Pinch({50, 50}, 100, 10, 9);
    std::vector<float> distances;
    while (!input.IsScriptIdle()) {
        engine.Step(kDt);
        ASSERT_EQ(Input::touchCount(), 2);
        distances.push_back(Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position));
    }
    ASSERT_EQ(distances.size(), 11u); // begin, nine moves, lift
    for (size_t i = 0; i < distances.size(); ++i) {
        // Each move closes the gap by (100 - 10) / 9 = 10, so entry 3 is 70. The index stops at 9
        // because the lift frame, entry 10, keeps the last distance of 10.
        EXPECT_NEAR(distances[i], 100.f - 10.f * static_cast<float>(std::min<size_t>(i, 9)), 1e-3) << i;
    }
}

TEST(GestureScriptTest, HoldKeepsThePressForItsTime) {
    for (int finger : {-1, 2}) {
        Engine engine;
        InputSystem& input = engine.Service<InputSystem>();
        input.Hold({40, 40}, 0.5, finger);
        int pressedFrames = 0;
        int releaseFrame = 0;
        for (int frame = 1; frame <= 60 && releaseFrame == 0; ++frame) {
            engine.Step(kDt);
            const PointerSample& p = input.FramePointers().at(0);
            pressedFrames += p.pressed ? 1 : 0;
            releaseFrame = p.phase == TouchPhase::Ended ? frame : 0;
            // Frame 1 is the press itself, so only later frames must be stationary. The mouse's
            // phase is not checked here.
            if (finger >= 0 && frame > 1 && p.pressed) {
                EXPECT_EQ(p.phase, TouchPhase::Stationary) << frame;
            }
        }
        // Half a second at 60 frames a second is 30 pressed frames, which puts the release on
        // frame 31.
        EXPECT_EQ(pressedFrames, 30) << finger;
        EXPECT_EQ(releaseFrame, 31) << finger;
        EXPECT_TRUE(input.IsScriptIdle());
    }
}

} // namespace
} // namespace eng
