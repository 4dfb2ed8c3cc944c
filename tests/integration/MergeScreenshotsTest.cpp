/*
 * Opens the merge screens one after another, draws them with the SDL renderer and saves each as a
 * picture. A test fails if a screen is not open when its turn comes or if the picture cannot be
 * saved; what the picture looks like is not compared. The renderer is made first, then the board
 * is entered and cleared of popups, then the language for the shots is set. Each screen is closed
 * before the next one opens, so that it does not cover the following shot.
 */
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/merge/screens/PopupMergeBubble.h"
#include "game/merge/screens/PopupMergeCurrencyTrade.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeMissionInfo.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/merge/screens/PopupSpawnerShop.h"
#include "integration/MergeScreensFixture.h"

#include "support/game/ShotSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace mergetest;

// Draws the merge screens through the real renderer into PNGs, each opened as a player opens it. Set
// PELLORIN_MERGE_SCREENSHOTS to a folder to keep them for a person to look at; else they go to a temporary one.
class MergeScreenshotsTest : public MergeScreensTest {};

// Goes through the screens reached from the bar and the HUD. Chapter 2 opens the shop tab, and the
// item on tile 0 is the storage box that is tapped near the end.
TEST_F(MergeScreenshotsTest, TheTabPageQuestsMissionItemShopAndStorageDraw) {
    eng::TempDir scratch;
    const char* keep = std::getenv("PELLORIN_MERGE_SCREENSHOTS");
    // An empty variable counts as unset, so both cases use the temporary folder.
    const std::filesystem::path out = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
    // Must come before PlayAndEnter: Play hands the renderer to the game only if it exists by
    // then, and only before booting.
    renderer = std::make_unique<eng::SdlRenderer>(gametest::ShotRendererOptions());
    PlayAndEnter({.mergeLevel = 3,
                  .missionIdx = 3,
                  .cells = {{0, 1000001}, {1, kSpawner}, {2, kCreature}},
                  .gems = 500,
                  .chapter = 2,
                  .questStep = 1,
                  .purse = {{CID::Emerald, 120}}});
    ClosePopups();
    gametest::UseShotLanguage(*game);
    // Lets one second pass so opening movements can finish, then checks the screen and saves the
    // frame. The checks do not stop the test, so one bad screen does not cost the remaining
    // pictures.
    auto shot = [&](const std::string& name, const std::function<bool()>& open) {
        game->StepSeconds(1.0);
        EXPECT_TRUE(open()) << name;
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    auto tab = [&](Tap tap) {
        game->Tap(Bar().list_TapButtons[static_cast<int>(tap)]->gameObject());
        game->StepSeconds(1.0);
    };
    // Call this only with a tab open. Without one the same button leaves the board, and the shots
    // after it would have no HUD.
    auto close = [&] {
        game->Tap(Bar().btn_Close->gameObject());
        game->StepSeconds(1.0);
    };
    shot("merge_hud.png", [&] { return Hud() != nullptr; });
    tab(Tap::SPAWNER_SHOP);
    shot("merge_spawner_shop.png", [&] { return Open<PageMergeTap>() != nullptr; });
    close();
    tab(Tap::TRADE);
    shot("merge_trade.png", [&] { return Open<PageMergeTap>() != nullptr; });
    close();
    tab(Tap::SHOP);
    shot("merge_packages.png", [&] { return Open<PageMergeTap>() != nullptr; });
    close();
    tab(Tap::QUEST);
    shot("merge_quests.png", [&] { return Open<PopupMergeQuest>() != nullptr; });
    // The quest screen was opened through a tab, so it is closed through the bar as well and the
    // tab does not stay selected.
    close();
    game->Tap(Hud()->item_Mission->btn_Mission->gameObject());
    shot("merge_mission_info.png", [&] { return Open<PopupMergeMissionInfo>() != nullptr; });
    ClosePopups();
    game->Tap(Hud()->btn_ItemShop->gameObject());
    shot("merge_item_shop.png", [&] { return Open<PopupMergeItemShop>() != nullptr; });
    ClosePopups();
    // The first tap selects the box and the second opens it.
    TapTile(0);
    TapTile(0);
    shot("merge_storage.png", [&] { return Open<PopupAdditionalBox>() != nullptr; });
    ClosePopups();
    // The storage box already stands on this board, so its offer has no HUD button here.
    game->Root().UISystem().OpenUI<PopupAdditionalBox_Purchase>(
        [](PopupAdditionalBox_Purchase* popup) { popup->SetLocation(InAppPurchaseLocation::popup); });
    // This popup was opened straight through the UI system, with its location set in the callback.
    shot("merge_storage_offer.png", [&] { return Open<PopupAdditionalBox_Purchase>() != nullptr; });
    ClosePopups();
}

// Covers popups that need another board: a creature still in its bubble on tile 1, and two screens
// opened directly.
TEST_F(MergeScreenshotsTest, TheBubbleTradeAndSpawnerShopPopupsDraw) {
    eng::TempDir scratch;
    const char* keep = std::getenv("PELLORIN_MERGE_SCREENSHOTS");
    const std::filesystem::path out = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
    renderer = std::make_unique<eng::SdlRenderer>(gametest::ShotRendererOptions());
    // The bubble bursts a minute after the save's start time, so its picture is taken first,
    // before the other popups use up game time.
    PlayAndEnter(
        {.mergeLevel = 3, .cells = {{1, kCreature}, {5, 10101}}, .gems = 500, .questStep = 1, .bubbleTiles = {1}});
    ClosePopups();
    gametest::UseShotLanguage(*game);
    auto shot = [&](const std::string& name, const std::function<bool()>& open) {
        game->StepSeconds(1.0);
        EXPECT_TRUE(open()) << name;
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    // As with a spawner, the first tap selects the bubble and the second brings up its popup.
    TapTile(1);
    TapTile(1);
    shot("merge_bubble.png", [&] { return Open<PopupMergeBubble>() != nullptr; });
    ClosePopups();
    game->Root().UISystem().OpenUI<PopupMergeCurrencyTrade>();
    shot("merge_currency_trade.png", [&] { return Open<PopupMergeCurrencyTrade>() != nullptr; });
    ClosePopups();
    // SetInfo fills the shop in the opening callback; the trade popup above is opened without one.
    game->Root().UISystem().OpenUI<PopupSpawnerShop>([](PopupSpawnerShop* p) { p->SetInfo(); });
    shot("merge_spawner_shop_popup.png", [&] { return Open<PopupSpawnerShop>() != nullptr; });
    ClosePopups();
}

} // namespace
