/*
 * Runs the shop table checks twice: over the shipped tables, which must give no finding, and over
 * small broken tables, where each planted error must be reported. The helpers flatten findings to
 * text, so the tests match on place and wording.
 */
#include "game/shop/rules/ShopTableChecks.h"

#include "game/framework/Tables.h"
#include "game/root/UtilityTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ShopTableChecksTest : public utiltest::UtilityFixture {
protected:
    std::vector<std::string> Findings() {
        std::vector<TableChecker::Finding> out;
        ShopTableChecks::Check(*Tables::Instance(), out);
        std::vector<std::string> messages;
        for (const TableChecker::Finding& f : out) {
            messages.push_back(f.where + ": " + f.message);
        }
        return messages;
    }
    bool Has(const std::string& text) {
        // The check runs afresh on each call, so it sees the tables as they stand at that moment.
        const std::vector<std::string> found = Findings();
        return std::any_of(found.begin(), found.end(),
                           [&](const std::string& f) { return f.find(text) != std::string::npos; });
    }
};

TEST_F(ShopTableChecksTest, TheShippedShopTablesAreSound) {
    // Comparing with an empty list, not testing for emptiness, makes a failure print the findings
    // themselves.
    EXPECT_EQ(Findings(), std::vector<std::string>{});
}

// The rows the rules would divide by, overflow with or read past.
TEST_F(ShopTableChecksTest, RefusesRowsTheRulesCannotUse) {
    UseTable("Define", "_index,_value,_ratio\ntrade_recycle,0,1\npackage_subscribe_add_time,900000,1\n"
                       "piggy_bank_gem_used_06,2000000,1\n");
    UseTable("Shop_Info", "_index,_type,_product_id,_reward_type,_reward_index,_reward_value,_price_type\n"
                          "1,0,pellorin_gem_1,1,1,,2\n"
                          "2,0,gem.two,1,1,10,2\n"
                          "100,1,pellorin_100,1|1,1,5|5,2\n"
                          "90,0,pellorin_piggy_1,,,,2\n");
    // Level 2 has a goal of 50 above a capacity of 0 and a reward without a count; level 3 names
    // shop row 77, which Shop_Info above lacks.
    UseTable("Piggy_Bank", "_level,_min_gem,_max_gem,_reward_type,_reward_index,_reward_count,_shop_index\n"
                           "1,0,100,,,,90\n2,50,0,1,1,,90\n3,10,100,,,,77\n");
    EXPECT_TRUE(Has("trade_recycle must be 1 to"));
    EXPECT_TRUE(Has("package_subscribe_add_time must be 0 to"));
    EXPECT_TRUE(Has("piggy_bank_gem_used_06 must be 0 to"));
    EXPECT_TRUE(Has("line 2, _reward_value: a gem pack needs its gem amount"));
    EXPECT_TRUE(Has("line 3, _product_id"));
    EXPECT_TRUE(Has("line 4, _reward_type: the reward type, index and value lists"));
    EXPECT_TRUE(Has("line 2, _max_gem: the goal and the capacity"));
    EXPECT_TRUE(Has("line 3, _max_gem: the goal and the capacity"));
    EXPECT_TRUE(Has("line 3, _reward_type: the reward type, index and count"));
    EXPECT_TRUE(Has("line 4, _shop_index"));
}

} // namespace
