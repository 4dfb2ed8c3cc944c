#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"

#include <functional>
#include <vector>

class SeasonalSystem;
class SeasonalMissionSystem;
class UserDataSystem;

// A greedy player of the running season, driving the rules as the stage and its screens will: every facility's
// money carried to the collector, every affordable purchase made (opening, the cheapest upgrade, managers,
// enforcement, automation of facility 1 at once and of the others past level 25), every supply, mission and step
// taken, and the third best package bought once. How long and how fast it plays is its pace: by default three
// hours a day without a break and without limits on its hands; `Casual` is a player who drops in a few times a
// day. The season tests and tools/season_sim play the shipped data with it.
class SeasonGreedyPlayer {
public:
    struct Pace {
        // Minutes after the day's start at which each session begins; every session lasts sessionMinutes.
        std::vector<int> sessionStarts = {0};
        int sessionMinutes = 180;
        // Purchases (openings and upgrades) a minute; 0 is no limit.
        int purchasesAMinute = 0;
        // Claims of each hand-run facility a minute; 0 claims every cycle.
        int claimsAMinute = 0;
        // The automated facilities' offline income is taken at the start of every session.
        bool takesOfflineIncome = false;
    };
    // Three ten-minute visits a day (09:00, 13:00, 20:00) with a player's hands: a purchase every four seconds and
    // a claim of each hand-run stall every five. Measured against play in a window (about 160 k of score in the
    // first eight minutes of the second theme).
    static Pace Casual();

    SeasonGreedyPlayer(SeasonalSystem& seasons, SeasonalMissionSystem& missions, UserDataSystem& data);
    SeasonGreedyPlayer(SeasonalSystem& seasons, SeasonalMissionSystem& missions, UserDataSystem& data, Pace pace);

    // One day of play from dayStart (the game clock is moved minute by minute through each session).
    void PlayDay(eng::DateTime dayStart);
    // One session from its start; the clock is moved minute by minute, onMinute runs after each minute.
    void PlaySession(eng::DateTime start, const std::function<void(int minute)>& onMinute = {});
    void PlayMinute(int minute);

    const Pace& GetPace() const { return pace_; }

private:
    void Spend(int theme);
    bool Pay(const eng::BigInteger& price);

    SeasonalSystem& seasons_;
    SeasonalMissionSystem& missions_;
    UserDataSystem& data_;
    Pace pace_;
};
