/*
 * Plays one player through a season and into the next by booting the game four times on the same
 * data folder. Progress reaches the next boot only through that folder, while the start date is
 * moved forward before the third and fourth boots. The blocks therefore depend on their order:
 * each one expects the entry state that the block before it left behind. Small helpers wait for
 * the world, feed in production and pay prices, so the season rules are called directly instead of
 * through the screens.
 */
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using CID = ConfigEnums::CurrencyID;
using RT = ConfigEnums::RewardType;
using State = SeasonalSystem::E_ENTRY_STATE;
using gametest::GameHarness;
using gametest::HarnessOptions;

// Boot succeeding is not enough: the stage must exist and the loading screen must be there and
// inactive. The null test comes first because the condition is polled while the game is still
// starting.
bool PlayWorld(GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

// What the stage does with a minute of facility 1's cycles: the money, then the delivery to the collector.
void ProduceAndDeliver(SeasonalSystem& seasons, const eng::BigInteger& amount) {
    seasons.AddCurrency(CID::Seasonal_Money, amount);
    seasons.AddFacilityStock(1, amount);
    seasons.PutStockToCollector(seasons.TakeFacilityStock(1));
}

// Compares before it deducts, so a refused price leaves the money untouched. An exact match is
// paid: 100 held against a price of 100 leaves 0.
bool Pay(SeasonalSystem& seasons, const eng::BigInteger& price) {
    if (seasons.GetCurrency(CID::Seasonal_Money) < price) {
        return false;
    }
    seasons.AddCurrency(CID::Seasonal_Money, -price);
    return true;
}

// A player in the first shipped season enters it, opens and upgrades the first stall, delivers past two
// steps and receives them, buys the start package, and finds it all after a restart; after the season's end
// the season reward waits, is received, and the next season can be entered once it starts.
TEST(SeasonalTest, APlayerEntersPlaysReceivesAndComesBackAfterTheEnd) {
    eng::TempDir folder;
    HarnessOptions options;
    options.dataFolder = folder.Path();
    options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
    // Declared outside the blocks so that the second boot can compare its loaded money with it.
    eng::BigInteger money;
    {
        // The block ends this game before another opens the same folder. References such as
        // seasons belong to one boot and are fetched again in the next.
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        SeasonalSystem& seasons = game.Root().SeasonalSystem();
        ASSERT_EQ(seasons.GetEntryState(), State::ENTER);
        ASSERT_GT(seasons.GetActiveRemainTime(), eng::TimeSpan());
        seasons.StartNewSeason();
        ASSERT_EQ(seasons.GetEntryState(), State::CONTINUE);
        // Nothing has been produced yet, so the money a season starts with must cover the first
        // unlock.
        ASSERT_TRUE(Pay(seasons, seasons.GetFacilityUnlockGold(1)));
        seasons.OpenFacility(1);
        ProduceAndDeliver(seasons, 100);
        // The price is asked again on each pass, and the loop stops at the first one the remaining
        // money can't cover.
        while (Pay(seasons, seasons.GetFacilityUpgradeGold(1))) {
            seasons.UpgradeFacility(1);
        }
        EXPECT_GT(seasons.GetFacilityLevel(1), 1);
        const Seasonal_StepData* second = seasons.GetStepInfo(seasons.GetCurBalanceGroup(), 2);
        ASSERT_NE(second, nullptr);
        // Delivering the whole of step 2's target on top of the earlier 100 clears step 2 whatever
        // came before, yet must stay short of step 3.
        ProduceAndDeliver(seasons, second->_step_target_value);
        EXPECT_EQ(seasons.GetClearStepCount(), 2);
        std::optional<ManagerSystem::ManagerGetEffect> effect;
        const auto got = seasons.ReceiveStepReward(effect);
        EXPECT_EQ(got.size(), 2u);
        EXPECT_EQ(seasons.GetLastStepReward(), 2);
        EXPECT_EQ(seasons.GetManagerLevel(1001), 1) << "step 1's manager card";
        // The shop's grant after the start package was paid for.
        seasons.OpenStartPackage();
        // Checked before the grant, so the later false shows that the grant ended the sale.
        ASSERT_TRUE(seasons.IsPackageOnSale(SeasonalSystem::SEASONAL_PACKAGE_START));
        seasons.GivePackageReward(SeasonalSystem::SEASONAL_PACKAGE_START);
        EXPECT_FALSE(seasons.IsPackageOnSale(SeasonalSystem::SEASONAL_PACKAGE_START));
        // Read after the package grant, so money from the package is included in the amount
        // expected after the restart.
        money = seasons.GetCurrency(CID::Seasonal_Money);
        game.StepSeconds(1);
        ASSERT_TRUE(game.CloseWindow());
    }
    {
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        SeasonalSystem& seasons = game.Root().SeasonalSystem();
        EXPECT_EQ(seasons.GetEntryState(), State::CONTINUE);
        EXPECT_EQ(seasons.GetLastStepReward(), 2);
        EXPECT_TRUE(seasons.IsPackageBought(SeasonalSystem::SEASONAL_PACKAGE_START));
        EXPECT_EQ(seasons.GetCurrency(CID::Seasonal_Money), money);
        EXPECT_GT(seasons.GetFacilityLevel(1), 1);
        EXPECT_EQ(game.Root().SeasonalMissionSystem().GetPlayMissionIdxs().size(), 3u);
        ASSERT_TRUE(game.CloseWindow());
    }
    options.startUtc = eng::DateTime(2026, 6, 16, 10, 0, 0); // the gap after the season
    {
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        SeasonalSystem& seasons = game.Root().SeasonalSystem();
        ASSERT_EQ(seasons.GetEntryState(), State::REWARD);
        // Taken before the rewards are granted, so a reward paid in gems would show up as a
        // difference.
        const int32_t gems = game.Data().Cash.Value();
        for (const SeasonalSystem::StepRewardInfo& reward : seasons.GetClearStepRewardList()) {
            game.Data().SetReward(static_cast<RT>(reward.type), reward.index, reward.value, true);
        }
        seasons.SetRewardReceived();
        EXPECT_EQ(game.Data().Cash.Value(), gems) << "the unreceived steps outlasting the season are not gems here";
        EXPECT_EQ(seasons.GetEntryState(), State::WAIT);
        ASSERT_TRUE(game.CloseWindow());
    }
    options.startUtc = eng::DateTime(2026, 6, 17, 10, 0, 0); // the next season runs
    {
        GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        SeasonalSystem& seasons = game.Root().SeasonalSystem();
        EXPECT_EQ(seasons.GetEntryState(), State::ENTER);
        seasons.StartNewSeason();
        // Entering moves season 1 into the previous slot. The join count is 2: one entry in the
        // first boot and one here.
        EXPECT_EQ(game.Data().Seasonaldata.Prevseason.Seasonidx, 1);
        EXPECT_EQ(game.Data().Seasonaldata.Curseason.Seasonidx, 2);
        EXPECT_EQ(game.Data().Seasonaldata.Joincount, 2);
    }
}

} // namespace
