/*
 * Runs the manager table checks on the shipped tables and on small broken ones, and compares the
 * messages they report. A test first replaces tables through UseTable and then calls Findings,
 * which checks the shared table set as it stands at that moment. Messages are matched by
 * fragments, while the counts make an unexpected extra finding fail the test.
 */
#include "game/managers/rules/ManagersTableChecks.h"
#include "game/framework/Tables.h"

#include "game/managers/ManagerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using managertest::ManagerFixture;

class ManagersTableChecksTest : public ManagerFixture {
protected:
    // Checks afresh on each call and keeps the messages in the order they were reported.
    std::vector<std::string> Findings() {
        std::vector<TableChecker::Finding> out;
        ManagersTableChecks::Check(*Tables::Instance(), out);
        std::vector<std::string> messages;
        for (const TableChecker::Finding& f : out) {
            messages.push_back(f.message);
        }
        return messages;
    }
};

// The baseline for the exact counts below: tables left as shipped add no findings of their own.
TEST_F(ManagersTableChecksTest, TheShippedManagerTablesAreWhole) {
    EXPECT_TRUE(Findings().empty());
}

// A recruit pays before it reads its box level's row, so every level up to the top needs one.
TEST_F(ManagersTableChecksTest, EveryBoxLevelUpToTheTopNeedsItsRow) {
    // Level 3 is missing below the top level 4, and level 4's percents give 60 + 50 = 110.
    UseTable("Manager_Recruit_Info", "_level,_levelup_count,_rare_percent,_epic_percent,_recruit_capo_value\n"
                                     "1,3,80,20,3\n2,3,80,20,3\n4,3,60,50,3\n");
    const std::vector<std::string> found = Findings();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("level 3"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("add up to 100"), std::string::npos) << found[1];
    // The percents give 80 + 20 = 100 here, so the missing level 1 is the only finding.
    UseTable("Manager_Recruit_Info", "_level,_levelup_count,_rare_percent,_epic_percent,_recruit_capo_value\n"
                                     "2,3,80,20,3\n");
    ASSERT_EQ(Findings().size(), 1u);
    EXPECT_NE(Findings()[0].find("level 1"), std::string::npos);
}

TEST_F(ManagersTableChecksTest, LevelRowsAndPromotionStepsMustBeWhole) {
    UseTable("Manager_Upgrade", "_grade,_level\n1,1\n1,3\n2,1\n");
    // Manager 1 is correct. Manager 2 has one card type for two hurdles, and they fall from 5 to
    // 3. Manager 3's grade 4 is absent from the level table.
    UseTable("Manager_Info", "_idx,_grade,_facility_matching,_promote_hurdle_level,_promote_need_card_type,"
                             "_promote_need_card_value,_promote_need_coin_value\n"
                             "1,1,3,3|5,1|1,2|4,10|20\n"
                             "2,2,3,5|3,1,2|4,10|20\n"
                             "3,4,3,,,,\n");
    const std::vector<std::string> found = Findings();
    const auto has = [&found](const std::string& text) {
        return std::any_of(found.begin(), found.end(),
                           [&](const std::string& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("grade 1 has no row for level 2"));
    EXPECT_TRUE(has("manager 2 has 1 entries for 2 promotion hurdles"));
    EXPECT_TRUE(has("manager 2 has hurdles out of order"));
    EXPECT_TRUE(has("manager 3 has a grade without Manager_Upgrade rows"));
    // Four in all, so manager 3's empty promotion cells are no finding.
    EXPECT_EQ(found.size(), 4u);
}

} // namespace
