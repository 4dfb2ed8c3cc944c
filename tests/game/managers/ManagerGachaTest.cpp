#include "engine/base/Log.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "support/game/ManagerFakes.h"

#include "game/managers/ManagerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using managertest::CID;
using managertest::ManagerFixture;
using RT = ConfigEnums::RewardType;

constexpr int kSawmill = 3;
constexpr int kQuarry = 6;

// Managers 1 (RARE) and 2 (EPIC) at the Sawmill, 3 (RARE) at the Quarry, 4 (LEGEND) and 5 (LEGEND, owned in
// some tests) at the Sawmill.
const std::string kInfo = "_idx,_grade,_facility_matching\n1,1,3\n2,2,3\n3,1,6\n4,3,3\n5,3,3\n";
const std::string kLevels = "_grade,_level\n1,1\n2,1\n3,1\n";

class ManagerGachaTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        UseManagers(kInfo, kLevels);
        Open(kSawmill, 1, 1);
    }
    // One box level with these shares and cards per box, and a second level after levelupCount boxes.
    void Box(int rare, int epic, int cards, int levelupCount = 5) {
        UseTable("Manager_Recruit_Info", "_level,_levelup_count,_rare_percent,_epic_percent,_recruit_capo_value\n1," +
                                             std::to_string(levelupCount) + "," + std::to_string(rare) + "," +
                                             std::to_string(epic) + "," + std::to_string(cards) + "\n2,10,50,50,1\n");
    }
    ManagerSystem::ManagerGetEffect Effect(std::vector<int> types, std::vector<int> indices, std::vector<int> values) {
        auto effect = Managers().GetManagerGetEffect(&types, &indices, &values);
        EXPECT_TRUE(effect.has_value());
        return effect.value_or(ManagerSystem::ManagerGetEffect{});
    }
};

// A draw up to the RARE share is RARE, up to both shares EPIC, above them RARE again.
TEST_F(ManagerGachaTest, TheGradeThresholds) {
    struct Case {
        int rare, epic;
        float draw;
        int manager;
    };
    const Case cases[] = {
        {70, 25, 70.f, 1}, {70, 25, 70.5f, 2}, {70, 25, 95.f, 2}, {70, 25, 95.5f, 1}, {0, 25, 0.f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rare) + "/" + std::to_string(c.epic) + " drawing " + std::to_string(c.draw));
        Data().Managerdata.clear();
        Box(c.rare, c.epic, 1);
        ASSERT_TRUE(random.PushFloat(0.f, 100.f, c.draw));
        ASSERT_TRUE(random.PushInt(0, 1, 0));
        Managers().StartManagerGacha(1);
        EXPECT_EQ(random.Pending(), 0u);
        EXPECT_EQ(Managers().GetLevel(c.manager), 1);
        EXPECT_EQ(Managers().GetLevel(c.manager == 1 ? 2 : 1), 0);
    }
}

// The same manager picked three times collects three cards: owned at level 1 with two left.
TEST_F(ManagerGachaTest, RepeatedPicksOfOneNewManager) {
    Open(kQuarry, 1, 1);
    Box(100, 0, 3);
    for (int i = 0; i < 3; ++i) {
        random.PushFloat(0.f, 100.f, 10.f);
    }
    // Two RARE managers (1 and 3) in the pool; each pick takes the first.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(random.PushInt(0, 2, 0));
    }
    Managers().StartManagerGacha(1);
    EXPECT_EQ(Record(1).Level, 1);
    EXPECT_EQ(Record(1).Exp, 2);
    EXPECT_TRUE(Record(1).Isnew);
    EXPECT_EQ(Managers().GetLevel(3), 0);
    EXPECT_EQ(Data().Managerboxdata.Totalopencount, 1);
}

// Without an open facility for any RARE manager, the RARE cards of a box are lost; the EPIC ones pay out.
TEST_F(ManagerGachaTest, AnEmptyRarePoolLosesItsCards) {
    UseManagers("_idx,_grade,_facility_matching\n1,1,6\n2,2,3\n", kLevels);
    Box(70, 25, 4);
    for (float draw : {10.f, 20.f, 80.f, 90.f}) {
        random.PushFloat(0.f, 100.f, draw);
    }
    ASSERT_TRUE(random.PushInt(0, 1, 0));
    ASSERT_TRUE(random.PushInt(0, 1, 0));
    Managers().StartManagerGacha(1);
    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(Managers().GetLevel(1), 0);
    EXPECT_EQ(Record(2).Level, 1);
    EXPECT_EQ(Record(2).Exp, 1);
    // No manager open at all: nothing is drawn but the box still counts.
    UseManagers("_idx,_grade,_facility_matching\n1,1,6\n2,2,6\n", kLevels);
    Managers().StartManagerGacha(1);
    EXPECT_EQ(Data().Managerboxdata.Totalopencount, 2);
}

TEST_F(ManagerGachaTest, TheManagerTutorialGivesManagersOneAndTwo) {
    root->ReplaceSystem<TutorialSystem>(
        std::make_unique<gametest::RunningTutorialSystem>(ManagerSystem::kManagerTutorial));
    Open(kQuarry, 1, 1);
    Box(100, 0, 3);
    Managers().StartManagerGacha(1);
    EXPECT_EQ(Record(1).Level, 1);
    EXPECT_EQ(Record(1).Exp, 0);
    EXPECT_EQ(Record(2).Level, 1);
    EXPECT_EQ(Record(2).Exp, 0);
    EXPECT_EQ(Managers().GetLevel(3), 0);
}

TEST_F(ManagerGachaTest, TheBoxGainsOneLevelPerCallWhateverTheExperience) {
    Box(100, 0, 1, 5);
    Managers().AddManagerBoxExp(7);
    EXPECT_EQ(Managers().GetManagerBoxLevel(), 2);
    EXPECT_EQ(Managers().GetManagerBoxExp(), 2);
    // Level 2 is the last: experience grows and the level stays.
    Managers().AddManagerBoxExp(40);
    EXPECT_EQ(Managers().GetManagerBoxLevel(), 2);
    EXPECT_EQ(Managers().GetManagerBoxExp(), 42);
}

// A box level without its row: nothing is drawn (the recruit button refuses before paying, see the page).
TEST_F(ManagerGachaTest, ABoxLevelWithoutItsRowOpensNothing) {
    Box(100, 0, 1);
    Data().Managerboxdata.Level = 7;
    eng::ScopedLogCapture log;
    EXPECT_EQ(Managers().GetManagerBoxInfo(), nullptr);
    Managers().StartManagerGacha(1);
    EXPECT_EQ(Managers().GetLevel(1), 0);
    EXPECT_EQ(random.Pending(), 0u);
}

// Presented: owned legends and managers not owned, the latter marked new; owned RARE and EPIC managers, other
// rewards and managers without a row are left out.
TEST_F(ManagerGachaTest, TheGrantsToPresentComeFromAMixedList) {
    Own(2, 3);
    Own(5, 1);
    const auto effect = Effect({4, 1, 4, 4, 4, 4, 4}, {2, 1, 5, 1, 99, 3, 3}, {2, 500, 1, 4, 1, 1, 6});
    std::vector<std::pair<int, int>> results(effect.results.begin(), effect.results.end());
    EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{5, 1}, {1, 4}, {3, 6}}));
    EXPECT_EQ(effect.newlyAcquiredManagers, (std::set<int>{1, 3}));

    std::vector<int> types = {1, 4};
    std::vector<int> indices = {1, 2};
    std::vector<int> values = {10, 1};
    EXPECT_FALSE(Managers().GetManagerGetEffect(&types, &indices, &values).has_value());
    EXPECT_FALSE(Managers().GetManagerGetEffect(nullptr, &indices, &values).has_value());
    bool closed = false;
    Managers().ShowManagerGetEffect(std::nullopt, [&] { closed = true; });
    EXPECT_TRUE(closed);
}

TEST_F(ManagerGachaTest, CraftingALegend) {
    Own(5, 1);
    Give(CID::Legend_Manager_Piece, eng::BigInteger(59));
    EXPECT_EQ(Managers().GetLegendManagerCraftList(), (std::vector<int>{4}));
    EXPECT_FALSE(Managers().IsLegendManagerExchangeReddot());
    EXPECT_FALSE(Managers().CraftLegendManager(4));
    Give(CID::Legend_Manager_Piece, eng::BigInteger(61));
    EXPECT_TRUE(Managers().IsLegendManagerExchangeReddot());
    // Owned, not a legend, no row: refused without a change.
    for (int idx : {5, 1, 99}) {
        EXPECT_FALSE(Managers().CraftLegendManager(idx)) << idx;
    }
    EXPECT_EQ(Held(CID::Legend_Manager_Piece), 61);
    ASSERT_TRUE(Managers().CraftLegendManager(4));
    EXPECT_EQ(Held(CID::Legend_Manager_Piece), 1);
    EXPECT_EQ(Record(4).Level, 1);
    EXPECT_EQ(Record(4).Exp, 0);
    EXPECT_TRUE(Managers().GetLegendManagerCraftList().empty());
    EXPECT_FALSE(Managers().IsLegendManagerExchangeReddot());
    const auto crafts = analytics.EventsNamed("m_manager_shard_exchange");
    ASSERT_EQ(crafts.size(), 1u);
    EXPECT_EQ(Param(crafts[0], "idx"), "4");
    EXPECT_EQ(analytics.EventsNamed("m_manager_promote").size(), 1u);
}

// The grant reaches the roster through the player data's reward entry.
TEST_F(ManagerGachaTest, AManagerRewardGrantsCards) {
    Data().SetReward(RT::Manager, 3, eng::BigInteger(4), true);
    EXPECT_EQ(Record(3).Level, 1);
    EXPECT_EQ(Record(3).Exp, 3);
}

} // namespace
