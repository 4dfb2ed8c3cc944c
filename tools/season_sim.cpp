// Plays the first shipped season with the greedy player and prints each day: the step reached, the facilities'
// levels, which are automated, the packages offered so far and the missions cleared.
//   build/ci/tools/season_sim [ASSETS] [SEASON]
// ASSETS defaults to $PELLORIN_ASSETS, else ./assets; SEASON to 1.
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonGreedyPlayer.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    const char* assets = std::getenv("PELLORIN_ASSETS");
    const std::string assetsRoot = argc > 1 ? argv[1] : (assets != nullptr ? assets : "assets");
    const int seasonIdx = argc > 2 ? std::atoi(argv[2]) : 1;
    char pattern[] = "/tmp/pellorin-season-sim-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
    eng::DataFolder::SetOverride(folder);
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    int status = 0;
    {
        eng::Engine engine;
        RegisterGameComponents();
        engine.Service<eng::AssetService>().SetRoot(assetsRoot);
        GameRoot* root = nullptr;
        if (!Tables::CreateNow() ||
            !(root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>())->UserData().Load()) {
            std::fprintf(stderr, "season_sim: the tables or the player data could not be read\n");
            status = 1;
        } else {
            root->InitGameSystem();
            SeasonalSystem& seasons = root->SeasonalSystem();
            const eng::DateTime start = seasons.GetStartDate(seasonIdx);
            TimeSystem::SetClock(start);
            seasons.StartNewSeason();
            if (!seasons.IsCurSeasonActive()) {
                std::fprintf(stderr, "season_sim: season %d does not start at its start date\n", seasonIdx);
                status = 1;
            } else {
                eng::Random::InitState(3);
                SeasonGreedyPlayer player(seasons, root->SeasonalMissionSystem(), root->UserData());
                const SeasonalSeasonData& season = root->UserData().Seasonaldata.Curseason;
                std::printf("season %d, theme %d, from %s\n", seasonIdx, season.Themeidx, start.ToString().c_str());
                for (int day = 0; day < 14; ++day) {
                    player.PlayDay(start + eng::TimeSpan::FromDays(day));
                    std::string levels;
                    for (const Seasonal_Facility_InfoData* info : seasons.GetFacilityInfoList(season.Themeidx)) {
                        levels += " " + std::to_string(seasons.GetFacilityLevel(info->_index)) +
                                  (seasons.IsAutoFacility(info->_index) ? "a" : "");
                    }
                    std::printf("day %2d: step %2d/%d received %2d, score %s, facilities%s, offers %zu, missions %d\n",
                                day + 1, seasons.GetClearStepCount(), 30, season.Laststepreward,
                                seasons.GetMilestoneScore().ToString().c_str(), levels.c_str(),
                                season.Packagedata.size(), root->SeasonalMissionSystem().GetClearCount());
                }
            }
        }
        TimeSystem::ResetClock();
        Tables::Release();
    }
    eng::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}
