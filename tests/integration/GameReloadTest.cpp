#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using gametest::GameHarness;

// The "count" of every heart_beat the analytics back end got, oldest first.
std::vector<std::string> HeartBeatCounts(GameHarness& game) {
    std::vector<std::string> counts;
    for (const sdk::AnalyticsEvent& e : game.Analytics().Named("heart_beat")) {
        for (const sdk::AnalyticsParameter& p : e.parameters) {
            if (p.key == "count" && std::holds_alternative<std::string>(p.value)) {
                counts.push_back(std::get<std::string>(p.value));
            }
        }
    }
    return counts;
}

// Ten seconds and a half of main play since a resume, then a pause: one heart beat.
void PlayAndPause(GameHarness& game) {
    game.Resume();
    game.StepSeconds(10.5);
    game.Pause();
}

// The reload of a downloaded save builds the game on new player data: what is not saved starts over, the
// heart-beat numbering included, and what is saved comes back from the file.
TEST(GameReloadTest, AReloadStartsOnNewPlayerDataFromTheSaveFile) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    PlayAndPause(game);
    PlayAndPause(game);
    ASSERT_EQ(HeartBeatCounts(game), (std::vector<std::string>{"1", "2"}));
    game.Resume();
    game.Data().Cash.SetValue(55);

    ProjectUtility::ReLoadGame(false);
    GameRoot& root = game.Root();
    ASSERT_TRUE(game.StepUntil(
        [&] { return root.CurGameType == GameType::Main && !root.Loading()->gameObject()->activeSelf(); }));

    EXPECT_EQ(game.Data().HeartBeatCount, eng::BigInteger(1));
    EXPECT_EQ(game.Data().Cash.Value(), 55) << "the reload saved first and read the file back";
    EXPECT_EQ(game.Data().GetDataState(), UserDataSystem::DataState::Loaded);

    PlayAndPause(game);
    EXPECT_EQ(HeartBeatCounts(game), (std::vector<std::string>{"1", "2", "1"}));
}

} // namespace
