#pragma once

#include "engine/core/Behaviour.h"

// Placed in the first scene: starts the game root when the scene starts.
class GameStart : public eng::Behaviour {
public:
    // The scene the app opens first; it holds this component.
    static constexpr const char* kFirstScene = "Start";
    // The version string the game reports (its last part is the build number the update gate compares).
    static constexpr const char* kAppVersion = "1.0.100";

    // Opens the first scene in the current engine (the app and the test harness boot the same way).
    // False when it can't be loaded.
    static bool LoadFirstScene();

protected:
    void Start() override;
};
