#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <filesystem>
#include <string>

class GameRoot;

namespace benchsupport {

// The shipped assets: PELLORIN_ASSETS when set, else this source tree's.
std::string AssetsRoot();

struct GameRigOptions {
    // Names the private data folder (/tmp/pellorin-<name>-bench-XXXXXX).
    std::string name = "game";
    // The game clock, set once the save is loaded.
    eng::DateTime now = eng::DateTime(2026, 3, 10, 12, 0, 0);
    // The desktop's own analytics log in the data folder; off keeps the numbers the rules' and not the disk's.
    bool desktopAnalyticsLog = true;
    // What the log keeps while the bench runs: thousands of routine lines would only slow it.
    eng::LogLevel logLevel = eng::LogLevel::Error;
};

// A new player's game for a bench: a private data folder, the game's components, the shipped tables and
// templates, a root with its save loaded, at a fixed time. The systems are not initialised yet, so a bench
// can change tables first and then call root->InitGameSystem(). The end waits for a save on its way, then
// puts the clock, the tables, the log and the data folder back and removes the folder.
class GameRig {
public:
    explicit GameRig(GameRigOptions options = {});
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

    eng::Engine engine;
    GameRoot* root = nullptr;
    // Tables and save are there; a bench that finds more it needs missing clears it.
    bool ok = false;

private:
    std::filesystem::path folder_;
};

} // namespace benchsupport
