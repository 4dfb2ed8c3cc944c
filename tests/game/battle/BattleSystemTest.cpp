/*
 * Drives the battle rules through the shared fixture: stats from level, promotion and
 * subscription, the saved deck, stage clears, the ad sweep cool-down, the Define settings and the
 * repair of a saved record. A test first writes the tables or the record it needs, then calls the
 * rules through Battles() and checks return values or what was written back through Record().
 * Where a setting or a damaged record must be picked up, the test calls Init() itself after
 * preparing the data. Time is set by hand through TimeSystem::SetClock, so limits can be checked
 * to the half second.
 */
#include "game/battle/BattleTestSupport.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleFixture;
using CID = ConfigEnums::CurrencyID;

class BattleSystemTest : public BattleFixture {};

TEST_F(BattleSystemTest, BattleStatsFollowLevelPromotionAndSubscriptionAndAreZeroWithoutRows) {
    // Grade 1 at level 1 has atk 20 and hp 120 in the shipped level table; a promotion adds 8 % attack.
    UseManagers({ManagerRow(1), "2,n,c,9,1,3,3,5|8|8,1,2,50,3,,1,1,1"});
    Own(1, 1);
    Managers().GetManagerData(1)->Promote = 1;
    struct Case {
        const char* name;
        int idx, level, promote;
        bool subscribed;
        int atk, hp;
    };
    // A level or promotion of -1 takes the saved value, so the first case uses level 1 and
    // promotion 1: 20 * 108 / 100 is 21 and 120 * 108 / 100 is 129 in integer division. The
    // subscription adds 15 % of the base, 3 on 20 and 18 on 120. A missing row of any kind gives 0
    // instead of failing.
    const Case cases[] = {
        {"saved level and promotion", 1, -1, -1, false, 20 * 108 / 100, 120 * 108 / 100},
        {"asked promotion 0", 1, 1, 0, false, 20, 120},
        {"subscription adds 15 % truncated", 1, 1, 0, true, 20 + 3, 120 + 18},
        {"a grade without level rows", 2, 1, 0, false, 0, 0},
        {"no Manager_Info row", 99, 1, 0, false, 0, 0},
        {"a level past the table", 1, 999, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for false as well, so that the subscribed case does not carry over into the ones
        // after it.
        root->ShopSystem().IsSubscribePackageActive.Set(111, c.subscribed);
        EXPECT_EQ(Battles().GetManagerBattleAtk(c.idx, c.level, c.promote), eng::BigInteger(c.atk));
        EXPECT_EQ(Battles().GetManagerBattleHp(c.idx, c.level, c.promote), eng::BigInteger(c.hp));
    }
}

// The deck has five slots and 0 marks an empty one. Adding takes the first hole before it appends,
// which is why 4 lands between 1 and 3.
TEST_F(BattleSystemTest, TheDeckFillsHolesRefusesASixthAndASwapPadsAShortDeck) {
    EXPECT_TRUE(Battles().GetManagerDeck().empty());
    for (int m : {1, 2, 3}) {
        EXPECT_TRUE(Battles().AddSelectCharacter(m));
    }
    EXPECT_FALSE(Battles().AddSelectCharacter(2)) << "already in";
    // Removing writes 0 into the slot instead of closing the gap, so the other managers keep their
    // positions.
    Battles().RemoveSelectCharacter(2);
    EXPECT_EQ(Battles().GetManagerDeck(), (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(Battles().AddSelectCharacter(4));
    EXPECT_EQ(Battles().GetManagerDeck(), (std::vector<int>{1, 4, 3}));
    EXPECT_TRUE(Battles().AddSelectCharacter(5));
    EXPECT_TRUE(Battles().AddSelectCharacter(6));
    EXPECT_FALSE(Battles().AddSelectCharacter(7)) << "full";
    EXPECT_EQ(Battles().GetManagerDeck(), (std::vector<int>{1, 4, 3, 5, 6}));

    // Written straight into the record, so the deck really has two entries and slot 2 lies past
    // its end.
    Deck({1, 2});
    EXPECT_FALSE(Battles().SwapManagerDeckSlot(2, 0)) << "empty source";
    EXPECT_FALSE(Battles().SwapManagerDeckSlot(0, 5)) << "out of range";
    EXPECT_FALSE(Battles().SwapManagerDeckSlot(1, 1));
    // {1, 2} is padded to {1, 2, 0, 0, 0} before slots 0 and 3 change places. An empty target is
    // allowed, an empty source is not.
    EXPECT_TRUE(Battles().SwapManagerDeckSlot(0, 3));
    EXPECT_EQ(Battles().GetManagerDeck(), (std::vector<int>{0, 2, 0, 1, 0}));

    // A manager no longer owned leaves the deck when the fighters are placed.
    UseManagers({ManagerRow(1), ManagerRow(2)});
    Own(1, 1);
    // Manager 2 has a table row but was given no level, so its slot turns to 0 while manager 1
    // stays in slot 3.
    Battles().CheckValidManagerDeck();
    EXPECT_EQ(Battles().GetManagerDeck(), (std::vector<int>{0, 0, 0, 1, 0}));
}

TEST_F(BattleSystemTest, StageClearGrantsRewardsAndAdvancesOnlyPastTheProgressAndWithinTheTable) {
    UseStages({{{1, 10, 1}}, {{1, 10, 1}}, {{1, 10, 1}}});
    struct Case {
        const char* name;
        int stageBefore, cleared, stageAfter;
    };
    const Case cases[] = {
        {"the current stage", 1, 1, 2},
        {"a stage below the progress", 3, 1, 3},
        {"the last stage of the table", 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because a clear may move the stage on.
        Record().Stage = c.stageBefore;
        // The coins add up over the cases, so the reward is measured as a difference.
        const eng::BigInteger before = Held(CID::LuckyCoin);
        Battles().StageClear(c.cleared);
        EXPECT_EQ(Held(CID::LuckyCoin) - before, eng::BigInteger(10));
        EXPECT_EQ(Record().Stage, c.stageAfter);
    }
    // One event per clear, including the two that did not advance the stage.
    EXPECT_EQ(EventCount("m_manager_stage_clear"), 3);
    // Ten stages make a group and both numbers start at 1: 20 is the tenth of group 2, and 21
    // opens group 3.
    EXPECT_EQ(BattleSystem::StageNumberText(20), "2-10");
    EXPECT_EQ(BattleSystem::StageNumberText(21), "3-1");
    EXPECT_EQ(BattleSystem::StageNumberText(1), "1-1");
}

TEST_F(BattleSystemTest, TheAdCoolDownEndsAtItsInstantIsCappedAndSurvivesTheDailyReset) {
    EXPECT_TRUE(Battles().IsBattleSweepAds());
    Battles().SetBattleSweepAdCoolTime();
    EXPECT_FALSE(Battles().IsBattleSweepAds());
    EXPECT_EQ(Battles().GetBattleSweepRemainAdTime(), 28800);
    TimeSystem::SetClock(kNow.AddSeconds(28799.5));
    // Half a second is left and is shown as 0, yet the ad sweep is still locked. A shown 0
    // therefore does not mean ready; IsBattleSweepAds decides that.
    EXPECT_EQ(Battles().GetBattleSweepRemainAdTime(), 0) << "fractions dropped";
    EXPECT_FALSE(Battles().IsBattleSweepAds());
    TimeSystem::SetClock(kNow.AddSeconds(28800));
    EXPECT_TRUE(Battles().IsBattleSweepAds());
    EXPECT_EQ(Battles().GetBattleSweepRemainAdTime(), 0);

    // A date centuries ahead neither overflows nor waits more than one recycle.
    Record().Sweepadscooltime = eng::DateTime(9000, 1, 1, 0, 0, 0);
    EXPECT_EQ(Battles().GetBattleSweepRemainAdTime(), 28800);
    Battles().Init();
    // Reading only caps the returned number; Init also writes the capped instant back into the
    // record.
    EXPECT_EQ(Record().Sweepadscooltime, TimeSystem::GetCurTime().AddSeconds(28800));

    Battles().AddBattleSweepFreeCount();
    Battles().AddBattleSweepGemCount();
    Battles().AddBattleSweepAdCount();
    Battles().InitBattleSweepCount();
    EXPECT_EQ(Battles().GetBattleSweepFreeCount(), 0);
    EXPECT_EQ(Battles().GetBattleSweepGemCount(), 0);
    // The reset clears the free and gem counts but keeps the ad count, and the cool-down goes on
    // running.
    EXPECT_EQ(Battles().GetBattleSweepAdCount(), 1);
    EXPECT_FALSE(Battles().IsBattleSweepAds());
}

TEST_F(BattleSystemTest, DefineSettingsKeepTheirDefaultsWhenAbsentOrRefused) {
    // The ad recycle row is left out on purpose, two rows hold refused values and the last one is
    // valid.
    UseTable("Define", "_index,_value,_ratio\ncombat_sweep_gem_value,-5,1\ncombat_sweep_gem_multiple_value,0,1\n"
                       "combat_subscribe_package_benefit_stat,20,1\n");
    Battles().Init();
    EXPECT_EQ(Battles().combat_sweep_ad_recycle, 28800) << "absent: ad sweeps keep their cool-down";
    EXPECT_EQ(Battles().combat_sweep_gem_value, 10) << "negative refused";
    EXPECT_EQ(Battles().combat_sweep_gem_multiple_value, 2) << "below 1 refused";
    // The accepted value shows that the table was read; the defaults above would look the same had
    // it been ignored.
    EXPECT_EQ(Battles().combat_subscribe_package_benefit_stat, 20);
}

TEST_F(BattleSystemTest, ADamagedSavedRecordIsCorrectedOnRead) {
    UseStages({{{1, 10, 1}}, {{1, 10, 1}}});
    Record().Stage = 40;
    Record().Speed = 7;
    Record().Battledeck = {3, -2, 3, 4, 5, 6, 7};
    Record().Sweepgemcount = -3;
    Battles().Init();
    EXPECT_EQ(Record().Stage, 2);
    EXPECT_EQ(Record().Speed, 1);
    // -2 and the second 3 become 0 in place, and the entries past the fifth slot are cut off.
    EXPECT_EQ(Record().Battledeck, (std::vector<int>{3, 0, 0, 4, 5}));
    EXPECT_EQ(Record().Sweepgemcount, 0);
}

} // namespace
