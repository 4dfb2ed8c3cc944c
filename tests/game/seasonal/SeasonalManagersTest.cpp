/*
 * Checks what managers and facility enforcement cost and when they are refused. Cards open a
 * manager and then pay for its levels together with coin, and gems can cover whatever is missing;
 * facility enforcement follows the same two payment paths. Each payment test compares cards, coin,
 * gems and the logged type, so a refusal that had already taken something would show. The
 * remaining tests cover the coin manager's cooldown, the badges and the random picks, which depend
 * on the clock or on what is open.
 */
#include "SeasonalTestSupport.h"

#include "engine/base/Log.h"
#include "game/root/GameNotificationSystem.h"

namespace {

using namespace seasonaltest;

class SeasonalManagersTest : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        Enter();
        // Entering the season may send events of its own; the tests should see only what they
        // cause.
        analytics.events.clear();
    }
    // Gives the type of the latest such event, or "none" if nothing was sent, which is how a
    // refused upgrade is recognised.
    std::string LastLogType(const char* event) {
        const std::vector<gametest::SentEvent> events = analytics.EventsNamed(event);
        return events.empty() ? "none" : Param(events.back(), "type");
    }
};

TEST_F(SeasonalManagersTest, TheFirstCardOpensAManagerAndCardsOutsideTheThemeAreDropped) {
    // The first card is used up by the opening, so 4 of the 5 remain.
    Seasons().AddManagerCard(101, 5);
    EXPECT_EQ(Seasons().GetManagerLevel(101), 1);
    EXPECT_EQ(Seasons().GetManagerCardCount(101), 4);
    EXPECT_EQ(LastLogType("m_seasonal_manager_lv"), "0");
    eng::ScopedLogCapture log;
    Seasons().AddManagerCard(0, 1);
    // Cards for an unknown manager or one of another theme leave a warning and no record in the
    // save.
    Seasons().AddManagerCard(201, 1); // theme 2's manager
    EXPECT_EQ(Season().Managerdata.Find(0), nullptr);
    EXPECT_EQ(Season().Managerdata.Find(201), nullptr);
    EXPECT_EQ(log.Count("not in the current theme"), 2);
    EXPECT_EQ(Seasons().GetManagerNeedCard(102), 1) << "unopened";
    EXPECT_EQ(Seasons().GetManagerLevelWithCard(102, 0), 0);
    EXPECT_EQ(Seasons().GetManagerLevelWithCard(102, 1), 1);
    // The second argument is extra cards on top of those held. Manager 101 holds 4, and going from
    // level 1 to 3 takes 1 + 2 of them.
    EXPECT_EQ(Seasons().GetManagerLevelWithCard(101, 0), 3) << "1 + 2 cards reach the last level";
}

TEST_F(SeasonalManagersTest, UpgradesPayExactlyOrWithGemsForWhatIsMissing) {
    struct Case {
        const char* label;
        int cards; // held above the opening card
        int coin;
        int gems;
        bool byCost;
        bool byGem;
        // Gems for the missing part only: with no cards and no coin it is 3 x 50 + 40 x 1 = 190.
        int price;     // gem price
        int cardsLeft; // after the upgrade
        int coinLeft;
        int gemsLeft;
        // 0 means paid by cost, 1 cards bought with gems, 2 coin bought with gems, 3 both.
        const char* logType;
    };
    // Manager 105: grade 2, level 1 -> 2 needs 3 cards and 40 coin; 50 gems a card, 1 a coin.
    const Case cases[] = {
        {"exactly enough: by cost", 3, 40, 0, true, false, 0, 0, 0, 0, "0"},
        {"one card short: 50 gems", 2, 40, 100, false, true, 50, 0, 0, 50, "1"},
        {"coin short: the held coin and 15 gems", 3, 25, 100, false, true, 15, 0, 0, 85, "2"},
        {"both short: 3 x 50 + 40", 0, 0, 500, false, true, 190, 0, 0, 310, "3"},
        {"gems short: nothing spent", 0, 0, 189, false, false, 190, 0, 0, 189, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Season().Managerdata.clear();
        Season().Currency[30].Value.SetValue(c.coin);
        Data().Cash.SetValue(c.gems);
        analytics.events.clear();
        // One card more than the case holds, because the opening consumes it.
        Seasons().AddManagerCard(105, 1 + c.cards);
        // The opening sends the same event with type 0, which would hide a refused upgrade or pass
        // for one paid by cost.
        analytics.events.clear();
        EXPECT_EQ(Seasons().GetManagerUpgradeGemPrice(105), c.price);
        // The cost path is tried first and must change nothing when it fails, since the gem path
        // below works from the same holdings.
        EXPECT_EQ(Seasons().UpgradeManagerByCost(105), c.byCost);
        if (!c.byCost) {
            EXPECT_EQ(Seasons().UpgradeManagerByGem(105), c.byGem);
        } else {
            EXPECT_FALSE(Seasons().UpgradeManagerByGem(105)) << "the next level is the last";
        }
        const bool upgraded = c.byCost || c.byGem;
        EXPECT_EQ(Seasons().GetManagerLevel(105), upgraded ? 2 : 1);
        // A refused upgrade must leave cards and coin as the case set them. In the last case 189
        // gems against a price of 190 are one too few.
        EXPECT_EQ(Seasons().GetManagerCardCount(105), upgraded ? c.cardsLeft : c.cards);
        EXPECT_EQ(Coin(), upgraded ? c.coinLeft : c.coin);
        EXPECT_EQ(Data().Cash.Value(), c.gemsLeft);
        EXPECT_EQ(LastLogType("m_seasonal_manager_lv"), c.logType);
    }
}

TEST_F(SeasonalManagersTest, AnUnopenedManagerOrFacilityIsRefusedBeforeAnythingIsPaid) {
    // Gems and coin are plentiful, so level 0 is what causes the refusals.
    Data().Cash.SetValue(1000);
    Season().Currency[30].Value.SetValue(100);
    Season().Managerdata[101] = {101, 0, 0, {}}; // a record with cards only
    Season().Facilitydata[1] = {1, 0, 0, 9, false};
    EXPECT_FALSE(Seasons().UpgradeManagerByCost(101));
    EXPECT_FALSE(Seasons().UpgradeManagerByGem(101));
    EXPECT_FALSE(Seasons().UpgradeFacilityEnforceByCost(1));
    EXPECT_FALSE(Seasons().UpgradeFacilityEnforceByGem(1));
    EXPECT_EQ(Data().Cash.Value(), 1000);
    EXPECT_EQ(Coin(), 100);
    EXPECT_EQ(Seasons().GetFacilityCardCount(1), 9);
    EXPECT_EQ(Seasons().GetFacilityEnforceLevel(1), 0);
    EXPECT_FALSE(Seasons().IsFacilityEnforceMaxLevel(1));
    // Even ten extra cards give no enforcement level while the facility is closed.
    EXPECT_EQ(Seasons().GetFacilityEnforceLevelWithCard(1, 10), 0);
}

TEST_F(SeasonalManagersTest, EnforcementPaysCardsAndCoinOrGems) {
    Seasons().OpenFacility(1);
    Seasons().AddFacilityCard(1, 2);
    Season().Currency[30].Value.SetValue(100);
    Data().Cash.SetValue(1000);
    // 5 cards and 30 coin needed, 2 held: ceil(3 x 50) gems.
    EXPECT_FALSE(Seasons().UpgradeFacilityEnforceByCost(1));
    EXPECT_EQ(Seasons().GetFacilityEnforceGemPrice(1), 150);
    EXPECT_TRUE(Seasons().UpgradeFacilityEnforceByGem(1));
    // 1000 - 150 = 850 gems. The two held cards are used up as well, and the 30 coin is paid in
    // full from the 100 held, since only cards were missing.
    EXPECT_EQ(Data().Cash.Value(), 850);
    EXPECT_EQ(Seasons().GetFacilityCardCount(1), 0);
    EXPECT_EQ(Coin(), 70);
    EXPECT_EQ(LastLogType("m_seasonal_facility_lv"), "1");
    // Level 2 needs 2 cards and 50 coin: exactly held, by cost; the gem path has nothing to pay.
    Seasons().AddFacilityCard(1, 2);
    // The gem path is refused when nothing is missing, so it cannot stand in for the normal
    // payment.
    EXPECT_FALSE(Seasons().UpgradeFacilityEnforceByGem(1));
    EXPECT_TRUE(Seasons().UpgradeFacilityEnforceByCost(1));
    EXPECT_EQ(Coin(), 20);
    EXPECT_TRUE(Seasons().IsFacilityEnforceMaxLevel(1));
    EXPECT_EQ(Seasons().GetFacilityEnforceValue(1), 9);
}

TEST_F(SeasonalManagersTest, TheCoinManagerGivesCoinOncePerCooldown) {
    EXPECT_FALSE(Seasons().TakeManagerCoin(104)) << "not opened";
    Seasons().AddManagerCard(104, 1);
    EXPECT_FALSE(Seasons().CanTakeManagerCoin(101)) << "another stat type";
    EXPECT_TRUE(Seasons().TakeManagerCoin(104));
    EXPECT_EQ(Coin(), 25);
    EXPECT_EQ(Seasons().GetManagerCoinRemainTime(104), 1800);
    EXPECT_FALSE(Seasons().TakeManagerCoin(104));
    // The cooldown is over at exactly 1800 s, not one second later.
    At(kNow + eng::TimeSpan::FromSeconds(1800));
    EXPECT_TRUE(Seasons().TakeManagerCoin(104));
    EXPECT_EQ(Coin(), 50);
}

TEST_F(SeasonalManagersTest, BadgesShowOnlyInAnActiveSeason) {
    // One card opens 101 and the other is left for its next level. The five facility cards and the
    // 30 coin are just what the first enforcement needs.
    Seasons().AddManagerCard(101, 2);
    Seasons().OpenFacility(1);
    Seasons().AddFacilityCard(1, 5);
    Season().Currency[30].Value.SetValue(30);
    EXPECT_TRUE(Seasons().IsManagerUpgradeReddot());
    EXPECT_TRUE(Seasons().IsFacilityEnforceReddot());
    At(eng::DateTime(2026, 3, 15, 9, 0, 0)); // the season's end
    // Cards and coin are unchanged, so it is the end of the season alone that turns the badges
    // off.
    EXPECT_FALSE(Seasons().IsManagerUpgradeReddot());
    EXPECT_FALSE(Seasons().IsFacilityEnforceReddot());
}

TEST_F(SeasonalManagersTest, RandomPicksNameOnlyReachableManagersAndOpenFacilities) {
    int type = static_cast<int>(RT::SeasonalFacilityRandom);
    int index = 0;
    // Type and index are both changed in place. The random type becomes the concrete one even when
    // no facility can be named and the index stays 0.
    Seasons().PickRandomReward(type, index);
    EXPECT_EQ(type, static_cast<int>(RT::SeasonalFacility));
    EXPECT_EQ(index, 0) << "nothing open";
    // With nothing open, managers up to facility 1 and those of no facility.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int t = static_cast<int>(RT::SeasonalManagerRandom);
        int idx = 0;
        Seasons().PickRandomReward(t, idx);
        EXPECT_EQ(t, static_cast<int>(RT::SeasonalManager));
        seen.insert(idx);
    }
    // The exact set checks both sides: nothing out of reach is drawn, and 200 draws give each
    // reachable manager ample chance to appear.
    EXPECT_EQ(seen, (std::set<int>{101, 103, 104}));
    // Manager 105 is of grade 2 too but stays out of reach until facility 1 is open, so the result
    // is certain despite the random pick.
    EXPECT_EQ(Seasons().GetRandomCardManagerIdx(2), 103);
}

} // namespace
