// The shipped seasonal data played by the rules: the calendar day by day, and a greedy player through a season.
#include "engine/base/Random.h"
#include "game/data/SeasonalData.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonGreedyPlayer.h"
#include "game/samples/SeasonSimulation.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/world/WorldTestSupport.h"

#include <set>

namespace {

using eng::DateTime;
using eng::TimeSpan;
using RT = ConfigEnums::RewardType;

class SeasonalShippedDataTest : public worldtest::WorldFixture {
public:
    SeasonalSystem& Seasons() { return root->SeasonalSystem(); }
    SeasonalMissionSystem& Missions() { return root->SeasonalMissionSystem(); }
    SeasonalSeasonData& Season() { return Data().Seasonaldata.Curseason; }
};

// Every day from June 2026 to the end of 2030, at 08:59 and 09:00: a season runs or the next one is at most
// two days away, and seasons start and end at 09:00, fourteen days long, themes alternating.
TEST_F(SeasonalShippedDataTest, TheCalendarCoversEveryDayTo2030) {
    int lastSeason = 0;
    int lastTheme = 0;
    for (DateTime day(2026, 6, 1, 0, 0, 0); day < DateTime(2031, 1, 1, 0, 0, 0); day = day.AddDays(1)) {
        for (int minute : {8 * 60 + 59, 9 * 60}) {
            TimeSystem::SetClock(day.AddMinutes(minute));
            const Seasonal_DateData* active = Seasons().GetActiveSeasonInfo();
            if (active == nullptr) {
                ASSERT_GT(Seasons().GetNextStartRemainTime(), TimeSpan()) << day;
                ASSERT_LE(Seasons().GetNextStartRemainTime(), TimeSpan::FromDays(2)) << day;
                continue;
            }
            ASSERT_EQ(Seasons().GetEndDate(active->_index) - Seasons().GetStartDate(active->_index),
                      TimeSpan::FromDays(14));
            ASSERT_EQ(Seasons().GetStartDate(active->_index).Hour(), 9);
            if (active->_index != lastSeason) {
                ASSERT_EQ(active->_index, lastSeason + 1) << day;
                ASSERT_NE(active->_theme_index, lastTheme) << day;
                ASSERT_NE(Seasons().GetThemeInfo(active->_theme_index), nullptr);
                lastSeason = active->_index;
                lastTheme = active->_theme_index;
            }
        }
    }
    EXPECT_GT(lastSeason, 100);
}

TEST_F(SeasonalShippedDataTest, AGreedyPlayerMeetsEveryRuleWithinTheSeason) {
    const DateTime start(2026, 6, 1, 9, 0, 0);
    TimeSystem::SetClock(start);
    eng::Random::InitState(3);
    Seasons().StartNewSeason();
    ASSERT_EQ(Season().Seasonidx, 1);
    SeasonGreedyPlayer player(Seasons(), Missions(), Data());
    int automatedOnDay = -1;
    int lastStepDay = -1;
    for (int day = 0; day < 14; ++day) {
        player.PlayDay(start + TimeSpan::FromDays(day));
        if (automatedOnDay < 0 && Seasons().IsAutoFacility(1)) {
            automatedOnDay = day;
        }
        if (lastStepDay < 0 && Season().Laststepreward >= 30) {
            lastStepDay = day;
        }
    }
    EXPECT_EQ(automatedOnDay, 0);
    EXPECT_GE(lastStepDay, 0) << "the last step within the season";
    for (const Seasonal_Facility_InfoData* info : Seasons().GetFacilityInfoList(1)) {
        EXPECT_TRUE(Seasons().IsOpenFacility(info->_index));
        EXPECT_TRUE(Seasons().IsAutoFacility(info->_index)) << info->_index;
    }
    std::vector<int> never;
    for (int idx = SeasonalSystem::kPackageFirst; idx <= SeasonalSystem::kPackageLast; ++idx) {
        if (Season().Packagedata.Find(idx) == nullptr) {
            never.push_back(idx);
        }
    }
    EXPECT_EQ(never, std::vector<int>{}) << "every offer";
    EXPECT_GT(Missions().GetClearCount(), 10);
}

// A player who drops in three times a day for ten minutes, with a player's hands: the first step comes within
// the first visit, the last within the fourteen days, in both themes' balance.
TEST_F(SeasonalShippedDataTest, ACasualPlayerTakesTheFirstStepInTheFirstVisitAndTheLastWithinTheSeason) {
    for (int seasonIdx : {1, 2}) {
        SCOPED_TRACE(seasonIdx);
        eng::Random::InitState(3);
        std::vector<SeasonSimulation::StepReach> steps;
        const SeasonGreedyPlayer::Pace pace = SeasonGreedyPlayer::Casual();
        ASSERT_TRUE(SeasonSimulation::Run(Seasons(), Missions(), Data(), seasonIdx, pace, 14, steps));
        ASSERT_EQ(steps.size(), 30u);
        const SeasonSimulation::StepReach& first = steps.front();
        EXPECT_EQ(first.day, 0) << "target " << first.target.ToString();
        EXPECT_EQ(first.session, 0) << "target " << first.target.ToString();
        EXPECT_GE(first.minute, 1) << "not at the first glance";
        EXPECT_LT(first.minute, pace.sessionMinutes);
        const SeasonSimulation::StepReach& last = steps.back();
        EXPECT_TRUE(last.Reached()) << "target " << last.target.ToString() << ", score after the season "
                                    << Seasons().GetMilestoneScore().ToString();
        // Not all at once either: the steps spread over the season.
        EXPECT_GE(last.day, 9);
        EXPECT_GE(steps[9].day, 1) << "the first tier lasts past the first day";
    }
}

} // namespace
