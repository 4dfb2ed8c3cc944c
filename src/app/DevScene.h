#pragma once

#include <string>

namespace eng {
class Engine;
}

// The developer scenes (pellorin --dev-scene NAME): opened without the game root, in developer builds only.
struct DevSceneRun {
    std::string name;
    bool headless = false;
    int frames = -1; // the frames to play; -1 until the window closes (headless: the default count)
    std::string screenshot;
};

// The exit status: 0 when the scene ran (and its screenshot was written), else non-zero with one line on stderr.
int RunDevScene(eng::Engine& engine, const DevSceneRun& run);
