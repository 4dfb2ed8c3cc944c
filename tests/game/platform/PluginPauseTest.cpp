#include "game/platform/PlatformTestSupport.h"
#include "game/root/RootRunState.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "support/game/FakeWallClock.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Scheduled = gametest::RecordingNotifier::Scheduled;

// The game clock at noon; the shipped notification texts.
class PluginPauseTest : public platformtest::PlatformFixture {
public:
    void SetUp() override {
        platformtest::PlatformFixture::SetUp();
        TimeSystem::SetClock(kNoon);
    }
    void LoadComplete() { RootRunState::Current()->loadComplete = true; }
    // (push id, delay in seconds) of everything scheduled, in order.
    std::vector<std::pair<int, double>> Plan() const {
        std::vector<std::pair<int, double>> out;
        for (const Scheduled& s : notifier.scheduled) {
            out.emplace_back(s.pushId, s.delaySeconds);
        }
        return out;
    }
    static double Until(eng::DateTime when) { return (when - kNoon).TotalSeconds(); }

    static inline const eng::DateTime kNoon{2026, 3, 10, 12, 0, 0};
};

TEST_F(PluginPauseTest, TimerRowsFromTenSecondsOnAndTheTradeRowOnlyAfterAPurchase) {
    struct Case {
        const char* name;
        int row;
        int64_t remain;
        int tradeBought;
        std::vector<std::pair<int, double>> expected;
    };
    const std::vector<Case> cases = {
        {"nine seconds is too near", 1, 9, 0, {}},
        {"ten seconds is scheduled", 1, 10, 0, {{1, 10.0}}},
        {"the sniper tickets", 7, 3600, 0, {{7, 3600.0}}},
        {"trade restock without a purchase", 5, 600, 0, {}},
        {"trade restock after a purchase", 5, 600, 2, {{5, 600.0}}},
        // Full at 14:00 today: then 09:00 tomorrow and the day after.
        {"offline income and its two mornings",
         6,
         7200,
         0,
         {{6, 7200.0}, {6, Until({2026, 3, 11, 9, 0, 0})}, {6, Until({2026, 3, 12, 9, 0, 0})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifier.scheduled.clear();
        PluginSystem::TimerPushSources sources;
        sources.remainSeconds[static_cast<size_t>(c.row)] = c.remain;
        sources.tradeBuyItemCount = c.tradeBought;
        Plugin().RegisterTimerPush(sources);
        EXPECT_EQ(Plan(), c.expected);
    }
    Plugin().RegisterTimerPush([] {
        PluginSystem::TimerPushSources s;
        s.remainSeconds[1] = 60;
        return s;
    }());
    EXPECT_EQ(notifier.scheduled.back().title, "Construction complete!");
}

TEST_F(PluginPauseTest, DailyRowsSkipTheMorningOfADayThatCarriesASeasonalNotification) {
    // A season from the 12th at 12:00 to the 20th at 08:00: its start push is 09:00 on the 13th (09:00 on the 12th
    // is before the start), the second day 09:00 on the 14th, its end 09:00 on the 19th.
    UseTable("Seasonal_Date", "_index,_theme_index,_last_manager,_start_date,_end_date\n"
                              "1,1,0,2026-03-12 12:00:00,2026-03-20 08:00:00\n"
                              "2,1,0,2026-01-01 12:00:00,2026-01-08 08:00:00\n");
    // The season rules read their calendar when they start.
    root->SeasonalSystem().Init();
    EXPECT_EQ(Plugin().GetSeasonalPushTime(10, 1), eng::DateTime(2026, 3, 13, 9, 0, 0));
    EXPECT_EQ(Plugin().GetSeasonalPushTime(11, 1), eng::DateTime(2026, 3, 14, 9, 0, 0));
    EXPECT_EQ(Plugin().GetSeasonalPushTime(12, 1), eng::DateTime(2026, 3, 19, 9, 0, 0));
    EXPECT_EQ(Plugin().GetSeasonalPushTime(9, 1), eng::DateTime::MinValue());

    const std::vector<eng::DateTime> closed = Plugin().RegisterSeasonalPush();
    EXPECT_TRUE(closed.empty());                                         // the seasonal content is closed
    root->UserData().CurMode->StageData.Missiondata.Chapter.SetValue(4); // the seasonal content opens there
    const std::vector<eng::DateTime> dates = Plugin().RegisterSeasonalPush();
    EXPECT_EQ(dates, (std::vector<eng::DateTime>{{2026, 3, 13}, {2026, 3, 14}, {2026, 3, 19}}));
    ASSERT_EQ(notifier.OfPush(10).size(), 1u);
    EXPECT_EQ(notifier.OfPush(10)[0].title, "Season Spring Fair has begun!"); // the name of its theme
    notifier.scheduled.clear();

    Plugin().RegisterDailyPush(dates);
    // Mornings on the 11th and 12th; the 13th carries the season start, so only its evening.
    EXPECT_EQ(Plan(), (std::vector<std::pair<int, double>>{{8, Until({2026, 3, 11, 9, 0, 0})},
                                                           {9, Until({2026, 3, 11, 18, 0, 0})},
                                                           {8, Until({2026, 3, 12, 9, 0, 0})},
                                                           {9, Until({2026, 3, 12, 18, 0, 0})},
                                                           {9, Until({2026, 3, 13, 18, 0, 0})}}));
}

TEST_F(PluginPauseTest, PausingBeforeTheLoadCompletesSchedulesAndClearsNothing) {
    Plugin().OnApplicationPause(true);
    EXPECT_EQ(notifier.cancels, 0);
    EXPECT_TRUE(notifier.scheduled.empty());

    LoadComplete();
    Plugin().OnApplicationPause(true);
    EXPECT_EQ(notifier.cancels, 1);
    // A fresh game has no timers: only the daily rows, three evenings and three mornings.
    EXPECT_EQ(notifier.OfPush(8).size(), 3u);
    EXPECT_EQ(notifier.OfPush(9).size(), 3u);
    // Resuming schedules nothing new.
    const size_t before = notifier.scheduled.size();
    Plugin().OnApplicationPause(false);
    EXPECT_EQ(notifier.scheduled.size(), before);
}

TEST_F(PluginPauseTest, ADeviceClockTwoHoursOffShiftsNothing) {
    LoadComplete();
    gametest::FakeWallClock device(eng::DateTime(2026, 3, 10, 12, 0, 0, eng::DateTimeKind::Utc));
    engine.Service<sdk::PlatformServices>().SetWallClock(&device);
    Plugin().OnApplicationPause(true);
    const auto first = Plan();
    device.Set(eng::DateTime(2026, 3, 10, 14, 0, 0, eng::DateTimeKind::Utc));
    Plugin().OnApplicationPause(true);
    EXPECT_EQ(Plan(), first);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), std::make_pair(8, Until({2026, 3, 11, 9, 0, 0})));
}

} // namespace
