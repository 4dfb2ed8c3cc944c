#include "game/root/TimerSystem.h"

#include "ClockTestSupport.h"
#include "engine/base/Log.h"
#include "game/data/DataTestSupport.h"
#include "game/root/TimeSystem.h"
#include "sdk/PlatformServices.h"
#include "support/game/SystemsRoot.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using clocktest::ScopedTimeZone;
using eng::DateTime;
using eng::TimeSpan;
using RecordKeys = ConfigEnums::RecordKeys;

// A loaded fresh game on a root, the game clock set through the device fallback, and real time moved by hand.
class TimerSystemTest : public datatest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        engine.Service<sdk::PlatformServices>().SetWallClock(&wall);
        host = eng::GameObject::Create("Host")->AddComponent<clocktest::RoutineHost>();
        ASSERT_TRUE(Data().Load());
    }
    void TearDown() override { engine.Service<sdk::PlatformServices>().SetWallClock(nullptr); }

    TimerSystem& Timer() { return root->TimerSystem(); }
    void StartClockAt(DateTime local) { clocktest::StartClockAt(wall, *host, local); }
    // One second of real time and the root's tick.
    void Tick() {
        clock.Advance(1);
        Timer().UpdateOneSeconds();
    }

    // The daily records are the reset's visible work: arm them, then see whether a reset zeroed them.
    void ArmDailyRecords() {
        Data().SetRecordValue(RecordKeys::Daily_Package_ChapelSpeed, 5);
        Data().SetRecordValue(RecordKeys::Daily_FollowerRechargePopup, 5);
    }
    bool TakeReset() {
        const bool chapel = Data().GetRecordValue(RecordKeys::Daily_Package_ChapelSpeed) == 0;
        const bool popup = Data().GetRecordValue(RecordKeys::Daily_FollowerRechargePopup) == 0;
        EXPECT_EQ(chapel, popup) << "a reset does all of its work";
        ArmDailyRecords();
        return chapel;
    }

    clocktest::FakeWallClock wall;
    clocktest::RoutineHost* host = nullptr;
};

// The game day turns at 09:00 local time, whatever the zone: the clock is fetched in UTC and read locally.
TEST_F(TimerSystemTest, TheDayTurnsAtNineLocalAcrossTheEdges) {
    const DateTime D(2026, 6, 10); // no daylight-saving change within the week after
    struct Case {
        const char* label;
        DateTime lastLogin;
        DateTime start;
        bool resetAtStart;
        DateTime next; // the reset after start
    };
    const Case cases[] = {
        {"last login 08:59:59, start 09:00:01 the same day", D.AddHours(9).AddSeconds(-1), D.AddHours(9).AddSeconds(1),
         true, D.AddDays(1).AddHours(9)},
        {"last login 09:00:00, start 08:59:59 the next day", D.AddHours(9), D.AddDays(1).AddHours(9).AddSeconds(-1),
         false, D.AddDays(1).AddHours(9)},
        {"midnight is not the boundary", D.AddDays(1).AddSeconds(-1), D.AddDays(1).AddSeconds(1), false,
         D.AddDays(1).AddHours(9)},
        {"closed for a week: one reset", D.AddHours(10), D.AddDays(7).AddHours(10), true, D.AddDays(8).AddHours(9)},
        {"days missed, started before nine: another reset at nine", D.AddHours(10),
         D.AddDays(3).AddHours(8).AddMinutes(30), true, D.AddDays(3).AddHours(9)},
        {"never logged in", DateTime(), D.AddHours(12), true, D.AddDays(1).AddHours(9)},
    };
    for (const char* tz : {"UTC0", "KST-9", "NST3:30NDT,M3.2.0,M11.1.0"}) {
        ScopedTimeZone zone(tz);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tz) + ": " + c.label);
            TimeSystem::ResetClock();
            root->ReplaceSystem(std::make_unique<TimerSystem>());
            StartClockAt(c.start);
            Data().mainData.LastLoginTime = c.lastLogin;
            Timer().InitLastGameTime();
            ArmDailyRecords();
            // Nothing is reset, and no time is shown, before the first game type is up.
            Timer().UpdateOneSeconds();
            EXPECT_FALSE(TakeReset());
            EXPECT_EQ(Timer().RemainTime.Value(), 0);

            Timer().StartNextDay();
            EXPECT_EQ(TakeReset(), c.resetAtStart);
            EXPECT_EQ(Timer().NextTime(), c.next);
            const DateTime now = TimeSystem::GetCurTime();
            EXPECT_EQ(Timer().RemainTime.Value(), static_cast<int>((c.next - now).TotalSeconds()));

            // Up to the boundary nothing happens; a tick exactly on it still belongs to the old day.
            clock.Advance((c.next - now).TotalSeconds() - 1);
            Timer().UpdateOneSeconds();
            EXPECT_FALSE(TakeReset());
            Tick();
            ASSERT_EQ(TimeSystem::GetCurTime(), c.next);
            EXPECT_FALSE(TakeReset());
            EXPECT_EQ(Timer().RemainTime.Value(), 0);
            Tick();
            EXPECT_TRUE(TakeReset());
            EXPECT_EQ(Timer().NextTime(), c.next.AddDays(1));
            EXPECT_EQ(Timer().RemainTime.Value(), 86400 - 1);
            Tick();
            EXPECT_FALSE(TakeReset());
        }
    }
}

// A last login taken under a clock far ahead (a bad reference date, a device moved forward and back) would
// put the next reset years away: the day boundary is found again from the clock, and the days turn as before.
TEST_F(TimerSystemTest, ALastLoginFarAheadOfTheClockStillTurnsTheNextDay) {
    ScopedTimeZone zone("UTC0");
    const DateTime start(2026, 6, 10, 12, 0, 0);
    for (const DateTime lastLogin : {start.AddDays(400), DateTime(9999, 12, 30, 12, 0, 0)}) {
        SCOPED_TRACE(lastLogin.ToString("yyyy-MM-dd HH:mm:ss"));
        TimeSystem::ResetClock();
        root->ReplaceSystem(std::make_unique<TimerSystem>());
        StartClockAt(start);
        Data().mainData.LastLoginTime = lastLogin;
        Timer().InitLastGameTime();
        ArmDailyRecords();
        eng::ScopedLogCapture log;
        Timer().StartNextDay();
        EXPECT_FALSE(TakeReset());
        EXPECT_EQ(Timer().NextTime(), DateTime(2026, 6, 11, 9, 0, 0));
        EXPECT_LE(Timer().RemainTime.Value(), 86400);
        EXPECT_EQ(log.Count("more than a day ahead of the clock"), 1);
        clock.Advance((Timer().NextTime() - TimeSystem::GetCurTime()).TotalSeconds());
        Tick();
        EXPECT_TRUE(TakeReset());
    }
}

// Within 24 hours of the first login, and until the first-day allowance is played.
TEST_F(TimerSystemTest, TheFirstDayIsTheFirstTwentyFourHours) {
    ScopedTimeZone zone("KST-9");
    const DateTime now(2026, 6, 10, 10, 0, 0);
    struct Case {
        const char* label;
        DateTime firstLogin;
        int64_t playedSeconds; // the saved first-day play time; -1 = none yet
        bool firstDay;
    };
    const Case cases[] = {
        {"installed now", now, -1, true},
        {"installed exactly a day ago", now.AddDays(-1), 100, true},
        {"installed a day and a second ago", now.AddDays(-1).AddSeconds(-1), 100, false},
        {"first login in the future (a moved clock)", now.AddHours(1), -1, false},
        {"no first login", DateTime(), -1, false},
        {"allowance already played", now.AddHours(-1), 2410, false},
    };
    StartClockAt(now);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Data().FirstLoginTime = c.firstLogin;
        Data().SetRecordValue(RecordKeys::FirstDayPlayTime, c.playedSeconds);
        Timer().Init();
        EXPECT_EQ(Timer().IsFirstDay(), c.firstDay);
        EXPECT_EQ(Timer().MaxTime(), c.firstDay ? 40 * 60 + 10 : -1);
    }
}

TEST_F(TimerSystemTest, TheFirstDayEndsAfterItsAllowanceOrADayLater) {
    ScopedTimeZone zone("UTC0");
    const DateTime install(2026, 6, 10, 10, 0, 0);
    StartClockAt(install);
    Data().FirstLoginTime = install;
    Timer().Init();
    ASSERT_TRUE(Timer().IsFirstDay());
    for (int i = 1; i < 2410; ++i) {
        Tick();
    }
    EXPECT_TRUE(Timer().IsFirstDay());
    EXPECT_EQ(Data().GetRecordValue(RecordKeys::FirstDayPlayTime), 2409);
    Tick();
    EXPECT_FALSE(Timer().IsFirstDay());
    EXPECT_EQ(Data().GetRecordValue(RecordKeys::FirstDayPlayTime), 2410);
    Tick();
    EXPECT_EQ(Data().GetRecordValue(RecordKeys::FirstDayPlayTime), 2410) << "counted on the first day only";

    // A second player resumes 25 hours after installing, long before the allowance is played.
    Data().SetRecordValue(RecordKeys::FirstDayPlayTime, 60);
    Data().FirstLoginTime = TimeSystem::GetCurTime();
    Timer().Init();
    ASSERT_TRUE(Timer().IsFirstDay());
    clock.Advance(25 * 3600);
    Timer().CheckFirstDay();
    EXPECT_FALSE(Timer().IsFirstDay());
}

TEST_F(TimerSystemTest, TheTickCountsPlayTimeAndCallsItsSubscribersUntilInit) {
    ScopedTimeZone zone("UTC0");
    StartClockAt(DateTime(2026, 6, 10, 10, 0, 0));
    ASSERT_EQ(Data().CurMode->StagePlayTime, -1);
    const int64_t played = Data().Gameplaytime;
    int heard = 0;
    eng::Disposable sub = Timer().OneSecondCall.Subscribe([&](const eng::Unit&) { ++heard; });
    Tick();
    EXPECT_EQ(Data().CurMode->StagePlayTime, 1);
    Tick();
    Tick();
    EXPECT_EQ(Data().CurMode->StagePlayTime, 3);
    EXPECT_EQ(Data().Gameplaytime, played + 3);
    EXPECT_EQ(heard, 3);

    // Start-up (or a reload) drops every subscriber of the previous run.
    Timer().Init();
    Tick();
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(Data().Gameplaytime, played + 4);
}

TEST(TimerSystemAlone, WithoutPlayerDataTheTickIsHarmless) {
    eng::Engine engine;
    // A root of its own whose player data was never loaded.
    SystemsRoot roots;
    TimerSystem& timer = roots.Fresh<TimerSystem>();
    eng::ScopedLogCapture log;
    int heard = 0;
    eng::Disposable sub = timer.OneSecondCall.Subscribe([&](const eng::Unit&) { ++heard; });
    timer.Init();
    timer.InitLastGameTime();
    timer.StartNextDay();
    timer.UpdateOneSeconds();
    EXPECT_FALSE(timer.IsFirstDay());
    EXPECT_EQ(heard, 0);
    EXPECT_GE(log.Count(eng::LogLevel::Warning), 1);
}

} // namespace
