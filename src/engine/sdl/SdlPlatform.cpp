/*
 * Turns SDL's event queue into engine input, pause, resume and quit callbacks, and notices to the
 * renderer and the sound device. Each pump drains the queue through one switch, then looks for a
 * quit the game itself asked for. Input goes to the engine that is current when the event is
 * handled and is dropped when there is none. Three flags carry the state between events: whether
 * SDL events started, whether the game is paused and whether it is quitting. Quitting is final:
 * once it is set, nothing resumes the game.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AlertService.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

// Looked up for each event and not stored, so a change of engine needs no notice here; callers
// must check for null.
InputSystem* CurrentInput() {
    return Engine::CurrentService<InputSystem>();
}

} // namespace

SdlPlatform::SdlPlatform(SdlRenderer* renderer) : renderer_(renderer) {
    // Touch and mouse stay apart: the engine gets each once, from its own events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Platform: SDL events failed to start (") + SDL_GetError() + ")");
        return;
    }
    // Set only on success: it lets PumpEvents poll and makes the destructor pair this start with a
    // quit.
    events_ = true;
    if (InputSystem* input = CurrentInput()) {
        input->SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    }
    if (Engine* engine = Engine::Current()) {
        // A failure the player must act on stops them with a box they have to close, not a log line they
        // never see. It blocks the frame loop, which is what we want: nothing should go on behind it.
        engine->Service<AlertService>().SetPresenter([](const std::string& title, const std::string& message) {
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
                Log::Warning(std::string("Platform: the message box could not be shown (") + SDL_GetError() + ")");
            }
        });
    }
}

SdlPlatform::~SdlPlatform() {
    if (Engine* engine = Engine::Current()) {
        // The presenter was handed to a service of the engine, so it is withdrawn when this object
        // goes.
        engine->Service<AlertService>().SetPresenter(nullptr);
    }
    if (events_) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
}

void SdlPlatform::PumpEvents() {
    if (events_) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            HandleEvent(event);
        }
    }
    // Checked even when SDL's events failed to start, so the game's own exit still works then.
    TakeQuitRequest();
}

void SdlPlatform::TakeQuitRequest() {
    // The game asked to leave (its exit): the same way out as the window's close button.
    if (AppEvents* app = Engine::FindCurrentService<AppEvents>(); app != nullptr && app->QuitRequested()) {
        RequestQuit();
    }
}

// The size comes from the renderer given at construction, else from the current render service,
// else it is a fixed 540x960, so the flip in FromSdl has a height to work with.
Vector2Int SdlPlatform::Screen() const {
    if (renderer_ != nullptr) {
        return renderer_->ScreenSize();
    }
    if (RenderService* render = RenderService::Current()) {
        return render->ScreenSize();
    }
    return {540, 960};
}

Vector2 SdlPlatform::FromSdl(float x, float y) const {
    // Pixel rows count down from the top in SDL and up from the bottom here; row r is row h - 1 - r.
    const float h = static_cast<float>(Screen().y);
    // With a height of 960, row 0 becomes 959 and row 959 becomes 0. A finger on the very bottom
    // edge gives y = 960, hence -1, which the clamp lifts to 0. The inner max keeps the clamp's
    // upper bound from falling below its lower one.
    return {x, std::clamp(h - 1.f - y, 0.f, std::max(0.f, h - 1.f))};
}

// Gives a finger the lowest number not in use: with 0, 1 and 2 down, lifting 1 makes the next
// finger 1 again. An unknown finger gets -1 unless allocate is set.
int SdlPlatform::FingerId(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) {
        return it->second;
    }
    if (!allocate) {
        return -1;
    }
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) {
        ++id;
    }
    fingers_.emplace(sdlFinger, id);
    return id;
}

void SdlPlatform::Pause() {
    if (paused_) {
        return;
    }
    // Set before the callback, so a second pause event, or one raised from inside the callback,
    // doesn't run it twice.
    paused_ = true;
    if (onPause_) {
        onPause_();
    }
}

// Does nothing once a quit is under way, so a restored window can't wake a game that has already
// run its pause path to close.
void SdlPlatform::Resume() {
    if (!paused_ || quit_) {
        return;
    }
    paused_ = false;
    if (onResume_) {
        onResume_();
    }
}

void SdlPlatform::RequestQuit() {
    if (quit_) {
        return;
    }
    // The pause path saves; it runs before the quit so closing never loses progress.
    Pause();
    // Set after Pause, so the pause callback still sees QuitRequested() as false, and before
    // onQuit_, which sees it as true. If the game was already paused, Pause returns at once and
    // its callback isn't run a second time.
    quit_ = true;
    if (onQuit_) {
        onQuit_();
    }
}

void SdlPlatform::HandleEvent(const SDL_Event& e) {
    InputSystem* input = CurrentInput();
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = TranslateMouseButton(e.button.button);
        if (input != nullptr && e.button.which != SDL_TOUCH_MOUSEID && button >= 0) {
            // The position goes in before the button, so that the press lands where the pointer is
            // now and not where it last moved.
            input->InjectMouseMove(FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            input->InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (input != nullptr && e.motion.which != SDL_TOUCH_MOUSEID) {
            input->InjectMouseMove(FromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        }
        break;
    case SDL_MOUSEWHEEL:
        if (input != nullptr && e.wheel.which != SDL_TOUCH_MOUSEID) {
            // SDL marks the wheel as flipped when the system has reversed its direction; the sign
            // turns the values back.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            input->InjectScroll({e.wheel.preciseX * sign, e.wheel.preciseY * sign});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (input == nullptr || e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        // Only a finger going down may claim a number; moves and lifts must match one already
        // known.
        const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) {
            break; // a finger that went down before we were listening
        }
        const Vector2Int screen = Screen();
        // SDL gives finger positions as fractions of the window: y = 0.25 on a screen 960 high is
        // row 240, which FromSdl turns into 719.
        const Vector2 at =
            FromSdl(e.tfinger.x * static_cast<float>(screen.x), e.tfinger.y * static_cast<float>(screen.y));
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        input->SetTouchSupported(true);
        input->InjectTouch(id, phase, at);
        if (e.type == SDL_FINGERUP) {
            // The number is freed only after Ended has been sent under it.
            fingers_.erase(e.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat as text (SDL_TEXTINPUT); the key itself goes down once.
        const KeyCode key = TranslateKey(e.key.keysym.sym);
        if (input != nullptr && e.key.repeat == 0 && key != KeyCode::None) {
            input->InjectKey(key, e.type == SDL_KEYDOWN);
        }
        break;
    }
    case SDL_TEXTINPUT:
        if (input != nullptr) {
            input->InjectText(e.text.text);
        }
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (renderer_ != nullptr) {
                renderer_->Resize({e.window.data1, e.window.data2});
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Pause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Resume();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            RequestQuit();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A browser opened from the game takes the focus without minimising us: its loss and return is
            // how the game tells the player went away and came back.
            if (Engine::Current() != nullptr) {
                Engine::Current()->Service<AppEvents>().NotifyFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Pause();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Resume();
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        RequestQuit();
        break;
    case SDL_AUDIODEVICEADDED:
    case SDL_AUDIODEVICEREMOVED:
        if (audio_ != nullptr) {
            audio_->NotifyDeviceChanged();
        }
        break;
    default:
        break;
    }
}

// SDL counts middle before right and the engine the other way round, hence the table. Buttons from
// 6 up just shift down by one (6 becomes 5) while they fit below kMouseButtons. The rest give -1,
// which HandleEvent ignores.
int SdlPlatform::TranslateMouseButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return sdlButton >= 6 && sdlButton - 1 < InputSystem::kMouseButtons ? sdlButton - 1 : -1;
    }
}

KeyCode SdlPlatform::TranslateKey(int32_t k) {
    // Printable ASCII keys share their numbers with the engine's.
    if (k == SDLK_BACKSPACE || k == SDLK_TAB || k == SDLK_RETURN || k == SDLK_ESCAPE || k == SDLK_SPACE ||
        (k >= SDLK_COMMA && k <= SDLK_9) || (k >= SDLK_a && k <= SDLK_z) || k == SDLK_DELETE || k == SDLK_EQUALS ||
        k == SDLK_LEFTBRACKET || k == SDLK_RIGHTBRACKET) {
        return static_cast<KeyCode>(k);
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        // Goes by distance from the first key, so F5 is KeyCode::F1 + 4; this needs the engine's
        // F1 to F12 to stay consecutive. The keypad digits below work alike.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    }
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    }
    switch (k) {
    case SDLK_AC_BACK:
        return KeyCode::Escape; // a phone's back key, where SDL reports one
    // SDL numbers keypad 0 after keypad 9, so it can't join the range above.
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    default:
        return KeyCode::None;
    }
}

} // namespace eng
