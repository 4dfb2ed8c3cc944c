/*
 * Checks the rules that refill the follower camp over time, by gem, by ad and by package, working
 * on the saved camp data with a clock the tests control. Update turns a due time in the past into
 * arrivals, AddFollowerCount starts or stops the timer as the count leaves or reaches the maximum,
 * and Init moves a far-off saved timer once. Daily counters are cleared by the timer system's day
 * check. Many cases first call Design, so that their times do not depend on the shipped numbers.
 */
#include "game/world/rules/FollowerCampSystem.h"
#include "WorldTestSupport.h"
#include "game/data/FollowerCampData.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/TimerSystem.h"
#include "game/shop/rules/ShopSystem.h"

#include <cstdint>
#include <limits>

namespace {

using RecordKeys = ConfigEnums::RecordKeys;

class FollowerCampSystemTest : public worldtest::WorldFixture {
public:
    FollowerCampSystem& CampSystem() { return root->FollowerCampSystem(); }
    FollowerCampData& Camp() { return Stage().Followercampdata; }
    // The camp's numbers as the design gives them for these cases.
    void Design(int interval, int max) {
        // With this at 0 the interval comes from the second value alone.
        CampSystem().follower_appearance_time = 0;
        CampSystem().follower_appearance_time_1 = interval;
        CampSystem().follower_appearance_max = max;
    }
    int64_t Record(RecordKeys key) { return Data().GetRecordValue(key); }
    // Counts from the fixed kNow and not from the current clock, so At(300) means the same moment
    // after SetClock has moved on.
    static eng::DateTime At(double seconds) { return kNow.AddSeconds(seconds); }
    // The clock passes the next 09:00 and the day check sees it.
    void PassTheDailyReset() {
        // The order matters: StartNextDay sets the NextTime that the clock is then moved past, and
        // UpdateOneSeconds notices the crossing. The clock stays on the new day afterwards.
        TimerSystem& timer = root->TimerSystem();
        timer.InitLastGameTime();
        timer.StartNextDay();
        TimeSystem::SetClock(timer.NextTime().AddSeconds(1));
        timer.UpdateOneSeconds();
    }
};

TEST_F(FollowerCampSystemTest, TheShippedDesignReadsItsKeys) {
    EXPECT_EQ(CampSystem().follower_appearance_max, 5);
    EXPECT_EQ(CampSystem().hostage_dia_recharge_day_value, 4);
    // Together with the next check this asks for a whole number of minutes, one at the least.
    EXPECT_GT(CampSystem().GetRechargeInterval(), 59);
    EXPECT_EQ(CampSystem().GetRechargeInterval() % 60, 0);
    EXPECT_TRUE(CampSystem().isInit);
    EXPECT_EQ(CampSystem().GetFollowerCount(), 5);
    EXPECT_FALSE(CampSystem().IsRefreshTimer());
}

TEST_F(FollowerCampSystemTest, TheTimerAddsEveryArrivalDueAtOnceAndKeepsItsPhase) {
    struct Case {
        const char* label;
        // Seconds from kNow; a negative value is an arrival that is overdue.
        double dueIn;
        int count;
        int expectedCount;
        bool timerRuns;
        // Checked just for cases whose timer still runs; the others leave it at 0.
        double nextDueIn;
    };
    // Arrivals due are the whole intervals passed plus one, cut to the room left. At 700 s overdue
    // they fell at -700, -400 and -100, so three come and the next is at 200. At 1000 s overdue
    // four are due, but 2 of 5 leaves room for three. A due time more than one interval ahead is
    // pulled back to 300.
    const Case cases[] = {
        {"due 1000 s ago at 2 of 5: fills and stops", -1000, 2, 5, false, 0},
        {"due 100 s ago at 2 of 5: one more, the old due time plus one interval", -100, 2, 3, true, 200},
        {"due now exactly", 0, 4, 5, false, 0},
        {"due 700 s ago at 0 of 5: three more", -700, 0, 3, true, 200},
        {"not due yet", 50, 2, 2, true, 50},
        {"closed for 30 days: capped to the room left", -30.0 * 86400, 1, 5, false, 0},
        // A minute left when the clock moved back 22 minutes: the wait is one interval, never 23 minutes.
        {"the clock moved back 22 minutes", 60 + 22 * 60, 2, 2, true, 300},
        {"a save from a clock a year ahead", 365.0 * 86400, 2, 2, true, 300},
        // An arrival never takes away followers the camp already holds above its maximum.
        {"held above the maximum", -10, 7, 7, false, 0},
    };
    Design(300, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both count and due time are written anew, so nothing from the previous case carries
        // over.
        Camp().Followercount.SetValue(c.count);
        Camp().Refreshtime = At(c.dueIn);
        CampSystem().Update();
        EXPECT_EQ(CampSystem().GetFollowerCount(), c.expectedCount);
        EXPECT_EQ(CampSystem().IsRefreshTimer(), c.timerRuns);
        if (c.timerRuns) {
            EXPECT_EQ(Camp().Refreshtime, At(c.nextDueIn));
            // Two similar names: Refreshtime in the camp data is the moment of the next arrival,
            // while RefreshTime in the system is the seconds left until then.
            EXPECT_FLOAT_EQ(CampSystem().RefreshTime.Value(), static_cast<float>(c.nextDueIn));
        } else {
            EXPECT_FLOAT_EQ(CampSystem().RefreshTime.Value(), 0.f);
        }
    }
}

TEST_F(FollowerCampSystemTest, IntervalsOfZeroGiveOneSecond) {
    Design(0, 5);
    // A zero interval would leave the catch-up with no step to move the due time by, so one second
    // is the floor.
    EXPECT_EQ(CampSystem().GetRechargeInterval(), 1);
    CampSystem().follower_appearance_time = 120;
    EXPECT_EQ(CampSystem().GetRechargeInterval(), 120);
    CampSystem().follower_appearance_time_1 = 60;
    EXPECT_EQ(CampSystem().GetRechargeInterval(), 60);
}

TEST_F(FollowerCampSystemTest, TakingAFollowerStartsTheTimerAndEmptyingOffersTheRefillOnceADay) {
    Design(300, 5);
    CampSystem().AddFollowerCount(-1);
    EXPECT_EQ(CampSystem().GetFollowerCount(), 4);
    EXPECT_EQ(Camp().Refreshtime, At(300));
    // A second take keeps the running timer.
    TimeSystem::SetClock(At(100));
    CampSystem().AddFollowerCount(-3);
    // Still 300 and not 400: restarting the wait at each take would keep pushing the next arrival
    // away.
    EXPECT_EQ(Camp().Refreshtime, At(300));
    EXPECT_LE(Record(RecordKeys::Daily_FollowerRechargePopup), 0);
    CampSystem().AddFollowerCount(-1);
    EXPECT_EQ(CampSystem().GetFollowerCount(), 0);
    EXPECT_TRUE(CampSystem().IsFollowerRechargeNaviAvailable());
    EXPECT_EQ(Record(RecordKeys::Daily_FollowerRechargePopup), 1);
    // Emptied again the same day: no second offer; the daily reset allows one more.
    CampSystem().AddFollowerCount(1);
    // The 2 is a marker: another offer would change the record, so finding 2 after the camp
    // empties again shows that none was made.
    Data().SetRecordValue(RecordKeys::Daily_FollowerRechargePopup, 2);
    CampSystem().AddFollowerCount(-1);
    EXPECT_EQ(Record(RecordKeys::Daily_FollowerRechargePopup), 2);
    PassTheDailyReset();
    EXPECT_EQ(Record(RecordKeys::Daily_FollowerRechargePopup), 0);
    CampSystem().AddFollowerCount(1);
    CampSystem().AddFollowerCount(-1);
    EXPECT_EQ(Record(RecordKeys::Daily_FollowerRechargePopup), 1);
    // Back to the maximum: the timer stops.
    CampSystem().AddFollowerCount(5);
    EXPECT_FALSE(CampSystem().IsRefreshTimer());
}

TEST_F(FollowerCampSystemTest, ATimerSavedTooFarAheadIsMovedOnceToOneInterval) {
    Design(300, 5);
    Camp().Followercount.SetValue(2);
    Camp().Refreshtime = At(5000);
    // A save from before the fix.
    Data().SetRecordValue(RecordKeys::FollowerCamp_RechargeMigrated, 0);
    // Init reads the shipped design again: its interval is the one that counts.
    CampSystem().Init();
    // Read after Init, because the 300 set by Design has been replaced by then.
    const int interval = CampSystem().GetRechargeInterval();
    EXPECT_EQ(Camp().Refreshtime, At(interval));
    EXPECT_EQ(Record(RecordKeys::FollowerCamp_RechargeMigrated), 1);
    // Once per save: a later start leaves a far timer as it is.
    Camp().Refreshtime = At(5000);
    CampSystem().Init();
    EXPECT_EQ(Camp().Refreshtime, At(5000));
}

TEST_F(FollowerCampSystemTest, ANearTimerIsLeftByTheFix) {
    Camp().Followercount.SetValue(2);
    Camp().Refreshtime = At(10);
    Data().SetRecordValue(RecordKeys::FollowerCamp_RechargeMigrated, 0);
    CampSystem().Init();
    EXPECT_EQ(Camp().Refreshtime, At(10));
    // The record is set even though the timer did not move, so a later Init skips the adjustment
    // here too.
    EXPECT_EQ(Record(RecordKeys::FollowerCamp_RechargeMigrated), 1);
}

TEST_F(FollowerCampSystemTest, TheLocalPushIsWhenTheCampWillBeFull) {
    Design(300, 5);
    Camp().Followercount.SetValue(3);
    Camp().Refreshtime = At(120);
    // Two are missing: the first comes in 120 s and the second one interval later, 120 + 300 =
    // 420.
    EXPECT_EQ(CampSystem().GetLocalPushRemainTime(), 420);
    Camp().Refreshtime = At(-30);
    // An overdue arrival counts as zero seconds of waiting, not as -30, which leaves one interval
    // for the other follower.
    EXPECT_EQ(CampSystem().GetLocalPushRemainTime(), 300);
    Camp().Followercount.SetValue(5);
    EXPECT_EQ(CampSystem().GetLocalPushRemainTime(), 0);
    Camp().Followercount.SetValue(3);
    // MinValue stands for no timer, so there is no moment to announce although the camp is not
    // full.
    Camp().Refreshtime = eng::DateTime::MinValue();
    EXPECT_EQ(CampSystem().GetLocalPushRemainTime(), 0);
}

TEST_F(FollowerCampSystemTest, ThePackageAddsAPlaceAndARefillFillsIt) {
    Design(300, 5);
    Camp().Followercount.SetValue(0);
    Camp().Refreshtime = At(200);
    root->ShopSystem().IsPackageFollowerAdd.SetValue(true);
    EXPECT_EQ(CampSystem().GetFollowerMaxCount(), 6);
    CampSystem().FullRechargeFollowerCount(false);
    EXPECT_EQ(CampSystem().GetFollowerCount(), 6);
    EXPECT_FALSE(CampSystem().IsRefreshTimer());
    EXPECT_FLOAT_EQ(CampSystem().RefreshTime.Value(), 0.f);
    // Arrivals fill to the extra place too.
    Camp().Followercount.SetValue(4);
    // Four arrivals are due at 1000 s overdue, with room for two: 4 goes to 6, where a maximum of
    // 5 would have stopped at 5.
    Camp().Refreshtime = At(-1000);
    CampSystem().Update();
    EXPECT_EQ(CampSystem().GetFollowerCount(), 6);
}

TEST_F(FollowerCampSystemTest, TheGemPriceRisesToItsCapAndStartsAgainAfterTheDailyReset) {
    CampSystem().hostage_dia_recharge_day_value = 4;
    // The price is read before each purchase is counted: 4 for the first, 4 more for each of the
    // next four, then it stays at 20.
    const int64_t expected[] = {4, 8, 12, 16, 20, 20};
    for (int64_t price : expected) {
        EXPECT_EQ(CampSystem().GetGemChargePrice(), price);
        CampSystem().AddGemChargeCount(1);
    }
    CampSystem().AddAdsCount(2);
    // Clears the purchase count as well as the ad count, which brings the price back to that of a
    // first purchase.
    PassTheDailyReset();
    EXPECT_EQ(CampSystem().GetGemChargeCount(), 0);
    EXPECT_EQ(CampSystem().GetAdsCount(), 0);
    EXPECT_EQ(CampSystem().GetGemChargePrice(), 4);
}

TEST_F(FollowerCampSystemTest, TheGemPriceNeverWrapsToANegativeAmount) {
    CampSystem().hostage_dia_recharge_day_value = std::numeric_limits<int>::max();
    // One more than this count does not fit in an int, and neither does the product, so the sum
    // has to be done wider or limited first.
    Camp().Gemcount = std::numeric_limits<int>::max();
    EXPECT_EQ(CampSystem().GetGemChargePrice(), FollowerCampSystem::kMaxGemPrice);
    // A negative count gives a price of 0 instead of a negative one, which would pay gems out.
    Camp().Gemcount = std::numeric_limits<int>::min();
    EXPECT_EQ(CampSystem().GetGemChargePrice(), 0);
    CampSystem().hostage_dia_recharge_day_value = 0;
    Camp().Gemcount = 3;
    EXPECT_EQ(CampSystem().GetGemChargePrice(), 0);
}

TEST_F(FollowerCampSystemTest, TheFreeRefillGoesWithTheFirstRefillAndTheAdWaitsItsCooldown) {
    EXPECT_TRUE(CampSystem().IsFreeRechargeAvailable());
    CampSystem().SetRechargeUsed();
    EXPECT_FALSE(CampSystem().IsFreeRechargeAvailable());

    CampSystem().hostage_dia_recharge_day_recycle = 600;
    EXPECT_TRUE(CampSystem().IsAdsRechargeAvailable());
    CampSystem().SetAdsRechargeCooltime();
    EXPECT_EQ(CampSystem().GetAdsRechargeRemainTime(), 600);
    EXPECT_FALSE(CampSystem().IsAdsRechargeAvailable());
    // Half a second is left, but the remaining time is given in whole seconds and cut to 0, so the
    // ad is available already.
    TimeSystem::SetClock(At(599.5));
    EXPECT_EQ(CampSystem().GetAdsRechargeRemainTime(), 0);
    EXPECT_TRUE(CampSystem().IsAdsRechargeAvailable());
    // Long past the end the remainder stays at 0 and does not go negative.
    TimeSystem::SetClock(At(5000));
    EXPECT_EQ(CampSystem().GetAdsRechargeRemainTime(), 0);
    // The store review hides the ad way.
    root->IsIOS_IAP_Review = true;
    EXPECT_FALSE(CampSystem().IsAdsRechargeAvailable());
}

TEST_F(FollowerCampSystemTest, WithoutASaveTheRulesAnswerTheirDefaults) {
    // With no current mode there is no camp data to work on. The three calls that follow must
    // simply return, and the queries give 0 or false, even the free refill that a new save would
    // offer.
    Data().CurMode = nullptr;
    CampSystem().Update();
    CampSystem().AddFollowerCount(-1);
    CampSystem().FullRechargeFollowerCount(true);
    EXPECT_EQ(CampSystem().GetFollowerCount(), 0);
    EXPECT_EQ(CampSystem().GetLocalPushRemainTime(), 0);
    EXPECT_FALSE(CampSystem().IsFreeRechargeAvailable());
}

} // namespace
