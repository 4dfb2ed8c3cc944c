// The shipped seasonal data played by the rules: the calendar day by day, and a greedy player through a season.
#include "engine/base/Random.h"
#include "game/data/SeasonalData.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/TimeSystem.h"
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
            TimeSystem::SetCheatTime(day.AddMinutes(minute));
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

// The greedy player: three hours of play a day in one-minute steps, every facility's money carried to the
// collector, every affordable purchase made (opening, the cheapest upgrade, managers, enforcement, automation
// once a facility has passed level 25, facility 1 at once), every supply, mission and step taken.
class GreedyPlayer {
public:
    GreedyPlayer(SeasonalSystem& s, SeasonalMissionSystem& m, UserDataSystem& d) : seasons(s), missions(m), data(d) {}

    void PlayMinute(int minute) {
        const int theme = seasons.GetCurThemeIdx();
        for (const Seasonal_Facility_InfoData* info : seasons.GetFacilityInfoList(theme)) {
            const int f = info->_index;
            const int cycle = seasons.GetFacilityTableTime(f);
            if (!seasons.IsOpenFacility(f) || cycle <= 0) {
                continue;
            }
            // A minute of cycles, as the stage runs them (one per cycle time; the double package halves it).
            const eng::BigInteger earned = seasons.GetFacilityIncome(f) * eng::BigInteger(60) *
                                           eng::BigInteger(seasons.GetFacilitySpeedMultiple()) / eng::BigInteger(cycle);
            seasons.AddCurrency(ConfigEnums::CurrencyID::Seasonal_Money, earned);
            seasons.AddFacilityStock(f, earned);
            seasons.PutStockToCollector(seasons.TakeFacilityStock(f));
            seasons.OnClaimFacility(f);
        }
        if (minute % 5 == 0) {
            seasons.TakeCoinSupply();
            for (const Seasonal_Manager_InfoData* m : seasons.GetManagerInfoList(theme)) {
                seasons.TakeManagerCoin(m->_index);
            }
        }
        for (int idx : std::vector<int>(missions.GetPlayMissionIdxs())) {
            const Seasonal_Mission_DataData* row = missions.GetMissionInfo(idx);
            if (row != nullptr && missions.MissionClear(idx)) {
                data.SetReward(static_cast<RT>(row->_mission_reward_type), row->_mission_reward_index,
                               row->_mission_reward_value, true);
            }
        }
        if (seasons.HasReceivableStep()) {
            std::optional<ManagerSystem::ManagerGetEffect> effect;
            seasons.ReceiveStepReward(effect);
        }
        Spend(theme);
    }

    void Spend(int theme) {
        for (const Seasonal_Manager_InfoData* m : seasons.GetManagerInfoList(theme)) {
            seasons.CheckSupportByManager(m->_index);
            while (seasons.UpgradeManagerByCost(m->_index)) {
            }
        }
        for (const Seasonal_Facility_InfoData* info : seasons.GetFacilityInfoList(theme)) {
            const int f = info->_index;
            seasons.CheckSupportByFacility(f);
            while (seasons.UpgradeFacilityEnforceByCost(f)) {
            }
            const bool autoNow = f == 1 || seasons.GetFacilityLevel(f) > 25;
            if (autoNow && seasons.CanActivateAuto(f) && Pay(seasons.GetAutoActivateGold(f))) {
                seasons.SetFacilityAuto(f);
            }
        }
        for (int guard = 0; guard < 2000; ++guard) {
            int best = 0;
            eng::BigInteger bestPrice;
            for (const Seasonal_Facility_InfoData* info : seasons.GetFacilityInfoList(theme)) {
                const int f = info->_index;
                if (seasons.IsFacilityMaxLevel(f)) {
                    continue;
                }
                const eng::BigInteger price =
                    seasons.IsOpenFacility(f) ? seasons.GetFacilityUpgradeGold(f) : seasons.GetFacilityUnlockGold(f);
                if (best == 0 || price < bestPrice) {
                    best = f;
                    bestPrice = price;
                }
            }
            if (best == 0 || !Pay(bestPrice)) {
                return;
            }
            if (seasons.IsOpenFacility(best)) {
                seasons.UpgradeFacility(best);
            } else {
                seasons.OpenFacility(best);
            }
            if (const auto reward = seasons.GetLevelStepReward(best, seasons.GetFacilityLevel(best))) {
                data.SetReward(static_cast<RT>(reward->type), reward->index, reward->value, true);
            }
        }
    }

    bool Pay(const eng::BigInteger& price) {
        if (seasons.GetCurrency(ConfigEnums::CurrencyID::Seasonal_Money) < price) {
            return false;
        }
        seasons.AddCurrency(ConfigEnums::CurrencyID::Seasonal_Money, -price);
        return true;
    }

    SeasonalSystem& seasons;
    SeasonalMissionSystem& missions;
    UserDataSystem& data;
};

TEST_F(SeasonalShippedDataTest, AGreedyPlayerMeetsEveryRuleWithinTheSeason) {
    const DateTime start(2026, 6, 1, 9, 0, 0);
    TimeSystem::SetCheatTime(start);
    eng::Random::InitState(3);
    Seasons().StartNewSeason();
    ASSERT_EQ(Season().Seasonidx, 1);
    Seasons().OpenStartPackage();
    GreedyPlayer player(Seasons(), Missions(), Data());
    int automatedOnDay = -1;
    int lastStepDay = -1;
    for (int day = 0; day < 14; ++day) {
        Seasons().CheckStartPackageReshow();
        Seasons().CheckPackageOpenAll();
        for (int minute = 0; minute < 180; ++minute) {
            TimeSystem::SetCheatTime(start + TimeSpan::FromDays(day) + TimeSpan::FromMinutes(minute));
            player.PlayMinute(minute);
        }
        if (automatedOnDay < 0 && Seasons().IsAutoFacility(1)) {
            automatedOnDay = day;
        }
        if (Seasons().IsPackageOnSale(144)) {
            Seasons().GivePackageReward(144); // the player buys the third best package once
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

} // namespace
