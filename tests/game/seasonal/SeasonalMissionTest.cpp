#include "SeasonalTestSupport.h"

#include "game/framework/TableRowsSeasonal.h"

namespace {

using namespace seasonaltest;

constexpr const char* kTypes = "_index,_goaltype\n1,1\n4,0\n9,1\n12,1\n13,1\n";
// Theme 1: money, a facility level (state), level-ups of any manager, boxes, score; theme 2: one mission.
constexpr const char* kMissions = "_index,_theme_index,_seasonal_mission_type,_seasonal_object_index,_mission_goal,"
                                  "_mission_reward_type,_mission_reward_index,_mission_reward_value\n"
                                  "1,1,1,29,100,1,30,5\n"
                                  "2,1,4,1,3,1,30,5\n"
                                  "3,1,9,104,2,1,30,5\n"
                                  "4,1,12,-1,1,1,30,5\n"
                                  "5,1,13,-1,500,1,30,5\n"
                                  "1,2,1,29,1,1,30,5\n";
constexpr const char* kBoxes = "_theme,_box_index,_box_type,_seasonal_manager_index,_box_ratio_type,_box_ratio_index,"
                               "_box_ratio,_reward_count_min,_reward_count_max\n1,1,1,,1,30,100,1,1\n";

class SeasonalMissionTest : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        UseTable("Seasonal_Mission_Type", kTypes);
        UseTable("Seasonal_Mission_Data", kMissions);
        UseTable("Seasonal_Box_Ratio", kBoxes);
        Reinit();
    }
    std::vector<int> InPlay() { return Missions().GetPlayMissionIdxs(); }
};

TEST_F(SeasonalMissionTest, MissionsCountOnlyInPlayAndRefillInOrder) {
    EXPECT_TRUE(InPlay().empty()) << "no season";
    Enter();
    EXPECT_EQ(InPlay(), (std::vector<int>{1, 2, 3}));
    Seasons().AddCurrency(CID::Seasonal_Money, 60);
    Seasons().AddCurrency(CID::Seasonal_Money, -500); // spending feeds nothing
    Seasons().AddMilestoneScore(1000);                // mission 5 is not in play yet
    EXPECT_EQ(Missions().GetMissionValue(1), 60);
    EXPECT_FALSE(Missions().IsClaim(1));
    Seasons().AddCurrency(CID::Seasonal_Money, 40);
    // A facility level reached before play counts at once; level-ups of any manager count.
    Seasons().OpenFacility(1);
    Season().Facilitydata.Find(1)->Level = 3;
    Seasons().AddManagerCard(101, 1);
    Seasons().AddManagerCard(102, 1);
    for (int m : {1, 2, 3}) {
        EXPECT_TRUE(Missions().IsClaim(m)) << m;
    }
    EXPECT_TRUE(Missions().MissionClear(2));
    EXPECT_FALSE(Missions().MissionClear(2));
    EXPECT_EQ(InPlay(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Missions().GetClearCount(), 1);
    EXPECT_EQ(analytics.EventsNamed("m_seasonal_mission_clear").size(), 1u);

    // Opening a box feeds its mission.
    Seasons().OpenBox(1, 1);
    EXPECT_TRUE(Missions().IsClaim(4));
    Missions().MissionClear(1);
    Missions().MissionClear(3);
    Missions().MissionClear(4);
    EXPECT_EQ(InPlay(), (std::vector<int>{5})) << "nothing left to refill with";
    EXPECT_EQ(Missions().GetMissionValue(5), 0) << "the score before play does not count";

    // A restart brings the same missions back.
    Missions().InitMissionData();
    EXPECT_EQ(InPlay(), (std::vector<int>{5}));

    // After the season's end nothing counts and nothing can be claimed.
    At(eng::DateTime(2026, 3, 15, 9, 0, 0));
    Seasons().PutStockToCollector(eng::BigInteger(600));
    EXPECT_EQ(Missions().GetMissionValue(5), 0);
    EXPECT_FALSE(Missions().IsClaim(5));
}

} // namespace
