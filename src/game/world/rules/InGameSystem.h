#pragma once

#include "engine/core/Ref.h"
#include "game/root/GameSystem.h"
#include "game/root/GameType.h"
#include "game/world/stage/InGameMode.h"

#include <deque>
#include <functional>
#include <string>

// Game modes and the switch between them. Knows the running mode (registered by the mode's scene
// component), leaves it and loads the next type's scene, picks each mode's music and runs the idle
// world's start-up queue. Of the queue's popups and tutorials, the update reward is in place; the others
// come with the screens that own them.
class InGameSystem : public GameSystem {
public:
    // The running mode when it is a T (or derives from T), else null.
    template <class T>
    T* GetInGame() const {
        return dynamic_cast<T*>(CurInGame.Get());
    }
    void RegisteInGame(InGameMode* mode) { CurInGame = eng::Ref<InGameMode>(mode); }

    // Leaves the running mode, rebuilds what the old scene subscribed to and loads the scene of type;
    // _action runs once that scene has loaded, then the mode's music starts.
    void ChangeMode(GameType type, std::function<void()> _action);
    // Shows the loading cover and loads the type's scene.
    void StartGame(GameType type, std::function<void()> loadCallback, bool nextStage);
    // The music key of a mode.
    std::string GetSceneBGM(GameType type) const;
    // The idle world's start-up queue, run when its stage has set itself up.
    void InitPopups();
    // True when the app was updated since the last play session (from the second session on); records the
    // app version in the save either way.
    bool CheckVersion();

    // False from the start of a mode change until the idle world has started its start-up queue.
    bool ReadyInGame() const { return firstInit_; }
    bool inInitPopups() const { return inInitPopups_; }
    // The switch under way goes from the seasonal mode back to the main one.
    bool IsReturnFromSeasonal() const { return isReturnFromSeasonal_; }

    eng::Ref<InGameMode> CurInGame;
    // During a start-up queue: abandons it.
    std::function<void()> NextActionClear;

private:
    // The start-up queue's next step, or its end.
    void RunNextPopup();

    std::deque<std::function<void()>> popupQueue_;
    bool firstInit_ = false;
    bool isReturnFromSeasonal_ = false;
    bool inInitPopups_ = false;
};
