/*
 * Runs a booted game against a fake ad network and checks what ads leave behind. Interstitial
 * shows must reach the caller's callback, the live shop data and the save file; paid impressions
 * must reach analytics, attribution and the milestone events; the first load with an eCPM must
 * send one event per save. Each test boots the game, makes the fake network act, steps some frames
 * so the effects arrive, then reads the recorded events or data.
 */
#include "AdsTestSupport.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataState.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using adstest::AdsGame;
using gametest::FakeAdNetwork;
using Inter = VsAdxProp::AdInterType;

// Finds a parameter by key and by type: a value stored under the key as something other than
// double counts as missing, so the callers check the type too.
std::optional<double> Real(const gametest::SentEvent& event, const std::string& key) {
    for (const VsParameter& p : event.parameters) {
        if (p.key == key) {
            if (const auto* value = std::get_if<double>(&p.value)) {
                return *value;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> Text(const gametest::SentEvent& event, const std::string& key) {
    for (const VsParameter& p : event.parameters) {
        if (p.key == key) {
            if (const auto* value = std::get_if<std::string>(&p.value)) {
                return *value;
            }
        }
    }
    return std::nullopt;
}

// Waits for the pending save first, so the file read is the finished one. The EXPECTs do not stop
// the test; after a failed read the caller may get a default state.
UserDataState SavedState(gametest::GameHarness& game) {
    game.Data().WaitForSave();
    std::string bytes;
    UserDataState state;
    EXPECT_TRUE(eng::DataFolder::ReadFile(game.SaveFile(), SaveFile::kMaxFileBytes, bytes));
    EXPECT_EQ(SaveFile::Read(bytes, state), SaveFile::Check::Ok);
    return state;
}

class InterstitialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ads.Boot());
        // An interstitial has to be loaded before a show can succeed. If this or the boot fails,
        // gtest skips the test body.
        ASSERT_TRUE(ads.game.StepUntil([this] { return ads.Adx().IsInterstitialAd(); }));
        ShopSystem& shop = ads.game.Root().ShopSystem();
        // Two shows per day and no wait between them, so a test can reach the cap with its third
        // show in a row.
        shop.Interstitial_ad_chapter_clear_count = 2;
        shop.Interstitial_ad_cooltime = 0;
    }
    // Returns each answer the callback gave within three frames. Comparing with a one-element list
    // therefore also checks that it was called exactly once; an empty list means no answer came.
    std::vector<bool> Show(Inter kind) {
        std::vector<bool> heard;
        ads.Adx().ShowInterstitialAD(kind, [&heard](bool shown) { heard.push_back(shown); });
        ads.game.Step(3);
        return heard;
    }
    AdsGame ads;
};

TEST_F(InterstitialTest, AWatchedInterstitialCountsForItsPlacementAndIsOnDiskAtOnce) {
    const std::vector<bool> heard = Show(Inter::Chapter_Clear);
    EXPECT_EQ(heard, std::vector<bool>{true});
    const ShopData& live = ads.game.Data().Shopdata;
    ASSERT_GE(live.Interstitialadcount.size(), 3u);
    EXPECT_EQ(live.Interstitialadcount[0], 1);
    EXPECT_EQ(live.Interstitialadcount[1], 0) << "only its own placement";
    EXPECT_NE(live.Interstitialadshowtime, eng::DateTime());
    // The test asks for no save itself, so finding the count on disk shows that the watched ad
    // triggered one.
    const UserDataState saved = SavedState(ads.game);
    ASSERT_GE(saved.Shopdata.Interstitialadcount.size(), 1u);
    EXPECT_EQ(saved.Shopdata.Interstitialadcount[0], 1);
    EXPECT_EQ(saved.Shopdata.Interstitialadshowtime, live.Interstitialadshowtime);
    EXPECT_EQ(ads.game.Analytics().EventsNamed("m_ads_inter").size(), 1u);

    // The second of the day once the next one has loaded; the third is over the cap and is told false at once.
    ASSERT_TRUE(ads.game.StepUntil([this] { return ads.Adx().IsInterstitialAd(); }));
    EXPECT_EQ(Show(Inter::Chapter_Clear), std::vector<bool>{true});
    ASSERT_TRUE(ads.game.StepUntil([this] { return ads.Adx().IsInterstitialAd(); }));
    // The next ad is already loaded here, so a false with an unchanged ask count comes from the
    // cap and not from the network.
    const int shows = ads.Ads().Interstitial().showsAsked;
    EXPECT_EQ(Show(Inter::Chapter_Clear), std::vector<bool>{false});
    EXPECT_EQ(ads.Ads().Interstitial().showsAsked, shows);
    EXPECT_EQ(ads.game.Data().Shopdata.Interstitialadcount[0], 2);
}

TEST_F(InterstitialTest, AFailedOrSkippedShowCountsNothing) {
    ads.Ads().show = FakeAdNetwork::Show::Fail;
    EXPECT_EQ(Show(Inter::Chapter_Clear), std::vector<bool>{false});
    EXPECT_EQ(ads.game.Data().Shopdata.Interstitialadcount[0], 0);
    EXPECT_EQ(ads.game.Data().Shopdata.Interstitialadshowtime, eng::DateTime());
}

// One paid impression: the network's eCPM, what analytics and attribution hear.
struct RevenueCase {
    // Becomes the test name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Price per thousand impressions; one impression earns a thousandth of it, so 5.0 gives 0.005.
    double ecpm;
    double value;   // "ad_impression" value: revenue truncated to four decimals
    double revenue; // attribution: untruncated
    // The exact milestone events expected, in the order they are sent.
    std::vector<std::string> milestones;
};

class AdRevenueTest : public ::testing::TestWithParam<RevenueCase> {
protected:
    AdsGame ads;
};

TEST_P(AdRevenueTest, APaidImpressionReachesAnalyticsAttributionAndTheMilestones) {
    const RevenueCase& c = GetParam();
    ASSERT_TRUE(ads.Boot());
    // Drops what the boot recorded, so the counts below belong to this one impression.
    ads.game.Analytics().ClearEvents();
    ads.game.Attribution().revenues.clear();
    ads.Ads().Rewarded().EmitPaid(ads.Ads().Rewarded().lastShowId, c.ecpm);
    ads.game.Step(2);

    const auto impressions = ads.game.Analytics().EventsNamed("ad_impression");
    // Holds for the unusable eCPMs as well: the event still goes out, with a value of 0.
    ASSERT_EQ(impressions.size(), 1u);
    ASSERT_TRUE(Real(impressions[0], "value").has_value());
    EXPECT_DOUBLE_EQ(*Real(impressions[0], "value"), c.value);
    EXPECT_EQ(Text(impressions[0], "ad_format"), "REWARDED");
    EXPECT_EQ(Text(impressions[0], "ad_source"), "AD(X)");
    EXPECT_EQ(Text(impressions[0], "currency"), "USD");

    const auto& revenues = ads.game.Attribution().revenues;
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].networkName, "AD(X)");
    EXPECT_EQ(revenues[0].mediation, sdk::MediationNetwork::Custom);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_DOUBLE_EQ(revenues[0].revenue, c.revenue);
    std::vector<std::string> keys;
    for (const auto& [key, value] : revenues[0].extra) {
        keys.push_back(key);
    }
    // Compares the order as well as the keys; the index lookups below depend on it.
    EXPECT_EQ(keys, (std::vector<std::string>{"country", "ad_unit", "ad_type", "placement", "ad_platform", "ad_source",
                                              "ad_country_code", "currency", "af_currency"}));
    EXPECT_EQ(revenues[0].extra[1].second, ads.Adx().adxRewardedAdUnitId);
    EXPECT_EQ(revenues[0].extra[2].second, "REWARDED");

    std::vector<std::string> milestones;
    for (const auto& event : ads.game.Analytics().Events()) {
        // rfind with position 0 can only match at the start, so this is a prefix test.
        if (event.name.rfind("m_rev_", 0) == 0 || event.name.rfind("m_ltv_", 0) == 0) {
            milestones.push_back(event.name);
        }
    }
    EXPECT_EQ(milestones, c.milestones);
}

// 1.23456789 / 1000 is 0.00123456789, cut to 0.0012 for analytics. 9999.99999 gives 9.99999999,
// cut to 9.9999 where rounding would give 10; it passes each half-dollar step from 1 to 9.5. NaN,
// 25000 and -3 are reported as zero revenue and reach no milestone.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdRevenueTest,
    ::testing::Values(RevenueCase{"Plain", 5.0, 0.005, 0.005, {}},
                      RevenueCase{"CutToFourDecimals", 1.23456789, 0.0012, 0.00123456789, {}},
                      RevenueCase{"NeverRoundedUp",
                                  9999.99999,
                                  9.9999,
                                  9.99999999,
                                  {"m_rev_1",  "m_rev_1_5", "m_rev_2",  "m_rev_2_5", "m_rev_3", "m_rev_3_5",
                                   "m_rev_4",  "m_rev_4_5", "m_rev_5",  "m_rev_5_5", "m_rev_6", "m_rev_6_5",
                                   "m_rev_7",  "m_rev_7_5", "m_rev_8",  "m_rev_8_5", "m_rev_9", "m_rev_9_5",
                                   "m_ltv_10", "m_ltv_20",  "m_ltv_30", "m_ltv_40",  "m_ltv_50"}},
                      RevenueCase{"OneDollar", 1000.0, 1.0, 1.0, {"m_rev_1", "m_ltv_40", "m_ltv_50"}},
                      RevenueCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, {}},
                      RevenueCase{"OutOfRange", 25000.0, 0.0, 0.0, {}}, RevenueCase{"Negative", -3.0, 0.0, 0.0, {}}),
    [](const ::testing::TestParamInfo<RevenueCase>& c) { return std::string(c.param.name); });

TEST(FirstECPMTest, SentOnceForTheFirstLoadWithAnECPMAndNeverAgainForThatSave) {
    eng::TempDir folder;
    gametest::HarnessOptions options;
    // Both games use this folder, so the second starts from the save of the first.
    options.dataFolder = folder.Path();
    {
        AdsGame first(options);
        // Set before Boot, so that ads loaded during the boot already come without an eCPM.
        first.Ads().ecpm = 0.0;
        ASSERT_TRUE(first.Boot());
        first.game.Step(2);
        EXPECT_TRUE(first.game.Analytics().EventsNamed("first_ecpm").empty()) << "a load without an eCPM";
        first.Ads().Rewarded().EmitLoaded(4.0);
        first.game.Step(2);
        first.Ads().Rewarded().EmitLoaded(6.0);
        first.game.Step(2);
        const auto sent = first.game.Analytics().EventsNamed("first_ecpm");
        ASSERT_EQ(sent.size(), 1u);
        // A missing or non-double parameter becomes -1 and fails the comparison instead of
        // dereferencing an empty optional. The expected value is the first eCPM, 4.0 / 1000; the
        // later 6.0 sends nothing.
        EXPECT_DOUBLE_EQ(Real(sent[0], "ecpm").value_or(-1), 0.004);
        EXPECT_EQ(sent[0].parameters.size(), 1u) << "no base parameters";
        EXPECT_EQ(first.game.Data().GetRecordCount(ConfigEnums::RecordCountKeys::SendFirstECPM), 1);
        // The record of having sent the event must be on disk before the second game loads it.
        first.game.Data().Save(true);
        first.game.Data().WaitForSave();
    }
    AdsGame second(options);
    ASSERT_TRUE(second.Boot());
    second.Ads().Rewarded().EmitLoaded(8.0);
    second.game.Step(2);
    // Nothing was cleared after the boot, so this covers loads during the boot as well as the 8.0
    // above.
    EXPECT_TRUE(second.game.Analytics().EventsNamed("first_ecpm").empty()) << "once per save";
}

} // namespace
