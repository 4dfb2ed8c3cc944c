#pragma once

#include "engine/core/Engine.h"
#include "engine/reactive/Subject.h"

namespace eng {

// What the window (or the phone) tells the game about the application as a whole: focus coming and going,
// and the game's own wish to leave. The window's platform layer feeds it; the game listens and asks.
//   engine.Service<eng::AppEvents>().FocusChanged.Subscribe(...);
class AppEvents final : public EngineService {
public:
    // True when the game's window got the player's focus back, false when another window took it. Only
    // changes are told: the same state twice in a row is heard once.
    Subject<bool> FocusChanged;
    void NotifyFocus(bool focused);
    bool HasFocus() const { return focused_; }

    // The game asks to close. Nothing stops here: the window's platform layer takes the request at its next
    // event pump and leaves through the same path as a closed window, so progress is on disk first.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    static AppEvents* Current() { return Engine::CurrentService<AppEvents>(); }

private:
    bool focused_ = true;
    bool quitRequested_ = false;
};

} // namespace eng
