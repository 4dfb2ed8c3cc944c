/*
 * Tests the believer cap, the believers assigned to each facility, the total count and the tuning
 * constants. Count and SetCount go straight to the facility records, so a test can lay out
 * believers without the assignment rules, let Characters() move them and read the same records
 * back. The cap is a stored value derived from the Gate's rank and level: a test that edits the
 * record by hand must call RefreshBelieverMaxCount before reading it, while SetOpenFacility brings
 * it up to date itself.
 */
#include "WorldTestSupport.h"
#include "engine/base/Log.h"

namespace {

constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kQuarry = 6;

class CharacterSystemTest : public worldtest::WorldFixture {
protected:
    // GetFacilityData creates the record of a table row on first request but gives null for an
    // index without a row, so both helpers need an index the facility table has.
    int Count(int idx) { return Facilities().GetFacilityData(idx)->Believercount.Value(); }
    void SetCount(int idx, int count) { Facilities().GetFacilityData(idx)->Believercount.SetValue(count); }
};

TEST_F(CharacterSystemTest, TheCapIsTheGatesEntryClampedToTheLast) {
    // The last column holds one gain entry per level, split by "|". Rank 1 at level 3 takes the
    // third entry, 12; rank 2 at level 3 takes 3000000000, which is above the 32-bit limit of
    // 2147483647.
    UseTable("Facility_Upgrade",
             "_idx,_rank,_level_count,_rankup_need_time,_upgrade_need_currency_1_idx,_upgrade_need_currency_1_value,"
             "_upgrade_need_currency_2_idx,_upgrade_need_currency_2_value,_gain_currency_value\n"
             "1,0,1,0,-1,0,-1,0,2\n"
             "1,1,4,0,4|4|4|4,1|1|1|1,-1|-1|-1|-1,0|0|0|0,5|8|12|15\n"
             "1,2,4,0,4|4|4|4,1|1|1|1,-1|-1|-1|-1,0|0|0|0,20|25|3000000000|1\n");
    struct Case {
        int rank, level, cap;
    };
    const Case cases[] = {
        {0, 0, 2},                                 // before the Gate opens: rank 0
        {1, 3, 12},         {1, 1, 5}, {1, 6, 15}, // past the last entry: the last
        {2, 3, 2147483647},                        // beyond 32 bits: saturated, never wrapped
        {3, 1, 1},                                 // no row: 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.level));
        FacilityData* gate = Facilities().GetFacilityData(kGate);
        gate->Rank = c.rank;
        gate->Level = c.level;
        Characters().RefreshBelieverMaxCount();
        EXPECT_EQ(Characters().BelieverMaxCount.Value(), c.cap);
        // The stored cap and the value worked out from the table on request must agree in every
        // case, including the clamped and saturated ones.
        EXPECT_EQ(Facilities().GetFacilityGainValue(kGate), c.cap);
    }
}

TEST_F(CharacterSystemTest, ShippedGateCapsBeforeAndAfterOpening) {
    EXPECT_EQ(Characters().BelieverMaxCount.Value(), 2);
    // Two believers fill the cap of 2. Opening the Gate raises it to 3, so the same two then leave
    // one place free.
    Characters().SetBelieverCount(2);
    EXPECT_TRUE(Characters().IsMaxVesk());
    Facilities().SetOpenFacility(kGate);
    EXPECT_EQ(Characters().BelieverMaxCount.Value(), 3);
    EXPECT_FALSE(Characters().IsMaxVesk());
}

TEST_F(CharacterSystemTest, AssignmentsKeepTheSum) {
    SetCount(kGate, 2);
    SetCount(kQuarry, 3);
    SetCount(kChapel, 1);
    // Believers at the Gate count as idle: the Quarry's 3 and the Chapel's 1 make 4, although six
    // believers exist.
    EXPECT_EQ(Characters().GetBelieverWorkCount(), 4);
    // Releasing sends one believer back to the Gate, and assigning takes one from it. Both change
    // two records by one, which keeps the sum at 6.
    Characters().RemoveFacilityBelieverCount(kQuarry);
    EXPECT_EQ(Count(kGate), 3);
    EXPECT_EQ(Count(kQuarry), 2);
    EXPECT_EQ(Characters().GetBelieverWorkCount(), 3);
    Characters().AddFacilityBelieverCount(8);
    EXPECT_EQ(Count(kGate), 2);
    EXPECT_EQ(Count(8), 1);
    EXPECT_EQ(Count(kGate) + Characters().GetBelieverWorkCount(), 6);

    // The Gate holds nobody: assigning changes nothing; an empty facility releases nobody.
    SetCount(kGate, 0);
    Characters().AddFacilityBelieverCount(7);
    EXPECT_EQ(Count(7), 0);
    EXPECT_EQ(Count(kGate), 0);
    Characters().RemoveFacilityBelieverCount(7);
    EXPECT_EQ(Count(7), 0);
    EXPECT_EQ(Count(kGate), 0);
    // A believer placed at the Gate is the one way to add to the sum; an index without a row does nothing.
    Characters().AddFacilityBelieverCount(kGate);
    EXPECT_EQ(Count(kGate), 1);
    // The row has to be checked before the Gate gives anyone up, or the believer would vanish from
    // the sum.
    Characters().AddFacilityBelieverCount(77);
    EXPECT_EQ(Count(kGate), 1);
}

TEST_F(CharacterSystemTest, ConstantsComeFromDefine) {
    EXPECT_EQ(Characters().vesk_chapel_pray_time, 5);
    EXPECT_EQ(Characters().vesk_chapel_pray_value, 5);
    EXPECT_EQ(Characters().vesk_chapel_pray_value_before_Sawmill, 10);
    EXPECT_EQ(Characters().vesk_facility_work_time, 3);
    EXPECT_FLOAT_EQ(Characters().vesk_facility_delivery_time, 1.5f);
    EXPECT_EQ(Characters().facility_build_time_skip_value, 60);
    EXPECT_FLOAT_EQ(Characters().vesk_move_speed, 2.5f);
}

TEST_F(CharacterSystemTest, DamagedConstantsAreCheckedAtInit) {
    UseTable("Define", "_index,_value,_ratio\n"
                       "vesk_chapel_pray_time,-4,1\nvesk_chapel_pray_value,-1,1\n"
                       "vesk_chapel_pray_value_before_Sawmill,3,1\nvesk_facility_work_time,-3,1\n"
                       "vesk_facility_delivery_time,-15,10\nfacility_build_time_skip_value,60,1\n"
                       "vesk_move_speed,0,10\n");
    // The capture must be in place before Init, because the rows are checked and the warnings
    // logged there.
    eng::ScopedLogCapture log;
    Characters().IsFollowerChanging = true;
    Characters().Init();
    EXPECT_FALSE(Characters().IsFollowerChanging);
    EXPECT_EQ(Characters().vesk_chapel_pray_time, 0);
    EXPECT_EQ(Characters().vesk_chapel_pray_value, 0);
    EXPECT_EQ(Characters().vesk_chapel_pray_value_before_Sawmill, 3);
    EXPECT_EQ(Characters().vesk_facility_work_time, 0);
    EXPECT_FLOAT_EQ(Characters().vesk_facility_delivery_time, 0.f);
    // A speed of 0 would leave every believer standing: the design speed is used.
    EXPECT_FLOAT_EQ(Characters().vesk_move_speed, 2.5f);
    // One warning each for the pray time, pray value, work time, delivery time and move speed. The
    // values 3 and 60 are valid and log nothing.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 5);
}

TEST_F(CharacterSystemTest, TotalCount) {
    // The Gate is still closed, so the cap is 2, yet the total reaches 5: adding to the total does
    // not clamp it to the cap.
    Characters().AddBelieverCount(3);
    Characters().AddBelieverCount(2);
    EXPECT_EQ(Characters().GetBelieverCount(), 5);
    EXPECT_EQ(Stage().Believercount.Value(), 5);
    Characters().SetBelieverCount(1);
    EXPECT_EQ(Characters().GetBelieverCount(), 1);
}

} // namespace
