/*
 * Runs the battle table checks over whatever tables are loaded and looks at the messages they
 * report. The shipped tables must give none, while a set of tables broken on purpose must give one
 * for each planted mistake.
 */
#include "game/battle/rules/BattleTableChecks.h"
#include "game/framework/Tables.h"
#include "game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Built on the world fixture and not on BattleFixture, whose SetUp replaces several battle tables;
// the first test needs the shipped ones.
class BattleTableChecksTest : public worldtest::WorldFixture {
protected:
    // Checks afresh on each call, so tables replaced in between are seen.
    std::vector<std::string> Findings() {
        std::vector<TableChecker::Finding> out;
        BattleTableChecks::Check(*Tables::Instance(), out);
        std::vector<std::string> messages;
        for (const TableChecker::Finding& f : out) {
            messages.push_back(f.message);
        }
        return messages;
    }
    bool Has(const std::string& text) {
        const std::vector<std::string> found = Findings();
        return std::any_of(found.begin(), found.end(),
                           [&](const std::string& f) { return f.find(text) != std::string::npos; });
    }
};

TEST_F(BattleTableChecksTest, TheShippedBattleTablesAreWhole) {
    const std::vector<std::string> found = Findings();
    EXPECT_TRUE(found.empty()) << (found.empty() ? "" : found.front());
}

TEST_F(BattleTableChecksTest, BrokenStagesEnemiesAndSkillListsAreReported) {
    // Stage 2 is skipped and stage 1 repeats enemy 1. Stage 3 has two enemies but one hit-point
    // entry, and two reward types but one reward index. Stage 4 has 0 hit points.
    UseTable("Stage_Info", "_idx,_enemy_idx,_enemy_hp,_enemy_atk,_stage_reward_type,_stage_reward_idx,"
                           "_stage_reward_value\n"
                           "1,1|1,10|10,1|1,1,15,5\n"
                           "3,2|999,10,1|1,1|1,15,5\n"
                           "4,2,0,1,1,15,5\n");
    UseTable("Enemy_Info", "_idx,_grade,_type,_skill,_prefab\n1,1,1,,Enemy_1\n2,1,1,777,Enemy_2\n");
    UseTable("Manager_Ability", "_type,_critical_chance,_evasion_chance\n1,10,5\n2,5,10\n");
    EXPECT_TRUE(Has("stage 2 is missing"));
    EXPECT_TRUE(Has("stage 1 lists enemy 1 twice"));
    EXPECT_TRUE(Has("stage 3 needs one hit-point and one attack entry per enemy"));
    EXPECT_TRUE(Has("names enemy 999"));
    EXPECT_TRUE(Has("stage 3 has reward lists of different lengths"));
    EXPECT_TRUE(Has("stage 4 has an enemy without hit points"));
    EXPECT_TRUE(Has("enemy 2 names skill 777"));
    EXPECT_TRUE(Has("weapon type 3 has no chances row"));
}

} // namespace
