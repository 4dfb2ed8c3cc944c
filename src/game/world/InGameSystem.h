#pragma once

#include "engine/core/Ref.h"
#include "game/world/InGameMode.h"

// Modes and stages. For now only the running mode lookup; mode changes come with the idle world.
class InGameSystem {
public:
    // The running mode when it is a T (or derives from T), else null.
    template <class T>
    T* GetInGame() const {
        return dynamic_cast<T*>(CurInGame.Get());
    }
    void RegisteInGame(InGameMode* mode) { CurInGame = eng::Ref<InGameMode>(mode); }

    eng::Ref<InGameMode> CurInGame;
};
