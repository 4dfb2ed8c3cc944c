/*
 * Drives rewarded-ad requests through the game against a fake ad network and checks that a request
 * is answered once, with the right counts, analytics and overlays. Answers collect in
 * `ads.answers` and arrive while frames are stepped, so the tests step before they look. With a
 * silent show the test plays the network itself, emitting shown, reward and closed for a given
 * show id. The parameterized part runs the ways a request can fail, from a missing queue to an ad
 * closed early, and the last test checks plain value helpers without a game.
 */
#include "AdsTestSupport.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "support/game/AdsFakes.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using adstest::AdsGame;
using gametest::FakeAdNetwork;
using RC = ConfigEnums::RecordCountKeys;

class VsAdxPropTest : public ::testing::Test {
protected:
    AdsGame ads;
};

TEST_F(VsAdxPropTest, ALoadedAdAnswersOnceAFrameAfterItsRewardFromTheNetworksThread) {
    ads.Ads().show = FakeAdNetwork::Show::Silent;
    ASSERT_TRUE(ads.Boot());
    ASSERT_TRUE(ads.Adx().IsRewardedAd());
    ads.Ask();
    ASSERT_EQ(ads.Ads().Rewarded().showsAsked, 1);
    EXPECT_TRUE(ads.LoadingShown());
    // The events below carry this id, which ties them to this one show.
    const int show = ads.Ads().Rewarded().lastShowId;
    ads.Ads().Rewarded().EmitShown(show);
    ads.Ads().Rewarded().EmitReward(show);
    EXPECT_TRUE(ads.answers.empty()) << "never inside the network's call";
    ads.game.Step(1);
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
    // The close that follows a reward must not add a second answer; after it the loading overlay
    // is down.
    ads.Ads().Rewarded().EmitClosed(show);
    ads.game.Step(3);
    EXPECT_EQ(ads.answers, std::vector<bool>{true}) << "once";
    EXPECT_FALSE(ads.LoadingShown());
    // An ad that was really watched raises the watch count only. The no-ads count is for rewards
    // given without one, as the next test shows.
    EXPECT_EQ(ads.game.Data().GetRecordCount(RC::AdWatchCount), 1);
    EXPECT_EQ(ads.game.Data().GetRecordCount(RC::NoAdsRewardCount), 0);
    EXPECT_EQ(ads.game.Analytics().EventsNamed("m_ads_reward").size(), 1u);
    // A second later the next ad loads.
    ads.game.StepSeconds(1.5);
    // One load was asked for before the first show and one after it, which makes two.
    EXPECT_EQ(ads.Ads().Rewarded().loadsAsked, 2);
}

TEST_F(VsAdxPropTest, AdFreeAndTicketsAnswerWithoutAnAd) {
    ASSERT_TRUE(ads.Boot());
    ads.GiveTickets(2);
    ads.Ask();
    ads.game.Step(2);
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
    EXPECT_EQ(ads.Tickets(), eng::BigInteger(1)) << "two tickets become one";
    EXPECT_EQ(ads.game.Analytics().EventsNamed("m_ad_ticket_reward").size(), 1u);

    // One ticket is left at this point, so the subscription and the ticket could both answer. The
    // subscription goes first and the ticket stays.
    ads.GiveSubscription(static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7));
    ads.Ask();
    ads.game.Step(2);
    EXPECT_EQ(ads.answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(ads.Tickets(), eng::BigInteger(1)) << "ad-free spends no ticket";
    EXPECT_EQ(ads.Ads().Rewarded().showsAsked, 0);
    // Both answers count as a watch and as a no-ads reward. Their analytics differ: the ticket
    // logs m_ad_ticket_reward, the subscription m_no_ads_reward.
    EXPECT_EQ(ads.game.Data().GetRecordCount(RC::AdWatchCount), 2);
    EXPECT_EQ(ads.game.Data().GetRecordCount(RC::NoAdsRewardCount), 2);
    EXPECT_EQ(ads.game.Analytics().EventsNamed("m_no_ads_reward").size(), 1u);
    EXPECT_EQ(ads.game.Root().ShopSystem().RewardAdsShowCount, 0);
}

TEST_F(VsAdxPropTest, EveryThirdWatchedAdOpensTheAdFreeOffer) {
    ASSERT_TRUE(ads.Boot());
    ads.game.Root().ReplaceSystem<ShopPackageSystem>(std::make_unique<gametest::OpenPackageSystem>());
    UISystem& ui = ads.game.Root().UISystem();
    for (int watched = 1; watched <= 6; ++watched) {
        // A shown ad is used up, so each round waits until the next one is loaded; a request
        // without an ad would take the failure path.
        ASSERT_TRUE(ads.game.StepUntil([this] { return ads.Adx().IsRewardedAd(); })) << watched;
        ads.Ask();
        ASSERT_TRUE(ads.game.StepUntil([&] { return static_cast<int>(ads.answers.size()) == watched; }));
        ads.game.Step(2);
        const bool offered = ui.isOpenUI<PageAdsPackage>();
        EXPECT_EQ(offered, watched % 3 == 0) << "after ad " << watched;
        if (offered) {
            // Without this the page opened after ad 3 would still be up after ad 4 and be taken
            // for a new offer. With it, the offers come after ads 3 and 6.
            ui.CloseUI<PageAdsPackage>();
        }
    }
}

// A request that can't get an ad: its setup before boot, what happens after the request.
struct FailureCase {
    const char* name;
    std::function<void(FakeAdNetwork&)> before;
    // Seconds to wait after the request.
    double wait;
    // When the request is made: in the idle world once the queue is up, before the queue exists (right after
    // the network started), or in the idle world whatever the network did.
    enum class When { Playing, BeforeQueue, AfterBoot } when = When::Playing;
};

class RewardedFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    AdsGame ads;
};

TEST_P(RewardedFailureTest, AnswersFalseOnceShowsTheToastAndSpendsNothing) {
    const FailureCase& c = GetParam();
    // The fake has to be set before the start, since the network starts and the first load is
    // asked for during it.
    c.before(ads.Ads());
    switch (c.when) {
    case FailureCase::When::Playing:
        ASSERT_TRUE(ads.Boot());
        break;
    case FailureCase::When::BeforeQueue:
        ASSERT_TRUE(ads.game.OpenFirstScene());
        // Stops in the short window where the network is initialised but the queue doesn't exist;
        // the assertion on a null scheduler proves the window was hit.
        ASSERT_TRUE(ads.game.StepUntil([this] { return ads.game.HasRoot() && ads.Adx().IsRewardAdsInit(); }));
        ASSERT_EQ(ads.Adx().Scheduler(), nullptr);
        break;
    case FailureCase::When::AfterBoot:
        // Boots the game alone and doesn't wait for the ad queue, because in this case the network
        // never reports that it has started.
        ASSERT_TRUE(ads.game.Boot());
        break;
    }
    // Taken before the request and compared afterwards, so the check holds whatever the count was
    // at the start.
    const int watched = ads.game.Data().GetRecordCount(RC::AdWatchCount);
    ads.Ask();
    ads.game.StepSeconds(c.wait);
    EXPECT_EQ(ads.answers, std::vector<bool>{false});
    EXPECT_TRUE(ads.ToastShown());
    if (c.when == FailureCase::When::BeforeQueue) {
        // The start-up's own loading screen is still up: the request must not keep it once the start ends.
        ASSERT_TRUE(ads.game.StepUntilPlaying());
        ads.game.StepSeconds(2);
    }
    EXPECT_FALSE(ads.LoadingShown());
    EXPECT_EQ(ads.game.Data().GetRecordCount(RC::AdWatchCount), watched);
    EXPECT_FALSE(ads.Adx().IsRewardPending());
    // Twenty seconds outlast both the 10 and the 15 second limits, so a timer left running by the
    // failed request would show up as a second answer.
    ads.game.StepSeconds(20);
    EXPECT_EQ(ads.answers.size(), 1u) << "once";
}

// The waits end 0.2 seconds after the moment an answer is due: 15.2 for the 15 second limit on
// loading or starting, 10.2 for the 10 second watchdog on a silent show, and 0.2 where the failure
// is known at once. A request before the queue exists also fails at once, though its load is
// silent, as there is nothing to wait in.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedFailureTest,
    ::testing::Values(FailureCase{"NoQueueYet", [](FakeAdNetwork& n) { n.load = FakeAdNetwork::Load::Silent; }, 0.2,
                                  FailureCase::When::BeforeQueue},
                      FailureCase{"LoadFailure", [](FakeAdNetwork& n) { n.load = FakeAdNetwork::Load::Fail; }, 0.2},
                      FailureCase{"LoadLimit", [](FakeAdNetwork& n) { n.load = FakeAdNetwork::Load::Silent; }, 15.2},
                      FailureCase{"Watchdog", [](FakeAdNetwork& n) { n.show = FakeAdNetwork::Show::Silent; }, 10.2},
                      FailureCase{"ShowFailure", [](FakeAdNetwork& n) { n.show = FakeAdNetwork::Show::Fail; }, 0.2},
                      FailureCase{"ClosedEarly", [](FakeAdNetwork& n) { n.show = FakeAdNetwork::Show::Skip; }, 0.2},
                      FailureCase{"SlowStart", [](FakeAdNetwork& n) { n.start = FakeAdNetwork::Start::Silent; }, 15.2,
                                  FailureCase::When::AfterBoot}),
    [](const ::testing::TestParamInfo<FailureCase>& failure) { return std::string(failure.param.name); });

TEST_F(VsAdxPropTest, AnAdGivenUpByItsWatchdogIsClosedAndNeverPaysALaterRequest) {
    ads.Ads().show = FakeAdNetwork::Show::Silent;
    ASSERT_TRUE(ads.Boot());
    ads.Ask();
    // Kept now because lastShowId moves on to the new show as soon as the second request is made.
    const int abandoned = ads.Ads().Rewarded().lastShowId;
    ads.game.StepSeconds(10.2);
    ASSERT_EQ(ads.answers, std::vector<bool>{false});
    EXPECT_EQ(ads.Ads().Rewarded().closedByGame, std::vector<int>{abandoned});
    // The next ad loads; a new request shows it; the abandoned one then pays out late.
    ads.Ads().Rewarded().EmitLoaded(5.0);
    ads.game.Step(2);
    ads.Ask();
    ads.Ads().Rewarded().EmitShown(abandoned);
    // Rewards are matched by show id. If a reward simply went to whichever request is pending,
    // this late one would pay the second request for an ad nobody finished.
    ads.Ads().Rewarded().EmitReward(abandoned);
    ads.game.Step(3);
    EXPECT_EQ(ads.answers, std::vector<bool>{false}) << "the later request is still waiting for its own ad";
    const int current = ads.Ads().Rewarded().lastShowId;
    ads.Ads().Rewarded().EmitShown(current);
    ads.Ads().Rewarded().EmitReward(current);
    ads.game.Step(2);
    EXPECT_EQ(ads.answers, (std::vector<bool>{false, true}));
}

TEST_F(VsAdxPropTest, ASecondRequestIsRefusedAndTheFirstStillAnswered) {
    ads.Ads().show = FakeAdNetwork::Show::Silent;
    ASSERT_TRUE(ads.Boot());
    // With a ticket in hand the request would be answered without an ad and there would be nothing
    // pending for the second request to collide with.
    ads.GiveTickets(0);
    ads.Ask();
    std::vector<bool> second;
    // The second request reports into its own list, so its refusal can't be mistaken for an answer
    // to the first.
    ads.Adx().ShowRewardAD(VsAdxProp::AdRewardType::Boost_Currency, [&](bool ok) { second.push_back(ok); });
    ads.game.Step(2);
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_TRUE(ads.answers.empty());
    EXPECT_FALSE(ads.ToastShown()) << "the refusal is quiet; the first request's overlay stays";
    EXPECT_TRUE(ads.LoadingShown());
    const int show = ads.Ads().Rewarded().lastShowId;
    ads.Ads().Rewarded().EmitShown(show);
    ads.Ads().Rewarded().EmitReward(show);
    ads.game.Step(2);
    EXPECT_EQ(ads.answers, std::vector<bool>{true});
    // The refused request never reached the network.
    EXPECT_EQ(ads.Ads().Rewarded().showsAsked, 1);
}

TEST(VsAdxPropValues, NetworkECPMOutsideItsRangeCountsAsZero) {
    EXPECT_EQ(VsAdxProp::SafeECPM(4.5), 4.5);
    EXPECT_EQ(VsAdxProp::SafeECPM(-1.0), 0.0);
    EXPECT_EQ(VsAdxProp::SafeECPM(10000.5), 0.0);
    // NaN compares false with everything, so a check that only rejects values below 0 or above the
    // maximum would let it through. It needs a test of its own or a check phrased as "inside the
    // range".
    EXPECT_EQ(VsAdxProp::SafeECPM(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(VsAdxProp::SafeECPM(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(VsAdxProp::GetAdLogIdx(VsAdxProp::AdRewardType::Boost_Currency), "boost_currency");
    // Log names don't follow the enum names, here and for Sniper_Win below, so they can't be
    // derived from them.
    EXPECT_EQ(VsAdxProp::GetAdLogIdx(VsAdxProp::AdRewardType::Seasonal_MoneySupply), "seasonaladsupply_money");
    EXPECT_EQ(VsAdxProp::GetInterstitialLogIdx(VsAdxProp::AdInterType::Sniper_Win), "sniper_clear");
}

} // namespace
