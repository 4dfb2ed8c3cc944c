/*
 * Tests ad buff timing, the supply ad limit with its cool-down, and the gate for interstitials, on
 * a world fixture whose clock is set by hand. At moves the clock and runs the one-second tick,
 * while Now moves the clock alone. The difference matters because a finished run is reset in the
 * tick, so a test can place an activation before or after that reset. Two parameterised fixtures
 * build on the same helpers, one for repeated activations and one for the interstitial conditions.
 */
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/AdsData.h"
#include "game/data/ShopData.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Buff = ConfigEnums::E_ADSBUFF_TYPE;
using CID = ConfigEnums::CurrencyID;

// The ad buffs on the game clock, moved by hand; the tick is called as the root calls it.
class AdsSystemTest : public worldtest::WorldFixture {
public:
    AdsSystem& Ads() { return root->AdsSystem(); }
    // The game clock at kNow + seconds, then one tick.
    void At(double seconds) {
        TimeSystem::SetClock(kNow.AddSeconds(seconds));
        Ads().UpdateOneSeconds();
    }
    // Without the tick, a run whose time is over stays in its record until the next one.
    void Now(double seconds) { TimeSystem::SetClock(kNow.AddSeconds(seconds)); }
    void GiveSubscription(int idx) {
        SubscribePackageData& data = Data().Shopdata.Subscribepackage[idx];
        data.Idx = idx;
        // The window opens a minute before kNow, so a clock at kNow or shortly after it falls
        // inside.
        data.Starttime = kNow.AddSeconds(-60);
        data.Endtime = kNow.AddSeconds(30 * 24 * 3600);
        // The shop reads its windows from the save when it checks them, as its tick does.
        root->ShopSystem().CheckSubscribePackageActive();
    }
};

TEST_F(AdsSystemTest, TheFreeRunLeavesNoCoolDownAndAWatchedRunOne) {
    const int basic = Ads().ad_basic_apply_time;
    ASSERT_GT(basic, 0);
    // Called for its effect: the record exists before the first tick, which must not use up the
    // free run.
    Ads().GetBuffData(Buff::SPEED);
    At(0);
    EXPECT_TRUE(Ads().IsBuffAdsFree(Buff::SPEED)) << "a fresh record keeps its free run through a tick";
    Ads().StartBuffAds(Buff::SPEED);
    EXPECT_EQ(Ads().BuffGameSpeed, 2.f);
    At(1);
    EXPECT_EQ(Ads().GetBuffRemainTime(Buff::SPEED), basic - 1);
    // The end itself counts as over. At exactly basic seconds the tick drops the buff and puts the
    // game speed back to 1.
    At(basic);
    EXPECT_FALSE(Ads().IsBuff(Buff::SPEED));
    EXPECT_EQ(Ads().BuffGameSpeed, 1.f);
    EXPECT_FALSE(Ads().IsBuffAdsFree(Buff::SPEED));
    EXPECT_EQ(Ads().GetBuffCoolTime(Buff::SPEED), 0);

    Now(basic + 10);
    Ads().StartBuffAds(Buff::SPEED); // watched
    // The watched run starts at basic + 10 and lasts basic seconds, so this tick falls exactly on
    // its end and the whole cool-down is still ahead.
    At(2 * basic + 10);
    EXPECT_EQ(Ads().GetBuffCoolTime(Buff::SPEED), Ads().ad_cool_time_value);
    // The total keeps counting across runs, the free one included.
    EXPECT_EQ(Ads().GetBuffData(Buff::SPEED).Totalcount, 2);
}

struct ExtensionCase {
    const char* name;
    // Seconds after the first activation of each later one (no tick in between unless ticked).
    std::vector<double> later;
    // When false, the last activation meets a record that no tick has updated; the earlier ones
    // get their tick in either case.
    bool tickBeforeLast;
    // Remaining seconds right after the last activation, from the settings.
    std::function<int(const AdsSystem&)> remaining;
    // Activations in the current series, the first one included.
    int count;
};

class AdsBuffExtensionTest : public AdsSystemTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(AdsBuffExtensionTest, TheTimeLeftGrowsByTheAddition) {
    const ExtensionCase& c = GetParam();
    Now(0);
    Ads().StartBuffAds(Buff::GOODS);
    for (size_t i = 0; i < c.later.size(); ++i) {
        if (c.tickBeforeLast || i + 1 < c.later.size()) {
            At(c.later[i]);
        } else {
            Now(c.later[i]);
        }
        Ads().StartBuffAds(Buff::GOODS);
    }
    EXPECT_EQ(Ads().GetBuffRemainTime(Buff::GOODS), c.remaining(Ads()));
    EXPECT_EQ(Ads().GetBuffCount(Buff::GOODS), c.count);
    EXPECT_TRUE(Ads().IsBuffGoods.Value());
}

// In SecondWhileRunning, 60 seconds have gone, so basic - 60 are left and the first addition goes
// on top. In ThirdWhileRunning both additions are in, and the 120 seconds since the first
// activation are taken off.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsBuffExtensionTest,
    ::testing::Values(
        ExtensionCase{"SecondWhileRunning",
                      {60},
                      true,
                      [](const AdsSystem& a) { return a.ad_basic_apply_time - 60 + a.ad_add_apply_time_1; },
                      2},
        ExtensionCase{"ThirdWhileRunning",
                      {60, 120},
                      true,
                      [](const AdsSystem& a) {
                          return a.ad_basic_apply_time + a.ad_add_apply_time_1 + a.ad_add_apply_time_2 - 120;
                      },
                      3},
        // The run is over but no tick has reset it: the addition counts from now, not from the past end.
        ExtensionCase{
            "SecondAfterAnUntickedEnd", {100000}, false, [](const AdsSystem& a) { return a.ad_add_apply_time_1; }, 2}),
    [](const ::testing::TestParamInfo<ExtensionCase>& extension) { return std::string(extension.param.name); });

TEST_F(AdsSystemTest, TheFullRunLengthFallsBackToTheBasicTimePastThree) {
    Now(0);
    // All four activations happen at the same clock time with no tick between them, so nothing
    // resets the count and it goes past three.
    for (int i = 0; i < 4; ++i) {
        Ads().StartBuffAds(Buff::WORKMAN);
    }
    EXPECT_EQ(Ads().GetBuffTotalMaxTime(Buff::WORKMAN), Ads().ad_basic_apply_time);
    // Set by hand to test the boundary: a count of 3 gives the basic time plus both additions,
    // while the 4 before it gave the basic time alone.
    Ads().GetBuffData(Buff::WORKMAN).Count = 3;
    EXPECT_EQ(Ads().GetBuffTotalMaxTime(Buff::WORKMAN),
              Ads().ad_basic_apply_time + Ads().ad_add_apply_time_1 + Ads().ad_add_apply_time_2);
}

TEST_F(AdsSystemTest, ASavedRunningSpeedBuffAppliesAtInit) {
    AdsBuffData& speed = Stage().Adsdata.Adsbuffs[static_cast<int>(Buff::SPEED)];
    speed.Idx = static_cast<int>(Buff::SPEED);
    speed.Count = 1;
    speed.Bufftime = kNow.AddSeconds(90);
    Now(0);
    // The record is written first, because Init has to take the buff from it. Neither an
    // activation nor a tick happens here, so the speed of 2 can come only from Init.
    Ads().Init();
    EXPECT_EQ(Ads().BuffGameSpeed, 2.f);
    EXPECT_TRUE(Ads().IsBuffSpeed.Value());
    EXPECT_TRUE(Ads().IsBuff(Buff::SPEED));
}

TEST_F(AdsSystemTest, TheSupplyLimitBindsOnlyAdFreePlayers) {
    // A limit of 2 means that the two calls below would reach it if they were counted without a
    // subscription.
    Ads().currency_contract_ad_daily_limit = 2;
    Ads().AddAdSupplyAdCount(CID::Contract);
    Ads().AddAdSupplyAdCount(CID::Contract);
    EXPECT_EQ(Data().Shopdata.Adsupplycontractadcount, 0) << "counted only under ad-free";
    EXPECT_FALSE(Ads().IsAdSupplyAdLimit(CID::Contract));
    GiveSubscription(124);
    // Counting starts from 0 here: this call makes 1, still under the limit of 2, and the next
    // makes 2, which binds.
    Ads().AddAdSupplyAdCount(CID::Contract);
    EXPECT_FALSE(Ads().IsAdSupplyAdLimit(CID::Contract));
    Ads().AddAdSupplyAdCount(CID::Contract);
    EXPECT_TRUE(Ads().IsAdSupplyAdLimit(CID::Contract));
    EXPECT_FALSE(Ads().IsAdSupplyAdLimit(CID::Gun)) << "the currency kind counts on its own";
    // Zero switches the limit off and does not forbid every ad: the count is 2 at this point and
    // the check still answers false.
    Ads().currency_contract_ad_daily_limit = 0;
    EXPECT_FALSE(Ads().IsAdSupplyAdLimit(CID::Contract));
    Ads().ResetAdSupplyAdCount();
    EXPECT_EQ(Data().Shopdata.Adsupplycontractadcount, 0);

    // Starting the cool-down also ends the series, so the count drops from 2 to 0.
    Ads().AdsupplyCount = 2;
    Ads().StartAdsupplyCoolTime();
    EXPECT_EQ(Ads().AdsupplyCount, 0);
    EXPECT_TRUE(Ads().IsShowAdsupplyCoolTime());
    // Each pass moves the clock by one second and ticks once, so the cool-down has had exactly its
    // own length in ticks when it is checked.
    for (int i = 0; i < Ads().currency_ad_apply_cooltime; ++i) {
        At(i + 1);
    }
    EXPECT_FALSE(Ads().IsShowAdsupplyCoolTime());
}

// Interstitial gating: what a case changes, and whether a chapter-clear interstitial may show.
struct GateCase {
    const char* name;
    // Runs after the permissive values are in place, so each case changes just the condition it is
    // about.
    std::function<void(AdsSystemTest&, ShopSystem&, ShopData&)> setup;
    VsAdxProp::AdInterType type;
    bool ready;
};

class InterstitialGateTest : public AdsSystemTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGateTest, DecidesWhetherAnInterstitialMayShow) {
    ShopSystem& shop = root->ShopSystem();
    // These values let an interstitial through: the cap is 2 with nothing counted by the test, and
    // the last show was 600 seconds ago against a cool-down of 180.
    shop.Interstitial_ad_chapter_clear_count = 2;
    shop.Interstitial_ad_cooltime = 180;
    Data().Shopdata.Interstitialadshowtime = kNow.AddSeconds(-600);
    Now(0);
    GetParam().setup(*this, shop, Data().Shopdata);
    EXPECT_EQ(root->PluginSystem().ADProp.IsInterstitialAdReady(GetParam().type), GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialGateTest,
    ::testing::Values(
        GateCase{"Allowed", [](AdsSystemTest&, ShopSystem&, ShopData&) {}, VsAdxProp::AdInterType::Chapter_Clear, true},
        GateCase{"AdFree", [](AdsSystemTest& fixture, ShopSystem&, ShopData&) { fixture.GiveSubscription(125); },
                 VsAdxProp::AdInterType::Chapter_Clear, false},
        GateCase{"Legacy110", [](AdsSystemTest& fixture, ShopSystem&, ShopData&) { fixture.GiveSubscription(110); },
                 VsAdxProp::AdInterType::Chapter_Clear, false},
        GateCase{"Package152",
                 [](AdsSystemTest& fixture, ShopSystem&, ShopData&) {
                     // The table row ties package 152 to its product id. The purchase below is
                     // recorded under the same text, so the two strings must match.
                     fixture.UseTable("Shop_Info",
                                      "_index,_type,_product_id\n152,1,pellorin.package.interstitial_free\n");
                     fixture.Data().AddInappBuy("pellorin.package.interstitial_free", 1);
                 },
                 VsAdxProp::AdInterType::Chapter_Clear, false},
        GateCase{"CapZero", [](AdsSystemTest&, ShopSystem& s, ShopData&) { s.Interstitial_ad_chapter_clear_count = 0; },
                 VsAdxProp::AdInterType::Chapter_Clear, false},
        GateCase{"CapReached",
                 [](AdsSystemTest&, ShopSystem& s, ShopData&) {
                     // Two counts reach the cap of 2 that the test has set.
                     s.AddInterstitialAdCount(0);
                     s.AddInterstitialAdCount(0);
                 },
                 VsAdxProp::AdInterType::Chapter_Clear, false},
        GateCase{"CoolDown",
                 [](AdsSystemTest&, ShopSystem&, ShopData& d) {
                     // 100 seconds ago is still inside the 180 second cool-down, unlike the 600
                     // the test starts from.
                     d.Interstitialadshowtime = worldtest::WorldFixture::kNow.AddSeconds(-100);
                 },
                 VsAdxProp::AdInterType::Chapter_Clear, false},
        GateCase{"KindThree", [](AdsSystemTest&, ShopSystem&, ShopData&) {}, VsAdxProp::AdInterType::Max, false}),
    [](const ::testing::TestParamInfo<GateCase>& gate) { return std::string(gate.param.name); });

} // namespace
