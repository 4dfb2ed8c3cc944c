/*
 * Runs the start-up country lookup against a loopback server and checks which answers are taken as
 * the player's country. Lookup overrides the settings, starts the routine on a host object and
 * steps frames until the answer has been read. The country found is kept in state that belongs to
 * the current engine, and the device's region stands in while that state is empty.
 */
#include "game/root/CountryCodeLookup.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/WebClient.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ProjectUtilityState.h"
#include "support/engine/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using eng::LoopbackHttpServer;

class Host : public eng::Behaviour {};

class CountryCodeLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetRealtimeClock(&clock);
        host = eng::GameObject::Create("Host")->AddComponent<Host>();
        // "DE" appears in none of the served answers, so a test can tell the device's region from
        // a country that was looked up.
        eng::DeviceFacts facts;
        facts.country = "DE";
        eng::DeviceInfo::SetOverride(facts);
    }
    void TearDown() override { eng::DeviceInfo::ClearOverride(); }

    // Runs the start-up lookup against a server answering reply, until the answer has been read.
    void Lookup(const LoopbackHttpServer::Reply& reply, double timeout = 2.0) {
        // The server lives only as long as this call, so the request has to be finished before the
        // function returns.
        LoopbackHttpServer server([reply](const LoopbackHttpServer::Request&) { return reply; });
        ASSERT_TRUE(server.Listening());
        // The limit of 1024 bytes is what the huge body in the cases below runs into.
        CountryCodeLookup::OverrideSettings(CountryCodeLookup::Settings{server.Url(""), timeout, 1024});
        host->StartCoroutine(ProjectUtility::FetchCountryCodeByIP());
        ASSERT_TRUE(engine.Service<eng::WebClient>().WaitIdle(10.0));
        // Once the web client is idle, the reply still has to be handed to the routine, which
        // happens while frames are stepped.
        for (int i = 0; i < 3; ++i) {
            engine.Step(1.0 / 60);
        }
        // Exactly one request is expected, so a failed lookup is not tried again. The routine adds
        // "/json" to the configured address itself.
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].path, "/json");
    }

    eng::ManualClock clock;
    eng::Engine engine;
    Host* host = nullptr;
};

TEST_F(CountryCodeLookupTest, OnlyAWholeAnswerWithTwoCapitalsIsTaken) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
        double timeout;
        std::string country; // what the player's country reads afterwards
    };
    auto answer = [](std::string body, int status = 200) {
        LoopbackHttpServer::Reply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    };
    // 64 * 1024 is 65536 bytes, far above the 1024 that Lookup allows.
    LoopbackHttpServer::Reply huge;
    huge.hugeBodyBytes = 64 * 1024;
    LoopbackHttpServer::Reply stall;
    stall.stall = true;
    // "JP" is the value set before each lookup, so expecting it means that the answer was refused
    // and the earlier country kept.
    const Case cases[] = {
        {"good answer", answer(R"({"ip": "203.0.113.7", "city": "Seoul", "country": "KR"})"), 2.0, "KR"},
        {"lower-case code", answer(R"({"country": "kr"})"), 2.0, "JP"},
        {"three letters", answer(R"({"country": "KOR"})"), 2.0, "JP"},
        {"missing field", answer(R"({"ip": "203.0.113.7", "region": "KR"})"), 2.0, "JP"},
        {"not a text", answer(R"({"country": 82})"), 2.0, "JP"},
        {"not JSON", answer(R"(<html>"country":"KR"</html>)"), 2.0, "JP"},
        {"server error", answer(R"({"country": "KR"})", 500), 2.0, "JP"},
        {"huge body", huge, 2.0, "JP"},
        {"stall past the time-out", stall, 0.3, "JP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed lookup leaves whatever an earlier one found.
        ProjectUtilityState::Current()->ipCountryCode = "JP";
        eng::ScopedLogCapture log;
        Lookup(c.reply, c.timeout);
        EXPECT_EQ(ProjectUtility::ipCountryCode(), c.country);
        // Each refused answer costs exactly one warning, and the good one costs none.
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.country == "KR" ? 0 : 1);
    }
}

TEST_F(CountryCodeLookupTest, TheDeviceRegionStandsInUntilTheLookupSucceeds) {
    EXPECT_EQ(ProjectUtility::GetDeviceCountryCode(), "DE");
    LoopbackHttpServer::Reply reply;
    reply.body = R"({"country": "BR"})";
    Lookup(reply);
    EXPECT_EQ(ProjectUtility::GetDeviceCountryCode(), "BR");

    ProjectUtilityState::Current()->ipCountryCode.clear();
    eng::DeviceFacts facts;
    facts.country = "??";
    eng::DeviceInfo::SetOverride(facts);
    EXPECT_EQ(ProjectUtility::GetDeviceCountryCode(), "");
}

// The country belongs to the run that found it: another engine in the same process knows none.
TEST_F(CountryCodeLookupTest, ASecondEngineStartsWithoutTheCountry) {
    LoopbackHttpServer::Reply reply;
    reply.body = R"({"country": "BR"})";
    Lookup(reply);
    ASSERT_EQ(ProjectUtility::GetDeviceCountryCode(), "BR");
    {
        // While this engine lives it is the current one, and its state starts empty. The device
        // facts do not belong to an engine, so "DE" still shows. When the block ends, the first
        // engine and its "BR" are current again.
        eng::Engine second;
        EXPECT_EQ(ProjectUtility::ipCountryCode(), "");
        EXPECT_EQ(ProjectUtility::GetDeviceCountryCode(), "DE");
    }
    EXPECT_EQ(ProjectUtility::GetDeviceCountryCode(), "BR");
}

TEST_F(CountryCodeLookupTest, SettingsAreCheckedWhereTheyEnter) {
    const CountryCodeLookup::Settings shipped = CountryCodeLookup::LoadSettings();
    EXPECT_EQ(shipped.url, "https://ipinfo.io");
    EXPECT_EQ(shipped.timeoutSeconds, 5.0);

    eng::ScopedLogCapture log;
    // Each field is checked on its own: the file address becomes empty, the negative time-out goes
    // back to 5.0 and the text given as a size goes back to the default. That makes three
    // warnings.
    const CountryCodeLookup::Settings bad = CountryCodeLookup::ReadSettings(
        nlohmann::json{{"url", "file:///etc/passwd"}, {"timeoutSeconds", -1}, {"maxResponseBytes", "lots"}});
    EXPECT_EQ(bad.url, "");
    EXPECT_EQ(bad.timeoutSeconds, 5.0);
    EXPECT_EQ(bad.maxResponseBytes, CountryCodeLookup::Settings{}.maxResponseBytes);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
}

} // namespace
