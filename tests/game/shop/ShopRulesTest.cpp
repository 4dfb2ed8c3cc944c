/*
 * Runs the shop's rules inside a booted game and checks the state they leave behind. ShopRulesTest
 * boots the harness and swaps in a switchable tutorial; the piggy bank and package offer fixtures
 * build on it. A test usually writes saved data directly, calls a rule, moves the game's clock
 * forward where time matters, then reads the result through the system or the data. Expected dates
 * are held as seconds from the current game time, so nothing depends on a calendar date.
 */
#include "engine/base/DateTime.h"
#include "game/data/FacilityData.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
constexpr double kDay = 86400;

// A tutorial the test switches on and off.
class SwitchedTutorial final : public TutorialSystem {
public:
    // Read anew on every IsActive call, so a test can flip it after the system is installed.
    bool active = false;
    bool IsActive(int /*compareKey*/) const override { return active; }
};

// A new player's game, booted once per test.
class ShopRulesTest : public ::testing::Test {
protected:
    // The game has to boot before the swap, because the replacement goes into the systems held by
    // the root.
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        auto switched = std::make_unique<SwitchedTutorial>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        tutorial = switched.get();
        game.Root().ReplaceSystem<TutorialSystem>(std::move(switched));
    }

public:
    // Public because the lambdas in the case table reach these through a ShopRulesTest&, and a
    // test's derived class may not use protected members through a base reference.
    ShopSystem& Shop() { return game.Root().ShopSystem(); }
    ShopData& Data() { return game.Data().Shopdata; }
    static eng::DateTime Now() { return TimeSystem::GetCurTime(); }
    // Seconds from now to a date, rounded to the second.
    static long long From(eng::DateTime t) { return std::llround((t - Now()).TotalSeconds()); }

    GameHarness game;
    // Not owned: SetUp hands the object over to the root, so it must not be deleted here.
    SwitchedTutorial* tutorial = nullptr;
};

// Every case buys package 111, so the rows differ only in the record and flag that stand before
// the purchase.
TEST_F(ShopRulesTest, SubscriptionWindows) {
    struct Case {
        const char* name;
        int package;
        // Puts the earlier state in place; it gets the fixture as an argument so that the table
        // holds no state of its own.
        std::function<void(ShopRulesTest&)> before;
        long long startFromNow; // the record's start, in seconds from now
        long long endFromNow;
        bool isreward;
    };
    const long long month = 30 * 86400, days3 = 3 * 86400;
    // Returns a closure with copies of the arguments. The dates are worked out when the closure
    // runs, not when the table is built, so the offsets count from the moment of the case.
    const auto record = [](int idx, double startDays, double endDays, bool taken) {
        return [=](ShopRulesTest& t) {
            SubscribePackageData r;
            r.Idx = idx;
            r.Starttime = ShopRulesTest::Now().AddDays(startDays);
            r.Endtime = ShopRulesTest::Now().AddDays(endDays);
            r.Isreward = taken;
            t.Data().Subscribepackage[idx] = r;
        };
    };
    // A running window keeps its start and its reward mark and gains 30 days at the end: 5 days
    // left become 35. A window that ended 2 days ago is replaced by one of 30 days from now, with
    // the reward mark cleared.
    const std::vector<Case> cases = {
        {"a fresh window", 111, [](ShopRulesTest&) {}, 0, month, false},
        {"bought again while running: extended", 111, record(111, -10, 5, true), -10 * 86400, 5 * 86400 + month, true},
        {"bought after the end: a new window", 111, record(111, -40, -2, true), 0, month, false},
        {"a plus purchase adds its days", 111,
         [&](ShopRulesTest& t) {
             // record(...) only builds the closure; the trailing (t) runs it. With the flag set
             // the end moves from 2 days to 2 + 30 + 3 = 35 days from now.
             record(111, -1, 2, false)(t);
             t.Shop().IsPurchaseSubscribeAddTime = true;
         },
         -86400, 2 * 86400 + month + days3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one booted game, so the records and the flag of the previous row have to
        // go first. The reset must stay ahead of before(), which may set the flag again.
        Data().Subscribepackage.clear();
        Shop().IsPurchaseSubscribeAddTime = false;
        c.before(*this);
        Shop().SetSubscribePackage(c.package);
        const SubscribePackageData* r = Shop().GetSubscribePackageData(c.package);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(From(r->Starttime), c.startFromNow);
        EXPECT_EQ(From(r->Endtime), c.endFromNow);
        EXPECT_EQ(r->Isreward, c.isreward);
        // The purchase uses the flag up, so the extra days can't leak into the next one.
        EXPECT_FALSE(Shop().IsPurchaseSubscribeAddTime);
        EXPECT_TRUE(Shop().IsSubscribePackageActiveCheck(c.package));
    }
}

// 124 has 3 days left when 125 is bought for 30 days, so 125 ends in 33 days. The remaining time
// is copied over, not moved: 124 keeps its own end.
TEST_F(ShopRulesTest, AdFreeWindowsCarryOverAndThePermanentOneNeverEnds) {
    SubscribePackageData seven;
    seven.Idx = 124;
    seven.Starttime = Now().AddDays(-4);
    seven.Endtime = Now().AddDays(3);
    Data().Subscribepackage[124] = seven;
    Shop().SetAdFreePackage(125, 30 * 86400, Now());
    EXPECT_EQ(From(Shop().GetSubscribePackageData(125)->Endtime), 33 * 86400);
    EXPECT_EQ(From(Shop().GetSubscribePackageData(124)->Endtime), 3 * 86400);

    Data().Subscribepackage.clear();
    Shop().CheckSubscribePackageActive();
    EXPECT_FALSE(Shop().IsAdFreeActive());
    // The shipped row 125 is the permanent product.
    Shop().InappSuccess("pellorin_125_ad_free", 125, false);
    EXPECT_TRUE(Shop().IsAdFreePermanent());
    EXPECT_TRUE(Shop().IsAdFreeActive());
    // -1 stands for "no end" and is not a number of seconds, so callers must test for it before
    // counting down.
    EXPECT_EQ(Shop().GetAdFreeRemainTime(), -1);
    EXPECT_TRUE(Shop().IsSubscribeSlotActive(125));
    EXPECT_FALSE(Shop().IsSubscribePackageShow(110));
}

// The count must hold at 2 just before the period is over and drop to 0 just after: the clock
// stops 2 seconds short, then moves 3 more.
TEST_F(ShopRulesTest, TheGemLadderStartsOverAfterItsCoolDown) {
    Shop().AddAdsGemCount(1);
    Shop().SetAdsGemRecycleTime();
    Shop().AddAdsGemCount(1);
    game.StepFrame(Shop().shop_ad_gem_reward_recycle - 2);
    game.Step(2);
    EXPECT_EQ(Shop().GetAdsGemCount(), 2);
    game.StepFrame(3);
    game.Step(2);
    EXPECT_EQ(Shop().GetAdsGemCount(), 0);
    // MinValue marks that no cool-down is running.
    EXPECT_EQ(Data().Adsgemrecycletime, eng::DateTime::MinValue());
}

TEST_F(ShopRulesTest, TheAdRowCountResetsAtTheMorningChange) {
    Shop().AddAds2mRewardCount();
    Shop().AddAds2mRewardCount();
    Data().Free1mrewardrecycletime = Now().AddSeconds(60);
    // The harness starts at 10:00; the day changes at 09:00.
    game.StepFrame(22 * 3600);
    // 10:00 plus 22 hours is 08:00 the next day, an hour short of the change, so both claims still
    // count although the date has moved on. The next hour reaches 09:00 and clears them.
    game.StepSeconds(2);
    EXPECT_EQ(Shop().GetAds2mRewardCount(), 2);
    game.StepFrame(3600);
    game.StepSeconds(2);
    EXPECT_EQ(Shop().GetAds2mRewardCount(), 0);
    EXPECT_TRUE(Shop().IsFree1mRewardRecycleTime());
}

TEST_F(ShopRulesTest, RestocksStayOnTheGridOfTheFirst) {
    Shop().trade_recycle = 3600;
    // With a period of one hour, the grid from 2.5 hours ago runs -2.5, -1.5, -0.5, +0.5 hours.
    // The next restock is therefore 1800 seconds away, not a full 3600 from now.
    Data().Traderecycletime = Now().AddSeconds(-2.5 * 3600);
    Data().Tradebuylist = {1, 2};
    Shop().SetTradeRecycleTime();
    EXPECT_EQ(From(Data().Traderecycletime), 1800);
    EXPECT_TRUE(Data().Tradebuylist.empty());
    // A new player's merge level unlocks the two level-1 rows only: both are stocked, once each.
    ASSERT_EQ(Data().Tradelist.size(), 2u);
    EXPECT_NE(Data().Tradelist[0], Data().Tradelist[1]);
    // A period of 0 restocks on a default grid instead of dividing by zero.
    Shop().trade_recycle = 0;
    Shop().SetTradeRecycleTime();
    EXPECT_GT(Shop().GetTradeRecycleRemainTime(), 0);
}

TEST_F(ShopRulesTest, ServerConfigurationIsCheckedBeforeItReplacesTheSettings) {
    struct Case {
        const char* name;
        std::string json;
        int mergeExitCount; // after, from 3
        int cooltime;       // after, from 180
    };
    // The members shared by the valid rows, without braces, so that each row can append its own
    // and close the object.
    const std::string rest =
        R"("inter_chapter_clear_min_chapter":3,"inter_merge_exit_min_lv":5,)"
        R"("inter_sniper_win_min_stage":5,"inter_chapter_clear_count":3,"inter_sniper_win_count":3)";
    // An absent member overwrites its setting with 0, while a present but unusable one leaves the
    // setting alone. In the oversized row the leading spaces are legal JSON, so it is the length
    // that gets it refused.
    const std::vector<Case> cases = {
        {"empty", "", 3, 180},
        {"not an object", "[1,2]", 3, 180},
        {"too large", std::string(ShopSystem::kServerConfigMaxBytes + 1, ' ') + "{}", 3, 180},
        {"merge exits switched off", "{" + rest + R"(,"inter_merge_exit_count":0,"inter_cooltime":60})", 0, 60},
        {"a missing member reads 0", "{" + rest + R"(,"inter_cooltime":60})", 0, 60},
        {"out of range keeps the setting", "{" + rest + R"(,"inter_merge_exit_count":2000000,"inter_cooltime":90000})",
         3, 180},
        {"a text is not a count", "{" + rest + R"(,"inter_merge_exit_count":"9","inter_cooltime":-1})", 3, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ApplyServerConfig writes into the live system, so both settings go back to their
        // starting values before each row.
        Shop().Interstitial_ad_merge_exit_count = 3;
        Shop().Interstitial_ad_cooltime = 180;
        Shop().ApplyServerConfig(c.json);
        EXPECT_EQ(Shop().Interstitial_ad_merge_exit_count, c.mergeExitCount);
        EXPECT_EQ(Shop().Interstitial_ad_cooltime, c.cooltime);
    }
    // Index 7 reads as 0 and -1 is ignored. The list ends with exactly three entries, so neither
    // call made it grow.
    EXPECT_EQ(Shop().GetInterstitialAdMaxCount(7), 0);
    EXPECT_EQ(Shop().GetInterstitialAdCount(7), 0);
    Shop().AddInterstitialAdCount(-1);
    Shop().AddInterstitialAdCount(2);
    EXPECT_EQ(Shop().GetInterstitialAdCountList(), (std::vector<int>{0, 0, 1}));
}

// ---- the piggy bank ----

class PiggyBankTest : public ShopRulesTest {
protected:
    // The base SetUp comes first, since the root and the store belong to the game it boots.
    void SetUp() override {
        ShopRulesTest::SetUp();
        // The store-review flag opens every content, the piggy bank's among them.
        game.Root().IsIOS_IAP_Review = true;
        game.Store().answer = gametest::FakeStore::Answer::Pay;
    }
    PiggyBankSystem& Piggy() { return game.Root().PiggyBankSystem(); }
};

TEST_F(PiggyBankTest, SpentGemsFillByFivesAndAnOvershootStopsAtTheCapacity) {
    const int perFive = Piggy().piggy_bank_gem_used_06;
    Piggy().AddPiggyBankGemUsed(4);
    EXPECT_EQ(Piggy().GetPiggyBankValue(), 0);
    // The remainder of a spend is not carried over: 4 gems give nothing and 14 give two fives.
    // Adding the 4 left over would make 18 and a third five.
    Piggy().AddPiggyBankGemUsed(14);
    EXPECT_EQ(Piggy().GetPiggyBankValue(), 2 * perFive);
    const int capacity = Piggy().CurrentRow()->_max_gem;
    Piggy().AddPiggyBankValue(capacity * 2);
    EXPECT_EQ(Piggy().GetPiggyBankValue(), capacity);
    EXPECT_TRUE(Piggy().IsFullPiggyBankValue());
    Piggy().AddPiggyBankValue(10);
    EXPECT_EQ(Piggy().GetPiggyBankValue(), capacity);
    // A huge spend can't overflow the fill.
    game.Data().Piggybankdata.Value.SetValue(0);
    // This spend holds 400,000,000 fives, so at a rate of 6 or more per five the product no longer
    // fits in an int.
    Piggy().AddPiggyBankGemUsed(2000000000);
    EXPECT_EQ(Piggy().GetPiggyBankValue(), capacity);
}

TEST_F(PiggyBankTest, APurchasePaysWhatTheBankHeldAtTheClickAndRaisesTheLevel) {
    Piggy().AddPiggyBankValue(150);
    // Captured by value in the callback below, which fixes the payout at the click.
    const int rewardGem = Piggy().GetPiggyBankValue();
    const int gems = game.Data().Cash.Value();
    ASSERT_TRUE(Piggy().IsBuyAvailable());
    // Keeps the store's answer back until Deliver, which leaves a gap for the bank to change in.
    game.Store().hold = true;
    const Piggy_BankData* row = Piggy().CurrentRow();
    Shop().InappPurchase("pellorin_piggy_1", row->_shop_index, InAppPurchaseLocation::popup,
                         [this, rewardGem] { Piggy().PurchasePiggyBank(rewardGem); });
    Piggy().AddPiggyBankValue(30); // more arrives while the dialog is open
    game.Store().hold = false;
    game.Store().Deliver();
    // The bank held 180 by then, but 150 is paid and the value goes back to 0, so the late 30 are
    // not carried into the next level.
    EXPECT_EQ(game.Data().Cash.Value(), gems + 150);
    EXPECT_EQ(Piggy().GetPiggyBankLevel(), 2);
    EXPECT_EQ(Piggy().GetPiggyBankValue(), 0);
    // At the last level the level stays.
    game.Data().Piggybankdata.Idx = 8;
    Piggy().PurchasePiggyBank(10);
    EXPECT_EQ(Piggy().GetPiggyBankLevel(), 8);
}

// Two calls for level 3 pay its 50 gems once and level 7 pays nothing at level 5, which leaves
// level 5 as the one reward to take.
TEST_F(PiggyBankTest, LevelRewardsAreTakenOnce) {
    game.Data().Piggybankdata.Idx = 5;
    EXPECT_EQ(Piggy().GetLevelRewardableCount(), 2); // levels 3 and 5
    const int gems = game.Data().Cash.Value();
    Piggy().GetLevelReward(3);
    Piggy().GetLevelReward(3);
    Piggy().GetLevelReward(7); // not reached
    EXPECT_EQ(game.Data().Cash.Value(), gems + 50);
    EXPECT_EQ(Piggy().GetLevelRewardableCount(), 1);
    EXPECT_TRUE(Piggy().IsLevelRewarded(3));
}

TEST_F(PiggyBankTest, NothingFillsWhileTheContentIsLocked) {
    // A second game is needed because this fixture's own one has every content opened by SetUp.
    GameHarness locked;
    ASSERT_TRUE(locked.Boot());
    locked.Root().PiggyBankSystem().AddPiggyBankValue(50);
    EXPECT_EQ(locked.Root().PiggyBankSystem().GetPiggyBankValue(), 0);
}

// ---- package offers ----

class PackageOffersTest : public ShopRulesTest {
protected:
    ShopPackageSystem& Packages() { return game.Root().ShopPackageSystem(); }
    // Returns void because ASSERT_NE needs a plain return. Facility 5 is marked open and the meat
    // set to 0 before the rule is told, and the steps after it give the popup time to appear.
    void RunOutOfMeat() {
        FacilityData* meat = game.Root().FacilitySystem().GetFacilityData(5);
        ASSERT_NE(meat, nullptr);
        meat->Isopen.SetValue(true);
        game.Data().CurMode->StageData.CurrencySlot(ConfigEnums::CurrencyID::Meat).SetValue(0);
        Packages().OnMeatConsumed();
        game.Step(5);
    }
    // A hidden popup may still hold its last list, so it counts as offering nothing.
    std::vector<int> Offered() {
        PopupPackage* popup = game.Root().UISystem().GetUI<PopupPackage>();
        return popup != nullptr && popup->gameObject()->activeSelf() ? popup->Packages() : std::vector<int>{};
    }
    // Tests for "never exposed" compare with <= 0, which also holds should a missing record read
    // as a negative number.
    int64_t Exposed(int idx) { return game.Data().GetRecordValue(ConfigEnums::RecordKeys::ShopPackage_Exposed, idx); }
};

// Running out during the tutorial must not use up the single offer: the same trigger afterwards
// still exposes 106.
TEST_F(PackageOffersTest, TheStarterOfferComesWhenMeatRunsOutOutsideATutorialOnce) {
    tutorial->active = true;
    RunOutOfMeat();
    EXPECT_LE(Exposed(106), 0);
    EXPECT_TRUE(Offered().empty());
    tutorial->active = false;
    RunOutOfMeat();
    EXPECT_EQ(Exposed(106), 1);
    EXPECT_EQ(Offered(), std::vector<int>{106});
    // Hidden so that the last check can't mistake the first offer for a new one.
    game.Root().UISystem().GetUI<PopupPackage>()->Hide();
    game.Step(30);
    // 107 waits for 106 to be bought; 106 is offered only once.
    RunOutOfMeat();
    EXPECT_LE(Exposed(107), 0);
    EXPECT_TRUE(Offered().empty());
}

TEST_F(PackageOffersTest, ListsShowPlacedUnboughtOpenPackagesInIndexOrder) {
    // Asks for the list anew on every call, so the same place can be compared before and after a
    // change.
    const auto indexes = [this](int place) {
        std::vector<int> out;
        for (const Shop_InfoData* row : Packages().GetShopPackageInfos(place)) {
            out.push_back(row->_index);
        }
        return out;
    };
    // A new player: only the packages with no content to unlock and not managed.
    const std::vector<int> before = indexes(1);
    EXPECT_TRUE(std::is_sorted(before.begin(), before.end()));
    EXPECT_EQ(std::count(before.begin(), before.end(), 104), 1);
    EXPECT_EQ(std::count(before.begin(), before.end(), 106), 0); // managed, never exposed
    EXPECT_EQ(std::count(before.begin(), before.end(), 101), 0); // its content is still locked
    // The store-review flag opens every content and counts every managed package as offered.
    game.Root().IsIOS_IAP_Review = true;
    const std::vector<int> after = indexes(1);
    EXPECT_EQ(std::count(after.begin(), after.end(), 101), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), 106), 1);
    // Being listed and being triggered are separate: the flag puts 106 into the list but does not
    // let it pop up.
    EXPECT_FALSE(Packages().CanTriggerPackage(106));
    Shop().InappSuccess("pellorin_101_currency2x", 101, true);
    const std::vector<int> bought = indexes(1);
    EXPECT_EQ(std::count(bought.begin(), bought.end(), 101), 0);
    EXPECT_TRUE(Shop().IsPackageCurrency2x.Value());
    // 152 leaves the shop while ad-free is permanent.
    EXPECT_TRUE(Packages().IsPackageShopShow(152));
    Shop().InappSuccess("pellorin_125_ad_free", 125, true);
    EXPECT_FALSE(Packages().IsPackageShopShow(152));
}

// The offer is queued behind another popup, dropped when the queue drains during the tutorial, and
// raised again by the rules once the tutorial is over.
TEST_F(PackageOffersTest, TheLegendOfferWaitsForTheTutorialToEndInsteadOfRequeueing) {
    game.Root().IsIOS_IAP_Review = true;
    ASSERT_TRUE(Packages().IsPackageShopShow(151));
    // Another popup is up, so the offer waits in the queue; a tutorial starts before the queue drains.
    game.Root().UISystem().OpenUI<PopupPackage>();
    game.Step(5);
    Packages().CheckLegendManagerPackagePopup();
    EXPECT_TRUE(game.Root().UISystem().pendingUIActions.ContainsKey("ShopPackage_Expose_151"));
    // This test sets the system's own IsTuto, not the fixture's active switch, which stays off
    // throughout.
    game.Root().TutorialSystem().IsTuto = true;
    game.Root().UISystem().GetUI<PopupPackage>()->Hide();
    game.Step(30);
    game.Root().UISystem().CheckQueueOpenPopup();
    EXPECT_LE(Exposed(151), 0);
    // Leaving the key out of the queue matters as much as not showing the offer: putting it back
    // would have the queue try it again and again during the tutorial.
    EXPECT_FALSE(game.Root().UISystem().pendingUIActions.ContainsKey("ShopPackage_Expose_151"));
    game.Root().TutorialSystem().IsTuto = false;
    // No second call to the legend check is made here; running the game is enough to bring the
    // offer back, exposed exactly once.
    game.StepSeconds(2);
    game.Step(10);
    EXPECT_EQ(Exposed(151), 1);
}

} // namespace
