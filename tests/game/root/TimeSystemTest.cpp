/*
 * Checks how the game clock gets its reference time, from a server's date header or else from the
 * device, and how it runs on from there. Fetches go to a loopback HTTP server, while the wall
 * clock and real time are set by hand. A fetch test starts the coroutine, waits for the web
 * transfer to end and then steps a frame, because the reply reaches the clock only in a frame. The
 * clock's state belongs to the engine, so tests that loop over fetches reset it between cases. The
 * rest covers settings, count-downs and date parsing.
 */
#include "game/root/TimeSystem.h"

#include "ClockTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/WebClient.h"
#include "engine/reactive/ReactiveScheduler.h"
#include "support/engine/LoopbackHttpServer.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using clocktest::ClockFixture;
using clocktest::ScopedTimeZone;
using eng::DateTime;
using eng::DateTimeKind;
using eng::LoopbackHttpServer;
using Source = TimeSystem::ReferenceSource;

constexpr double kFrame = 1.0 / 60;

class TimeSystemTest : public ClockFixture {
protected:
    // The connect time-out is fixed at 1 s; tests vary only the total.
    TimeSystem::ReferenceClockSettings Server(const LoopbackHttpServer& server, double totalTimeout = 2.0) {
        return TimeSystem::ReferenceClockSettings{server.Url("/"), 1.0, totalTimeout};
    }
    eng::WebClient& Web() { return engine.Service<eng::WebClient>(); }
    // One frame of real and game time.
    void Frame() {
        // Real time moves first, so a coroutine resumed by the step already reads the new time.
        realtime.Advance(kFrame);
        engine.Step(kFrame);
    }
    // Starts the fetch; the clock reading at the moment it finishes lands in clockAtLoad.
    void StartFetch(TimeSystem::ReferenceClockSettings settings) {
        // The routine runs up to its first wait inside StartCoroutine, so a fetch with nothing to
        // wait for has called back before this returns.
        host->StartCoroutine(TimeSystem::FetchReferenceTime(std::move(settings), [this] {
            clockAtLoad = TimeSystem::GetCurTime();
            loadedAt = realtime.Seconds();
        }));
    }

    // POSIX zone strings count westwards, so -9 means nine hours ahead of UTC.
    ScopedTimeZone tz{"KST-9"};
    std::optional<DateTime> clockAtLoad;
    // Real time when the fetch finished; -1 until then.
    double loadedAt = -1;
};

// The reply decides the clock: a good date header is the reference; anything else falls back to the device.
TEST_F(TimeSystemTest, TheServersDateHeaderSetsTheClockAndABadAnswerFallsBackToTheDevice) {
    wall.now = DateTime(2026, 5, 1, 3, 0, 0, DateTimeKind::Utc); // 12:00 in Seoul
    struct Case {
        const char* label;
        LoopbackHttpServer::Reply reply;
        Source source;
        DateTime clock; // local time when the fetch ends
        // A piece of text that the log must contain, which tells the reasons for a fallback apart.
        const char* logged;
    };
    // 26 December 2026 is a Saturday, so 10:42:38 GMT is accepted and reads 19:42:38 in Seoul. The
    // same date labelled Monday is refused, and the clock shows the device's 12:00 instead. A good
    // header does not help a 503 reply: the status rules it out.
    const Case cases[] = {
        {"a good date header",
         {200, {{"Date", "Sat, 26 Dec 2026 10:42:38 GMT"}}},
         Source::Server,
         DateTime(2026, 12, 26, 19, 42, 38),
         "reference server"},
        {"no content but a date",
         {204, {{"date", "Sat, 26 Dec 2026 10:42:38 GMT"}}},
         Source::Server,
         DateTime(2026, 12, 26, 19, 42, 38),
         "reference server"},
        {"a malformed header",
         {200, {{"Date", "Saturday 26/12/2026"}}},
         Source::Device,
         DateTime(2026, 5, 1, 12, 0, 0),
         "is not a date"},
        {"a weekday that disagrees with the date",
         {200, {{"Date", "Mon, 26 Dec 2026 10:42:38 GMT"}}},
         Source::Device,
         DateTime(2026, 5, 1, 12, 0, 0),
         "is not a date"},
        {"no date header", {200, {}}, Source::Device, DateTime(2026, 5, 1, 12, 0, 0), "is not a date"},
        {"an error status",
         {503, {{"Date", "Sat, 26 Dec 2026 10:42:38 GMT"}}},
         Source::Device,
         DateTime(2026, 5, 1, 12, 0, 0),
         "status 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TimeSystem::ResetClock();
        // Without this, a fetch that never called back would pass on the value of the case before.
        clockAtLoad.reset();
        LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) { return c.reply; });
        ASSERT_TRUE(server.Listening());
        eng::ScopedLogCapture log;
        StartFetch(Server(server));
        EXPECT_FALSE(TimeSystem::IsReady());
        // The transfer runs in wall time while the hand-moved real time stands still, so the clock
        // read at load is exact to the second.
        ASSERT_TRUE(Web().WaitIdle(10));
        Frame();
        ASSERT_TRUE(TimeSystem::IsReady());
        EXPECT_EQ(TimeSystem::Source(), c.source);
        ASSERT_TRUE(clockAtLoad.has_value());
        EXPECT_EQ(*clockAtLoad, c.clock);
        EXPECT_TRUE(log.Contains(c.logged));
        // One request per fetch: a bad answer leads to the device time, not to another try.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

// A server that never answers can't hold start-up: the clock takes the device's time when the total
// time-out has passed, whether the game's own deadline or the web client's time-out comes first.
TEST_F(TimeSystemTest, AStallingServerFallsBackToTheDeviceWithinTheTimeOut) {
    wall.now = DateTime(2026, 5, 1, 3, 0, 0, DateTimeKind::Utc);
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply r;
        r.stall = true;
        return r;
    });
    ASSERT_TRUE(server.Listening());
    {
        SCOPED_TRACE("the game's deadline");
        eng::ScopedLogCapture log;
        // Frames move real time by hand, so the 30 s pass in about 1800 quick frames, normally
        // long before the web client has waited 30 s of wall time. That lets the game's deadline
        // win.
        StartFetch(Server(server, 30.0));
        // The 60 s bound ends the loop if the clock never becomes ready; the assertion after it
        // then reports the failure.
        while (!TimeSystem::IsReady() && realtime.Seconds() < 60) {
            Frame();
        }
        ASSERT_TRUE(TimeSystem::IsReady());
        EXPECT_GE(loadedAt, 30.0);
        // The deadline can only be noticed in a frame, hence the slack of two frames.
        EXPECT_LE(loadedAt, 30.0 + 2 * kFrame);
        EXPECT_EQ(TimeSystem::Source(), Source::Device);
        // The faked wall clock did not move during the wait, so the device still says 12:00:00.
        EXPECT_EQ(*clockAtLoad, DateTime(2026, 5, 1, 12, 0, 0));
        EXPECT_TRUE(log.Contains("didn't answer within"));
        // The abandoned request is cancelled, not left running.
        ASSERT_TRUE(Web().WaitIdle(10));
        Frame();
        EXPECT_EQ(Web().PendingCount(), 0u);
    }
    {
        SCOPED_TRACE("the web client's time-out");
        TimeSystem::ResetClock();
        clockAtLoad.reset();
        eng::ScopedLogCapture log;
        // The first block has already used up about 30 s of real time, so the wait is measured
        // from here.
        const double startedAt = realtime.Seconds();
        StartFetch(Server(server, 0.3));
        ASSERT_TRUE(Web().WaitIdle(10)); // the transfer gives up after 0.3 s of wall time
        Frame();
        ASSERT_TRUE(TimeSystem::IsReady());
        // Only one frame, about 0.017 s, has passed by hand, so the game's own 0.3 s deadline
        // can't have ended this fetch.
        EXPECT_LE(loadedAt - startedAt, 0.3);
        EXPECT_EQ(TimeSystem::Source(), Source::Device);
        EXPECT_TRUE(log.Contains("gave no answer"));
    }
}

TEST_F(TimeSystemTest, WithoutAServerTheDeviceTimeIsTakenAtOnce) {
    wall.now = DateTime(2026, 5, 1, 3, 0, 0, DateTimeKind::Utc);
    // Sets the start of the process and the moment of the fetch seven seconds apart, so that the
    // last check can tell them apart.
    realtime.Advance(7);
    StartFetch(TimeSystem::ReferenceClockSettings{});
    // No frame is stepped: the fetch ends inside StartCoroutine.
    ASSERT_TRUE(TimeSystem::IsReady());
    EXPECT_EQ(TimeSystem::Source(), Source::Device);
    EXPECT_EQ(*clockAtLoad, DateTime(2026, 5, 1, 12, 0, 0));
    // The reference is the start of the process: seven seconds before the fetch.
    EXPECT_EQ(TimeSystem::TimeUTC(), DateTime(2026, 5, 1, 11, 59, 53));
}

TEST_F(TimeSystemTest, StartUpCanWaitForTheClock) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{200, {{"Date", "Sat, 26 Dec 2026 10:42:38 GMT"}}};
    });
    ASSERT_TRUE(server.Listening());
    // Before the fetch the clock reads the zero date and nothing may trust it.
    EXPECT_LT(TimeSystem::GetCurTime(), DateTime(2, 1, 1));
    std::optional<DateTime> seenByWaiter;
    struct Waiter {
        // A coroutine copies its parameters into its frame, so the pointer is still good after the
        // wait. The captures of a temporary lambda would be gone by then.
        static eng::Routine Run(std::optional<DateTime>* seen) {
            co_await TimeSystem::WaitUntilReady();
            *seen = TimeSystem::GetCurTime();
        }
    };
    host->StartCoroutine(Waiter::Run(&seenByWaiter));
    Frame();
    EXPECT_FALSE(seenByWaiter.has_value());
    StartFetch(Server(server));
    ASSERT_TRUE(Web().WaitIdle(10));
    // The waiter may wake a frame or so after the clock is set. Three frames are 0.05 s, which
    // keeps the time it sees within the same second, as checked below.
    for (int i = 0; i < 3 && !seenByWaiter; ++i) {
        Frame();
    }
    ASSERT_TRUE(seenByWaiter.has_value());
    EXPECT_GE(*seenByWaiter, DateTime(2026, 12, 26, 19, 42, 38));
    EXPECT_LT(*seenByWaiter, DateTime(2026, 12, 26, 19, 42, 39));

    // Once ready, a wait ends at once.
    seenByWaiter.reset();
    host->StartCoroutine(Waiter::Run(&seenByWaiter));
    // No frame in between: the second waiter runs to its end inside StartCoroutine.
    EXPECT_TRUE(seenByWaiter.has_value());
}

// The clock runs on real time only: not the device clock, not the time scale, not a pause.
TEST_F(TimeSystemTest, TheClockRunsOnRealTimeAlone) {
    StartClockAt(DateTime(2026, 3, 10, 8, 0, 0));
    wall.now = wall.now.AddDays(1); // the player moves the device clock
    eng::Time::SetTimeScale(0);     // a paused battle, an ad
    // 600 frames of 1/60 s make 10 s of real time, while game time stands still at scale 0.
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 3, 10, 8, 0, 10));
    realtime.Advance(3600); // an hour in the background
    EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 3, 10, 9, 0, 10));
    // With no offset set, the two readings agree.
    EXPECT_EQ(TimeSystem::GetRealTime(), TimeSystem::GetCurTime());
}

// The simulators' clock: it reads the time given and runs on from there; the real time stays.
TEST_F(TimeSystemTest, SettingTheClockMovesItAndItRunsOnFromThere) {
    StartClockAt(DateTime(2026, 3, 10, 8, 0, 0));
    // Only an offset of two days is added. After 90 s both readings have moved on by 1:30, one on
    // 12 March and the other on 10 March.
    TimeSystem::SetClock(DateTime(2026, 3, 12, 8, 0, 0));
    EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 3, 12, 8, 0, 0));
    realtime.Advance(90);
    EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 3, 12, 8, 1, 30));
    EXPECT_EQ(TimeSystem::GetRealTime(), DateTime(2026, 3, 10, 8, 1, 30));
}

#ifdef PELLORIN_DEV_TOOLS
// Built only where PELLORIN_DEV_TOOLS is defined.
TEST_F(TimeSystemTest, TheDeveloperOffsetMovesTheClockAndRunsOnFromThere) {
    StartClockAt(DateTime(2026, 3, 10, 8, 0, 0));
    const DateTime twoDaysOn(2026, 3, 12, 8, 0, 0);
    TimeSystem::SetCheatTime(twoDaysOn);
    EXPECT_TRUE(TimeSystem::IsCheatTime());
    EXPECT_EQ(TimeSystem::GetCurTime(), twoDaysOn);
    realtime.Advance(90);
    EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 3, 12, 8, 1, 30));
    EXPECT_EQ(TimeSystem::GetRealTime(), DateTime(2026, 3, 10, 8, 1, 30));
    TimeSystem::ResetCheatTime();
    EXPECT_FALSE(TimeSystem::IsCheatTime());
    // Dropping the offset does not go back to the moment it was set: the 90 s that passed under it
    // still count.
    EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 3, 10, 8, 1, 30));
}
#endif

// The fetched UTC instant becomes local time once, in the zone of the moment.
TEST_F(TimeSystemTest, TheServerTimeIsReadInTheDevicesZone) {
    struct Case {
        const char* tz;
        DateTime local;
    };
    // The offsets are subtracted from UTC: 10:42:38 less 3:30 is 07:12:38, and less 8 hours is
    // 02:42:38. The M3.2.0 and M11.1.0 rules put daylight saving between March and November, so
    // standard time holds in December.
    const Case cases[] = {
        {"UTC0", DateTime(2026, 12, 26, 10, 42, 38)},
        {"KST-9", DateTime(2026, 12, 26, 19, 42, 38)},
        {"NST3:30NDT,M3.2.0,M11.1.0", DateTime(2026, 12, 26, 7, 12, 38)},
        {"PST8PDT,M3.2.0,M11.1.0", DateTime(2026, 12, 26, 2, 42, 38)},
    };
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{200, {{"Date", "Sat, 26 Dec 2026 10:42:38 GMT"}}};
    });
    ASSERT_TRUE(server.Listening());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        // The zone has to be in place before the fetch ends, since that is when the instant is
        // turned into local time.
        ScopedTimeZone zone(c.tz);
        TimeSystem::ResetClock();
        clockAtLoad.reset();
        StartFetch(Server(server));
        ASSERT_TRUE(Web().WaitIdle(10));
        Frame();
        ASSERT_TRUE(clockAtLoad.has_value());
        EXPECT_EQ(*clockAtLoad, c.local);
    }
}

// The clock is the running engine's: a second engine starts unfetched and without a cheat offset, and the
// first keeps its clock.
TEST_F(TimeSystemTest, EachEngineHasItsOwnClock) {
    StartClockAt(DateTime(2026, 5, 1, 12, 0, 0));
    TimeSystem::SetClock(DateTime(2026, 6, 1, 12, 0, 0));
    {
        // The static calls follow the newest engine while it lives, and return to the first one
        // when this scope ends.
        eng::Engine second;
        EXPECT_FALSE(TimeSystem::IsReady());
        EXPECT_EQ(TimeSystem::GetCurTime(), TimeSystem::GetRealTime()) << "no offset of the first engine";
        EXPECT_EQ(TimeSystem::Source(), Source::None);
    }
    EXPECT_TRUE(TimeSystem::IsReady());
    // SetClock moved the time but left the source as the device.
    EXPECT_EQ(TimeSystem::Source(), Source::Device);
    EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 6, 1, 12, 0, 0));
}

TEST(TimeSystemSettings, BadSettingsFallBackToDefaults) {
    // Expected fallbacks are read from a default-built object, so the table follows if the
    // defaults change.
    const TimeSystem::ReferenceClockSettings defaults;
    struct Case {
        const char* label;
        nlohmann::json doc;
        std::string url;
        double connect;
        double total;
        int warnings;
    };
    // Each field is judged alone: a refused url leaves good time-outs of 2 and 4 in place. A field
    // that is replaced or capped costs one warning, so two bad time-outs give 2, while a document
    // that is no object gives a single warning for the whole.
    const Case cases[] = {
        {"good",
         {{"url", "https://example.org/"}, {"connectTimeoutSeconds", 2}, {"totalTimeoutSeconds", 4}},
         "https://example.org/",
         2,
         4,
         0},
        {"not an object", nlohmann::json::array(), "", defaults.connectTimeoutSeconds, defaults.totalTimeoutSeconds, 1},
        {"no url", {{"connectTimeoutSeconds", 2}, {"totalTimeoutSeconds", 4}}, "", 2, 4, 1},
        {"a file address",
         {{"url", "file:///etc/passwd"}, {"connectTimeoutSeconds", 2}, {"totalTimeoutSeconds", 4}},
         "",
         2,
         4,
         1},
        {"timeouts not positive",
         {{"url", "http://a.test/"}, {"connectTimeoutSeconds", 0}, {"totalTimeoutSeconds", -3}},
         "http://a.test/",
         defaults.connectTimeoutSeconds,
         defaults.totalTimeoutSeconds,
         2},
        {"timeouts not numbers",
         {{"url", "http://a.test/"}, {"connectTimeoutSeconds", "3"}, {"totalTimeoutSeconds", nullptr}},
         "http://a.test/",
         defaults.connectTimeoutSeconds,
         defaults.totalTimeoutSeconds,
         2},
        {"timeouts beyond the web client's caps",
         {{"url", "http://a.test/"}, {"connectTimeoutSeconds", 1e6}, {"totalTimeoutSeconds", 1e6}},
         "http://a.test/",
         eng::WebRequestOptions::kMaxConnectTimeout,
         eng::WebRequestOptions::kMaxTotalTimeout,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        eng::ScopedLogCapture log;
        const auto s = TimeSystem::ReadSettings(c.doc);
        EXPECT_EQ(s.url, c.url);
        EXPECT_DOUBLE_EQ(s.connectTimeoutSeconds, c.connect);
        EXPECT_DOUBLE_EQ(s.totalTimeoutSeconds, c.total);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.warnings);
    }
}

TEST(TimeSystemSettings, TheShippedSettingsNameASecureServer) {
    eng::Engine engine;
    eng::ScopedLogCapture log;
    const auto s = TimeSystem::LoadSettings();
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(s.url.rfind("https://", 0), 0u) << s.url;
    EXPECT_GT(s.connectTimeoutSeconds, 0);
    // A total shorter than the connect time-out would cut off a connection still allowed to form.
    EXPECT_GE(s.totalTimeoutSeconds, s.connectTimeoutSeconds);
    // No warning means that no shipped value was replaced or capped on loading.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(TimeSystemTest, CountDownsFireAtOnceThenEverySecond) {
    struct Case {
        float from;
        std::vector<float> values;
    };
    // The start value comes first, then one less each second while the result is above 0. From 2.5
    // that gives 2.5, 1.5 and 0.5; the next would be -0.5, so the count-down completes at 3 s
    // instead. A start of 0 or less completes at once without a value.
    const Case cases[] = {{3.f, {3.f, 2.f, 1.f}}, {2.5f, {2.5f, 1.5f, 0.5f}}, {1.f, {1.f}}, {0.f, {}}, {-4.f, {}}};
    TimeSystem clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        std::vector<float> values;
        std::vector<double> at;
        double completedAt = -1;
        // Engine time runs on from case to case, so each one measures from its own start.
        const double start = eng::Time::TimeSinceStart();
        eng::Disposable sub = clock.CreateCountDownObservable(c.from).Subscribe(
            [&](const float& v) {
                values.push_back(v);
                at.push_back(eng::Time::TimeSinceStart() - start);
            },
            [&] { completedAt = eng::Time::TimeSinceStart() - start; });
        // 360 frames are 6 s, twice the longest count-down, so a value too many would be caught.
        for (int i = 0; i < 6 * 60; ++i) {
            Frame();
        }
        EXPECT_EQ(values, c.values);
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i], static_cast<double>(i), 1e-6) << "value " << i;
        }
        // It completes at the tick that would have shown 0 or less.
        EXPECT_NEAR(completedAt, c.values.empty() ? 0.0 : static_cast<double>(c.values.size()), 1e-6);
        // The subscription is still held here, so the count-down must have stopped its own tick on
        // completing.
        EXPECT_EQ(engine.Service<eng::ReactiveScheduler>().ActiveTicks(), 0u);
    }
}

TEST(TimeSystemParse, UsDatesParseAndAnythingElseIsTheZeroDate) {
    // The month comes first, so 3/4/2026 is 4 March. PM adds twelve hours, 10:42 becoming 22:42;
    // missing seconds read as 0 and a missing time as midnight. 2/30/2026 has the right form but
    // names no real day, so it too gives the zero date, which is the one sign of failure.
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"12/26/2026 10:42:38 AM", DateTime(2026, 12, 26, 10, 42, 38)},
        {"12/26/2026 10:42:38 PM", DateTime(2026, 12, 26, 22, 42, 38)},
        {"3/4/2026 7:05 PM", DateTime(2026, 3, 4, 19, 5, 0)},
        {"12/26/2026 22:42:38", DateTime(2026, 12, 26, 22, 42, 38)},
        {" 12/26/2026 ", DateTime(2026, 12, 26)},
        {"2026-12-26 10:42:38", DateTime(2026, 12, 26, 10, 42, 38)},
        {"December 26, 2026", DateTime(2026, 12, 26)},
        {"26/12/2026", DateTime()}, // day first is not the en-US way
        {"2/30/2026", DateTime()},
        {"tomorrow", DateTime()},
        {"", DateTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeSystem::GetConvertUSTimeFromString(c.text), c.expected);
    }
}

} // namespace
