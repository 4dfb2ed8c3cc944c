/*
 * Checks that the info buttons around the merge board open the guide of the item they stand
 * beside. Each test enters the board on a prepared save, taps its way to a button, then asks the
 * opened popup which item it shows. PopupMergeGuide answers for a mission's need,
 * PopupMergeGuideInfo for a nest's chain and PopupMergeItemGuide for an action item, which it
 * plays as a timed demo. Popups are closed between steps, so a popup found later was opened by the
 * tap just made. The waits are part of the checks, since the demo is read at set moments.
 */
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/screens/Item_MergeItemGuide.h"
#include "game/merge/screens/Item_MergeItemShop.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/merge/screens/MergeContents_Spawner.h"
#include "game/merge/screens/MergeContents_Trade.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/merge/screens/PopupMergeItemGuide.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeMissionInfo.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/shop/screens/Item_CurrencyTrade.h"
#include "integration/MergeScreensFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace mergetest;

class MergeGuidesTest : public MergeScreensTest {};

// A player on the board asks where a mission's creature comes from, then how an item of the item shop is used,
// and closes both.
TEST_F(MergeGuidesTest, TheMissionIconAndTheItemShopOfferOpenTheirGuides) {
    // Mission 3 asks for four mice (100) and a 101; the item shop opens with it.
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 3, .gems = 100});
    HudMerge* hud = Hud();
    ASSERT_TRUE(Shown(hud->item_Mission));
    // The first icon is the mission's first need, the four mice; the ItemIdx check below fails
    // early if the order of needs changes.
    Item_MergeMissionIcon& need = *hud->item_Mission->list_Icons[0];
    ASSERT_TRUE(Shown(need.btn_Info));
    ASSERT_EQ(need.ItemIdx(), 100);
    ASSERT_TRUE(game->Tap(need.btn_Info->gameObject()));
    game->StepSeconds(1);
    PopupMergeGuide* guide = Open<PopupMergeGuide>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->ItemIdx(), 100);
    EXPECT_EQ(guide->SpawnerIdx(), 1) << "the first nest is the lowest that makes mice";
    ASSERT_NE(guide->img_Spawner->sprite(), nullptr);
    EXPECT_EQ(guide->img_Spawner->sprite()->Name(), "Merge_Item_1");
    EXPECT_EQ(TextOf(guide->text_SpawnerLevel), "Lv.1");
    ASSERT_TRUE(game->Tap(guide->btn_Close->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Open<PopupMergeGuide>(), nullptr);

    ASSERT_TRUE(game->Tap(hud->btn_ItemShop->gameObject()));
    game->StepSeconds(1);
    PopupMergeItemShop* shop = Open<PopupMergeItemShop>();
    ASSERT_NE(shop, nullptr);
    Item_MergeItemShop& offer = *shop->list_Items[0];
    // The kind, the single target and the gain of 5 checked below belong to this offer, so the
    // test stops if another one comes first.
    ASSERT_EQ(offer.OfferIdx(), 1) << "one 10401 refill charge";
    ASSERT_TRUE(Shown(offer.btn_Info));
    ASSERT_TRUE(game->Tap(offer.btn_Info->gameObject()));
    // Ten frames, not the usual second: the nest's count has to be read before the demo's charge
    // lands on it.
    game->Step(10);
    PopupMergeItemGuide* itemGuide = Open<PopupMergeItemGuide>();
    ASSERT_NE(itemGuide, nullptr);
    EXPECT_EQ(itemGuide->Kind(), static_cast<int>(ConfigEnums::E_MERGE_ITEM_KIND::SPAWNER_CHARGE));
    EXPECT_TRUE(itemGuide->IsDemoRunning());
    ASSERT_EQ(itemGuide->TargetItems().size(), 1u);
    Item_MergeItemGuide& nest = *itemGuide->TargetItems()[0];
    // The starting count comes from the popup, not from a constant: a nest shown with 10 has to
    // read 15 once the charge has landed.
    const int before = itemGuide->SpawnerCount();
    EXPECT_EQ(TextOf(nest.text_Count), std::to_string(before));
    game->StepSeconds(1.3);
    EXPECT_EQ(TextOf(nest.text_Count), std::to_string(before + 5)) << "the charge's value lands on the nest";
    ASSERT_TRUE(game->Tap(itemGuide->btn_Close->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Open<PopupMergeItemGuide>(), nullptr);
    EXPECT_NE(Open<PopupMergeItemShop>(), nullptr) << "the shop stays under the guide";
    // The shop is still open here. The HUD is no popup, so it has to remain when the shop goes.
    ClosePopups();
    EXPECT_EQ(Open<PopupMergeItemShop>(), nullptr);
    EXPECT_NE(Hud(), nullptr);
}

// The mission info, the quest screen, a spawner-shop row and a trade row that sells a spawner each open the guide
// of their own item; a trade row selling a creature has no guide.
TEST_F(MergeGuidesTest, EveryInfoButtonOpensTheGuideOfItsItem) {
    PlayAndEnter({.mergeLevel = 3, .missionIdx = 3, .chapter = 2, .questStep = 1});
    // Whatever opened on entering is closed first, so the taps below reach the HUD.
    ClosePopups();
    // Trades alternate between nest 1 and a mouse, whatever the stock holds.
    ASSERT_NE(
        Tables::Instance()->LoadTableText("Trade_Info",
                                          "_index,_unlock_merge_level,_reward_type,_reward_index,_reward_value,_gem\n"
                                          "1,1,2,1,1,10\n2,1,2,100,1,10\n3,1,2,1,1,10\n4,1,2,100,1,10\n"
                                          "5,1,2,1,1,10\n6,1,2,100,1,10\n7,1,2,1,1,10\n8,1,2,100,1,10\n"
                                          "9,1,2,1,1,10\n",
                                          "test"),
        nullptr);
    // Waits for the popup and gives the item it shows, or -1 when none is open. One helper can so
    // prove both that a guide opened and that it did not.
    auto guideInfo = [&]() -> int {
        game->StepSeconds(1);
        PopupMergeGuideInfo* popup = Open<PopupMergeGuideInfo>();
        return popup != nullptr ? popup->ItemIdx() : -1;
    };
    // The enum's value is the position in list_TapButtons, so the two orders have to agree.
    auto tab = [&](Tap tap) {
        EXPECT_TRUE(game->Tap(Bar().list_TapButtons[static_cast<int>(tap)]->gameObject()));
        game->StepSeconds(1);
    };

    ASSERT_TRUE(game->Tap(Hud()->item_Mission->btn_Mission->gameObject()));
    game->StepSeconds(1);
    PopupMergeMissionInfo* info = Open<PopupMergeMissionInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(game->Tap(info->btn_Info->gameObject()));
    game->StepSeconds(1);
    PopupMergeGuide* guide = Open<PopupMergeGuide>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->ItemIdx(), 100) << "the mission's first need";
    // Two popups are stacked here, the mission info and the guide opened from it; both have to go
    // before the tab is tapped.
    ClosePopups();

    tab(Tap::QUEST);
    PopupMergeQuest* quests = Open<PopupMergeQuest>();
    ASSERT_NE(quests, nullptr);
    // The quest step must name a nest. If it gave -1, the comparison below would hold with no
    // guide open at all.
    ASSERT_GT(quests->FindSpawnerIdx(), 0);
    ASSERT_TRUE(game->Tap(quests->btn_Info->gameObject()));
    EXPECT_EQ(guideInfo(), quests->FindSpawnerIdx()) << "the nest the quest step unlocks";
    ClosePopups();

    tab(Tap::SPAWNER_SHOP);
    PageMergeTap* page = Open<PageMergeTap>();
    ASSERT_NE(page, nullptr);
    // Page gives a general page; the cast proves that the tab led to the spawner page, and a null
    // fails the test.
    auto* spawners = dynamic_cast<MergeContents_Spawner*>(page->Page(PageMergeTap::E_MERGE_PAGE::SPAWNER));
    ASSERT_NE(spawners, nullptr);
    Item_SpawnerShop& row = *spawners->list_ItemSpawnerShops[0];
    ASSERT_TRUE(game->Tap(row.btn_Info->gameObject()));
    EXPECT_EQ(guideInfo(), row.ShopTableIdx()) << "the nest the row sells";
    ClosePopups();

    tab(Tap::TRADE);
    // The spawner and trade tabs share one PageMergeTap. It was closed above, so it is looked up
    // anew.
    page = Open<PageMergeTap>();
    ASSERT_NE(page, nullptr);
    auto* trades = dynamic_cast<MergeContents_Trade*>(page->Page(PageMergeTap::E_MERGE_PAGE::TRADE));
    ASSERT_NE(trades, nullptr);
    Item_CurrencyTrade* nest = nullptr;
    Item_CurrencyTrade* mouse = nullptr;
    // Sorts the offers by whether their info button shows: with one the cell is kept as nest,
    // without one as mouse. Later cells overwrite earlier ones, so the last of each kind is used.
    // Hidden cells are skipped because a player could not tap them.
    for (const auto& cell : trades->list_Items) {
        if (!Shown(cell)) {
            continue;
        }
        (Shown(cell->btn_Info) ? nest : mouse) = cell.Get();
    }
    ASSERT_NE(nest, nullptr);
    ASSERT_NE(mouse, nullptr);
    // The creature's button is hidden and cannot be tapped, so its handler is called directly: it
    // has to refuse by itself. This runs before the nest's tap, while no guide is open that could
    // be mistaken for its result.
    mouse->OnClick_Info();
    EXPECT_EQ(guideInfo(), -1) << "a creature has no chain guide from the trade";
    ASSERT_TRUE(game->Tap(nest->btn_Info->gameObject()));
    // The nest offers were loaded with reward index 1.
    EXPECT_EQ(guideInfo(), 1);
    ClosePopups();
}

// The selection strip's info button opens the chain of a spawner and the demo of an action item; every guide is
// drawn through the real renderer. Set PELLORIN_MERGE_SCREENSHOTS to a folder to keep the pictures.
TEST_F(MergeGuidesTest, TheSelectionInfoOpensTheChainOrTheItemGuideAndEveryGuideDraws) {
    eng::TempDir scratch;
    const char* keep = std::getenv("PELLORIN_MERGE_SCREENSHOTS");
    // An unset variable gives null, which is tested before the first character is read; an empty
    // value counts as unset. In both cases the pictures go to the scratch folder.
    const std::filesystem::path out = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    // The renderer is in place before PlayAndEnter, so the board is drawn by it from the start.
    renderer = std::make_unique<eng::SdlRenderer>(options);
    // Tile 1 holds a nest and tile 2 an action item, one for each kind of guide the selection
    // strip can open.
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 3, .cells = {{1, kSpawner}, {2, 10201}}, .gems = 100});
    ClosePopups();
    auto shot = [&](const std::string& name) {
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    // Selects the tile, lets the strip show its info button and taps it. The popup is left to the
    // caller to check, since its type depends on the item.
    auto selectInfo = [&](int tile) {
        TapTile(tile);
        game->StepSeconds(0.5);
        EXPECT_TRUE(Shown(Bar().btn_SelectInfo)) << tile;
        game->Tap(Bar().btn_SelectInfo->gameObject());
        game->StepSeconds(1);
    };

    selectInfo(1);
    PopupMergeGuideInfo* chain = Open<PopupMergeGuideInfo>();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->ItemIdx(), kSpawner);
    shot("merge_guide_chain.png");
    ClosePopups();

    selectInfo(2);
    PopupMergeItemGuide* scissors = Open<PopupMergeItemGuide>();
    ASSERT_NE(scissors, nullptr);
    EXPECT_EQ(scissors->Kind(), static_cast<int>(ConfigEnums::E_MERGE_ITEM_KIND::SCISSORS));
    shot("merge_guide_item_move.png"); // a second in: the item on its way to the creature
    // The tap was followed by a full second, so this picture is taken about 1.4 s after it, when
    // the item has reached its target.
    game->StepSeconds(0.4);
    shot("merge_guide_item_result.png");
    ClosePopups();

    // The charge-all item is tapped: the finger presses it over three nests.
    game->Root().UISystem().OpenUI<PopupMergeItemGuide>([](PopupMergeItemGuide* popup) { popup->SetInfo(10601); });
    // No cell of this board holds 10601, so the popup was opened through the UI system and given
    // its item by SetInfo. The shorter wait catches the finger in the middle of its press.
    game->StepSeconds(0.8);
    ASSERT_NE(Open<PopupMergeItemGuide>(), nullptr);
    shot("merge_guide_item_tap.png");
    ClosePopups();

    game->Tap(Hud()->item_Mission->list_Icons[0]->btn_Info->gameObject());
    game->StepSeconds(1);
    ASSERT_NE(Open<PopupMergeGuide>(), nullptr);
    shot("merge_guide_mission.png");
    ClosePopups();
    // The last guide is gone as well: no popup is left on the stack.
    EXPECT_EQ(game->Root().UISystem().GetOpenPopupLastUI(), nullptr);
}

} // namespace
