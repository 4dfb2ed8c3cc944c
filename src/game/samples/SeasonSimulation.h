#pragma once

#include "engine/base/BigInteger.h"
#include "game/samples/SeasonGreedyPlayer.h"

#include <vector>

// Plays one season of the shipped data from its start with a greedy player of the given pace and notes when
// each milestone step was reached. tools/season_sim prints it; the shipped-data tests hold the season to it.
class SeasonSimulation {
public:
    struct StepReach {
        int step = 0;
        eng::BigInteger target;
        // Where in the season the score first reached the target; day -1 when it never did.
        int day = -1;
        int session = -1;
        int minute = -1;
        // Minutes of play from the season's start, the reaching minute included.
        int playedMinutes = -1;
        bool Reached() const { return day >= 0; }
    };

    // False when the season has no calendar row or does not run at its start date. scores, when given, gets the
    // score after every minute played.
    static bool Run(SeasonalSystem& seasons, SeasonalMissionSystem& missions, UserDataSystem& data, int seasonIdx,
                    const SeasonGreedyPlayer::Pace& pace, int days, std::vector<StepReach>& out,
                    std::vector<eng::BigInteger>* scores = nullptr);
};
