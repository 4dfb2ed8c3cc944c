/*
 * Serves remote values from a loopback server and checks which of them may change the define
 * table. Fetch points the settings at the server and runs VsRemoteProp::FetchRemote as a coroutine
 * over engine frames until it ends, so a test can compare Define() before and after. Request
 * deadlines follow the fixture's clock, which Fetch moves by hand.
 */
#include "game/platform/rules/VsRemoteProp.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/WebClient.h"
#include "game/platform/PlatformTestSupport.h"
#include "game/platform/rules/PlatformSettings.h"
#include "support/engine/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Remote values served by a local server; the fetch runs as start-up runs it, across frames.
class VsRemotePropTest : public platformtest::PlatformFixture {
public:
    void SetUp() override {
        platformtest::PlatformFixture::SetUp();
        appCheck.answerAtOnce = true;
        root->gameObject()->AddComponent<MainThreadDispatcher>();
        engine.Service<eng::WebClient>().SetDeadlineClock(&clock);
        // The version is static and outlives the fixture, so it is kept here and put back in
        // TearDown. The update test measures its remote versions against 1.0.100.
        previousVersion = eng::DeviceInfo::AppVersion();
        eng::DeviceInfo::SetAppVersion("1.0.100");
    }
    void TearDown() override { eng::DeviceInfo::SetAppVersion(previousVersion); }

    // Serves body (or nothing, stalling) and runs the fetch to its end.
    void Fetch(eng::LoopbackHttpServer& server) {
        PlatformSettings settings = PlatformSettings::Load();
        settings.remoteConfigUrl = server.Url("/remote");
        PlatformSettings::Override(settings);
        bool done = false;
        // The flag comes in as a parameter because the lambda object is gone after this statement
        // while the coroutine runs on. A capture would dangle; the reference parameter is stored
        // in the coroutine's own frame.
        root->StartCoroutine([](bool& finished) -> eng::Routine {
            eng::Routine fetch = VsRemoteProp::FetchRemote();
            co_await fetch;
            finished = true;
        }(done));
        // Each round gives the web client up to 0.05 s of real time, moves the deadline clock by
        // as much and steps a frame so the routine can go on. 600 rounds cover 30 s on that clock.
        for (int frame = 0; frame < 600 && !done; ++frame) {
            engine.Service<eng::WebClient>().WaitIdle(0.05);
            clock.Advance(0.05);
            engine.Step(1.0 / 60.0);
        }
        ASSERT_TRUE(done);
    }
    int Define(const char* key) { return Tables::Instance()->GetDefineValue(key); }

    std::string previousVersion;
};

TEST_F(VsRemotePropTest, OnlyKnownKeysWithinTheirBoundsChange) {
    const int shippedGem = Define("update_gem_value");
    const int shippedReward = Define("crosspromotion_gem_reward");
    const int shippedManager = Define("manager_card_gem_cost");
    eng::LoopbackHttpServer server([](const eng::LoopbackHttpServer::Request&) {
        eng::LoopbackHttpServer::Reply reply;
        reply.body = R"({"update_gem_value": "70", "crosspromotion_gem_reward": 5000, "manager_card_gem_cost": 1,
                         "no_such_key": 3, "ab_1013_ab_key": 1.5, "ios_iap_review": "1"})";
        return reply;
    });
    eng::ScopedLogCapture log;
    Fetch(server);
    // A whole number sent as text is accepted. The next line makes sure that the shipped value was
    // not 70 already, which would make this check empty.
    EXPECT_EQ(Define("update_gem_value"), 70);
    EXPECT_NE(shippedGem, 70);
    EXPECT_EQ(Define("crosspromotion_gem_reward"), shippedReward); // out of bounds
    EXPECT_EQ(Define("manager_card_gem_cost"), shippedManager);    // not a key remote values may change
    EXPECT_EQ(Define("ab_1013_ab_key"), 0);                        // not a whole number
    EXPECT_EQ(log.Count("is out of its bounds"), 1);
    EXPECT_EQ(log.Count("may not be changed remotely"), 1);
    EXPECT_EQ(log.Count("is not a whole number"), 1);
    // A key the table does not have is passed over without a log line, unlike the three refusals
    // above.
    EXPECT_EQ(log.Count("no_such_key"), 0);
}

TEST_F(VsRemotePropTest, ARemoteVersionAboveTheBuildAsksForTheUpdateButAHardOneAboveItIsRefused) {
    eng::LoopbackHttpServer server([](const eng::LoopbackHttpServer::Request&) {
        eng::LoopbackHttpServer::Reply reply;
        reply.body = R"({"hard_version_aos": 150, "version_aos": 120})";
        return reply;
    });
    Fetch(server);
    EXPECT_EQ(Define("version_aos"), 120);
    EXPECT_EQ(Define("hard_version_aos"), 100); // above the version in force
    // Starts as true so that the false below shows the call has written it. The update is asked
    // for because of 120, but as a soft one, since the hard version stayed at 100.
    bool hard = true;
    EXPECT_TRUE(root->ForceUpdateByAppVersion(hard));
    EXPECT_FALSE(hard);
}

TEST_F(VsRemotePropTest, ASilentServerIsGivenUpAfterItsDeadlineAndTheTableStands) {
    eng::LoopbackHttpServer server([](const eng::LoopbackHttpServer::Request&) {
        eng::LoopbackHttpServer::Reply reply;
        reply.stall = true;
        return reply;
    });
    const int shipped = Define("update_gem_value");
    eng::ScopedLogCapture log;
    const double before = clock.Seconds();
    Fetch(server);
    // Start-up waits no longer than the deadline (the web client may give up first on a slow machine).
    EXPECT_LT(clock.Seconds() - before, VsRemoteProp::kFetchDeadlineSeconds + 1.0);
    EXPECT_EQ(Define("update_gem_value"), shipped);
}

TEST(VsRemotePropLimitsTest, BrokenBoundsAreLeftOut) {
    eng::ScopedLogCapture log;
    const auto limits = VsRemoteProp::ReadLimits(nlohmann::json::parse(
        R"({"limits": {"a": {"min": 0, "max": 3}, "b": {"min": 4, "max": 1}, "c": {"min": "0", "max": 1}, "d": 7}})"));
    // Only "a" is usable. "b" has its minimum 4 above its maximum 1, "c" has a text as minimum and
    // "d" is not an object; each is logged once, hence 3.
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_EQ(limits.at("a").max, 3);
    EXPECT_EQ(log.Count("DefineLimits"), 3);
}

} // namespace
