// Plays a shipped season with the greedy player and prints when each milestone step is reached.
//   build/quick/tools/season_sim [ASSETS] [SEASON] [casual|greedy] [curve]
// ASSETS defaults to $PELLORIN_ASSETS, else ./assets; SEASON to 1; the pace to casual (three ten-minute visits a
// day with a player's hands); greedy is three hours a day without limits. With curve it also prints the score
// after every minute played, one a line, which is what the step targets in tools/seasonal are read from.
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
#include "game/framework/VsUtility.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonGreedyPlayer.h"
#include "game/samples/SeasonSimulation.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The length of the simulated run, also named in the closing summary.
constexpr int kSeasonDays = 14;

// Describes when a step was reached. Day, session and minute count from 0 and are printed from 1.
// The clock takes 09:00 as the start of the day, adds the session's offset in minutes and counts
// the minute as finished: offset 240 and minute 4 give 540 + 240 + 4 + 1 = 785, printed as 13:05.
std::string When(const SeasonSimulation::StepReach& r, const SeasonGreedyPlayer::Pace& pace) {
    // Tested first, so that session serves as an index only for a step that was reached.
    if (!r.Reached()) {
        return "not reached";
    }
    const int clock = 9 * 60 + pace.sessionStarts[static_cast<std::size_t>(r.session)] + r.minute + 1;
    char text[96];
    // The hour wraps at 24, but the day does not move on: a clock of 1450 prints as 00:10 under
    // the day its session belongs to.
    std::snprintf(text, sizeof text, "day %2d  session %d  minute %2d  (%02d:%02d, %4d min played)", r.day + 1,
                  r.session + 1, r.minute + 1, (clock / 60) % 24, clock % 60, r.playedMinutes);
    return text;
}

} // namespace

// Returns 0 only when the simulation ran and every step was reached, so the exit code alone tells
// whether the pace completes the milestones.
int main(int argc, char** argv) {
    const char* assets = std::getenv("PELLORIN_ASSETS");
    const std::string assetsRoot = argc > 1 ? argv[1] : (assets != nullptr ? assets : "assets");
    const int seasonIdx = argc > 2 ? std::atoi(argv[2]) : 1;
    // Any other word, or none, means the casual pace.
    const bool greedy = argc > 3 && std::strcmp(argv[3], "greedy") == 0;
    // Read only as the fourth argument, so the pace has to be given before it.
    const bool curve = argc > 4 && std::strcmp(argv[4], "curve") == 0;
    const SeasonGreedyPlayer::Pace pace = greedy ? SeasonGreedyPlayer::Pace{} : SeasonGreedyPlayer::Casual();
    // A writable array, because mkdtemp replaces the X characters in place with the name it made.
    char pattern[] = "/tmp/pellorin-season-sim-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
    eng::DataFolder::SetOverride(folder);
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    int status = 0;
    {
        // The inner scope destroys the engine before the data folder override is cleared below.
        eng::Engine engine;
        RegisterGameComponents();
        engine.Service<eng::AssetService>().SetRoot(assetsRoot);
        GameRoot* root = nullptr;
        // The order matters: the game root is created only once the tables have loaded, and root
        // is assigned inside the condition for use in the else branch.
        if (!Tables::CreateNow() ||
            !(root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>())->UserData().Load()) {
            std::fprintf(stderr, "season_sim: the tables or the player data could not be read\n");
            status = 1;
        } else {
            root->InitGameSystem();
            // A fixed seed starts each run from the same random state, so differences between runs
            // can be traced to the tables or the pace.
            eng::Random::InitState(3);
            SeasonalSystem& seasons = root->SeasonalSystem();
            std::vector<SeasonSimulation::StepReach> steps;
            std::vector<eng::BigInteger> scores;
            // Fills steps with one entry per milestone step and scores with the score after each
            // minute played; the report below is built from these two lists.
            if (!SeasonSimulation::Run(seasons, root->SeasonalMissionSystem(), root->UserData(), seasonIdx, pace,
                                       kSeasonDays, steps, &scores)) {
                std::fprintf(stderr, "season_sim: season %d does not run at its start date\n", seasonIdx);
                status = 1;
            } else {
                const SeasonalSeasonData& season = root->UserData().Seasonaldata.Curseason;
                std::printf("season %d, theme %d, balance group %d, from %s; %s: %zu sessions of %d min a day\n",
                            seasonIdx, season.Themeidx, seasons.GetCurBalanceGroup(),
                            seasons.GetStartDate(seasonIdx).ToString().c_str(), greedy ? "greedy" : "casual",
                            pace.sessionStarts.size(), pace.sessionMinutes);
                std::printf("step  target     reached\n");
                for (const SeasonSimulation::StepReach& r : steps) {
                    std::printf("%4d  %-9s  %s\n", r.step,
                                VsUtility::CalculateMoneyToStringKMBT(r.target, true).c_str(), When(r, pace).c_str());
                    if (!r.Reached()) {
                        // A missed step sets the exit code but doesn't stop the report, so the
                        // remaining steps and scores are still printed.
                        status = 1;
                    }
                }
                std::printf("score by minute of the first session:");
                // Also bounded by the number of scores, in case fewer minutes were recorded than a
                // session has.
                for (int m = 0; m < pace.sessionMinutes && m < static_cast<int>(scores.size()); ++m) {
                    std::printf(
                        " %s",
                        VsUtility::CalculateMoneyToStringKMBT(scores[static_cast<std::size_t>(m)], true).c_str());
                }
                std::printf("\nscore at the end of each day:");
                // Scores lie in one flat list with the sessions back to back. Three sessions of
                // ten minutes make 30 entries a day, so day 1 ends at index 29 and day 2 at index
                // 59. A day that isn't complete is left out.
                const std::size_t aDay = pace.sessionStarts.size() * static_cast<std::size_t>(pace.sessionMinutes);
                for (std::size_t end = aDay; end <= scores.size(); end += aDay) {
                    std::printf(" %s", VsUtility::CalculateMoneyToStringKMBT(scores[end - 1], true).c_str());
                }
                if (curve) {
                    for (std::size_t m = 0; m < scores.size(); ++m) {
                        // The curve prints the full number, unlike the shortened form used above.
                        std::printf("\nminute %zu: %s", m + 1, scores[m].ToString().c_str());
                    }
                }
                std::printf("\nafter %d days: score %s, facilities", kSeasonDays,
                            seasons.GetMilestoneScore().ToString().c_str());
                for (const Seasonal_Facility_InfoData* info : seasons.GetFacilityInfoList(season.Themeidx)) {
                    // An a after the level marks an automatic facility: 5a is level 5 and
                    // automatic.
                    std::printf(" %d%s", seasons.GetFacilityLevel(info->_index),
                                seasons.IsAutoFacility(info->_index) ? "a" : "");
                }
                std::printf(", missions %d\n", root->SeasonalMissionSystem().GetClearCount());
            }
        }
        // Runs after failures too, while the engine still exists.
        TimeSystem::ResetClock();
        Tables::Release();
    }
    eng::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}
