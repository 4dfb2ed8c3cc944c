/*
 * Builds a save file by running the game's own data code in a short-lived engine: load the tables,
 * load the user data, let the caller's fill change it, save. WriteWorldSample is the same with the
 * sample fill.
 */
#include "WorldSample.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/samples/WorldSampleSave.h"

namespace gametest {

bool WriteWorldSample(const std::filesystem::path& folder, eng::DateTime now) {
    return WriteWorldSave(folder, now, [](UserDataSystem& data, eng::DateTime at) { WorldSampleSave::Fill(data, at); });
}

bool WriteWorldSave(const std::filesystem::path& folder, eng::DateTime now,
                    const std::function<void(UserDataSystem&, eng::DateTime)>& fill) {
    std::filesystem::create_directories(folder);
    // Set before the engine exists and cleared after it is gone, so loading and saving both happen
    // under this override.
    eng::DataFolder::SetOverride(folder);
    bool written = false;
    {
        eng::Engine engine;
        engine.Service<eng::AssetService>().SetRoot(eng::test::ShippedAssets());
        Tables::Release();
        if (Tables::CreateNow()) {
            GameRoot* root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
            UserDataSystem& data = root->UserData();
            if (data.Load()) {
                fill(data, now);
                data.Save(true);
                // Saving is waited for; only a finished save with its file on disk counts as
                // written.
                written = data.WaitForSave() && std::filesystem::exists(data.GetSaveFilePath());
            }
        }
        Tables::Release();
    }
    eng::DataFolder::SetOverride({});
    return written;
}

} // namespace gametest
