/*
 * Boots a bare engine and game root just long enough to load the player data, overwrite chosen
 * stage fields and save them as a file a later boot can load. The data folder override and the
 * tables outlive the local engine, so both are set before the load and undone at the end, whether
 * or not the save worked.
 */
#include "InitiationSample.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/FacilityData.h"
#include "game/data/FollowerCampData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/world/rules/FollowerCampSystem.h"

namespace gametest {

namespace {

// Fetches or creates the facility's entry under idx, then overwrites its state, so it works
// whether or not the loaded data already holds it.
void Open(StageData& stage, int idx, int level, int believers) {
    FacilityData& data = stage.Facilitydata.GetOrAdd(idx);
    data.Idx = idx;
    data.Isopen.SetValue(true);
    data.Rank = 1;
    data.Level = level;
    data.Believercount.SetValue(believers);
}

} // namespace

bool WriteInitiationSample(const std::filesystem::path& folder, eng::DateTime now) {
    std::filesystem::create_directories(folder);
    eng::DataFolder::SetOverride(folder);
    bool written = false;
    {
        // The inner block destroys the engine, and the root created in it, before the folder
        // override is cleared.
        eng::Engine engine;
        engine.Service<eng::AssetService>().SetRoot(eng::test::ShippedAssets());
        Tables::Release();
        if (Tables::CreateNow()) {
            GameRoot* root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
            UserDataSystem& data = root->UserData();
            if (data.Load() && data.CurMode != nullptr) {
                using S = InitiationSample;
                StageData& stage = data.CurMode->StageData;
                data.CurMode->LastLoginTime = now;
                stage.Missiondata.Chapter.SetValue(S::kChapter);
                // The stage total matches the facilities opened below: 1 at the Gate plus 2 in the
                // Chapel makes 3. Change these constants together.
                stage.Believercount.SetValue(S::kBelievers);
                Open(stage, 1, S::kGateLevel, S::kGateBelievers);
                Open(stage, 2, S::kChapelLevel, S::kChapelBelievers);
                Open(stage, 4, 1, 0);
                Open(stage, 5, 1, 0);
                stage.CurrencySlot(ConfigEnums::CurrencyID::Cohesion).SetValue(S::kCohesion);
                FollowerCampData& camp = stage.Followercampdata;
                camp.Followercount.SetValue(S::kFollowers);
                // Counted from the caller's now: 10:00:00 gives 10:05:00.
                camp.Refreshtime = now.AddSeconds(300.0);
                // Past the first-play tutorial.
                data.Tutorial.push_back("1");
                // The one-time timer fix has run on this save already.
                data.SetRecordValue(ConfigEnums::RecordKeys::FollowerCamp_RechargeMigrated, 1);
                data.Save(true);
                // Success needs both the finished save and the file on disk; a failed table
                // creation or load leaves written false.
                written = data.WaitForSave() && std::filesystem::exists(data.GetSaveFilePath());
            }
        }
        Tables::Release();
    }
    eng::DataFolder::SetOverride({});
    return written;
}

} // namespace gametest
