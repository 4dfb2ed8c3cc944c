#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/WebClient.h"
#include "game/root/TimeSystem.h"
#include "sdk/PlatformServices.h"
#include "sdk/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace clocktest {

// Switches the process time zone (a POSIX zone string such as "KST-9") and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", tz.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// The device clock, set by hand.
class FakeWallClock final : public sdk::WallClock {
public:
    eng::DateTime UtcNow() override { return now; }
    eng::DateTime now = eng::DateTime(2026, 1, 1, 0, 0, 0, eng::DateTimeKind::Utc);
};

// Something to run routines on.
class RoutineHost : public eng::Behaviour {};

// Sets the game clock to a local wall-clock time of the current zone through the device fallback (no server).
inline void StartClockAt(FakeWallClock& wall, eng::Behaviour& host, eng::DateTime local) {
    wall.now = eng::DateTime::SpecifyKind(local, eng::DateTimeKind::Local).ToUniversalTime();
    host.StartCoroutine(TimeSystem::FetchReferenceTime(TimeSystem::ReferenceClockSettings{}, {}));
    ASSERT_TRUE(TimeSystem::IsReady());
}

// An engine whose real time moves only by hand (with a game clock of its own, unfetched), and a device clock
// the fallback reads.
class ClockFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetRealtimeClock(&realtime);
        // Request deadlines are real time too; here they move with the hand-moved clock.
        engine.Service<eng::WebClient>().SetDeadlineClock(&realtime);
        engine.Service<sdk::PlatformServices>().SetWallClock(&wall);
        host = eng::GameObject::Create("Host")->AddComponent<RoutineHost>();
    }

    void StartClockAt(eng::DateTime local) { clocktest::StartClockAt(wall, *host, local); }

    eng::ManualClock realtime;
    FakeWallClock wall; // outlives the engine that reads it
    eng::Engine engine;
    RoutineHost* host = nullptr;
};

} // namespace clocktest
