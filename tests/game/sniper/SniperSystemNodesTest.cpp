/*
 * Checks the chain of node upgrades: the state of a node, buying with points or gems, and how the
 * bought nodes change power, reload, damage and dodge. The record keeps one index, and the nodes
 * up to it count as bought, so a test moves along the chain by writing that index. The next node
 * is the one that can be bought, subject to its stage and its cost. Stat sums follow the index
 * without a further call, and the derived values apply their rounding and limits on top of those
 * sums.
 */
#include "SniperTestSupport.h"
#include "game/framework/TableRowsSniper.h"
#include "game/sniper/rules/SniperSystem.h"

#include <limits>
#include <string>

namespace {

using snipertest::CID;
using State = SniperSystem::E_NODE_STATE;
using Stat = SniperSystem::E_NODE_STAT;
using Part = SniperSystem::E_HIT_PART;

class SniperSystemNodesTest : public snipertest::SniperFixture {
public:
    // The chain bought up to idx (as a save holds it), the stage to play next and the points held.
    void Arrange(int bought, int stage, int points) {
        // Writes the index directly, so no cost is paid and no event is sent. Give() sets the
        // amount held rather than adding to it, which makes a call independent of the one before.
        Record().Nodeupgradeidx.SetValue(bought);
        Record().Stage = stage;
        Give(CID::Sniper_Point, points);
    }
    int NodeEvents(const std::string& type) {
        int n = 0;
        for (const auto& e : analytics.EventsNamed("m_sniper_node_upgrade")) {
            for (const VsParameter& p : e.parameters) {
                // The key is compared first, so std::get runs on the "type" parameter alone. On a
                // parameter that holds a number it would throw.
                n += p.key == "type" && std::get<std::string>(p.value) == type ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(SniperSystemNodesTest, TheFiveStates) {
    struct Case {
        const char* label;
        int bought, stage, points, node;
        State state;
    };
    // The node after the bought index is the next one. Nodes up to the index are DONE and later
    // ones are LOCK, however many points are held. For the next node the stage to play and then
    // the points decide: node 3 costs 20, so 20 points give ENABLE and 19 give LACK.
    const Case cases[] = {
        {"bought", 2, 1, 0, 1, State::DONE},
        {"the last bought", 2, 1, 0, 2, State::DONE},
        {"not the next", 2, 1, 1000, 5, State::LOCK},
        {"past the chain's end", 8, 12, 1000, 9, State::LOCK},
        {"next, affordable", 2, 1, 20, 3, State::ENABLE},
        {"next, one point short", 2, 1, 19, 3, State::LACK},
        {"next, its stage still ahead", 3, 2, 1000, 4, State::STAGE_LOCK},
        {"next, at its stage, affordable", 3, 3, 20, 4, State::ENABLE},
        {"next, at its stage, short", 3, 3, 19, 4, State::LACK},
        {"a free node", 6, 1, 0, 7, State::ENABLE},
        {"locked until stage 12, at 11", 7, 11, 1000, 8, State::STAGE_LOCK},
        {"locked until stage 12, at 12", 7, 12, 1000, 8, State::ENABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Arrange(c.bought, c.stage, c.points);
        EXPECT_EQ(Sniper().GetNodeState(c.node), c.state);
    }
}

TEST_F(SniperSystemNodesTest, TheStageLockReadsTheStageToPlayNotTheBestCleared) {
    // Node 4 opens at stage 3 and the stage to play is 2. Points and gems are both plentiful here,
    // so the two refusals can come from the stage lock alone.
    Arrange(3, 2, 1000);
    Record().Maxstage = 10;
    EXPECT_EQ(Sniper().GetNodeState(4), State::STAGE_LOCK);
    Data().Cash.SetValue(1000);
    EXPECT_FALSE(Sniper().UpgradeNode());
    EXPECT_FALSE(Sniper().UpgradeNodeByGem());
    EXPECT_EQ(Sniper().GetNodeUpgradeIdx(), 3);
}

TEST_F(SniperSystemNodesTest, PointsBuyAnEnabledNodeAndGemsAlsoOneLacking) {
    // One point short of node 3's cost of 20, with gems for the first gem price of 10 but not for
    // that and the second one of 15 together.
    Arrange(2, 1, 19);
    Data().Cash.SetValue(15);
    // Short of points: only gems buy it, and spend no points.
    EXPECT_FALSE(Sniper().UpgradeNode());
    ASSERT_TRUE(Sniper().UpgradeNodeByGem());
    EXPECT_EQ(Sniper().GetNodeUpgradeIdx(), 3);
    // 15 gems less the first price of 10 leaves 5.
    EXPECT_EQ(Data().Cash.Value(), 5);
    EXPECT_EQ(Held(CID::Sniper_Point), 19);
    EXPECT_EQ(Sniper().GetNodeDiaCount(), 1);
    // Node 4 waits for stage 3.
    Record().Stage = 3;
    // Give() replaces the 19 points held, so 45 less node 4's cost of 20 leaves the 25 expected
    // below.
    Give(CID::Sniper_Point, 45);
    ASSERT_TRUE(Sniper().UpgradeNode());
    EXPECT_EQ(Held(CID::Sniper_Point), 25);
    // The next gem price is 15; 5 gems don't pay it.
    EXPECT_FALSE(Sniper().UpgradeNodeByGem());
    EXPECT_EQ(Sniper().GetNodeUpgradeIdx(), 4);
    // The refused attempts send no event: there is one for the gem purchase, one for the point
    // purchase and one for the gems spent.
    EXPECT_EQ(NodeEvents("gem"), 1);
    EXPECT_EQ(NodeEvents("basic"), 1);
    EXPECT_EQ(analytics.EventsNamed("m_use_gem").size(), 1u);
}

TEST_F(SniperSystemNodesTest, NodeSumsRoundHalfToEvenIntoThePower) {
    struct Case {
        int bought;
        float sum;
        int power; // weapon 1's 20 plus the nearest whole number
    };
    // Node 1 adds 2.5 and node 2 adds 1. The sum 2.5 rounds to the even 2, giving 22 where
    // rounding halves up would give 23; 3.5 rounds to the even 4, giving 24.
    for (const Case c : {Case{0, 0.f, 20}, Case{1, 2.5f, 22}, Case{2, 3.5f, 24}}) {
        SCOPED_TRACE(c.bought);
        Record().Nodeupgradeidx.SetValue(c.bought);
        // The sums follow the bought index without being asked to.
        EXPECT_FLOAT_EQ(Sniper().GetNodeStat(Stat::POWER), c.sum);
        EXPECT_EQ(Sniper().GetPlayerPower(), c.power);
        EXPECT_FLOAT_EQ(Sniper().GetNodeStatCurValue(Stat::POWER), static_cast<float>(c.power));
    }
}

TEST_F(SniperSystemNodesTest, ReloadNeverGoesUnderItsFloor) {
    Record().Nodeupgradeidx.SetValue(3);
    EXPECT_FLOAT_EQ(Sniper().GetReloadTime(), 3.0f);
    EXPECT_FLOAT_EQ(Sniper().GetNodeStatNextValue(Sniper().GetNodeInfo(4)), 1.5f);
    Record().Nodeupgradeidx.SetValue(4);
    EXPECT_FLOAT_EQ(Sniper().GetReloadTime(), 1.5f);
    // 1.5 − 2 would be below 0.4: the display stops there, and so does the time once bought.
    EXPECT_FLOAT_EQ(Sniper().GetNodeStatNextValue(Sniper().GetNodeInfo(5)), SniperSystem::ReloadTimeMin);
    Record().Nodeupgradeidx.SetValue(5);
    // The sum keeps the full 1.5 + 2 = 3.5 seconds. The floor applies to the reload time and its
    // displayed value, not to the sum.
    EXPECT_FLOAT_EQ(Sniper().GetNodeStat(Stat::RELOAD), 3.5f);
    EXPECT_FLOAT_EQ(Sniper().GetReloadTime(), SniperSystem::ReloadTimeMin);
    EXPECT_FLOAT_EQ(Sniper().GetNodeStatCurValue(Stat::RELOAD), SniperSystem::ReloadTimeMin);
}

TEST_F(SniperSystemNodesTest, DamageByHitPartWithTheHeadshotBonus) {
    Record().Nodeupgradeidx.SetValue(3);
    // Power 24; the head takes 2.0 + 10 % = 2.1 times it.
    EXPECT_EQ(Sniper().GetPlayerDamage(Part::Head), 50);
    // Damage is a whole number: the head's 24 * 2.1 = 50.4 becomes 50, while the body takes the
    // power unchanged.
    EXPECT_EQ(Sniper().GetPlayerDamage(Part::Body), 24);
    EXPECT_EQ(Sniper().GetPlayerDamage(Part::Tail), 19);
    EXPECT_FLOAT_EQ(Sniper().GetNodeStatCurValue(Stat::HEADSHOT), 210.f);
    // A power past the int range saturates in every value built from it.
    UseTable("Sniper_Info", "_idx,_grade,_ability_power\n1,1,1e12\n");
    EXPECT_EQ(Sniper().GetPlayerPower(), std::numeric_limits<int>::max());
    EXPECT_EQ(Sniper().GetPlayerDamage(Part::Head), std::numeric_limits<int>::max());
}

TEST_F(SniperSystemNodesTest, DodgeIsARateWithinZeroAndOne) {
    Record().Nodeupgradeidx.SetValue(7);
    EXPECT_FLOAT_EQ(Sniper().GetPlayerAvoidRate(), 0.f);
    EXPECT_FLOAT_EQ(Sniper().GetNodeStat(Stat::FACILITY), 2.5f);
    EXPECT_FLOAT_EQ(Sniper().GetNodeStat(Stat::FACILITY_COST), 3.5f);
    // Node 8 brings 150 percent, a rate of 1.5, which is held at 1. The displayed stat still shows
    // the full 150.
    Record().Nodeupgradeidx.SetValue(8);
    EXPECT_FLOAT_EQ(Sniper().GetPlayerAvoidRate(), 1.f);
    EXPECT_FLOAT_EQ(Sniper().GetNodeStatCurValue(Stat::AVOID), 150.f);
}

TEST_F(SniperSystemNodesTest, TextsOfTheStats) {
    struct Case {
        int node;
        const char* add;
    };
    // Reload is written as a reduction in seconds, and other stats get a plus sign, with a percent
    // sign where they are percentages. A number that is no node gives an empty text.
    for (const Case c : {Case{1, "+2.5"}, Case{3, "+10%"}, Case{5, "-2s"}, Case{6, "+2.5%"}, Case{99, ""}}) {
        SCOPED_TRACE(c.node);
        EXPECT_EQ(SniperSystem::GetNodeStatAddString(Sniper().GetNodeInfo(c.node)), c.add);
    }
    EXPECT_EQ(SniperSystem::GetNodeStatValueString(0.1f), "0.1");
    EXPECT_EQ(SniperSystem::GetNodeStatValueString(13.5f), "13.5");
    // At most two decimals are shown, so a third reads 0.33, and trailing zeros are dropped, so
    // 13.5 stays 13.5.
    EXPECT_EQ(SniperSystem::GetNodeStatValueString(1.0f / 3.0f), "0.33");
    EXPECT_EQ(SniperSystem::GetNodeStatUnit(Stat::HP), "");
}

TEST_F(SniperSystemNodesTest, TheChainsEndAndItsCosts) {
    EXPECT_EQ(Sniper().GetNodeMaxIdx(), 8);
    EXPECT_FALSE(Sniper().IsNodeMax());
    Record().Nodeupgradeidx.SetValue(8);
    EXPECT_TRUE(Sniper().IsNodeMax());
    EXPECT_TRUE(Sniper().IsNodeSpecial(4));
    EXPECT_FALSE(Sniper().IsNodeSpecial(3));
    // A negative cost from outside data reads as 0.
    UseTable("Sniper_Node_Upgrade", "_idx,_stat_type,_stat_value,_cost_value,_unlock_stage_idx\n1,1,1,-50,0\n");
    Arrange(0, 1, 0);
    // With the -50 read as 0 the node can be bought with no points, and the balance stays at 0.
    // Taken as it stands, the cost would pay the player 50 points.
    EXPECT_EQ(Sniper().GetNodeCost(1), 0);
    ASSERT_TRUE(Sniper().UpgradeNode());
    EXPECT_EQ(Held(CID::Sniper_Point), 0);
}

} // namespace
