#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/root/GameSystem.h"

#include <cstdint>
#include <vector>

// The daily timer, ticked first by the root's one-second tick. It counts play time, offers a once-a-second
// event, tracks the player's first day and owns the daily reset: the game day changes at 09:00 local time
// of the game clock (TimeSystem::GetCurTime), and each change resets every daily counter in a fixed order.
// Several days missed while the game was closed bring one reset, not one per day.
class TimerSystem : public GameSystem {
public:
    // The hour the game day starts.
    static constexpr int kResetHour = 9;

    TimerSystem();

    // Start-up: drops every OneSecondCall subscriber, then re-evaluates the first day.
    void Init() override;
    // IsFirstDay: within 24 hours of the first login (and the first-day allowance not yet played).
    void CheckFirstDay();
    // The one-second tick: play time, OneSecondCall, the day check, the first-day allowance.
    void UpdateOneSeconds() override;
    // The save was read (or a fresh game set up): the current game day is the main mode's last login.
    void InitLastGameTime();
    // The first game type has loaded: the day check runs from now on, starting at once.
    void StartNextDay();
    // Has no effect (kept for callers of the old milestone log).
    void LogPlayMin(int min);

    bool IsFirstDay() const { return isFirstDay_; }
    // The instant of the next daily reset.
    eng::DateTime NextTime() const { return nextTime_; }
    // The moment the current game day was taken from.
    eng::DateTime DayTakenAt() const { return dateTime_; }
    bool IsInitDate() const { return isInitDate_; }
    int MaxTime() const { return maxTime_; }

    // Runs on every one-second tick. Subscribe and keep the handle; Init drops every subscriber.
    eng::Subject<eng::Unit> OneSecondCall;
    // Whole seconds to the next reset, refreshed on every tick once the day check runs; 0 before.
    eng::ReactiveProperty<int> RemainTime{0};

    // First-day play milestones in minutes; the allowance is the largest × 60 + 10 seconds.
    std::vector<int> mins;

private:
    void SetNextDay();
    void Check_NextDay();
    void RefreshDay();
    void CheckPlayMin(int64_t playTime);

    bool isFirstDay_ = false;
    int maxTime_ = -1;
    bool isInitDate_ = false;
    eng::DateTime dateTime_;
    eng::DateTime nextTime_;
};
