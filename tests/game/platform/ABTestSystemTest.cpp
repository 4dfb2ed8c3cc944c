/*
 * Runs the A/B rules through Init with different switches, keys and stored records, and compares
 * the group, the parameters, the records and the table cells that result. A test first writes the
 * Define rows and the player's records, because Init reads them, and then looks at the outcome.
 * The cases share the loaded tables, so changes made for group B last until an Init takes them
 * back.
 */
#include "game/platform/rules/ABTestSystem.h"
#include "engine/base/Log.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/TableRowsWorld.h"
#include "game/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RK = ConfigEnums::RecordKeys;
using AB = ABTestSystem::ABTest;

class ABTestSystemTest : public platformtest::PlatformFixture {
public:
    // Writes into the loaded row itself, so the value stays for later cases until it is set again
    // or the table is replaced. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void SetDefine(const char* key, int value) {
        auto* row = static_cast<DefineData*>(Tables::Instance()->GetTable<DefineData>()->FindRowByKeyText(key));
        ASSERT_NE(row, nullptr) << key;
        row->_value = value;
    }
    ABTestSystem& AB() { return root->ABTestSystem(); }
    // The cells group B changes, and the table it swaps, as text.
    std::vector<std::string> Cells() {
        Tables& t = *Tables::Instance();
        std::vector<std::string> out;
        for (const auto& [table, key, column] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"Task_Info", "10000", "_reward_value"},
                 {"Sniper_Info", "1", "_ability_power"},
                 {"Manager_Info", "1", "_promote_need_coin_value"},
                 {"Task_Info", "10001", "_mission_title"},
                 {"Spawner_Shop", "10", "_need_currency_value"}}) {
            TableBase* base = t.GetTableByName(table);
            void* row = base->FindRowByKeyText(key);
            out.push_back(base->GetCell(row, *base->Schema().FindColumn(column)));
        }
        return out;
    }
};

TEST_F(ABTestSystemTest, GroupsByTestSwitchRecordAndKey) {
    // Read before the first Define edit, as the baseline for the cases that must change nothing
    // and for the reset at the end.
    const std::vector<std::string> shipped = Cells();
    const std::vector<std::string> groupB = {"8", "24.5", "40|100|220|450", "str_task_facility_build", "120"};
    struct Case {
        const char* name;
        int test;
        int key;
        bool oldPlayer;
        int64_t storedGroup; // -1: no record
        bool isB;
        std::vector<VsParameter> params;
        int64_t recordAfter;
        bool changed;
    };
    // Being in group B and having the tables changed are separate results: with the switch at 0
    // and key 1, CheckABTest answers true while the cells stay as shipped, no parameter is sent
    // and no record is made.
    const std::vector<Case> cases = {
        {"off with key 1: everybody B, nothing swapped or sent", 0, 1, false, -1, true, {}, -1, false},
        {"an old player without a record takes no part", 1, 1, true, -1, false, {}, -1, false},
        {"a new player takes the key: A", 1, 0, false, -1, false, {{"ab_test8", "A"}}, 0, false},
        {"a new player takes the key: B", 1, 1, false, -1, true, {{"ab_test8", "B"}}, 1, true},
        {"a player keeps the group of his record", 1, 0, true, 1, true, {{"ab_test8", "B"}}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefine("ab_1013_ab_test", c.test);
        SetDefine("ab_1013_ab_key", c.key);
        // Init stores the group it chose. Without clearing, the 0 left by the key A case would
        // keep the next player in A although his key is 1.
        Data().RecordValue.clear();
        // The ABSystemInit record is what makes a player old; Init writes it for new players too,
        // as checked below.
        if (c.oldPlayer) {
            Data().SetRecordValue(RK::ABSystemInit, 1);
        }
        if (c.storedGroup >= 0) {
            Data().SetRecordValue(RK::ABTest, c.storedGroup, 8);
        }
        AB().Init();
        EXPECT_EQ(AB().CheckABTest(AB::ab_1013_ab), c.isB);
        EXPECT_EQ(AB().ABTestParameters, c.params);
        EXPECT_EQ(Data().GetRecordValue(RK::ABTest, 8), c.recordAfter);
        EXPECT_EQ(Data().GetRecordValue(RK::ABSystemInit), 1);
        EXPECT_EQ(Cells(), c.changed ? groupB : shipped);
        EXPECT_EQ(Tables::Instance()->IsABChangedTable("Spawner_Shop"), c.changed);
        // A second Init leaves everything as one does.
        AB().Init();
        // By now the player counts as old and may have a stored group, so this pass can take
        // another path than the first. It must neither add the parameters again nor apply the
        // changes to cells already changed.
        EXPECT_EQ(Cells(), c.changed ? groupB : shipped);
        EXPECT_EQ(AB().ABTestParameters, c.params);
    }
    // The last case left group B's values in the tables, so this Init has to restore them. The key
    // goes to 0 as well, since key 1 with the switch off still counts as B.
    SetDefine("ab_1013_ab_test", 0);
    SetDefine("ab_1013_ab_key", 0);
    AB().Init();
    EXPECT_EQ(Cells(), shipped);
}

TEST_F(ABTestSystemTest, AMissingSwitchRowCountsTheTestOffAndABrokenChangeRowIsSkipped) {
    // Rows 1 to 4 each break one thing: a key that finds no row, a value that is no number, an
    // unknown column and an unknown table. Row 5 differs from the real column name only in case
    // and still applies, turning the reward of 10002 from 10 into 11.
    UseTable("AB_Test", "_index,_define_ab_key,_table,_first_value_key,_second_key,_target_colum_name,_target_value\n"
                        "1,ab_1013_ab_key,Task_Info,x10000,,_reward_value,9\n"
                        "2,ab_1013_ab_key,Task_Info,10000,,_reward_value,nine\n"
                        "3,ab_1013_ab_key,Task_Info,10000,,_no_such_column,9\n"
                        "4,ab_1013_ab_key,No_Table,1,,_x,9\n"
                        "5,ab_1013_ab_key,Task_Info,10002,,_REWARD_VALUE,11\n");
    SetDefine("ab_1013_ab_test", 1);
    SetDefine("ab_1013_ab_key", 1);
    AB().Init();
    ASSERT_TRUE(AB().CheckABTest(AB::ab_1013_ab));
    ASSERT_EQ(AB().Overrides().size(), 1u); // only row 5 applies
    TableBase* tasks = Tables::Instance()->GetTableByName("Task_Info");
    EXPECT_EQ(tasks->GetCell(tasks->FindRowByKeyText("10002"), *tasks->Schema().FindColumn("_reward_value")), "11");
    EXPECT_EQ(tasks->GetCell(tasks->FindRowByKeyText("10000"), *tasks->Schema().FindColumn("_reward_value")), "5");

    // The key stays 1 but the switch row is gone. Unlike a switch of 0, which gives B for key 1,
    // this gives false, logs the missing name once and takes the earlier override back.
    UseTable("Define", "_index,_value,_ratio\nab_1013_ab_key,1,1\n");
    eng::ScopedLogCapture log;
    AB().Init();
    EXPECT_FALSE(AB().CheckABTest(AB::ab_1013_ab));
    EXPECT_TRUE(AB().ABTestParameters.empty());
    EXPECT_EQ(log.Count("ab_1013_ab_test"), 1);
    EXPECT_EQ(tasks->GetCell(tasks->FindRowByKeyText("10002"), *tasks->Schema().FindColumn("_reward_value")), "10");
}

} // namespace
