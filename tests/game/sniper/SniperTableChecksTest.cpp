/*
 * Feeds small CSV texts to the Sniper table checks and compares the findings as text. One test
 * loads tables that keep the rules, some at their very edge, and expects nothing; the other breaks
 * the rules and expects each message in order. The path given when a table is loaded comes back in
 * its findings, so the two must match.
 */
#include "game/sniper/rules/SniperTableChecks.h"
#include "engine/base/Log.h"
#include "game/framework/Tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Check adds its findings to the vector it is given, and their order is kept, so a test compares
// sequence as well as wording.
std::vector<std::string> Findings(const Tables& tables) {
    std::vector<TableChecker::Finding> found;
    SniperTableChecks::Check(tables, found);
    std::vector<std::string> out;
    for (const TableChecker::Finding& f : found) {
        out.push_back(f.ToString());
    }
    return out;
}

TEST(SniperTableChecks, SoundTablesGiveNothing) {
    Tables tables;
    tables.LoadTableText("Sniper_Info", "_idx,_grade\n1,1\n107,2\n", "tables/Sniper_Info.csv");
    // Lists are split at "|" and paired by position: stage 1 grants 30 of index 26 and 10 of index
    // 27. Type 7 is a weapon reward, so its index, 1 in stage 2, must be a key of Sniper_Info.
    tables.LoadTableText("Sniper_Stage_Info",
                         "_idx,_stage_reward_type,_stage_reward_idx,_stage_reward_value\n"
                         "1,1|1,26|27,30|10\n2,1|7,26|1,30|1\n",
                         "tables/Sniper_Stage_Info.csv");
    // A currency of -1 is fine in row 1. Row 3 is the one that must name a currency.
    tables.LoadTableText("Sniper_Reward", "_idx,_currency_id,_drop_value,_multiple_constant\n1,-1,1,1\n3,26,5,1\n",
                         "tables/Sniper_Reward.csv");
    // The nodes are out of order and one costs 0, and neither is a finding: only gaps and costs
    // below 0 are.
    tables.LoadTableText("Sniper_Node_Upgrade", "_idx,_stat_type,_stat_value,_cost_value\n2,1,1,10\n1,1,1,0\n",
                         "tables/Sniper_Node_Upgrade.csv");
    tables.LoadTableText("Sniper_Pass",
                         "_idx,_stage,_free_reward_type,_free_reward_index,_free_reward_value,_vip_reward_type,"
                         "_vip_reward_index,_vip_reward_value\n1,1,1,1,10,7|1,107|1,1|50\n",
                         "tables/Sniper_Pass.csv");
    tables.LoadTableText("Sniper_Upgrade", "_idx,_max_level,_cost_base,_cost_multiply_factor\n1,5,10,1.5\n",
                         "tables/Sniper_Upgrade.csv");
    EXPECT_EQ(Findings(tables), std::vector<std::string>{});
}

TEST(SniperTableChecks, FindsEveryRuleBroken) {
    Tables tables;
    eng::ScopedLogCapture quiet;
    tables.LoadTableText("Sniper_Info", "_idx,_grade\n1,1\n", "tables/Sniper_Info.csv");
    tables.LoadTableText("Sniper_Stage_Info",
                         "_idx,_stage_reward_type,_stage_reward_idx,_stage_reward_value,_hostage_reduced_reward\n"
                         "1,1|1|1,26|27,30|10|5,10\n"
                         "2,1|7,26|9,-30|1,-5\n",
                         "tables/Sniper_Stage_Info.csv");
    tables.LoadTableText("Sniper_Reward", "_idx,_currency_id,_drop_value,_multiple_constant\n3,-1,1,1\n4,26,-5,1\n",
                         "tables/Sniper_Reward.csv");
    // Nodes 1, 2 and 4 leave a gap at 3. That finding belongs to no line, so it is reported at
    // "table", while the cost of -1 is reported at its line.
    tables.LoadTableText("Sniper_Node_Upgrade",
                         "_idx,_stat_type,_stat_value,_cost_value\n1,1,1,10\n2,1,1,-1\n4,1,1,10\n",
                         "tables/Sniper_Node_Upgrade.csv");
    tables.LoadTableText("Sniper_Pass",
                         "_idx,_stage,_free_reward_type,_free_reward_index,_free_reward_value,_vip_reward_type,"
                         "_vip_reward_index,_vip_reward_value\n1,1,1,1,-10,1|1,1,50|50\n",
                         "tables/Sniper_Pass.csv");
    // With a base of 0 the factor can't help: 0 × 1.5 stays 0 at every level.
    tables.LoadTableText("Sniper_Upgrade", "_idx,_max_level,_cost_base,_cost_multiply_factor\n1,5,0,1.5\n",
                         "tables/Sniper_Upgrade.csv");
    // The order is that of the checks, not of loading: Sniper_Pass comes before Sniper_Reward
    // although it was loaded later. Moving a check inside SniperTableChecks therefore means moving
    // its lines here.
    const std::vector<std::string> expected = {
        "tables/Sniper_Stage_Info.csv at line 2, _stage_reward_type: the reward type, index and value lists have 3, "
        "2 and 3 entries; only the slots all three have are granted",
        "tables/Sniper_Stage_Info.csv at line 3, _stage_reward_type: a reward amount is below 0 (read as 0)",
        "tables/Sniper_Stage_Info.csv at line 3, _stage_reward_type: weapon reward 9 is no key of Sniper_Info",
        "tables/Sniper_Stage_Info.csv at line 3, _hostage_reduced_reward: below 0: a dead hostage would add points "
        "(read as 0)",
        "tables/Sniper_Pass.csv at line 2, _free_reward_type: a reward amount is below 0 (read as 0)",
        "tables/Sniper_Pass.csv at line 2, _vip_reward_type: the reward type, index and value lists have 2, 1 and 2 "
        "entries; only the slots all three have are granted",
        "tables/Sniper_Reward.csv at table: row 3 must be a currency row: the boxes deal it in place of parts once "
        "every EPIC weapon is open",
        "tables/Sniper_Reward.csv at line 3, _drop_value: a box amount below 0 (read as 0)",
        "tables/Sniper_Node_Upgrade.csv at line 3, _cost_value: a cost below 0 (read as 0)",
        "tables/Sniper_Node_Upgrade.csv at table: node 3 is missing: the nodes after it can't be reached",
        "tables/Sniper_Upgrade.csv at line 2, _cost_base: no price above 0: the weapon can never be levelled",
    };
    EXPECT_EQ(Findings(tables), expected);
}

} // namespace
