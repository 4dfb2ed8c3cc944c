/*
 * Builds a fresh game for a bench around one engine and takes it down again. The constructor
 * points the process-wide settings (data folder, log level, tables, game clock) at this rig, then
 * creates the root and loads its save. The destructor waits for pending writes first, then resets
 * those settings and removes the folder. Because the settings are shared by the process, one rig
 * should live at a time.
 */
#include "support/GameRig.h"

#include "engine/assets/AssetService.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "sdk/PlatformServices.h"

#include <cstdlib>
#include <system_error>

namespace benchsupport {

std::string AssetsRoot() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("PELLORIN_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return (std::filesystem::path(PELLORIN_SOURCE_DIR) / "assets").lexically_normal().string();
}

GameRig::GameRig(GameRigOptions options) {
    // mkdtemp writes the chosen name over the X characters, so the string must be a modifiable
    // one.
    std::string pattern = "/tmp/pellorin-" + options.name + "-bench-XXXXXX";
    folder_ =
        mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    eng::DataFolder::SetOverride(folder_);
    eng::Log::SetMinimumLevel(options.logLevel);
    RegisterGameComponents();
    engine.Service<eng::AssetService>().SetRoot(AssetsRoot());
    engine.Service<sdk::PlatformServices>().SetDesktopAnalyticsLog(options.desktopAnalyticsLog);
    Tables::Release();
    Tables::CreateNow();
    root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    // The save is not loaded when the tables are missing, since && stops at the first false.
    ok = Tables::Instance() != nullptr && root->UserData().Load();
    TimeSystem::SetClock(options.now);
}

GameRig::~GameRig() {
    // Saves and log lines still on their way land before their folder goes.
    if (root != nullptr) {
        root->UserData().WaitForSave();
    }
    engine.Service<sdk::PlatformServices>().FlushAnalytics();
    TimeSystem::ResetClock();
    Tables::Release();
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
    eng::DataFolder::SetOverride({});
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ec);
}

} // namespace benchsupport
