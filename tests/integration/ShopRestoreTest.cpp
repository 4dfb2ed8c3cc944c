/*
 * Runs a whole game against a fake store and checks what restoring purchases changes for the
 * player and in the save. The fixture boots the game with a temporary data folder and the test's
 * own store object, then waits until the stage and the HUD exist and the loading cover is hidden.
 * One test goes through the popup's button and reads back the toast, the button, the purchase
 * record and the gems. The other calls the button's handler, shuts the game down and boots a
 * second one from the same folder.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using gametest::FakeStore;
using gametest::GameHarness;
using gametest::HarnessOptions;

constexpr const char* kOfflinePack = "pellorin_100_offline"; // one-time, 300 gems

// The player restores purchases from the options popup: the store's owned one-time packages the save does not
// know come back, with a toast either way and the loading cover gone afterwards.
class ShopRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessOptions options;
        options.dataFolder = folder.Path();
        options.store = &store;
        game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf() && game->Root().UISystem().GetUI<HUDTotal>() != nullptr;
        }));
        game->Root().UISystem().ClosePopupAll();
        game->StepSeconds(0.5);
    }
    PopupOption* OpenOptions() {
        game->Root().UISystem().OpenUI<PopupOption>();
        // The outcome of this wait is not passed on, so callers assert on the returned pointer
        // before using it.
        game->StepUntil([this] { return game->Root().UISystem().isOpenUI<PopupOption>(); }, 120);
        game->StepSeconds(1);
        return game->Root().UISystem().GetUI<PopupOption>();
    }
    std::string ToastText() {
        game->StepUntil([this] { return game->Root().UISystem().isOpenUI<PopupToastmessage>(); }, 60);
        PopupToastmessage* toast = game->Root().UISystem().GetUI<PopupToastmessage>();
        // A missing toast or title gives an empty string rather than a null dereference.
        return toast != nullptr && toast->title ? toast->title->text() : std::string();
    }
    bool LoadingShown() {
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && loading->gameObject()->activeSelf();
    }

    // Members are destroyed in reverse order, so the game goes first, while the store it was given
    // by pointer and the folder it saves into still exist.
    eng::TempDir folder;
    FakeStore store;
    std::unique_ptr<GameHarness> game;
};

TEST_F(ShopRestoreTest, TheOptionsRestoreBringsBackWhatTheStoreHolds) {
    struct Case {
        const char* name;
        bool boughtElsewhere;
        const char* toastKey;
    };
    const Case cases[] = {
        {"nothing to restore", false, "str_restore_toast_fail"},
        {"a package bought on another device", true, "str_restore_toast_success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second pass begins with the first one's popup still around and its restore button
        // disabled, so it is closed before OpenOptions runs again.
        game->Root().UISystem().ClosePopupAll();
        game->StepSeconds(0.5);
        if (c.boughtElsewhere) {
            store.AddOwnedOrder(kOfflinePack);
        }
        // Read anew in each pass because the same game serves both cases. With 50 gems beforehand,
        // the first case must leave 50 and the second 350.
        const int gems = game->Data().Cash.Value();
        PopupOption* popup = OpenOptions();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->restoreBtn && popup->restoreBtn->gameObject()->activeInHierarchy());
        ASSERT_TRUE(game->Tap(popup->restoreBtn->gameObject()));
        EXPECT_EQ(ToastText(), ProjectUtility::GetLocal(c.toastKey));
        game->StepSeconds(1);
        EXPECT_FALSE(LoadingShown());
        EXPECT_FALSE(popup->restoreBtn->interactable());
        EXPECT_EQ(game->Data().IsInappBuy(kOfflinePack), c.boughtElsewhere);
        EXPECT_EQ(game->Data().Cash.Value(), c.boughtElsewhere ? gems + 300 : gems);
    }
    // A second tap while the popup lives does nothing more.
    PopupOption* popup = game->Root().UISystem().GetUI<PopupOption>();
    ASSERT_NE(popup, nullptr);
    // Calls the handler directly, since the button no longer takes input. The package count must
    // stay at 1 instead of reaching 2.
    popup->OnClickRestore();
    EXPECT_EQ(game->Data().GetInappBuy(kOfflinePack), 1);
}

// What a restore brought back is on disk at once: a game stopped right after it keeps the package.
TEST_F(ShopRestoreTest, ARestoredPackageIsSavedAtOnce) {
    store.AddOwnedOrder(kOfflinePack);
    PopupOption* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    popup->OnClickRestore();
    ASSERT_TRUE(game->Data().IsInappBuy(kOfflinePack));
    // The pending save has to finish and the first game has to be gone before another harness
    // opens the same folder.
    game->Data().WaitForSave();
    game.reset();
    // Another store that knows nothing of the order: only the save can keep the package.
    FakeStore forgetful;
    HarnessOptions options;
    options.dataFolder = folder.Path();
    options.store = &forgetful;
    GameHarness again(options);
    ASSERT_TRUE(again.Boot());
    EXPECT_EQ(again.Data().GetInappBuy(kOfflinePack), 1);
}

} // namespace
