#include "engine/platform/PlatformTestSupport.h"
#include "game/data/FollowerCampData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/world/FollowerCampSystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

bool PlayWorld(gametest::GameHarness& game) {
    if (!game.Boot()) {
        return false;
    }
    return game.StepUntil([&game] {
        const ::Loading* loading = game.Root().Loading();
        return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
               !loading->gameObject()->activeSelf();
    });
}

// Followers keep arriving while the game is closed: the timer is a date in the save, and the first frames
// after the next start add everything that came due.
TEST(FollowerCampTest, ACampLeftShortFillsWhileTheGameIsClosed) {
    eng::ScopedDataFolder folder;
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    int interval = 0;
    {
        gametest::GameHarness game(options);
        ASSERT_TRUE(PlayWorld(game));
        FollowerCampSystem& camp = game.Root().FollowerCampSystem();
        ASSERT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount());
        interval = camp.GetRechargeInterval();
        camp.AddFollowerCount(-3);
        ASSERT_TRUE(camp.IsRefreshTimer());
        // One interval in play: one arrival through the root's loop, and the timer runs on.
        game.StepSeconds(interval + 1.0);
        EXPECT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount() - 2);
        EXPECT_TRUE(camp.IsRefreshTimer());
        game.Pause();
    }
    options.startUtc = options.startUtc.AddSeconds(3.0 * interval + 60.0);
    gametest::GameHarness game(options);
    ASSERT_TRUE(PlayWorld(game));
    FollowerCampSystem& camp = game.Root().FollowerCampSystem();
    EXPECT_EQ(camp.GetFollowerCount(), camp.GetFollowerMaxCount());
    EXPECT_FALSE(camp.IsRefreshTimer());
    EXPECT_FLOAT_EQ(camp.RefreshTime.Value(), 0.f);
}

} // namespace
