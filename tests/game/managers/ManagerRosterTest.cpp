#include "engine/base/Log.h"
#include "game/data/UserDataSystem.h"
#include "game/managers/rules/ManagerSystem.h"

#include "game/managers/ManagerTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using managertest::CID;
using managertest::ManagerFixture;
using RK = ConfigEnums::RecordKeys;

// A RARE manager with hurdles 10 and 20 (its grade tops out at 30), a LEGEND whose second step is paid in
// pieces, a MYSTIC with card type 2 throughout and a LEGEND without hurdles.
const std::string kInfo =
    "_idx,_grade,_facility_matching,_promote_hurdle_level,_promote_stat_up,_promote_need_card_type,"
    "_promote_need_card_value,_promote_need_coin_value,_max_promote\n"
    "1,1,3,10|20,5|8|8,1|1,3|6,100|200,3\n"
    "2,3,3,10|20,10|15|15,1|2,2|12,300|600,3\n"
    "3,4,3,10|20,10|15|15,2|2,4|5,300|600,3\n"
    "4,3,3,,,,,,1\n";

std::string Levels() {
    std::string csv = "_grade,_level,_levelup_need_card_value,_levelup_need_cigarette_value,_currency_mutiple_value\n";
    for (int grade = 1; grade <= 4; ++grade) {
        for (int level = 1; level <= 30; ++level) {
            csv += std::to_string(grade) + "," + std::to_string(level) + "," + std::to_string(level) + "," +
                   std::to_string(10 * level) + "," + std::to_string(level) + "\n";
        }
    }
    return csv;
}

class ManagerRosterTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        UseManagers(kInfo, Levels());
    }
    std::vector<gametest::SentEvent> Promotes() { return analytics.EventsNamed("m_manager_promote"); }
};

// A manager is owned from its first card, which it uses up; grants of no cards or negative ones only count.
TEST_F(ManagerRosterTest, OwnershipComesWithTheFirstPositiveGrant) {
    struct Case {
        const char* label;
        int before; // level before (0: not owned)
        int cards;  // cards held before
        int grant;
        int level, exp;
        bool isNew;
        size_t events;
    };
    const Case cases[] = {
        {"one card makes the manager", 0, 0, 1, 1, 0, true, 1},
        {"five cards leave four", 0, 0, 5, 1, 4, true, 1},
        {"no card changes nothing", 0, 0, 0, 0, 0, false, 0},
        {"a negative grant only counts down", 0, 2, -3, 0, -1, false, 0},
        {"cards held before count as well", 0, 2, 3, 1, 4, true, 1},
        {"an owned manager only collects", 4, 1, 2, 4, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Data().Managerdata.clear();
        analytics.ClearEvents();
        Own(1, c.before, 0, c.cards);
        Managers().AddExp(1, c.grant);
        EXPECT_EQ(Record(1).Level, c.level);
        EXPECT_EQ(Record(1).Exp, c.exp);
        EXPECT_EQ(Record(1).Isnew, c.isNew);
        const auto events = Promotes();
        ASSERT_EQ(events.size(), c.events);
        if (!events.empty()) {
            EXPECT_EQ(Param(events[0], "idx"), "1");
            EXPECT_EQ(Param(events[0], "promote"), "1");
            EXPECT_EQ(Param(events[0], "type"), "0");
        }
    }
}

TEST_F(ManagerRosterTest, AnyQueryOfANonNegativeIndexLeavesAnAllZeroRecord) {
    EXPECT_EQ(Managers().GetLevel(999), 0);
    const ManagerData* left = Data().Managerdata.Find(999);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Idx, 999);
    EXPECT_EQ(left->Exp, 0);
    EXPECT_EQ(left->Promote, 0);
    EXPECT_FALSE(left->Isnew);
    EXPECT_EQ(Managers().GetManagerData(-1), nullptr);
    EXPECT_EQ(Managers().GetStarCount(-1), 1);
    EXPECT_EQ(Data().Managerdata.Find(-1), nullptr);
}

TEST_F(ManagerRosterTest, CardsSaturateInsteadOfOverflowing) {
    Own(1, 1, 0, INT_MAX - 1);
    Managers().AddExp(1, 5);
    EXPECT_EQ(Record(1).Exp, INT_MAX);
    Own(1, 1, 0, INT_MIN + 1);
    Managers().AddExp(1, -5);
    EXPECT_EQ(Record(1).Exp, INT_MIN);
}

// Hurdles 10 and 20, then the grade's highest level in the table.
TEST_F(ManagerRosterTest, AManagerPassesItsHurdlesToItsGradesTop) {
    Own(1, 10, 0, 10);
    Give(CID::LuckyCoin, eng::BigInteger(1000));
    EXPECT_EQ(Managers().GetMaxLevel(1), 10);
    EXPECT_TRUE(Managers().IsPromoteReady(1));
    EXPECT_FALSE(Managers().IsLevelUpEnough(1));
    EXPECT_EQ(Managers().GetLevelUpNeedCoin(1), 0);
    ASSERT_TRUE(Managers().PromoteByCost(1));
    EXPECT_EQ(Record(1).Promote, 1);
    EXPECT_EQ(Record(1).Exp, 7);
    EXPECT_EQ(Held(CID::LuckyCoin), 900);
    EXPECT_EQ(Managers().GetMaxLevel(1), 20);
    EXPECT_FALSE(Managers().IsPromoteReady(1));
    EXPECT_TRUE(Managers().IsLevelUpEnough(1));
    EXPECT_EQ(Managers().GetLevelUpNeedCoin(1), 100);

    Record(1).Level = 20;
    ASSERT_TRUE(Managers().PromoteByCost(1));
    EXPECT_EQ(Managers().GetStarCount(1), 3);
    EXPECT_TRUE(Managers().IsMaxPromote(1));
    EXPECT_EQ(Managers().GetMaxLevel(1), 30);
    EXPECT_TRUE(Managers().IsLevelUpEnough(1));
    Record(1).Level = 30;
    EXPECT_FALSE(Managers().IsPromoteReady(1));
    EXPECT_FALSE(Managers().IsLevelUpEnough(1));
    EXPECT_FALSE(Managers().PromoteByCost(1));
    // A manager without hurdles counts as fully promoted.
    Own(4, 5);
    EXPECT_TRUE(Managers().IsMaxPromote(4));
}

// Step 1 of the legend is paid in legend pieces; a mystic's card type 2 is still its own cards.
TEST_F(ManagerRosterTest, PieceStepsBelongToLegendsOnly) {
    Give(CID::LuckyCoin, eng::BigInteger(5000));
    Give(CID::Legend_Manager_Piece, eng::BigInteger(15));
    Own(2, 20, 1, 3);
    EXPECT_TRUE(Managers().IsPromotePieceCard(2));
    EXPECT_EQ(Managers().GetPromoteCardCount(2), 15);
    EXPECT_EQ(Managers().GetPromoteNeedCard(2), 12);
    ASSERT_TRUE(Managers().PromoteByCost(2));
    EXPECT_EQ(Held(CID::Legend_Manager_Piece), 3);
    EXPECT_EQ(Record(2).Exp, 3);
    // Its first step is an ordinary one.
    Own(2, 10, 0, 3);
    EXPECT_FALSE(Managers().IsPromotePieceCard(2));

    Own(3, 10, 0, 4);
    EXPECT_FALSE(Managers().IsPromotePieceCard(3));
    EXPECT_EQ(Managers().GetPromoteCardCount(3), 4);
    ASSERT_TRUE(Managers().PromoteByCost(3));
    EXPECT_EQ(Record(3).Exp, 0);
    EXPECT_EQ(Held(CID::Legend_Manager_Piece), 3);
}

TEST_F(ManagerRosterTest, GemPricesUnderTheDefaultSettings) {
    // Lacking 3 cards and 40 LuckyCoin: ceiling(10 x 3 + 40 / 30).
    Own(1, 10, 0, 0);
    Give(CID::LuckyCoin, eng::BigInteger(60));
    EXPECT_EQ(Managers().GetPromoteLackCard(1), 3);
    EXPECT_EQ(Managers().GetPromoteLackCoin(1), 40);
    EXPECT_EQ(Managers().GetPromoteGemPrice(1), 32);
    // A level-up lacking 61 LuckyCoin: ceiling(61 / 30).
    Own(1, 7, 0, 0);
    Give(CID::LuckyCoin, eng::BigInteger(9));
    EXPECT_EQ(Managers().GetLevelUpLackCoin(1), 61);
    EXPECT_EQ(Managers().GetLevelUpGemPrice(1), 3);
}

TEST_F(ManagerRosterTest, ALegendShortOfCardsCannotBeChargedButShortOfLuckyCoinCan) {
    Data().Cash.SetValue(1000);
    Own(2, 10, 0, 1);
    Give(CID::LuckyCoin, eng::BigInteger(0));
    EXPECT_FALSE(Managers().IsPromoteCardGemAble(2));
    EXPECT_FALSE(Managers().ChargePromoteByGem(2));
    EXPECT_EQ(Data().Cash.Value(), 1000);
    EXPECT_EQ(Record(2).Exp, 1);

    Record(2).Exp = 2;
    ASSERT_TRUE(Managers().ChargePromoteByGem(2));
    // 300 LuckyCoin at 30 a gem.
    EXPECT_EQ(Data().Cash.Value(), 990);
    EXPECT_EQ(Held(CID::LuckyCoin), 300);
    EXPECT_TRUE(Managers().PromoteByCost(2));
}

// The charge's type goes with the one promotion that follows it.
TEST_F(ManagerRosterTest, AChargeTypeIsReportedByOnePromotionOnly) {
    Data().Cash.SetValue(1000);
    Own(1, 10, 0, 0);
    ASSERT_TRUE(Managers().ChargePromoteByGem(1));
    EXPECT_EQ(Record(1).Exp, 3);
    EXPECT_EQ(Held(CID::LuckyCoin), 100);
    // 3 cards at 10 and 100 LuckyCoin at 30 a gem: ceiling(33.33).
    EXPECT_EQ(Data().Cash.Value(), 1000 - 34);
    EXPECT_EQ(Managers().PromoteGemType(1), 3);
    analytics.ClearEvents();
    ASSERT_TRUE(Managers().PromoteByCost(1));
    Record(1).Level = 20;
    Record(1).Exp = 6;
    Give(CID::LuckyCoin, eng::BigInteger(200));
    ASSERT_TRUE(Managers().PromoteByCost(1));
    const auto events = Promotes();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Param(events[0], "type"), "3");
    EXPECT_EQ(Param(events[0], "promote"), "2");
    EXPECT_EQ(Param(events[1], "type"), "0");
    // Nothing lacking: nothing to charge.
    Give(CID::LuckyCoin, eng::BigInteger(10000));
    EXPECT_FALSE(Managers().ChargeLevelUpByGem(1));
}

TEST_F(ManagerRosterTest, ChargesRefuseWithoutChangingAnything) {
    Own(1, 10, 0, 0);
    Data().Cash.SetValue(33);
    // 34 gems needed.
    EXPECT_FALSE(Managers().ChargePromoteByGem(1));
    EXPECT_EQ(Data().Cash.Value(), 33);
    EXPECT_EQ(Record(1).Exp, 0);
    EXPECT_EQ(Managers().PromoteGemType(1), 0);
    // A manager below its cap has no promotion to charge.
    Own(1, 5, 0, 0);
    Data().Cash.SetValue(1000);
    EXPECT_FALSE(Managers().ChargePromoteByGem(1));
    // The level-up of 50 LuckyCoin: ceiling(50 / 30) gems, and exactly the missing coins.
    ASSERT_TRUE(Managers().ChargeLevelUpByGem(1));
    EXPECT_EQ(Data().Cash.Value(), 998);
    EXPECT_EQ(Held(CID::LuckyCoin), 50);
    EXPECT_EQ(Record(1).Level, 5);
    const auto spent = analytics.EventsNamed("m_use_gem");
    ASSERT_EQ(spent.size(), 1u);
}

// A Define row that can't be used (a ratio of 0, a gem cost of 0 or below) gives way to the code's default.
TEST_F(ManagerRosterTest, UnusableSettingsTakeTheirDefaults) {
    struct Case {
        const char* label;
        std::string rows;
        float card, coin;
        int shard;
    };
    const Case cases[] = {
        {"as written", "manager_card_gem_cost,5,1\nmanager_luckycoin_gem_cost,50,2\nlegend_manager_craft_shard,90,3\n",
         5.f, 25.f, 30},
        {"ratio 0", "manager_card_gem_cost,5,0\nmanager_luckycoin_gem_cost,50,0\nlegend_manager_craft_shard,90,0\n",
         10.f, 30.f, 60},
        {"costs of 0 and below",
         "manager_card_gem_cost,0,1\nmanager_luckycoin_gem_cost,-3,1\nlegend_manager_craft_shard,0,1\n", 10.f, 30.f,
         60},
        {"no rows", "", 10.f, 30.f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UseTable("Define", "_index,_value,_ratio\n" + c.rows);
        eng::ScopedLogCapture log;
        Managers().Init();
        EXPECT_FLOAT_EQ(Managers().manager_card_gem_cost, c.card);
        EXPECT_FLOAT_EQ(Managers().manager_luckycoin_gem_cost, c.coin);
        EXPECT_EQ(Managers().legend_manager_craft_shard, c.shard);
    }
    // Whatever the setting, a lack of LuckyCoin has a finite price.
    Own(1, 10, 0, 3);
    Give(CID::LuckyCoin, eng::BigInteger(0));
    EXPECT_EQ(Managers().GetPromoteGemPrice(1), 4);
}

TEST_F(ManagerRosterTest, APriceBeyondTheGemRangeSaturatesAndCannotBePaid) {
    UseManagers("_idx,_grade,_facility_matching,_promote_hurdle_level,_promote_need_card_type,_promote_need_card_value,"
                "_promote_need_coin_value\n1,1,3,10|20,1|1,2000000000|1,0|0\n",
                Levels());
    Own(1, 10, 0, 0);
    Data().Cash.SetValue(INT_MAX);
    EXPECT_EQ(Managers().GetPromoteGemPrice(1), INT_MAX);
    EXPECT_FALSE(Managers().ChargePromoteByGem(1));
    EXPECT_EQ(Data().Cash.Value(), INT_MAX);
    EXPECT_EQ(Record(1).Exp, 0);
}

// Levels used to cost cards: a save from then gets them back once, less its passed promotions' cards.
TEST_F(ManagerRosterTest, TheCardRefundRunsOncePerSave) {
    Data().RecordValue.clear();
    Own(1, 15, 0, 4);
    Own(2, 25, 0, 1);
    Own(5, 3, 0, 2); // no row: left alone
    Managers().Init();
    // Level cards 1 + 2 + ... + 14 = 105, less the first step's 3 cards; promotion raised to the step passed.
    EXPECT_EQ(Record(1).Promote, 1);
    EXPECT_EQ(Record(1).Exp, 4 + 105 - 3);
    // The legend passed both hurdles; its second step was paid in pieces, so only the first's 2 cards go.
    EXPECT_EQ(Record(2).Promote, 2);
    EXPECT_EQ(Record(2).Exp, 1 + 300 - 2);
    EXPECT_EQ(Record(5).Exp, 2);
    EXPECT_EQ(Data().GetRecordValue(RK::Manager_CardRefundMigrated), 1);
    Managers().Init();
    EXPECT_EQ(Record(1).Exp, 4 + 105 - 3);
    EXPECT_EQ(Record(2).Exp, 1 + 300 - 2);
}

TEST_F(ManagerRosterTest, TheRefundNeverLowersAPromotionAndSaturates) {
    std::string csv = "_grade,_level,_levelup_need_card_value\n";
    for (int level = 1; level <= 30; ++level) {
        csv += "1," + std::to_string(level) + ",1000000000\n";
    }
    UseManagers(kInfo, csv);
    Data().RecordValue.clear();
    Own(1, 15, 2, 5);
    Managers().Init();
    EXPECT_EQ(Record(1).Promote, 2);
    EXPECT_EQ(Record(1).Exp, INT_MAX);
}

TEST_F(ManagerRosterTest, LevelUpAndBadgeQueries) {
    Own(1, 5, 0, 0);
    Own(2, 10, 0, 0);
    EXPECT_FALSE(Managers().IsManagerUpgrade());
    Give(CID::LuckyCoin, eng::BigInteger(49));
    EXPECT_FALSE(Managers().IsManagerUpgrade());
    Give(CID::LuckyCoin, eng::BigInteger(50));
    EXPECT_TRUE(Managers().IsLevelUpEnough(1));
    EXPECT_TRUE(Managers().IsManagerUpgrade());
    // The legend at its cap with its cards and LuckyCoin is ready for a promotion.
    Own(1, 5, 0, 0);
    Record(1).Level = 0;
    Give(CID::LuckyCoin, eng::BigInteger(300));
    Record(2).Exp = 2;
    EXPECT_TRUE(Managers().IsPromoteEnough(2));
    EXPECT_TRUE(Managers().IsManagerUpgrade());

    EXPECT_FALSE(Managers().IsNewManager(-1));
    Managers().AddExp(3, 1);
    EXPECT_TRUE(Managers().IsNewManager(-1));
    EXPECT_TRUE(Managers().IsNewManager(3));
    EXPECT_FALSE(Managers().IsNewManager(2));
    Managers().SetAllManagerNewHide();
    EXPECT_FALSE(Managers().IsNewManager(-1));
}

TEST_F(ManagerRosterTest, AddLevelSendsTheUpgradeEvent) {
    Own(1, 4);
    Managers().AddLevel(1, 1);
    EXPECT_EQ(Record(1).Level, 5);
    const auto events = analytics.EventsNamed("m_manager_upgrade");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "idx"), "1");
    EXPECT_EQ(Param(events[0], "lv"), "5");
}

} // namespace
