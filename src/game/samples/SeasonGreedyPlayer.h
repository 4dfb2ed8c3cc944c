#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"

class SeasonalSystem;
class SeasonalMissionSystem;
class UserDataSystem;

// A greedy player of the running season, driving the rules as the stage and its screens will: three hours of
// play a day in one-minute steps, every facility's money carried to the collector, every affordable purchase
// made (opening, the cheapest upgrade, managers, enforcement, automation of facility 1 at once and of the others
// past level 25), every supply, mission and step taken, and the third best package bought once. The season
// tests and tools/season_sim play the shipped data with it.
class SeasonGreedyPlayer {
public:
    SeasonGreedyPlayer(SeasonalSystem& seasons, SeasonalMissionSystem& missions, UserDataSystem& data);

    // One day of play from dayStart (the game clock is moved minute by minute).
    void PlayDay(eng::DateTime dayStart);
    void PlayMinute(int minute);

private:
    void Spend(int theme);
    bool Pay(const eng::BigInteger& price);

    SeasonalSystem& seasons_;
    SeasonalMissionSystem& missions_;
    UserDataSystem& data_;
};
