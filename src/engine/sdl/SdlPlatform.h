#pragma once

#include "engine/base/Vector.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

union SDL_Event;

namespace eng {

class InputSystem;
class SdlAudioDevice;
class SdlRenderer;

// The desktop's side of the game loop: starts SDL's event handling, drains the event queue each frame
// and hands what happened to the engine. Pointer and touch positions are flipped to the engine's
// bottom-left origin; Escape is the phone's back key. Minimising pauses the game, restoring resumes it,
// and closing the window runs the pause path first (the game saves on pause) and then asks to quit. The
// game's own exit (AppEvents::RequestQuit) takes that same close path at the next pump; focus changes go to
// AppEvents.
class SdlPlatform {
public:
    // renderer (optional) is resized with the window and gives the screen height for the flip.
    explicit SdlPlatform(SdlRenderer* renderer = nullptr);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void SetPauseCallback(std::function<void()> callback) { onPause_ = std::move(callback); }
    void SetResumeCallback(std::function<void()> callback) { onResume_ = std::move(callback); }
    void SetQuitCallback(std::function<void()> callback) { onQuit_ = std::move(callback); }
    // Told when sound devices come and go, so it can reopen.
    void SetAudioDevice(SdlAudioDevice* audio) { audio_ = audio; }

    // Handles every event waiting in SDL's queue, then a quit the game asked for.
    void PumpEvents();
    // A quit the game asked for through AppEvents leaves as a closed window does.
    void TakeQuitRequest();
    // Translates one event into input of the current engine (tests feed events here directly).
    void HandleEvent(const SDL_Event& event);

    bool Paused() const { return paused_; }
    bool QuitRequested() const { return quit_; }

    // SDL's key code as the engine's; None for keys the game has no name for.
    static KeyCode TranslateKey(int32_t sdlKey);
    // SDL's button number (1 left, 2 middle, 3 right, ...) as the engine's (0 left, 1 right, 2 middle).
    static int TranslateMouseButton(int sdlButton);

private:
    Vector2Int Screen() const;
    // SDL pixel (top-left origin) to a screen point (bottom-left origin).
    Vector2 FromSdl(float x, float y) const;
    int FingerId(int64_t sdlFinger, bool allocate);
    void Pause();
    void Resume();
    void RequestQuit();

    SdlRenderer* renderer_ = nullptr;
    SdlAudioDevice* audio_ = nullptr;
    bool events_ = false;
    bool paused_ = false;
    bool quit_ = false;
    std::function<void()> onPause_;
    std::function<void()> onResume_;
    std::function<void()> onQuit_;
    // SDL's finger ids are large and arbitrary; the game sees small ones, reused once lifted.
    std::unordered_map<int64_t, int> fingers_;
};

} // namespace eng
