/*
 * Starts a season on its first day, lets the greedy player work through the days, and compares the
 * score with the milestone targets after each minute. The sessions are driven from here so that
 * the callback knows the day and session a step was reached in.
 */
#include "game/samples/SeasonSimulation.h"

#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"

bool SeasonSimulation::Run(SeasonalSystem& seasons, SeasonalMissionSystem& missions, UserDataSystem& data,
                           int seasonIdx, const SeasonGreedyPlayer::Pace& pace, int days, std::vector<StepReach>& out,
                           std::vector<eng::BigInteger>* scores) {
    // Both outputs are emptied before the first check, so a false result leaves no entries from an
    // earlier run.
    out.clear();
    if (scores != nullptr) {
        scores->clear();
    }
    if (seasons.GetSeasonInfo(seasonIdx) == nullptr) {
        return false;
    }
    const eng::DateTime start = seasons.GetStartDate(seasonIdx);
    TimeSystem::SetClock(start);
    seasons.StartNewSeason();
    // Starting picks the season by the clock, so the result is checked against the one asked for.
    if (!seasons.IsCurSeasonActive() || seasons.GetCurSeason().Seasonidx != seasonIdx) {
        return false;
    }
    const int group = seasons.GetCurBalanceGroup();
    const Seasonal_StepData* last = seasons.GetLastStepInfo(group);
    // Step numbers without a row are skipped, and a group without a last step leaves the list
    // empty.
    for (int step = 1; last != nullptr && step <= last->_step; ++step) {
        if (const Seasonal_StepData* info = seasons.GetStepInfo(group, step)) {
            out.push_back({step, info->_step_target_value});
        }
    }
    SeasonGreedyPlayer player(seasons, missions, data, pace);
    // Runs on across sessions and days, unlike the callback's minute: with 180 minutes a day,
    // minute 0 of the second day is played minute 181.
    int played = 0;
    for (int day = 0; day < days; ++day) {
        const eng::DateTime dayStart = start + eng::TimeSpan::FromDays(day);
        for (std::size_t session = 0; session < pace.sessionStarts.size(); ++session) {
            player.PlaySession(dayStart + eng::TimeSpan::FromMinutes(pace.sessionStarts[session]), [&](int minute) {
                ++played;
                const eng::BigInteger score = seasons.GetMilestoneScore();
                if (scores != nullptr) {
                    scores->push_back(score);
                }
                for (StepReach& reach : out) {
                    // Keeps the first time a step was reached. One jump in score can mark several
                    // steps in the same minute.
                    if (!reach.Reached() && score >= reach.target) {
                        reach.day = day;
                        reach.session = static_cast<int>(session);
                        reach.minute = minute;
                        reach.playedMinutes = played;
                    }
                }
            });
        }
    }
    return true;
}
