#include "engine/platform/PlatformTestSupport.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/samples/WorldSampleSave.h"
#include "game/world/rules/FacilitySystem.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kSawmill = 3;
constexpr int kCreatures = 4;
// The Creatures' first build lasts 600 s and the Sawmill's first rank-up 180 s.
constexpr int kCreaturesBuild = 600;
constexpr int kSawmillRankUp = 180;
// Left on each when the save was written.
constexpr int kCreaturesLeft = 500;
constexpr int kSawmillLeft = 100;

struct ClockJump {
    const char* name;
    // How far this clock is ahead of the one that wrote the save (negative: it moved back).
    double seconds;
    int creaturesLeft;
    int sawmillLeft;
};

class BuildClockJumpTest : public ::testing::TestWithParam<ClockJump> {};

TEST_P(BuildClockJumpTest, ARunningBuildNeverWaitsLongerThanItsWholeLength) {
    const ClockJump& c = GetParam();
    eng::TempDir folder;
    gametest::HarnessOptions options;
    const eng::DateTime savedAt = options.startUtc.AddSeconds(-c.seconds);
    ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), savedAt, [](UserDataSystem& data, eng::DateTime now) {
        WorldSampleSave::Fill(data, now);
        StageData& stage = data.CurMode->StageData;
        FacilityData& creatures = stage.Facilitydata.GetOrAdd(kCreatures);
        creatures.Isopen.SetValue(false);
        creatures.Buildendtime = now.AddSeconds(kCreaturesLeft);
        // The Sawmill at the last level of rank 1, ranking up.
        FacilityData& sawmill = stage.Facilitydata.GetOrAdd(kSawmill);
        sawmill.Rank = 1;
        sawmill.Level = 10;
        sawmill.Buildendtime = now.AddSeconds(kSawmillLeft);
    }));
    options.dataFolder = folder.Path();
    gametest::GameHarness game(options);
    ASSERT_TRUE(game.Boot());
    FacilitySystem& facilities = game.Root().FacilitySystem();
    const FacilityData* creatures = facilities.GetFacilityData(kCreatures);
    const FacilityData* sawmill = facilities.GetFacilityData(kSawmill);
    ASSERT_NE(creatures, nullptr);
    ASSERT_NE(sawmill, nullptr);
    ASSERT_EQ(FacilitySystem::GetBuildDurationSeconds(creatures), kCreaturesBuild);
    ASSERT_EQ(FacilitySystem::GetBuildDurationSeconds(sawmill), kSawmillRankUp);
    // A second or so of booting has passed on the game clock.
    EXPECT_NEAR(FacilitySystem::GetBuildRemainSeconds(creatures), c.creaturesLeft, 3);
    EXPECT_NEAR(FacilitySystem::GetBuildRemainSeconds(sawmill), c.sawmillLeft, 3);
    EXPECT_LE(FacilitySystem::GetBuildRemainSeconds(creatures), kCreaturesBuild);
    EXPECT_LE(FacilitySystem::GetBuildRemainSeconds(sawmill), kSawmillRankUp);
    // The build then runs its course as usual.
    for (int second = 0; second <= c.creaturesLeft + 2; ++second) {
        game.StepFrame(1.0);
    }
    EXPECT_TRUE(facilities.IsBuildComplete(kCreatures));
}

INSTANTIATE_TEST_SUITE_P(World, BuildClockJumpTest,
                         ::testing::Values(ClockJump{"Back22Minutes", -22 * 60.0, kCreaturesBuild, kSawmillRankUp},
                                           ClockJump{"Back2Days", -2 * 86400.0, kCreaturesBuild, kSawmillRankUp},
                                           ClockJump{"Back1Minute", -60.0, kCreaturesLeft + 60, kSawmillLeft + 60},
                                           ClockJump{"Forward5Minutes", 5 * 60.0, kCreaturesLeft - 300, 0},
                                           ClockJump{"None", 0.0, kCreaturesLeft, kSawmillLeft}),
                         [](const ::testing::TestParamInfo<ClockJump>& c) { return std::string(c.param.name); });

} // namespace
