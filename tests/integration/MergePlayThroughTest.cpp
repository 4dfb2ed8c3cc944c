/*
 * Plays one long session on the merge board and then boots again to see what was kept. The steps
 * build on each other: the nest placed first makes a creature later, the merged 103 completes the
 * mission, and the big creatures' exp opens the bestiary. Fixture helpers do the dragging, feeding
 * and closing of popups, while the test compares gems, contracts and items before and after each
 * step. The final values are copied before the game is destroyed and compared with the rebooted
 * one.
 */
#include "game/merge/screens/Item_Creature.h"
#include "game/merge/screens/Item_Creature_Group.h"
#include "game/merge/screens/Item_MergeInventory.h"
#include "game/merge/screens/Item_MergeItemShop.h"
#include "game/merge/screens/Item_MergeQuest.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/ui_common/PopupSimple.h"
#include "integration/MergeScreensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace mergetest;

// Dropping a creature on this item stores it, and tapping the item opens the storage.
constexpr int kStorageBox = 1000001;
constexpr int kBig = 808; // worth 108 exp as feed

// The helpers assert inside void functions, so a fatal failure ends the helper but not the test
// that called it.
class MergePlayThroughTest : public MergeScreensTest {
protected:
    // The reference points into the running game's data, so it must not be held across a reboot.
    MergeData& Merge() { return game->Data().CurMode->StageData.Mergedata; }
    int64_t Gems() { return game->Data().Cash.Value(); }
    // Closes what popped up (level rewards and the like) with each one's own button.
    void TapPopupsAway() {
        // Closing one popup can uncover or open another, so the top one is looked up each round.
        // The cap of eight keeps a popup that returns from looping forever.
        for (int i = 0; i < 8; ++i) {
            UIBase* top = game->Root().UISystem().GetOpenPopupLastUI();
            if (top == nullptr) {
                return;
            }
            eng::Button* close = top->btn_Close.Get();
            // A reward popup is closed by its OK button when that is shown, and by the common
            // close button otherwise.
            if (auto* reward = dynamic_cast<PopupMergeReward*>(top); reward != nullptr && Shown(reward->btn_OK)) {
                close = reward->btn_OK.Get();
            }
            ASSERT_TRUE(close != nullptr && close->gameObject()->activeInHierarchy())
                << "no button closes " << top->gameObject()->Name();
            ASSERT_TRUE(game->Tap(close->gameObject()));
            game->StepSeconds(1);
        }
    }
    // Drags the creature to the shark until its tile is empty, at most three times. A tile that is
    // already empty passes without a drag.
    void Feed(int tile) {
        // The shark eats one at a time: a creature dropped while it chews goes back to its tile.
        for (int tries = 0; tries < 3 && ItemAt(tile) > 0; ++tries) {
            DragTo(tile, SharkScreen());
            game->StepSeconds(1);
        }
        EXPECT_EQ(ItemAt(tile), 0) << tile;
    }
    void TapTab(Tap tap) {
        ASSERT_TRUE(game->Tap(Bar().list_TapButtons[static_cast<int>(tap)]->gameObject()));
        game->StepSeconds(1);
    }
    void TapBarClose() {
        ASSERT_TRUE(game->Tap(Bar().btn_Close->gameObject()));
        game->StepSeconds(1);
    }
    // Counts over the tile records, so the caller need not know which tile an item landed on.
    int CountOnBoard(int item) {
        return static_cast<int>(std::count_if(Merge().Tiledatas.begin(), Merge().Tiledatas.end(),
                                              [item](const auto& kv) { return kv.second.Itemidx == item; }));
    }
};

TEST_F(MergePlayThroughTest, ANewPlayerAtLevelTwoPlaysEveryScreenAndARebootKeepsItAll) {
    // Mission 6 asks for one 103 and two 100 and pays 120 contracts: enough for the multiply offer. Two big
    // creatures carry the level to 4, where the bestiary opens. The board's fifth column is locked.
    PlayAndEnter({.mergeLevel = 2,
                  .missionIdx = 6,
                  .cells = {{1, 102}, {2, 102}, {3, kStorageBox}, {5, kCreature}, {6, kCreature}, {7, kBig}, {8, kBig}},
                  .gems = 100,
                  .rewards = {kSpawner}});
    HudMerge* hud = Hud();
    // The cells leave tile 0 empty, so the nest from the reward box lands there; later steps tap
    // it by that number.
    ASSERT_TRUE(game->Tap(hud->btm_Reward->gameObject()));
    game->StepSeconds(1);
    ASSERT_EQ(ItemAt(0), kSpawner);

    // Two 102 become one 103 on the target tile and leave tile 1 free. The mission needs that 103.
    DragTo(1, Screen(2));
    ASSERT_EQ(ItemAt(2), 103);
    ASSERT_EQ(ItemAt(1), 0);
    // The storage: a big creature goes in and comes back out.
    DragTo(7, Screen(3));
    ASSERT_EQ(ItemAt(7), 0);
    EXPECT_EQ(Rules().GetMergeInventoryItemIdx(0), kBig);
    // The first tap selects the box and the second opens it.
    TapTile(3);
    TapTile(3);
    game->StepSeconds(1);
    PopupAdditionalBox* box = Open<PopupAdditionalBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(game->Tap(box->list_InvenItems[0]->gameObject()));
    game->Step(2);
    // Zero or less means an empty storage slot.
    EXPECT_LE(Rules().GetMergeInventoryItemIdx(0), 0);
    EXPECT_EQ(CountOnBoard(kBig), 2) << "back on the board";
    TapPopupsAway();

    // The spawner, selected and tapped again, puts a creature on the free tile.
    TapTile(0);
    TapTile(0);
    game->StepSeconds(1);
    EXPECT_GT(ItemAt(1), 0) << "the nest made a creature";
    TapPopupsAway();

    // Read before feeding, because the mission's pay is measured as the difference. Tile 2 holds
    // the merged 103 and tiles 5 and 6 the two creatures, just what the mission asks for.
    const eng::BigInteger before = Contracts();
    for (int tile : {2, 5, 6}) {
        Feed(tile);
    }
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupMergeMultiplyReward>() != nullptr; }, 120));
    game->StepSeconds(1.5);
    PopupMergeMultiplyReward* multiply = Open<PopupMergeMultiplyReward>();
    ASSERT_TRUE(Shown(multiply->obj_Reward_Ads.Get()));
    ASSERT_TRUE(game->Tap(multiply->btn_Ads->gameObject()));
    game->StepSeconds(3);
    EXPECT_EQ(Open<PopupMergeMultiplyReward>(), nullptr);
    // The ad doubles the pay: a mission worth 120 has to add 240. The match is exact, so no other
    // step in between may pay contracts.
    EXPECT_EQ(Contracts() - before, eng::BigInteger(Rules().GetMissionRewardValue(6, true) * 2));
    // The HUD's counter has to show the new total too, in the game's own short money format.
    HudGoods* counter = Hud()->GetHudGoods(CID::Contract);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(TextOf(counter->text_Value), VsUtility::CalculateMoneyToStringKMBT(Contracts(), true));
    TapPopupsAway();

    // The big creature from the storage may stand on another tile now, so the whole board is
    // searched. The two give 216 exp, and a level reached on the way opens a reward popup that
    // would cover the next drag.
    for (int tile = 0; tile < Rules().CurTileCount; ++tile) {
        if (ItemAt(tile) == kBig) {
            Feed(tile);
            TapPopupsAway();
        }
    }
    ASSERT_GE(Rules().GetMergeLevel(), 4) << "the big creatures' exp";

    // Quest step 1, slot 1 asks for merge level 3.
    TapTab(Tap::QUEST);
    PopupMergeQuest* quests = Open<PopupMergeQuest>();
    ASSERT_NE(quests, nullptr);
    int64_t gems = Gems();
    ASSERT_TRUE(game->Tap(quests->list_Quests[0]->btn_Claim->gameObject()));
    game->StepSeconds(1);
    EXPECT_GT(Gems(), gems);
    EXPECT_TRUE(Rules().IsMergeQuestClear(1));
    TapBarClose();

    // The bestiary opens on a creature made on this board.
    TapTab(Tap::BESTIARY);
    PopupMergeBestiary* bestiary = Open<PopupMergeBestiary>();
    ASSERT_NE(bestiary, nullptr);
    Item_Creature* found = bestiary->list_CreatureGroups[0]->GetClaimableCreature();
    ASSERT_NE(found, nullptr);
    // The index is kept as a number because the creature's cell does not outlive the reboot, where
    // the claim is checked again.
    const int foundIdx = found->ItemIdx();
    const auto* row = MergeViews::Row<Merge_Item_InfoData>(foundIdx);
    ASSERT_NE(row, nullptr);
    gems = Gems();
    ASSERT_TRUE(game->Tap(found->btn_Get->gameObject()));
    game->StepSeconds(1);
    // The gain has to equal the gem value in this creature's own table row.
    EXPECT_EQ(Gems(), gems + row->_find_gem_value);
    TapBarClose();

    // The item shop's first offer.
    ASSERT_TRUE(Shown(Hud()->btn_ItemShop));
    ASSERT_TRUE(game->Tap(Hud()->btn_ItemShop->gameObject()));
    game->StepSeconds(1);
    PopupMergeItemShop* shop = Open<PopupMergeItemShop>();
    ASSERT_NE(shop, nullptr);
    gems = Gems();
    ASSERT_TRUE(game->Tap(shop->list_Items[0]->btn_Buy->gameObject()));
    game->Step(2);
    EXPECT_LT(Gems(), gems);
    TapPopupsAway();

    // These are copies, taken after the last purchase, so they stay valid once the game is gone.
    const eng::BigInteger contracts = Contracts();
    const int64_t gemsKept = Gems();
    const int level = Rules().GetMergeLevel();
    const int mission = Rules().GetMissionIdx(0);
    ASSERT_TRUE(game->Tap(Bar().btn_Close->gameObject()));
    game->StepSeconds(2);
    ASSERT_FALSE(Rules().IsMergeMode.Value());
    // The window is closed as a player would close it, before the game is destroyed. Pointers such
    // as hud and shop are dead after the reset and are not used again.
    ASSERT_TRUE(game->CloseWindow());
    game.reset();
    Boot();
    EXPECT_EQ(Contracts(), contracts);
    EXPECT_EQ(Gems(), gemsKept);
    EXPECT_EQ(Rules().GetMergeLevel(), level);
    EXPECT_EQ(Rules().GetMissionIdx(0), mission);
    EXPECT_TRUE(Rules().IsMergeQuestClear(1));
    EXPECT_TRUE(Rules().IsBestiaryReward(foundIdx));
    // The board's layout is kept as well: the storage is still empty and the nest stands where the
    // reward box put it.
    EXPECT_LE(Rules().GetMergeInventoryItemIdx(0), 0);
    EXPECT_EQ(ItemAt(0), kSpawner);
}

} // namespace
