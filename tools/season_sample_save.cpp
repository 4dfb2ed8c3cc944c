// Writes a mid-season save (see SeasonSampleSave) into a data folder, for `scripts/run --data-dir`:
//   build/ci/tools/season_sample_save DIR [ASSETS]
// ASSETS defaults to $PELLORIN_ASSETS, else ./assets. Fails when no season runs today.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonSampleSave.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    // Wrong usage exits with 2, failures further down with 1.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR [ASSETS_DIR]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is no error here, so an existing data folder can be used again.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "season_sample_save: can't make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Has to be set before the player data is loaded and saved, so that both use the given folder.
    eng::DataFolder::SetOverride(folder);
    eng::Engine engine;
    RegisterGameComponents();
    const char* assets = std::getenv("PELLORIN_ASSETS");
    // An argument wins over the environment variable, which wins over the relative default. The
    // root is set before the tables are read.
    engine.Service<eng::AssetService>().SetRoot(argc == 3 ? argv[2] : (assets != nullptr ? assets : "assets"));
    if (!Tables::CreateNow()) {
        std::fprintf(stderr, "season_sample_save: the design tables could not be read\n");
        return 1;
    }
    GameRoot* root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    UserDataSystem& data = root->UserData();
    if (!data.Load()) {
        std::fprintf(stderr, "season_sample_save: the player data could not be set up\n");
        return 1;
    }
    // Fill works on data that Load has set up, and takes the system's current time to find the
    // season. When it fails, the program ends before Save is called.
    if (!SeasonSampleSave::Fill(*root, eng::DateTime::NowFromSystem())) {
        std::fprintf(stderr, "season_sample_save: no season runs today\n");
        return 1;
    }
    data.Save(true);
    // Success needs both a good result from the wait and a save file that exists.
    const bool written = data.WaitForSave() && std::filesystem::exists(data.GetSaveFilePath());
    // Done before the result is looked at, so the clock is reset whether or not the save was
    // written.
    TimeSystem::ResetClock();
    if (!written) {
        std::fprintf(stderr, "season_sample_save: nothing was written to %s\n", folder.c_str());
        return 1;
    }
    std::printf("season_sample_save: wrote %s\n", data.GetSaveFilePath().c_str());
    return 0;
}
