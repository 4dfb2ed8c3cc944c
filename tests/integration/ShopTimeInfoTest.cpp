/*
 * Checks that the skip-time popup shows either its rows or its empty notice, never both. Each case
 * boots its own game, the mid-game one from a sample save, opens the popup with the same argument
 * and compares both parts with the case's flag.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/Item_TimeInfo_Currency.h"
#include "game/shop/screens/PopupTimeInfo.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

namespace {

// The skip-time info lists what each running building would earn; with none running it says so rather
// than showing an empty panel.
TEST(ShopTimeInfo, ListsWhatTheSkipEarnsOrSaysThatNothingRuns) {
    struct Case {
        const char* player;
        bool midGame; // the sample save, whose buildings run
        bool rows;
    };
    const Case cases[] = {{"a new player", false, false}, {"a mid-game player", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        eng::TempDir folder;
        gametest::HarnessOptions options;
        if (c.midGame) {
            options.dataFolder = folder.Path();
            // The sample is written before the harness is built and with the harness's own
            // startUtc, so save and game start from the same moment.
            ASSERT_TRUE(gametest::WriteWorldSample(folder.Path(), options.startUtc));
        }
        gametest::GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([&game] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        UISystem& ui = game.Root().UISystem();
        ui.ClosePopupAll();
        ui.OpenUI<PopupTimeInfo>([](PopupTimeInfo* popup) { popup->SetInfo(12); });
        PopupTimeInfo* popup = nullptr;
        // The predicate also stores the popup it finds, so the pointer is set once the wait
        // succeeds.
        ASSERT_TRUE(game.StepUntil([&] {
            popup = ui.GetUI<PopupTimeInfo>();
            return popup != nullptr && popup->IsOpen();
        }));
        game.Step(20);
        ASSERT_NE(popup->obj_Empty.Get(), nullptr);
        // For the new player the list must be empty and the notice visible; for the mid-game
        // player it is the reverse.
        EXPECT_EQ(!popup->ShownRows().empty(), c.rows);
        EXPECT_EQ(popup->obj_Empty->activeInHierarchy(), !c.rows);
    }
}

} // namespace
