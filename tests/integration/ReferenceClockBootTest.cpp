#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "support/engine/LoopbackHttpServer.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;

// Start-up waits for the reference clock: a server's "date" header sets it, and a server that never
// answers leaves the device's time once the time-out has passed.
TEST(ReferenceClockBootTest, StartUpTakesTheServersDateOrTheDevicesTimeWithinTheTimeOut) {
    struct Row {
        const char* label;
        eng::LoopbackHttpServer::Reply reply;
        TimeSystem::ReferenceSource source;
        eng::DateTime expected; // the clock at the moment it was set (UTC zone)
    };
    const eng::DateTime device(2026, 3, 10, 10, 0, 0);
    eng::LoopbackHttpServer::Reply dated;
    dated.headers.Add("Date", "Sat, 26 Dec 2026 10:42:38 GMT");
    eng::LoopbackHttpServer::Reply stalled;
    stalled.stall = true;
    // Well-formed dates no clock can show: the device is believed instead.
    eng::LoopbackHttpServer::Reply farFuture;
    farFuture.headers.Add("Date", "Fri, 31 Dec 9999 23:59:59 GMT");
    eng::LoopbackHttpServer::Reply farPast;
    farPast.headers.Add("Date", "Mon, 01 Jan 0001 00:00:00 GMT");
    const Row rows[] = {
        {"a good date header", dated, TimeSystem::ReferenceSource::Server, eng::DateTime(2026, 12, 26, 10, 42, 38)},
        {"a stalling server", stalled, TimeSystem::ReferenceSource::Device, device},
        {"the year 9999", farFuture, TimeSystem::ReferenceSource::Device, device},
        {"the year 0001", farPast, TimeSystem::ReferenceSource::Device, device},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        eng::LoopbackHttpServer server([&row](const eng::LoopbackHttpServer::Request&) { return row.reply; });
        ASSERT_TRUE(server.Listening());
        HarnessOptions options;
        options.startUtc = device;
        options.referenceClock.url = server.Url("/");
        options.referenceClock.connectTimeoutSeconds = 0.5;
        options.referenceClock.totalTimeoutSeconds = 0.5;
        GameHarness game(options);
        ASSERT_TRUE(game.OpenFirstScene());
        // The clock is set within the time-out (counted in game frames), then start-up goes on.
        const double deadline = 0.5 + 0.1;
        double waited = 0;
        auto ready = [] {
            for (const std::string& step : GameRoot::BootTrace()) {
                if (step.rfind("TimeSystem ready", 0) == 0) {
                    return true;
                }
            }
            return false;
        };
        while (!ready() && waited < deadline + 1.0) {
            game.Step();
            waited += 1.0 / 60.0;
        }
        ASSERT_TRUE(ready());
        EXPECT_LE(waited, deadline);
        EXPECT_EQ(TimeSystem::Source(), row.source);
        const double off = (TimeSystem::GetCurTime() - row.expected).TotalSeconds();
        EXPECT_GE(off, 0.0);
        EXPECT_LE(off, deadline + 0.1);
        EXPECT_TRUE(game.StepUntilPlaying());
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

// Headless, frames run as fast as they can, so a time-out counted in frames would be gone before any server
// could answer. Big frames make that plain: five seconds are five frames here, a few milliseconds of work.
// The deadline is real time, so a server that answers within 10 ms sets the clock, and a stalling one is
// given its whole time-out by the wall clock before the device's time is taken.
TEST(ReferenceClockBootTest, AHeadlessStartGivesTheServerItsTimeOutInRealTime) {
    struct Row {
        const char* label;
        eng::LoopbackHttpServer::Reply reply;
        double totalTimeout;
        TimeSystem::ReferenceSource source;
        double minSeconds; // real time the fetch took at least
    };
    eng::LoopbackHttpServer::Reply quick;
    quick.delaySeconds = 0.01;
    quick.headers.Add("Date", "Sat, 26 Dec 2026 10:42:38 GMT");
    eng::LoopbackHttpServer::Reply stalled;
    stalled.stall = true;
    const Row rows[] = {
        {"answers within 10 ms", quick, 5.0, TimeSystem::ReferenceSource::Server, 0.01},
        {"never answers", stalled, 0.5, TimeSystem::ReferenceSource::Device, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        eng::LoopbackHttpServer server([&row](const eng::LoopbackHttpServer::Request&) { return row.reply; });
        ASSERT_TRUE(server.Listening());
        HarnessOptions options;
        options.referenceClock.url = server.Url("/");
        options.referenceClock.connectTimeoutSeconds = std::min(3.0, row.totalTimeout);
        options.referenceClock.totalTimeoutSeconds = row.totalTimeout;
        options.frameSeconds = 1.0;
        options.waitForWeb = false;
        GameHarness game(options);
        ASSERT_TRUE(game.OpenFirstScene());
        auto ready = [] {
            for (const std::string& step : GameRoot::BootTrace()) {
                if (step.rfind("TimeSystem ready", 0) == 0) {
                    return true;
                }
            }
            return false;
        };
        const auto start = std::chrono::steady_clock::now();
        auto elapsed = [&start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        while (!ready() && elapsed() < row.totalTimeout + 5.0) {
            game.Step();
        }
        ASSERT_TRUE(ready());
        EXPECT_EQ(TimeSystem::Source(), row.source);
        EXPECT_GE(elapsed(), row.minSeconds);
        if (row.source == TimeSystem::ReferenceSource::Server) {
            // The clock was set from the header and has run on by the frames since.
            EXPECT_GE(TimeSystem::GetCurTime(), eng::DateTime(2026, 12, 26, 10, 42, 38));
        }
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

} // namespace
