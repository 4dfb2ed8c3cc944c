/*
 * Checks the rules of the sniper mode outside the node chain: tickets and their timed charge,
 * daily gem prices, ad refills and keys, stages and their rewards, battle counters, reward boxes
 * and analytics. Time is driven by hand: a test moves the clock with ClockAt(), writes a due time
 * into the record and calls UpdateOneSeconds() to let the charges catch up. A due time of
 * DateTime::MinValue() means that no timer runs. Settings come from the Define table, and Init()
 * is run again after a test replaces it. Many cases sit at a limit, where a count must stop
 * instead of wrapping or going negative.
 */
#include "game/sniper/rules/SniperSystem.h"
#include "SniperTestSupport.h"
#include "engine/base/Log.h"
#include "game/data/MissionData.h"
#include "game/framework/TableRowsSniper.h"
#include "game/platform/rules/VsParameter.h"
#include "game/root/GameNotificationSystem.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using snipertest::CID;
using RecordKeys = ConfigEnums::RecordKeys;
// About 6.3 billion seconds, beyond the range of a 32-bit int, so a catch-up that counted the
// passed seconds in an int would overflow.
constexpr double kTwoCenturies = 200.0 * 365.25 * 86400.0;

class SniperSystemTest : public snipertest::SniperFixture {
public:
    // The value of one parameter of a list; -1 when the list lacks it, -2 when it is there more than once.
    static int64_t Param(const std::vector<VsParameter>& params, const std::string& key) {
        int64_t found = -1;
        int seen = 0;
        for (const VsParameter& p : params) {
            if (p.key == key) {
                ++seen;
                // -3 marks a key whose value is not an integer, which keeps a wrong type apart
                // from a missing key.
                found = std::holds_alternative<int64_t>(p.value) ? std::get<int64_t>(p.value) : -3;
            }
        }
        return seen > 1 ? -2 : found;
    }
    static std::string Text(const std::vector<VsParameter>& params, const std::string& key) {
        for (const VsParameter& p : params) {
            if (p.key == key && std::holds_alternative<std::string>(p.value)) {
                return std::get<std::string>(p.value);
            }
        }
        return {};
    }
};

// ---- tickets ----

TEST_F(SniperSystemTest, TheFirstStartGrantsTheCapOnce) {
    // The first Init() fills the tickets to the cap of 5 and sets the TicketInit record to 1. With
    // the cap reached there is nothing to charge, so the due time stays at MinValue().
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(Data().GetRecordValue(RecordKeys::Sniper_TicketInit), 1);
    EXPECT_EQ(Record().Ticketchargetime, eng::DateTime::MinValue());

    // With the record value already at 1, a second Init() must leave the 2 tickets alone.
    // Otherwise each restart would refill them.
    Give(CID::Sniper_Enter, 2);
    Sniper().Init();
    EXPECT_EQ(Tickets(), 2);
    // Short of the cap, the start set the charge running.
    EXPECT_EQ(Record().Ticketchargetime, At(600));
    EXPECT_EQ(Sniper().TicketChargeRemainTime.Value(), 600);
}

TEST_F(SniperSystemTest, TheChargeCatchesUpEveryIntervalPassedAndKeepsItsPhase) {
    struct Case {
        const char* label;
        int held;
        double dueIn; // seconds from now; 0 or less has come
        int expected;
        bool runs;
        double nextDueIn;
    };
    // A due time that has come brings one ticket, plus one for each further whole interval of 600
    // s. Due 1300 s ago gives 1 + 1300 / 600 = 3 tickets, and the next is due at -1300 + 3 * 600 =
    // 500. Counting on from the old due time rather than from now keeps the phase. Reaching the
    // cap stops the timer, and a due time more than one interval ahead is pulled back to 600.
    const Case cases[] = {
        {"due 1300 s ago, 2 of 5: fills and stops", 2, -1300, 5, false, 0},
        {"due 10 s ago, 4 of 5: fills and stops", 4, -10, 5, false, 0},
        {"due 10 s ago, 2 of 5: one, the next one interval after the old due time", 2, -10, 3, true, 590},
        {"due 1300 s ago, 0 of 5: three", 0, -1300, 3, true, 500},
        {"due this moment: one", 3, 0, 4, true, 600},
        {"not due yet: the whole seconds left", 2, 42.5, 2, true, 42.5},
        {"two centuries old: fills without overflow", 0, -kTwoCenturies, 5, false, 0},
        {"held above the cap: kept, the timer stops", 7, -5, 7, false, 0},
        {"the clock moved back an hour: one interval at most", 2, 3600, 2, true, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Give(CID::Sniper_Enter, c.held);
        Record().Ticketchargetime = At(c.dueIn);
        Sniper().UpdateOneSeconds();
        EXPECT_EQ(Tickets(), c.expected);
        if (c.runs) {
            EXPECT_EQ(Record().Ticketchargetime, At(c.nextDueIn));
            // The shown time drops the fraction: 42.5 s left reads 42, while the record keeps the
            // half second.
            EXPECT_EQ(Sniper().TicketChargeRemainTime.Value(), static_cast<int>(c.nextDueIn));
        } else {
            EXPECT_EQ(Record().Ticketchargetime, eng::DateTime::MinValue());
            EXPECT_EQ(Sniper().TicketChargeRemainTime.Value(), 0);
        }
    }
}

TEST_F(SniperSystemTest, ASpendStartsAFullIntervalOnlyWhenNoChargeRuns) {
    // Filled by a charge due a moment ago: the timer stops, and the next spend starts a whole interval.
    Give(CID::Sniper_Enter, 4);
    Record().Ticketchargetime = At(-10);
    Sniper().UpdateOneSeconds();
    ASSERT_EQ(Tickets(), 5);
    // At() counts from a fixed start and not from the moved clock, so an interval started now ends
    // at 30 + 600.
    ClockAt(30);
    ASSERT_TRUE(Sniper().UseTicket());
    EXPECT_EQ(Tickets(), 4);
    EXPECT_EQ(Record().Ticketchargetime, At(30 + 600));

    // A later spend leaves the running timer where it is.
    ClockAt(400);
    ASSERT_TRUE(Sniper().UseTicket());
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(Record().Ticketchargetime, At(630));
    // Due at 630 with the clock at 400 leaves 230 s. Restarting the timer on each spend would push
    // the next ticket further away every time.
    EXPECT_EQ(Sniper().TicketChargeRemainTime.Value(), 230);

    // Refilled to the cap, the timer stops; with none left a spend is refused.
    Sniper().AddTicketFull();
    EXPECT_EQ(Tickets(), 5);
    EXPECT_TRUE(Sniper().IsTicketFull());
    EXPECT_EQ(Record().Ticketchargetime, eng::DateTime::MinValue());
    // With 0 held the spend returns false and the count stays at 0 instead of going negative.
    Give(CID::Sniper_Enter, 0);
    EXPECT_FALSE(Sniper().UseTicket());
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(SniperSystemTest, CooltimesOfZeroOrBelowGiveOneSecond) {
    struct Case {
        int setting;
        int interval;
    };
    // The one value goes into all three cool-down settings, so each of the three intervals must
    // apply the lower limit of one second itself. 45 shows that a normal setting passes through
    // unchanged.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-30, 1}, Case{45, 45}}) {
        SCOPED_TRACE(c.setting);
        const std::string v = std::to_string(c.setting);
        UseTable("Define", ShippedWithout("Define", "sniper_") + "sniper_entry_currency_max,5,1\n" +
                               "sniper_entry_currency_cooltime," + v + ",1\nsniper_entry_add_ads_cooltime," + v +
                               ",1\nsniper_reward_add_ads_open_cooltime," + v + ",1\n");
        // Init() reports every missing setting in the log, and the table above leaves several out
        // on purpose. The capture takes those lines.
        eng::ScopedLogCapture missingKeys;
        Sniper().Init();
        EXPECT_EQ(Sniper().GetTicketChargeInterval(), c.interval);
        EXPECT_EQ(Sniper().GetTicketAdsChargeInterval(), c.interval);
        EXPECT_EQ(Sniper().GetRewardAdsChargeInterval(), c.interval);
    }
    // At one second a charge due 2.5 s ago has brought three tickets.
    Give(CID::Sniper_Enter, 0);
    UseTable("Define", ShippedWithout("Define", "sniper_") + "sniper_entry_currency_max,5,1\n"
                                                             "sniper_entry_currency_cooltime,0,1\n");
    eng::ScopedLogCapture missingKeys;
    Sniper().Init();
    // With one second per ticket, the due times -2.5, -1.5 and -0.5 have passed, which makes three
    // tickets. The next one is due at 0.5.
    Record().Ticketchargetime = At(-2.5);
    Sniper().UpdateOneSeconds();
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(Record().Ticketchargetime, At(0.5));
}

TEST_F(SniperSystemTest, MissingAndNegativeSettingsTakeOurValueOrZero) {
    // Three settings are present but negative, and the rest of the sniper settings are absent. The
    // two faults are treated differently: a negative value reads as 0, while an absent one takes
    // the default built into the code.
    UseTable("Define", ShippedWithout("Define", "sniper_") + "sniper_entry_currency_max,-5,1\n"
                                                             "sniper_entry_add_dia_value,-5,1\n"
                                                             "sniper_reward_add_dia_open_max_value,-1,1\n");
    eng::ScopedLogCapture log;
    Sniper().Init();
    // Read as 0: no cap to charge to, and no price that pays the player.
    EXPECT_EQ(Sniper().sniper_entry_currency_max(), 0);
    EXPECT_EQ(Sniper().GetTicketGemPrice(), 0);
    EXPECT_EQ(Sniper().GetRewardGemPrice(), 0);
    // The missing keys are ours.
    EXPECT_EQ(Sniper().sniper_entry_currency_cooltime(), 600);
    EXPECT_EQ(Sniper().sniper_reward_base_open_value(), 3);
    EXPECT_EQ(Sniper().sniper_node_dia_open_vaule(), 20);
    int told = 0;
    for (const eng::LogEntry& line : log.Entries()) {
        // Counts the lines that name the table, so other log output during Init() does not disturb
        // the total.
        told += line.message.find("Define") != std::string::npos ? 1 : 0;
    }
    // One line for each of the eight missing keys and each of the three negative ones.
    EXPECT_EQ(told, 11);
}

TEST_F(SniperSystemTest, TheLocalPushCountsToFullWithoutOverflow) {
    struct Case {
        const char* label;
        bool sniperOpen;
        int held;
        double dueIn;
        int expected;
    };
    // The time to full is what is left of the running charge plus a whole interval for each
    // further missing ticket. With 2 of 5 held and 100 s left that is 100 + 2 * 600 = 1300. A due
    // time in the past counts as 0 left, which gives 1200.
    const Case cases[] = {
        {"sniper locked", false, 2, 100, 0},
        {"full", true, 5, 100, 0},
        {"three missing", true, 2, 100, 100 + 2 * 600},
        {"due long past counts the running one as 0", true, 2, -kTwoCenturies, 2 * 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The mission chapter decides whether the sniper mode is open: chapter 2 opens it here and
        // chapter 1 leaves it locked, where the time is 0 even with tickets missing.
        Stage().Missiondata.Chapter.SetValue(c.sniperOpen ? 2 : 1);
        Give(CID::Sniper_Enter, c.held);
        Record().Ticketchargetime = At(c.dueIn);
        EXPECT_EQ(Sniper().GetLocalPushRemainTime(), c.expected);
    }
    // A cap at the int limit saturates instead of wrapping negative.
    UseTable("Define", ShippedWithout("Define", "sniper_") + "sniper_entry_currency_max,2147483647,1\n");
    eng::ScopedLogCapture missingKeys;
    Sniper().Init();
    // From 0 to a cap of 2147483647 at 600 s each the product is far past the int range, so the
    // result must stop at the int maximum.
    Give(CID::Sniper_Enter, 0);
    Record().Ticketchargetime = At(100);
    EXPECT_EQ(Sniper().GetLocalPushRemainTime(), std::numeric_limits<int>::max());
}

TEST_F(SniperSystemTest, TheTicketCountSaturatesInsteadOfWrapping) {
    // The held amount is a BigInteger and the ticket count an int. A larger amount reads as the
    // int maximum and a negative one as 0, so the cap test and the spend see a count within range.
    Give(CID::Sniper_Enter, eng::BigInteger::Parse("99999999999999"));
    EXPECT_EQ(Sniper().GetTicketCount(), std::numeric_limits<int>::max());
    EXPECT_TRUE(Sniper().IsTicketFull());
    EXPECT_EQ(Sniper().GetTicketChargeableCount(), 0);
    Give(CID::Sniper_Enter, eng::BigInteger::Parse("-99999999999999"));
    EXPECT_EQ(Sniper().GetTicketCount(), 0);
    EXPECT_FALSE(Sniper().UseTicket());
}

// ---- the daily ladders ----

TEST_F(SniperSystemTest, GemLaddersRiseThroughTheDayAndStartAgainAtNine) {
    struct Ladder {
        const char* label;
        std::function<int(SniperSystem&)> price;
        std::function<void(SniperSystem&)> buy;
        std::vector<int> prices;
    };
    // A ladder pairs a price query with the call that counts a purchase. The price depends on the
    // purchases made since the last reset: ticket refills cost 5, 10, then 15 from the third on,
    // while gem nodes keep rising by 5.
    const Ladder ladders[] = {
        {"ticket refills: by 5 up to 15",
         [](SniperSystem& s) { return s.GetTicketGemPrice(); },
         [](SniperSystem& s) { s.AddTicketGemCount(); },
         {5, 10, 15, 15, 15}},
        {"gem nodes: by 5 without a cap",
         [](SniperSystem& s) { return s.GetNodeDiaPrice(); },
         [](SniperSystem& s) { s.UpgradeNodeByGem(); },
         {10, 15, 20, 25, 30}},
        {"key refills: by 10 up to 30",
         [](SniperSystem& s) { return s.GetRewardGemPrice(); },
         [](SniperSystem& s) { s.AddRewardGemCount(); },
         {10, 20, 30, 30, 30}},
    };
    // No stage lock in the way of the gem nodes; no points to buy them with.
    Sniper().SetStage(12);
    Give(CID::Sniper_Point, 0);
    for (const Ladder& ladder : ladders) {
        SCOPED_TRACE(ladder.label);
        // Five gem nodes cost 10 + 15 + 20 + 25 + 30 = 100 gems, so 1000 are enough for a refusal
        // to have no place in the price steps.
        Data().Cash.SetValue(1000);
        for (int expected : ladder.prices) {
            EXPECT_EQ(ladder.price(Sniper()), expected);
            // The price is read before the purchase, because buying moves the ladder on to its
            // next step.
            ladder.buy(Sniper());
        }
    }
    PassTheDailyReset();
    for (const Ladder& ladder : ladders) {
        SCOPED_TRACE(ladder.label);
        // The reset returns the prices to their first step, but the nodes bought before it stay
        // bought.
        EXPECT_EQ(ladder.price(Sniper()), ladder.prices.front());
    }
    // Five nodes were bought for gems alone.
    EXPECT_EQ(Sniper().GetNodeUpgradeIdx(), 5);
    EXPECT_EQ(Held(CID::Sniper_Point), 0);
}

// ---- ad refills and keys ----

TEST_F(SniperSystemTest, TheLastAdRefillStartsTheCooldownWhoseEndReturnsThemAll) {
    // The first two of the three refills use up the stock without starting the cool-down. It
    // starts with the third, at the clock time of that use: 100 + 1800 = 1900.
    for (int used = 1; used <= 2; ++used) {
        Sniper().AddTicketAdsCount();
        EXPECT_EQ(Sniper().GetTicketAdsRemainCount(), 3 - used);
        EXPECT_FALSE(Sniper().IsTicketAdsCharging());
    }
    ClockAt(100);
    Sniper().AddTicketAdsCount();
    EXPECT_FALSE(Sniper().IsTicketAdsAvailable());
    EXPECT_EQ(Record().Ticketadschargetime, At(100 + 1800));
    EXPECT_EQ(Sniper().TicketAdsChargeRemainTime.Value(), 1800);

    // One second before the end nothing has come back, and at 1900 the three return together. Ad
    // keys work differently and return one per interval.
    ClockAt(1899);
    Sniper().UpdateOneSeconds();
    EXPECT_EQ(Sniper().GetTicketAdsRemainCount(), 0);
    EXPECT_EQ(Sniper().TicketAdsChargeRemainTime.Value(), 1);
    ClockAt(1900);
    Sniper().UpdateOneSeconds();
    EXPECT_EQ(Sniper().GetTicketAdsRemainCount(), 3);
    EXPECT_TRUE(Sniper().IsTicketAdsAvailable());
    EXPECT_FALSE(Sniper().IsTicketAdsCharging());
    EXPECT_EQ(Sniper().TicketAdsChargeRemainTime.Value(), 0);

    // The daily reset returns them too, cool-down or not.
    for (int i = 0; i < 3; ++i) {
        Sniper().AddTicketAdsCount();
    }
    // Makes sure that a cool-down is running, so the check after the reset shows that the reset
    // ends it.
    ASSERT_TRUE(Sniper().IsTicketAdsCharging());
    PassTheDailyReset();
    EXPECT_EQ(Sniper().GetTicketAdsRemainCount(), 3);
    EXPECT_FALSE(Sniper().IsTicketAdsCharging());
}

TEST_F(SniperSystemTest, AdKeysComeBackOnePerIntervalFromTheFirstUse) {
    // The first use starts a 600 s clock. At 200 s two more keys are used, and the clock still
    // ends at 600, which leaves 400.
    Sniper().UseRewardAdsCount();
    EXPECT_EQ(Record().Rewardadschargetime, At(600));
    ClockAt(200);
    Sniper().UseRewardAdsCount();
    Sniper().UseRewardAdsCount();
    // Later uses leave the clock of the first.
    EXPECT_EQ(Record().Rewardadschargetime, At(600));
    EXPECT_FALSE(Sniper().IsRewardAdsAvailable());
    EXPECT_EQ(Sniper().RewardAdsChargeRemainTime.Value(), 400);

    struct Case {
        const char* label;
        int used;
        double dueIn;
        int expectedUsed;
        bool runs;
        double nextDueIn;
    };
    // Keys come back by the same count as tickets: one at the due time and one for each further
    // whole interval. Due 900 s ago gives 1 + 900 / 600 = 2 keys, so 3 out become 1, and the next
    // is due at -900 + 2 * 600 = 300. The timer stops once no key is out.
    const Case cases[] = {
        {"1.5 intervals past, 3 out: 2 back, the time 2 intervals on", 3, -900, 1, true, 300},
        {"2.5 intervals past, 3 out: all back, stopped", 3, -1500, 0, false, 0},
        {"a moment past, 1 out: back, stopped", 1, -10, 0, false, 0},
        {"not due, 3 out: waits", 3, 50, 3, true, 50},
        {"two centuries past: all back", 2, -kTwoCenturies, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The uses above left the clock at 200, while the due times of the cases are counted from
        // 0.
        ClockAt(0);
        Record().Rewardadscount = c.used;
        Record().Rewardadschargetime = At(c.dueIn);
        Sniper().UpdateOneSeconds();
        EXPECT_EQ(Sniper().GetRewardAdsRemainCount(), 3 - c.expectedUsed);
        EXPECT_EQ(Record().Rewardadschargetime, c.runs ? At(c.nextDueIn) : eng::DateTime::MinValue());
        EXPECT_EQ(Sniper().RewardAdsChargeRemainTime.Value(), c.runs ? static_cast<int>(c.nextDueIn) : 0);
    }
    // Keys have no daily reset.
    Record().Rewardadscount = 2;
    Record().Rewardadschargetime = At(5000);
    PassTheDailyReset();
    EXPECT_EQ(Record().Rewardadscount, 2);
    EXPECT_EQ(Sniper().GetRewardKeyCount(), 3);
}

TEST_F(SniperSystemTest, TheStoreReviewFlagRefusesBothAdRefills) {
    // Both refills must be available beforehand, or the refusals below would not show that the
    // flag caused them.
    ASSERT_TRUE(Sniper().IsTicketAdsAvailable());
    ASSERT_TRUE(Sniper().IsRewardAdsAvailable());
    root->IsIOS_IAP_Review = true;
    EXPECT_FALSE(Sniper().IsTicketAdsAvailable());
    EXPECT_FALSE(Sniper().IsRewardAdsAvailable());
}

// ---- stages ----

TEST_F(SniperSystemTest, StageNumbersAtTheChapterEdges) {
    struct Case {
        int stage, chapter, inChapter;
    };
    // A chapter holds five stages and both numbers start at 1. For stage 6 that gives (6 - 1) / 5
    // + 1 = 2 as the chapter and (6 - 1) % 5 + 1 = 1 inside it.
    for (const Case c : {Case{1, 1, 1}, Case{5, 1, 5}, Case{6, 2, 1}, Case{7, 2, 2}, Case{10, 2, 5}, Case{11, 3, 1}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(SniperSystem::GetChapter(c.stage), c.chapter);
        EXPECT_EQ(SniperSystem::GetStageIdx(c.stage), c.inChapter);
    }
}

TEST_F(SniperSystemTest, TheBackgroundChapterComesFromTheTemplateNameWhenItHoldsOne) {
    struct Case {
        int stage;
        int chapter;
        const char* why;
    };
    // The number is taken from the part before the last underscore of the template name, so stage
    // 7 gets chapter 4 from "04" although its own chapter is 2. A leading plus sign is accepted.
    // Where that part is missing, not a number or too large, the stage's own chapter is used; for
    // stage 40, which has no row, that is 39 / 5 + 1 = 8.
    const Case cases[] = {
        {1, 1, "Stage_Sniper_01_1"},
        {2, 1, "no template: the stage's chapter"},
        {4, 1, "Stage_Sniper_x_1: no number"},
        {5, 1, "Stage_Sniper_99999999999_2: out of range is no number"},
        {6, 2, "Sniper_3: the part before the last is no number"},
        {7, 4, "Stage_Sniper_04_1"},
        {8, 2, "_: empty parts"},
        {9, 3, "Stage_Sniper_+3_4"},
        {40, 8, "no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Sniper().GetBgChapter(c.stage), c.chapter);
    }
}

TEST_F(SniperSystemTest, SettingTheStageLeavesTheBestOneBelowIt) {
    struct Case {
        int set;
        int stage;
        int best;
    };
    Record().Maxstage = 9;
    // After each call the best stage is the set stage less one. Values below 1 are raised to stage
    // 1, which gives a best of 0 and keeps both numbers from going negative.
    for (const Case c : {Case{10, 10, 9}, Case{3, 3, 2}, Case{1, 1, 0}, Case{0, 1, 0}, Case{-5, 1, 0}}) {
        SCOPED_TRACE(c.set);
        Sniper().SetStage(c.set);
        EXPECT_EQ(Sniper().GetStage(), c.stage);
        EXPECT_EQ(Sniper().GetMaxStage(), c.best);
    }
}

TEST_F(SniperSystemTest, AddStageStopsAtTheLastRow) {
    Sniper().SetStage(11);
    EXPECT_FALSE(Sniper().IsLastStage());
    // Moving on from stage 11 makes 11 the best stage. On stage 12, the last row, a further call
    // changes neither number.
    Sniper().AddStage();
    EXPECT_EQ(Sniper().GetStage(), 12);
    EXPECT_TRUE(Sniper().IsLastStage());
    Sniper().AddStage();
    EXPECT_EQ(Sniper().GetStage(), 12);
    EXPECT_EQ(Sniper().GetMaxStage(), 11);
    EXPECT_TRUE(Sniper().IsBonusStage(3));
    EXPECT_TRUE(Sniper().IsBonusStage(5));
    EXPECT_FALSE(Sniper().IsBonusStage(4));
    // A stage without a row is no bonus stage.
    EXPECT_FALSE(Sniper().IsBonusStage(99));
}

TEST_F(SniperSystemTest, AClearPaysEverySlotAndDeadHostagesCostOnlyPoints) {
    struct Case {
        const char* label;
        int stage;
        int dead;
        int points, stones, gems;
    };
    // Stage 1 pays 30 points, and each dead hostage takes 20 off: one leaves 10, and two would
    // give -10, which stops at 0. The stones and gems are not reduced. The deduction follows the
    // point slot wherever it stands, so stage 5 pays 45 - 20 = 25 from its second slot.
    const Case cases[] = {
        {"no hostage lost", 1, 0, 30, 10, 0},
        {"one lost: 20 points less", 1, 1, 10, 10, 0},
        {"two lost: the points stop at 0", 1, 2, 0, 10, 0},
        {"a negative count is none", 1, -3, 30, 10, 0},
        {"the point slot second, gems on the boss stage", 5, 1, 25, 16, 20},
        {"a value list longer than the index list pays the two slots", 4, 0, 40, 14, 0},
        {"no point slot: nothing to lose", 11, 4, 0, 28, 0},
        {"no row: nothing", 40, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Balances and the best stage are set back before each case, so the amounts read
        // afterwards come from this clear alone.
        Give(CID::Sniper_Point, 0);
        Give(CID::Sniper_Upgrade, 0);
        Data().Cash.SetValue(0);
        Record().Maxstage = 0;
        Sniper().StageClear(c.stage, c.dead);
        EXPECT_EQ(Held(CID::Sniper_Point), c.points);
        EXPECT_EQ(Held(CID::Sniper_Upgrade), c.stones);
        EXPECT_EQ(Data().Cash.Value(), c.gems);
        // Stage 40 has no row, so it pays nothing and must not count as cleared.
        EXPECT_EQ(Sniper().GetMaxStage(), c.stage == 40 ? 0 : c.stage);
    }
    EXPECT_EQ(Sniper().GetStageRewardSlotCount(4), 2);
    // Slots count from 0, so slot 2 of a stage with two slots lies past the end and is worth 0.
    // For the same reason the point slot of stage 5 is 1, and -1 means that there is none.
    EXPECT_EQ(Sniper().GetStageRewardValue(4, 2, 0), 0);
    EXPECT_EQ(Sniper().GetStagePointSlot(5), 1);
    EXPECT_EQ(Sniper().GetStagePointSlot(11), -1);
    // A clear of an earlier stage keeps the best one.
    Record().Maxstage = 9;
    Sniper().StageClear(2, 0);
    EXPECT_EQ(Sniper().GetMaxStage(), 9);
}

TEST_F(SniperSystemTest, TheCurrentStagesEnemies) {
    Sniper().SetStage(5);
    // The flag chooses between two kinds of enemy that have separate values in the same stage row.
    EXPECT_EQ(Sniper().GetEnemyValue(false), 3);
    EXPECT_EQ(Sniper().GetEnemyValue(true), 1);
    EXPECT_EQ(Sniper().GetEnemyHP(true), 600);
    EXPECT_EQ(Sniper().GetEnemyAttackDamage(false), 7);
    EXPECT_FLOAT_EQ(Sniper().GetEnemyAttackHitRate(false), 0.6f);
    EXPECT_EQ(Sniper().GetEnemyArea(), (std::vector<int>{1, 2, 3}));
    // A list with a single entry has no value for the flagged kind, which reads as 0. A stage
    // without a row likewise gives zeros and an empty area list.
    EXPECT_EQ(SniperSystem::GetEnemyStat({4}, true), 0);
    Sniper().SetStage(40);
    EXPECT_EQ(Sniper().GetEnemyHP(false), 0);
    EXPECT_TRUE(Sniper().GetEnemyArea().empty());
}

// ---- battle counters ----

TEST_F(SniperSystemTest, HitPointsAndBulletsStayInTheirRange) {
    Sniper().InitBattle();
    const int max = Sniper().GetPlayerMaxHP();
    EXPECT_EQ(Sniper().PlayerHP, max);
    EXPECT_EQ(Sniper().CurBullet, 3);
    for (const int damage : {1000, std::numeric_limits<int>::max()}) {
        // Refills the hit points for each damage value, so the largest int is also subtracted from
        // full health and not from 0.
        Sniper().InitBattle();
        Sniper().SetPlayerDamage(damage);
        EXPECT_EQ(Sniper().PlayerHP, 0);
    }
    // Negative damage heals, up to the maximum. The smallest int has no positive counterpart in an
    // int, so a plain subtraction or negation would overflow here.
    for (const int heal : {-1000, std::numeric_limits<int>::min()}) {
        Sniper().SetPlayerDamage(heal);
        EXPECT_EQ(Sniper().PlayerHP, max);
    }
    // Five shots from a magazine of three: the last two must leave the count at 0.
    for (int shot = 0; shot < 5; ++shot) {
        Sniper().UseBullet();
    }
    EXPECT_EQ(Sniper().CurBullet, 0);
    Sniper().ReloadBullet();
    EXPECT_EQ(Sniper().CurBullet, 3);
    // A weapon's own magazine, unless it gives none.
    Sniper().OpenWeapon(2);
    Sniper().SetEquipWeaponIdx(2);
    EXPECT_EQ(Sniper().GetMaxBullet(), 4);
    Sniper().SetEquipWeaponIdx(3);
    EXPECT_EQ(Sniper().GetMaxBullet(), SniperSystem::MaxBullet);
}

// ---- reward boxes ----

TEST_F(SniperSystemTest, BoxValuesScaleWithTheStageAndNeverGoBelowZero) {
    const Sniper_RewardData* row3 = Sniper().GetRewardInfo(3);
    // The row is dereferenced for a copy further down, so a missing one has to end the test here.
    ASSERT_NE(row3, nullptr);
    // The value grows in proportion to the stage: 15 at stage 1 and 15 * 12 = 180 at stage 12. At
    // the largest stage number the product stops at the int maximum.
    EXPECT_EQ(SniperSystem::GetRewardValue(row3, 12), 180);
    EXPECT_EQ(SniperSystem::GetRewardValue(row3, 1), 15);
    EXPECT_EQ(SniperSystem::GetRewardValue(nullptr, 12), 0);
    EXPECT_EQ(SniperSystem::GetRewardValue(row3, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    // Works on a copy, so the row in the loaded table keeps its own value while the negative one
    // is tried.
    Sniper_RewardData negative = *row3;
    negative._drop_value = -10;
    EXPECT_EQ(SniperSystem::GetRewardValue(&negative, 12), 0);

    const std::vector<const Sniper_RewardData*> boxes = Sniper().GetRewardList();
    // Ends the test on a wrong count, since front() on an empty list would be undefined.
    ASSERT_EQ(boxes.size(), 9u);
    EXPECT_EQ(boxes.front()->_idx, 1);
    EXPECT_TRUE(SniperSystem::IsRewardPart(Sniper().GetRewardInfo(4)));
    EXPECT_FALSE(SniperSystem::IsRewardPart(row3));
    EXPECT_FALSE(SniperSystem::IsRewardPart(nullptr));
}

// ---- analytics ----

TEST_F(SniperSystemTest, TheBattleListCarriesTheGivenStageOnce) {
    // The current stage is 4 and the list is asked for 7, so the two cannot be confused. Param()
    // gives -2 for a key that appears twice, so reading 7 also shows that the current stage was
    // not added beside it.
    Sniper().SetStage(4);
    Record().Nodeupgradeidx.SetValue(2);
    const std::vector<VsParameter> params = Sniper().GetBattleLogParam(7);
    EXPECT_EQ(Param(params, "sniper_stage"), 7);
    EXPECT_EQ(Param(params, "gun_idx"), 1);
    EXPECT_EQ(Param(params, "gun_lv"), 1);
    EXPECT_EQ(Param(params, "node_idx"), 2);
    // The base list leads.
    EXPECT_EQ(params.front().key, VsAnalyticsProp::GetBaseParam(false).front().key);

    Sniper().LogEnter();
    const auto entered = analytics.EventsNamed("m_sniper_enter");
    ASSERT_EQ(entered.size(), 1u);
    // The 5 tickets are those granted at the first start. The enter event takes no stage argument
    // and reports the current stage, 4.
    EXPECT_EQ(Param(entered[0].parameters, "ticket"), 5);
    EXPECT_EQ(Param(entered[0].parameters, "sniper_stage"), 4);
}

} // namespace
