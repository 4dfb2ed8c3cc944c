/*
 * Runs the user segment request against a local HTTP server and checks the body sent, the
 * configuration applied and what is kept for the next run. A run creates a system, gives it a
 * context and perhaps a conversion, reports the save as loaded and then steps time until the reply
 * is handled. Preferences carry the segment and the cached configuration from one run to the next,
 * while the server's reply is set through two fixture fields. The last test leaves the server out
 * and covers how conversion data is merged and stored.
 */
#include "game/platform/rules/UserSegmentSystem.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebClient.h"
#include "game/platform/PlatformTestSupport.h"
#include "game/platform/rules/AppsflyerConversationObject.h"
#include "game/platform/rules/PlatformSettings.h"
#include "support/engine/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The game's side as a test sets it; keeps the configurations it was given.
class FakeSegmentContext final : public ISegmentContext {
public:
    // Keeps a reference to the fixture's list, because the context itself is handed over to the
    // system. The list must outlive each system that can still apply a configuration.
    explicit FakeSegmentContext(std::vector<std::string>& applied) : applied_(applied) {}
    std::string BundleId() override { return "com.vostrand.pellorin"; }
    std::string Uuid() override { return "u-1"; }
    std::string CountryCode() override { return "KR"; }
    int InappCount() override { return 2; }
    int AdsCount() override { return 5; }
    eng::DateTime FirstLoginTime() override { return eng::DateTime(2026, 3, 1, 8, 30, 0); }
    void ApplyServerConfig(const std::string& json) override { applied_.push_back(json); }

private:
    std::vector<std::string>& applied_;
};

class UserSegmentSystemTest : public platformtest::PlatformFixture {
public:
    void SetUp() override {
        platformtest::PlatformFixture::SetUp();
        previousVersion = eng::DeviceInfo::AppVersion();
        eng::DeviceInfo::SetAppVersion("1.0.100");
        // The handler reads the status and answer fields when a request arrives, so a test can
        // change the reply between runs without a new server.
        server = std::make_unique<eng::LoopbackHttpServer>([this](const eng::LoopbackHttpServer::Request&) {
            eng::LoopbackHttpServer::Reply reply;
            reply.status = status;
            reply.body = answer;
            return reply;
        });
        // Only the host is replaced; the other settings stay as loaded. The server has to be
        // running first, since its address is taken here.
        PlatformSettings settings = PlatformSettings::Load();
        settings.segmentHost = server->Url("");
        PlatformSettings::Override(settings);
    }
    void TearDown() override { eng::DeviceInfo::SetAppVersion(previousVersion); }
    // Moves the test clock and the engine together in half-second steps, so 28.5 seconds is 57
    // steps. Waiting for the web client comes after that, and the short last step gives the engine
    // a frame in which to handle a reply that has come in.
    void StepRealSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            clock.Advance(0.5);
            engine.Step(0.5);
        }
        engine.Service<eng::WebClient>().WaitIdle(5);
        engine.Step(0.01);
    }
    // The system of one run, in the root's place as the root makes it at start (the root hands itself over).
    UserSegmentSystem& FreshSystem() {
        // The reference is taken before the pointer is moved and stays valid, as the object itself
        // does not move. The system it replaces is kept in a list, so references from earlier runs
        // don't dangle.
        auto next = std::make_unique<UserSegmentSystem>();
        UserSegmentSystem& made = *next;
        replaced.push_back(root->ReplaceSystem(std::move(next)));
        return made;
    }
    // One run: a system with the conversion (none: the callback never comes) once the save has loaded.
    void Run(UserSegmentSystem& segments, const ConversionInfo* conversion) {
        // The context must be in place before anything can trigger the request. The conversion is
        // given before the load is reported, so with one present the request goes out without the
        // long wait.
        segments.Init(std::make_unique<FakeSegmentContext>(applied));
        if (conversion != nullptr) {
            segments.SetConversion(conversion);
        }
        segments.UserDataLoadDone();
        StepRealSeconds(0.5);
    }

    std::vector<std::string> applied;
    std::vector<std::unique_ptr<UserSegmentSystem>> replaced;
    int status = 200;
    std::string answer = R"({"segment":7,"rule_version":"r3","reason":"payer","inter_cooltime":90})";
    std::unique_ptr<eng::LoopbackHttpServer> server;
    std::string previousVersion;
};

TEST_F(UserSegmentSystemTest, TheBodyAsSentTheAnswerStoredAndItsSegmentSentNextRun) {
    ConversionInfo info;
    info.Campaign = "spring";
    info.MediaSource = "fb";
    info.AfStatus = "Non-organic";
    info.InstallDate = "2026-02-28";
    UserSegmentSystem& first = FreshSystem();
    Run(first, &info);
    ASSERT_EQ(server->Requests().size(), 1u);
    const eng::LoopbackHttpServer::Request sent = server->Requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/get-config");
    EXPECT_EQ(sent.headers.Get("Content-Type"), "application/json");
    // The body is compared as one string, so key order and spacing count as well as the values.
    // The segment is 0 because no earlier run has stored one.
    EXPECT_EQ(sent.body, R"({"bundle_id":"com.vostrand.pellorin","campaign":"spring","media_source":"fb",)"
                         R"("install_date":"2026-02-28","country_code":"KR","platform":"aos","inapp_cnt":2,)"
                         R"("reward_ad_cnt":5,"af_status":"Non-organic","segment":0,"test":0,)"
                         R"("app_version":"1.0.100","uuid":"u-1"})");
    EXPECT_EQ(applied, std::vector<std::string>{answer});
    EXPECT_EQ(first.Segment(), 7);
    // The cache must hold the server's text unchanged, not a rewritten form of it.
    EXPECT_EQ(UserSegmentSystem::GetCachedConfigJson(), answer);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"segment_post", "segment_response"}));

    // Next run, without a known status: the stored segment goes back and "af_status" is left out.
    UserSegmentSystem& next = FreshSystem();
    ConversionInfo organic;
    Run(next, &organic);
    ASSERT_EQ(server->Requests().size(), 2u);
    // The status would stand between these two keys, as in the first body. Finding them side by
    // side shows that it was left out, and the 7 is the segment stored by the first run.
    EXPECT_NE(server->Requests()[1].body.find(R"("reward_ad_cnt":5,"segment":7,"test":0)"), std::string::npos)
        << server->Requests()[1].body;
    EXPECT_EQ(server->Requests()[1].body.find("af_status"), std::string::npos);
}

TEST_F(UserSegmentSystemTest, WithoutConversionDataItWaitsThirtySecondsThenSendsTheFirstLoginDate) {
    UserSegmentSystem& segments = FreshSystem();
    Run(segments, nullptr);
    // Run has already used 0.5 seconds, so this brings the clock to 29.0, just short of the limit.
    // The 1.5 seconds that follow take it to 30.5 and past it.
    StepRealSeconds(28.5);
    EXPECT_TRUE(server->Requests().empty());
    StepRealSeconds(1.5);
    ASSERT_EQ(server->Requests().size(), 1u);
    // The install date falls back to the day of the first login: 2026-03-01 08:30 becomes
    // "2026-03-01". Campaign and media source are sent as empty strings rather than left out.
    EXPECT_NE(server->Requests()[0].body.find(R"("campaign":"","media_source":"","install_date":"2026-03-01")"),
              std::string::npos)
        << server->Requests()[0].body;
    // A conversion arriving later sends nothing more: once per run.
    ConversionInfo late;
    segments.SetConversion(&late);
    StepRealSeconds(0.5);
    EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(UserSegmentSystemTest, AFailureOrAnAnswerThatIsNoConfigurationAppliesTheCacheAndStoresNothing) {
    // Stands for an earlier successful run. Each row builds a new system, which must end up with
    // this segment 3 and this cached text whatever the server says.
    eng::Prefs::SetInt(UserSegmentSystem::SegmentKey, 3);
    eng::Prefs::SetString(UserSegmentSystem::ConfigCacheKey, R"({"segment":3})");
    struct Case {
        const char* name;
        int status;
        std::string answer;
    };
    // A 200 status alone is not enough. The body must also be JSON with a segment in range, so
    // {"segment":5000} is refused although it parses.
    for (const Case& c : std::vector<Case>{{"server error", 500, "{}"},
                                           {"not JSON", 200, "<html>busy</html>"},
                                           {"no segment", 200, R"({"reason":"x"})"},
                                           {"segment out of range", 200, R"({"segment":5000})"}}) {
        SCOPED_TRACE(c.name);
        status = c.status;
        answer = c.answer;
        applied.clear();
        UserSegmentSystem& segments = FreshSystem();
        ConversionInfo info;
        Run(segments, &info);
        EXPECT_EQ(applied, std::vector<std::string>{R"({"segment":3})"});
        EXPECT_EQ(segments.Segment(), 3);
        EXPECT_EQ(UserSegmentSystem::GetCachedConfigJson(), R"({"segment":3})");
    }
    // Checked after the loop, so it covers all four rows: a refused answer must not be reported as
    // a response.
    EXPECT_TRUE(analytics.EventsNamed("segment_response").empty());
}

TEST(ConversionInfoTest, AStoredCampaignSurvivesACallbackWithoutOneAndABadInstallTimeIsUnknown) {
    // The folder is declared before the engine and is therefore destroyed after it, so it is there
    // for the engine's whole life.
    eng::ScopedDataFolder folder;
    eng::Engine engine;
    ConversionInfo stored;
    stored.Campaign = "spring";
    stored.InstallDate = "2026-02-28";
    stored.Save();
    AppsflyerConversationObject* receiver =
        eng::GameObject::Create("AppsflyerCallback")->AddComponent<AppsflyerConversationObject>();
    std::vector<ConversionInfo> handed;
    receiver->UserSegmentAction = [&handed](const ConversionInfo& info) { handed.push_back(info); };
    // Three fields, three outcomes: the missing campaign keeps its stored value, the media source
    // is taken over, and the install time in another format leaves the stored date alone.
    receiver->onConversionDataSuccess(R"({"media_source":"fb","install_time":"28/02/2026 10:00","af_status":null})");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].Campaign, "spring");
    EXPECT_EQ(handed[0].MediaSource, "fb");
    EXPECT_EQ(handed[0].InstallDate, "2026-02-28"); // the callback's time is not yyyy-MM-dd
    // A null status becomes a present but empty string, which differs from an unset one.
    EXPECT_EQ(handed[0].AfStatus, std::optional<std::string>(""));
    receiver->onConversionDataSuccess("not json");
    EXPECT_EQ(handed.back().MediaSource, "fb"); // stored by the first callback
}

} // namespace
