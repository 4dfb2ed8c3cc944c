/*
 * Feeds hand-made SDL events to the platform layer and checks the engine input, focus notices and
 * pause, resume and quit callbacks that result. Input events are fed first and read after an
 * engine step, while window and quit events take effect as soon as they are handled. The fixture
 * joins an offscreen renderer to the platform and records the callbacks by name in one list, so
 * tests can compare their order and number. The renderer's screen size also sets the vertical flip
 * of pointer positions.
 */
#include "engine/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

// A 200 x 100 offscreen screen: SDL's row 0 is the engine's row 99.
class SdlPlatformTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so renderer_ is complete before platform_ receives
    // its address, and engine_ is there before either.
    SdlPlatformTest() : renderer_(Options()), platform_(&renderer_) {
        engine_.Service<RenderService>().SetRenderer(&renderer_);
        platform_.SetPauseCallback([this] { calls_.push_back("pause"); });
        platform_.SetResumeCallback([this] { calls_.push_back("resume"); });
        platform_.SetQuitCallback([this] { calls_.push_back("quit"); });
    }
    // Members go in reverse order, so renderer_ is destroyed before engine_. The service must drop
    // its pointer first.
    ~SdlPlatformTest() override { engine_.Service<RenderService>().SetRenderer(nullptr); }

    static SdlRenderer::Options Options() {
        // SDL reads the driver name when its video starts, so it is set here, before the renderer
        // is constructed from these options.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlRenderer::Options o;
        o.mode = SdlRenderer::Mode::Offscreen;
        o.size = {200, 100};
        return o;
    }

    // Reads the fixture's engine. A test that creates an engine of its own has to ask that one for
    // its input.
    InputSystem& Input() { return engine_.Service<InputSystem>(); }
    void Feed(const SDL_Event& e) { platform_.HandleEvent(e); }
    void Step() { engine_.Step(1.0 / 60.0); }

    // SDL_Event is a union: motion and button events keep their coordinates in different members,
    // so the type decides which one is filled. A which of SDL_TOUCH_MOUSEID marks a mouse event
    // that SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // SDL carries the scroll both as whole steps and as a float. The cast drops the fraction,
        // so 0.5 would give 0 here and 0.5 in preciseY.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // For a size change data1 and data2 hold the new width and height; the other window events
    // used here leave them at 0.
    static SDL_Event Window(SDL_WindowEventID id, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    }

    Engine engine_;
    SdlRenderer renderer_;
    SdlPlatform platform_;
    std::vector<std::string> calls_;
};

TEST_F(SdlPlatformTest, EventsBecomeEngineInputWithYFlipped) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text is an array inside the event, so the bytes travel along when the event is copied
    // into the table.
    std::strcpy(text.text.text, "\xC3\xA9"); // é
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::function<void(InputSystem&)> check;
    };
    const std::vector<Case> cases = {
        {"left press",
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)},
         [](InputSystem& in) {
             EXPECT_TRUE(in.GetMouseButtonDown(0));
             // The screen is 100 high, so row 20 from the top becomes 100 - 1 - 20 = 79 from the
             // bottom.
             EXPECT_EQ(in.MousePosition(), Vector2(10, 79));
         }},
        {"right press",
         {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT)},
         [](InputSystem& in) { EXPECT_TRUE(in.GetMouseButtonDown(1)); }},
        {"middle press",
         {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_MIDDLE)},
         [](InputSystem& in) { EXPECT_TRUE(in.GetMouseButtonDown(2)); }},
        {"motion to the top-right pixel",
         {Mouse(SDL_MOUSEMOTION, 199, 0)},
         [](InputSystem& in) { EXPECT_EQ(in.MousePosition(), Vector2(199, 99)); }},
        {"mouse made from a touch is dropped",
         {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         [](InputSystem& in) { EXPECT_FALSE(in.GetMouseButton(0)); }},
        {"wheel up", {Wheel(1.f)}, [](InputSystem& in) { EXPECT_EQ(in.MouseScrollDelta().y, 1.f); }},
        {"flipped wheel",
         {Wheel(2.f, SDL_MOUSEWHEEL_FLIPPED)},
         [](InputSystem& in) { EXPECT_EQ(in.MouseScrollDelta().y, -2.f); }},
        {"escape is the back key",
         {Key(SDL_KEYDOWN, SDLK_ESCAPE)},
         [](InputSystem& in) { EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape)); }},
        {"letters, digits, keypad and function keys",
         {Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYDOWN, SDLK_7), Key(SDL_KEYDOWN, SDLK_KP_3), Key(SDL_KEYDOWN, SDLK_F5),
          Key(SDL_KEYDOWN, SDLK_LEFT)},
         [](InputSystem& in) {
             EXPECT_TRUE(in.GetKeyDown(KeyCode::A));
             EXPECT_TRUE(in.GetKeyDown(KeyCode::Alpha7));
             EXPECT_TRUE(in.GetKeyDown(KeyCode::Keypad3));
             EXPECT_TRUE(in.GetKeyDown(KeyCode::F5));
             EXPECT_TRUE(in.GetKeyDown(KeyCode::LeftArrow));
         }},
        {"key repeats are not new presses",
         {Key(SDL_KEYDOWN, SDLK_b, 1)},
         [](InputSystem& in) { EXPECT_FALSE(in.GetKey(KeyCode::B)); }},
        {"typed text", {text}, [](InputSystem& in) { EXPECT_EQ(in.InputString(), "\xC3\xA9"); }},
        {"finger down",
         {Finger(SDL_FINGERDOWN, 777, 0.25f, 0.25f)},
         [](InputSystem& in) {
             ASSERT_EQ(in.TouchCount(), 1);
             // SDL's own finger id, 777, doesn't reach the game; the first finger down gets 0.
             EXPECT_EQ(in.Touches()[0].fingerId, 0);
             EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
             // 0.25 * 200 = 50 across; 0.25 * 100 = 25 down, which flips to 100 - 1 - 25 = 74.
             EXPECT_EQ(in.Touches()[0].position, Vector2(50, 74));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine; // fresh input state per case
        // All events of a case go in before the single step, so the five keys of the keyboard case
        // count as pressed in the same frame.
        for (const SDL_Event& e : c.events) {
            Feed(e);
        }
        engine.Step(1.0 / 60.0);
        c.check(engine.Service<InputSystem>());
    }
}

TEST_F(SdlPlatformTest, FingersGetSmallIdsThatAreReusedOnceLifted) {
    Feed(Finger(SDL_FINGERDOWN, 900001, 0.1f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 900002, 0.9f, 0.5f));
    Step();
    ASSERT_EQ(Input().TouchCount(), 2);
    EXPECT_EQ(Input().Touches()[0].fingerId, 0);
    EXPECT_EQ(Input().Touches()[1].fingerId, 1);
    Feed(Finger(SDL_FINGERUP, 900001, 0.1f, 0.5f));
    Feed(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f)); // never went down: ignored
    Step();
    Step();
    Feed(Finger(SDL_FINGERDOWN, 900003, 0.5f, 0.5f));
    Step();
    // The lifted finger's touch is gone by now: the two left are 900002, still held, and the new
    // finger.
    ASSERT_EQ(Input().TouchCount(), 2);
    // The list isn't sorted by id. The held finger comes first with id 1, and the newcomer after
    // it takes the freed 0.
    EXPECT_EQ(Input().Touches()[1].fingerId, 0);
    EXPECT_EQ(Input().Touches()[1].phase, TouchPhase::Began);
}

TEST_F(SdlPlatformTest, MinimiseRestoreAndCloseRunThePauseAndQuitPaths) {
    Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
    // A repeated window event changes nothing: only the first minimise pauses, and only the first
    // restore below resumes.
    Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(platform_.Paused());
    Feed(Window(SDL_WINDOWEVENT_RESTORED));
    Feed(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(calls_, (std::vector<std::string>{"pause", "resume"}));

    // Closing a running game pauses it first, so it saves before it quits.
    Feed(Window(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A close followed by a quit event must still run the pause and quit callbacks once each.
    Feed(quit);
    EXPECT_TRUE(platform_.QuitRequested());
    EXPECT_EQ(calls_, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
    Feed(Window(SDL_WINDOWEVENT_RESTORED));
    // Once the quit has gone through, a restore no longer resumes the game.
    EXPECT_EQ(calls_.size(), 4u);
}

TEST_F(SdlPlatformTest, ClosingWhileMinimisedQuitsWithoutPausingTwice) {
    Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Feed(quit);
    // The minimise has already paused the game, so quitting goes straight to the quit callback.
    EXPECT_EQ(calls_, (std::vector<std::string>{"pause", "quit"}));
}

TEST_F(SdlPlatformTest, FocusGoingAndComingBackReachesTheGameOnceEachWithoutPausing) {
    // Declared before the subscription and so destroyed after it, since the handler writes into
    // this vector.
    std::vector<bool> heard;
    Disposable subscription = engine_.Service<AppEvents>().FocusChanged.Subscribe(
        [&heard](const bool& focused) { heard.push_back(focused); });
    Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(engine_.Service<AppEvents>().HasFocus());
    Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Four events but two notices: a notice goes out only when the focus really changes. Unlike
    // minimising, this leaves the pause state alone.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(platform_.Paused());
}

// The game's own exit: nothing happens inside the frame that asks; the next pump closes as the window would.
TEST_F(SdlPlatformTest, TheGamesQuitRequestLeavesAtTheNextPumpThroughTheClosePath) {
    engine_.Service<AppEvents>().RequestQuit();
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(platform_.QuitRequested());
    // The request is only noted until here; the pump picks it up and, like a window close, pauses
    // before it quits.
    platform_.PumpEvents();
    EXPECT_TRUE(platform_.QuitRequested());
    EXPECT_EQ(calls_, (std::vector<std::string>{"pause", "quit"}));
    platform_.PumpEvents();
    // A further pump doesn't run the quit path again.
    EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(SdlPlatformTest, ResizeChangesTheScreenAndTheFlip) {
    Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 150));
    EXPECT_EQ(renderer_.ScreenSize(), Vector2Int(300, 150));
    Feed(Mouse(SDL_MOUSEMOTION, 0, 0));
    Step();
    // The flip follows the new height: 150 - 1 - 0 = 149, where the old screen would have given
    // 99.
    EXPECT_EQ(Input().MousePosition(), Vector2(0, 149));
    // A nonsense size is refused, the screen keeps its size.
    Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 0, -5));
    EXPECT_EQ(renderer_.ScreenSize(), Vector2Int(300, 150));
}

} // namespace
} // namespace eng
