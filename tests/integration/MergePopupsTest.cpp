/*
 * Plays the merge screens the way a player meets them and checks what they show, what they pay and
 * what they report. Every test starts with PlayAndEnter and a described save, then taps the HUD,
 * the bottom bar or board tiles, or calls a popup or shop directly. The game must be stepped after
 * an action before its result is read, because popups and texts follow in later frames. Results
 * are read from three sides: the popup's own widgets, the live save data behind Merge() and
 * Gems(), and the analytics events sent.
 */
#include "engine/ui/Image.h"
#include "game/data/MergeData.h"
#include "game/merge/screens/Item_MergeInventory.h"
#include "game/merge/screens/Item_MergeItemShop.h"
#include "game/merge/screens/Item_MergeQuest.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeMissionInfo.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/merge/screens/PopupMergeSpawnTimeInfo.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/tutorial/rules/TutorialIdent.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PopupToastmessage.h"
#include "integration/MergeScreensFixture.h"
#include "support/game/FakeStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace mergetest;

// Item index of the storage box. The same number serves as a board cell's item and as an entry in
// the pending reward lists, so the tests can count it in both.
constexpr int kStorageBox = 1000001;

// The first parameter with the key decides. A missing key and a value of another type both give
// -1, so the helper suits only parameters whose expected value is not -1.
int64_t IntParam(const gametest::SentEvent& event, std::string_view key) {
    for (const VsParameter& p : event.parameters) {
        if (p.key == key) {
            const auto* value = std::get_if<int64_t>(&p.value);
            return value != nullptr ? *value : -1;
        }
    }
    return -1;
}

// Unlike IntParam, this keeps the two failures apart: "?" means the key was sent with a value that
// is not text, "absent" means it was not sent at all.
std::string TextParam(const gametest::SentEvent& event, std::string_view key) {
    for (const VsParameter& p : event.parameters) {
        if (p.key == key) {
            const auto* value = std::get_if<std::string>(&p.value);
            return value != nullptr ? *value : "?";
        }
    }
    return "absent";
}

class MergePopupsTest : public MergeScreensTest {
protected:
    // Hands out a reference into the running game's data, so a test that writes through it changes
    // the state the screens read next.
    MergeData& Merge() { return game->Data().CurMode->StageData.Mergedata; }
    int64_t Gems() { return game->Data().Cash.Value(); }
    // Falls back to empty text when no toast popup or label exists, so a toast that never came
    // fails as a text mismatch instead of a null access.
    std::string LastToast() {
        PopupToastmessage* toast = game->Root().UISystem().GetUI<PopupToastmessage>();
        return toast != nullptr && toast->desc.Get() != nullptr ? toast->desc->text() : std::string();
    }
    // Lists may hold null or switched-off entries, so their size says nothing about what is on
    // view. The object's own active flag is tested, not that of its parents.
    template <class T>
    static int ShownCount(const std::vector<eng::Ref<T>>& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const eng::Ref<T>& r) {
            return r.Get() != nullptr && r->gameObject()->activeSelf();
        }));
    }
    // Uses EXPECT because ASSERT macros need a function returning void. A failed opening therefore
    // comes back as a null pointer, which callers must check before use.
    PopupMergeQuest* OpenQuests() {
        EXPECT_TRUE(game->Tap(Bar().list_TapButtons[static_cast<int>(Tap::QUEST)]->gameObject()));
        game->StepSeconds(1);
        return Open<PopupMergeQuest>();
    }
};

// ---- quests ----

TEST_F(MergePopupsTest, AQuestIsClaimedOnceAndItsPipMarked) {
    // Step 1: slot 1 asks for merge level 3 (done), slots 2 and 3 count merges and nest taps (not yet).
    PlayAndEnter({.mergeLevel = 3, .gems = 0, .questStep = 1});
    PopupMergeQuest* popup = OpenQuests();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Bar().CurTap(), Tap::QUEST);
    // The tab bar has to sort above the popup, or the popup would cover the tabs the player uses
    // to leave it.
    EXPECT_GT(Bar().SortingOrder(), popup->canvas()->sortingOrder);
    ASSERT_EQ(ShownCount(popup->list_Quests), 3);
    ASSERT_EQ(ShownCount(popup->list_MissionGauge), 3);
    EXPECT_EQ(popup->FindSpawnerIdx(), 10) << "step 1 unlocks the ruby nest";
    // The reference is held across the claim, so the checks below also rely on the popup
    // refreshing this entry in place.
    Item_MergeQuest& first = *popup->list_Quests[0];
    // Quest slots count from 1 while the list counts from 0: slot 1 sits at index 0.
    ASSERT_EQ(first.QuestSlot(), 1);
    EXPECT_TRUE(Shown(first.obj_Claim.Get()));
    EXPECT_FALSE(Shown(popup->list_Quests[1]->obj_Claim.Get())) << "a quest not yet done offers no claim";

    ASSERT_TRUE(game->Tap(first.btn_Claim->gameObject()));
    game->StepSeconds(1);
    // The save began with 0 gems, so the whole balance is this one quest's reward.
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(Rules().IsMergeQuestClear(1));
    EXPECT_TRUE(Shown(first.obj_Clear.Get()));
    EXPECT_FALSE(Shown(first.obj_Claim.Get()));
    // Child 0 of a gauge entry is the mark that lights up on a claim. The second gauge must stay
    // dark, which shows that only the claimed quest's pip is set.
    EXPECT_TRUE(Shown(popup->list_MissionGauge[0]->transform()->GetChild(0)->gameObject()));
    EXPECT_FALSE(Shown(popup->list_MissionGauge[1]->transform()->GetChild(0)->gameObject()));
    // A second claim, and a claim of an unfinished quest, pay nothing.
    first.OnClick_Claim();
    // Neither entry shows its claim object now, so the handlers are called directly instead of
    // through a tap. This checks the handlers' own guard, not just the hidden button.
    popup->list_Quests[1]->OnClick_Claim();
    game->Step(2);
    EXPECT_EQ(Gems(), 10);
    EXPECT_FALSE(Rules().IsMergeQuestClear(2));
}

TEST_F(MergePopupsTest, EveryStepDoneShowsOnlyTheAllClearView) {
    // Step 6 stands for a save with no quest step left to do. The list, title and gauges must go
    // together, as a leftover part would overlap the all-clear view.
    PlayAndEnter({.mergeLevel = 3, .questStep = 6});
    PopupMergeQuest* popup = OpenQuests();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->obj_AllClear.Get()));
    EXPECT_FALSE(Shown(popup->obj_ListItem.Get()));
    EXPECT_FALSE(Shown(popup->obj_Title.Get()));
    EXPECT_FALSE(Shown(popup->obj_Gauges.Get()));
}

// ---- the mission info ----

TEST_F(MergePopupsTest, TheMissionPanelOpensItsInfo) {
    // Mission 3 asks first for creatures the player has fed none of yet.
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 3});
    HudMerge* hud = Hud();
    ASSERT_TRUE(Shown(hud->item_Mission));
    ASSERT_TRUE(game->Tap(hud->item_Mission->btn_Mission->gameObject()));
    game->StepSeconds(1);
    PopupMergeMissionInfo* info = Open<PopupMergeMissionInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MissionIdx(), 3);
    EXPECT_EQ(info->MissionType(), 0);
    // The needed count and the reward come from the rules, so the test follows the mission table.
    // Only the leading 0, nothing fed yet, is fixed by the save.
    const int need = Rules().GetMissionNeedItemCount(3, 1);
    EXPECT_EQ(TextOf(info->text_Value), "0/" + std::to_string(need));
    EXPECT_EQ(TextOf(info->text_Reward), std::to_string(Rules().GetMissionRewardValue(3, true)));
    // Having opened the info must also leave a 1 in the guide's record, which is part of the save
    // data and not of the popup.
    EXPECT_EQ(game->Data().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_MergeMission_Guide), 1);
}

// ---- the item shop ----

TEST_F(MergePopupsTest, TheItemShopSellsWithinTheDailyLimitAndLogsTheLastUnit) {
    // Offer 1: one 10401 for 10 gems, three a day. The shop opens at mission 3.
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 3, .gems = 100});
    ASSERT_TRUE(Shown(Hud()->btn_ItemShop));
    ASSERT_TRUE(game->Tap(Hud()->btn_ItemShop->gameObject()));
    game->StepSeconds(1);
    PopupMergeItemShop* shop = Open<PopupMergeItemShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_GE(ShownCount(shop->list_Items), 1);
    Item_MergeItemShop& offer = *shop->list_Items[0];
    ASSERT_EQ(offer.OfferIdx(), 1);
    EXPECT_EQ(TextOf(offer.text_RemainCount), "3/3");
    // The remaining time depends on the clock, so the test asks only that some text is there.
    EXPECT_FALSE(TextOf(shop->text_RemainTime).empty());
    // A bought item may wait in either reward list or already lie on a tile. Summing all three
    // places keeps the test independent of where delivery has got to.
    auto bought = [this] {
        int count = static_cast<int>(std::count(Merge().Rewardidxs.begin(), Merge().Rewardidxs.end(), 10401) +
                                     std::count(Merge().Rewarditemidxs.begin(), Merge().Rewarditemidxs.end(), 10401));
        for (const auto& [tile, record] : Merge().Tiledatas) {
            count += record.Itemidx == 10401 ? 1 : 0;
        }
        return count;
    };
    // Four taps against a limit of three: the last one must change nothing.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game->Tap(offer.btn_Buy->gameObject()));
        game->Step(2);
    }
    // 100 gems less three purchases of 10 leave 70, enough for a fourth. So it is the daily limit
    // that stops the last tap, not a lack of gems.
    EXPECT_EQ(Gems(), 100 - 3 * 10) << "the fourth tap finds the offer sold out";
    EXPECT_TRUE(Shown(offer.obj_SoldOut.Get()));
    EXPECT_EQ(TextOf(offer.text_RemainCount), "0/3");
    const auto events = game->Analytics().EventsNamed("m_merge_item_get");
    ASSERT_EQ(events.size(), 3u);
    // The flag is 1 only for the purchase that uses up the day's stock: 3 to 2 and 2 to 1 log 0, 1
    // to 0 logs 1. The sold-out tap logs no event, hence three entries.
    const int64_t expected[] = {0, 0, 1};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(IntParam(events[i], "daily_limit"), expected[i]) << i;
        EXPECT_EQ(IntParam(events[i], "reward_index"), 10401) << i;
    }
    // No count was taken before buying, so this relies on the save holding none of this item at
    // the start.
    EXPECT_EQ(bought(), 3);
}

// ---- bubbles ----

TEST_F(MergePopupsTest, TheGemButtonFreesTheSelectedBubbleOnceAndPaysOnce) {
    PlayAndEnter({.mergeLevel = 2, .cells = {{1, kCreature}}, .gems = 500, .bubbleTiles = {1}});
    // The tap selects the tile, and the bottom bar shows the bubble's price and button for the
    // selected tile.
    TapTile(1);
    HUDMergeBottom& bar = Bar();
    ASSERT_TRUE(Shown(bar.obj_BubbleInfo.Get()));
    ASSERT_TRUE(Shown(bar.btn_Bubble_GemBuy));
    // Read while the bubble still exists, then reused after it is gone. It must be above zero, or
    // the balance checks below would pass without any payment.
    const int64_t price = Rules().GetBubbleUnlockGemPrice(1);
    ASSERT_GT(price, 0);
    EXPECT_EQ(TextOf(bar.text_BubbleGem_Price), std::to_string(price));
    ASSERT_TRUE(game->Tap(bar.btn_Bubble_GemBuy->gameObject()));
    game->Step(2);
    EXPECT_EQ(Gems(), 500 - price);
    // The record is looked up after the purchase, so the check reads the tile as the game left it.
    // Freeing the creature must keep the same item on the same tile.
    const MergeTileData* tile = Merge().Tiledatas.Find(1);
    ASSERT_NE(tile, nullptr);
    // Zero ticks mark a tile without a bubble; a positive value means the bubble is still there.
    EXPECT_EQ(tile->Bubbletime.Ticks(), 0) << "the creature is out of its bubble";
    EXPECT_EQ(tile->Itemidx, kCreature);
    // A second press finds no bubble any more: nothing is paid.
    bar.OnClick_BubbleGem();
    game->Step(2);
    EXPECT_EQ(Gems(), 500 - price);
}

TEST_F(MergePopupsTest, TheGemButtonWithoutEnoughGemsLeavesTheBubble) {
    PlayAndEnter({.mergeLevel = 2, .cells = {{1, kCreature}}, .gems = 0, .bubbleTiles = {1}});
    TapTile(1);
    // The button is offered even with 0 gems, so the refusal has to come from the press itself.
    ASSERT_TRUE(Shown(Bar().btn_Bubble_GemBuy));
    ASSERT_TRUE(game->Tap(Bar().btn_Bubble_GemBuy->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Gems(), 0);
    const MergeTileData* tile = Merge().Tiledatas.Find(1);
    ASSERT_NE(tile, nullptr);
    // The item must stay enclosed: a purchase that fails on gems may not clear the bubble time
    // first.
    EXPECT_GT(tile->Bubbletime.Ticks(), 0);
}

// ---- the timer spawner ----

TEST_F(MergePopupsTest, GemsMakeATimerSpawnersCreatureOnlyWhenANeighbourIsFree) {
    struct Case {
        const char* what;
        bool fullBoard;
    };
    // Both cases run the same steps and differ only in the board they start from. PlayAndEnter is
    // called again for each, and the trace names the case in a failure.
    for (const Case c : {Case{"a free neighbour", false}, Case{"a full board", true}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> cells{{2, kTimerSpawner}};
        if (c.fullBoard) {
            // Tiles 0 to 9 make up the board. Tile 2 is skipped because the spawner stands there,
            // so with the other nine filled no neighbour is free.
            for (int tile = 0; tile < 10; ++tile) {
                if (tile != 2) {
                    cells.emplace_back(tile, kTopCreature);
                }
            }
        }
        PlayAndEnter({.mergeLevel = 2, .cells = cells, .gems = 100});
        // The first tap selects the spawner, the second one on the selected tile opens its time
        // popup.
        TapTile(2);
        TapTile(2);
        game->StepSeconds(1);
        PopupMergeSpawnTimeInfo* popup = Open<PopupMergeSpawnTimeInfo>();
        ASSERT_NE(popup, nullptr);
        const int price = Rules().spawners_to_creature_gem_value;
        EXPECT_EQ(TextOf(popup->text_PurchasePrice), std::to_string(price));
        EXPECT_FALSE(TextOf(popup->text_Time).empty());
        // Counts occupied tiles other than the spawner. The test for an index above zero leaves
        // out records of empty cells.
        auto creatures = [this] {
            int n = 0;
            for (const auto& [tile, record] : Merge().Tiledatas) {
                n += record.Itemidx > 0 && record.Itemidx != kTimerSpawner ? 1 : 0;
            }
            return n;
        };
        // Taken right before the tap, so the comparison covers only what the purchase adds.
        const int before = creatures();
        ASSERT_TRUE(game->Tap(popup->btn_Purchase->gameObject()));
        game->StepSeconds(1);
        // On a full board the purchase must be refused before gems are taken, and the toast tells
        // the player why. Otherwise the price is paid, one creature appears and the popup closes.
        if (c.fullBoard) {
            EXPECT_EQ(Gems(), 100) << "no room, no gems taken";
            EXPECT_EQ(creatures(), before);
            EXPECT_EQ(LastToast(), ProjectUtility::GetLocal("str_toast_no_merge_space"));
        } else {
            EXPECT_EQ(Gems(), 100 - price);
            EXPECT_EQ(creatures(), before + 1);
            EXPECT_EQ(Open<PopupMergeSpawnTimeInfo>(), nullptr);
        }
    }
}

// ---- tutorial targets ----

TEST_F(MergePopupsTest, TheHudPublishesWhereTheTutorialsPoint) {
    // The manager-key box publishes itself too once managers open; this save has none yet.
    PlayAndEnter({.mergeLevel = 3, .missionIdx = 3});
    HudMerge* hud = Hud();
    // Pairs a tutorial's name for a target with the very object the HUD should have registered
    // under it.
    struct Case {
        TutorialIdent ident;
        eng::GameObject* target;
    };
    const Case cases[] = {{TutorialIdent::MergeReward, hud->btm_Reward->gameObject()},
                          {TutorialIdent::MergeMission, hud->item_Mission->btn_Mission->gameObject()},
                          {TutorialIdent::HudMerge_ItemShopBtn, hud->btn_ItemShop->gameObject()}};
    for (const Case& c : cases) {
        // Compares object addresses, so a different object with the same look or name would fail.
        // The number of the ident is printed to tell the cases apart.
        EXPECT_EQ(game->Root().TutorialSystem().FindTarget(c.ident, 0, 0), c.target) << static_cast<int>(c.ident);
    }
    // The item shop's tutorial starts once its button is there to point at.
    auto* tutorials = dynamic_cast<gametest::RecordingTutorialSystem*>(&game->Root().TutorialSystem());
    // The cast gives null unless the harness runs with the recording tutorial system, whose list
    // of started tutorials is read below.
    ASSERT_NE(tutorials, nullptr);
    game->StepSeconds(2);
    // Searches the list instead of comparing it whole, because other tutorials may have started in
    // the same time.
    EXPECT_NE(std::find(tutorials->started.begin(), tutorials->started.end(), 7), tutorials->started.end());
}

// ---- the storage ----

TEST_F(MergePopupsTest, StorageSlotsAreOpenForSaleOrLockedAndOpenForGems) {
    PlayAndEnter({.mergeLevel = 3, .cells = {{0, kStorageBox}}, .gems = 1000});
    // Set before the box is opened, so the popup is built with three open slots.
    Merge().Inventorycount = 3;
    TapTile(0); // selects
    TapTile(0); // opens
    game->StepSeconds(1);
    PopupAdditionalBox* box = Open<PopupAdditionalBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->list_InvenItems.size(), 12u);
    enum class State { Open, ForSale, Locked };
    // The purchase object is tested first, so a slot that also shows its lock still counts as for
    // sale. Open is what remains when neither object is shown.
    auto state = [box](int slot) {
        const Item_MergeInventory& s = *box->list_InvenItems[static_cast<std::size_t>(slot)];
        if (Shown(s.obj_Purchase.Get())) {
            return State::ForSale;
        }
        return Shown(s.obj_Lock.Get()) ? State::Locked : State::Open;
    };
    // Exactly one slot is for sale, the first one after the open ones. With 3 open, slots 0 to 2
    // are open, slot 3 is for sale and slots 4 to 11 are locked.
    auto expectStates = [&state](int open) {
        for (int slot = 0; slot < 12; ++slot) {
            const State want = slot < open ? State::Open : slot == open ? State::ForSale : State::Locked;
            EXPECT_EQ(state(slot), want) << "slot " << slot << " with " << open << " open";
        }
    };
    expectStates(3);
    // Kept from before the purchase, so the gem check uses the price the slot showed and does not
    // ask again with four slots open.
    const int64_t price = Rules().GetMergeInventorySlotPrice();
    EXPECT_EQ(TextOf(box->list_InvenItems[3]->text_PurchasePrice), std::to_string(price));
    // A locked slot does nothing; the one for sale opens for its price.
    ASSERT_TRUE(game->Tap(box->list_InvenItems[5]->gameObject()));
    game->Step(2);
    EXPECT_EQ(Gems(), 1000);
    ASSERT_TRUE(game->Tap(box->list_InvenItems[3]->gameObject()));
    game->Step(2);
    EXPECT_EQ(Gems(), 1000 - price);
    EXPECT_EQ(Rules().GetMergeInventoryOpenSlotCount(), 4);
    // The sale has moved on by one: slot 3 is now open and slot 4 carries the offer.
    expectStates(4);
}

TEST_F(MergePopupsTest, AStoredItemComesBackOnlyWhenTheBoardHasRoom) {
    struct Case {
        const char* what;
        bool fullBoard;
    };
    for (const Case c : {Case{"room", false}, Case{"full", true}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> cells{{0, kStorageBox}};
        if (c.fullBoard) {
            // Starts at 1 because the storage box itself takes tile 0.
            for (int tile = 1; tile < 10; ++tile) {
                cells.emplace_back(tile, kTopCreature);
            }
        }
        PlayAndEnter({.mergeLevel = 3, .cells = cells});
        Merge().Inventorycount = 3;
        // The item is written straight into slot 0, with the key and Idx in agreement, before the
        // popup opens and reads it.
        MergeTileData& stored = Merge().Inventorydatas.GetOrAdd(0);
        stored.Idx = 0;
        stored.Itemidx = 102;
        TapTile(0);
        TapTile(0);
        game->StepSeconds(1);
        PopupAdditionalBox* box = Open<PopupAdditionalBox>();
        ASSERT_NE(box, nullptr);
        Item_MergeInventory& slot = *box->list_InvenItems[0];
        ASSERT_TRUE(Shown(slot.obj_Item.Get()));
        EXPECT_EQ(TextOf(slot.text_ItemLevel), "Lv.3");
        ASSERT_TRUE(game->Tap(slot.gameObject()));
        game->Step(2);
        if (c.fullBoard) {
            // The item may leave the storage only once it has a place on the board, or a refused
            // tap would lose it.
            EXPECT_EQ(Rules().GetMergeInventoryItemIdx(0), 102) << "the item stays stored";
            EXPECT_EQ(LastToast(), ProjectUtility::GetLocal("str_toast_no_merge_space"));
        } else {
            // Zero and negative values both count as an empty slot.
            EXPECT_LE(Rules().GetMergeInventoryItemIdx(0), 0);
            EXPECT_FALSE(Shown(slot.obj_Item.Get()));
            // The test does not fix which free tile the item lands on, so it searches the whole
            // board.
            bool onBoard = false;
            for (const auto& [tile, record] : Merge().Tiledatas) {
                onBoard = onBoard || record.Itemidx == 102;
            }
            EXPECT_TRUE(onBoard);
        }
    }
}

// ---- the storage offer ----

TEST_F(MergePopupsTest, TheStorageOfferIsBoughtThroughTheStoreAndPutsTheBoxOnTheBoard) {
    PlayAndEnter({.mergeLevel = 3});
    ASSERT_FALSE(Rules().IsMergeInventoryBuy());
    // Opened from code with the location set in the callback, so the test needs no HUD button to
    // reach the offer.
    game->Root().UISystem().OpenUI<PopupAdditionalBox_Purchase>(
        [](PopupAdditionalBox_Purchase* popup) { popup->SetLocation(InAppPurchaseLocation::hud); });
    game->StepSeconds(1);
    PopupAdditionalBox_Purchase* offer = Open<PopupAdditionalBox_Purchase>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(TextOf(offer->text_Price).empty());
    const auto opened = game->Analytics().EventsNamed("m_purchase_popup_open");
    // Must come before back(), which is undefined on an empty vector. The last event is the one
    // for the popup just opened.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(IntParam(opened.back(), "idx"), 116);
    EXPECT_EQ(IntParam(opened.back(), "is_purchased"), 0);

    // A declined purchase changes nothing and keeps the offer up.
    game->Store().answer = gametest::FakeStore::Answer::Decline;
    ASSERT_TRUE(game->Tap(offer->btn_Purchase->gameObject()));
    game->StepSeconds(2);
    EXPECT_FALSE(Rules().IsMergeInventoryBuy());
    // The offer must survive the refusal, since the same popup pointer is tapped again for the
    // paid attempt.
    ASSERT_NE(Open<PopupAdditionalBox_Purchase>(), nullptr);

    game->Store().answer = gametest::FakeStore::Answer::Pay;
    // A lambda, so that the balance before and after the purchase is read in exactly the same way.
    const auto emeralds = [this] {
        return game->Data().CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Emerald);
    };
    const eng::BigInteger emeraldsBefore = emeralds();
    ASSERT_TRUE(game->Tap(offer->btn_Purchase->gameObject()));
    // The store's answer arrives over later frames, so the test steps until the popup has closed,
    // with a limit so that a lost answer fails instead of hanging.
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupAdditionalBox_Purchase>() == nullptr; }, 300));
    EXPECT_TRUE(Rules().IsMergeInventoryBuy());
    // Leaves time for late deliveries, so that a second box or stray emeralds would show up in the
    // counts below.
    game->StepSeconds(2);
    EXPECT_EQ(emeralds(), emeraldsBefore) << "the offer pays the box and nothing else";
    // The box may still wait in a reward list or already stand on a tile. A total of one over all
    // three places means it was neither lost nor given twice.
    int boxes = static_cast<int>(std::count(Merge().Rewardidxs.begin(), Merge().Rewardidxs.end(), kStorageBox) +
                                 std::count(Merge().Rewarditemidxs.begin(), Merge().Rewarditemidxs.end(), kStorageBox));
    for (const auto& [tile, record] : Merge().Tiledatas) {
        boxes += record.Itemidx == kStorageBox ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1) << "one storage box, from the offer alone";
}

// ---- a package bought in the merge mode ----

// The spawner package grants its nest (a level-2 nest) and says so as a merge purchase paid in the store.
TEST_F(MergePopupsTest, TheSpawnerPackageReportsItsNestAsAnInappMergeBuy) {
    PlayAndEnter({.mergeLevel = 3});
    game->Store().answer = gametest::FakeStore::Answer::Pay;
    game->Root().ShopSystem().InappPurchase(
        "pellorin_118_spawner", 118, InAppPurchaseLocation::merge, [] {}, [] {});
    // Waits for the save to record the product as bought, then steps a little longer so the reward
    // and its event can follow.
    ASSERT_TRUE(game->StepUntil([this] { return game->Data().IsInappBuy("pellorin_118_spawner"); }, 300));
    game->StepSeconds(1);
    std::vector<gametest::SentEvent> bought;
    // Events of this name may carry other types, so only the store-paid ones are kept. Exactly one
    // must remain, or the package was reported twice or not at all.
    for (const gametest::SentEvent& e : game->Analytics().EventsNamed("m_merge_buy_item")) {
        if (TextParam(e, "type") == "inapp") {
            bought.push_back(e);
        }
    }
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(IntParam(bought[0], "idx"), 2);
    EXPECT_EQ(TextParam(bought[0], "type"), "inapp");
    EXPECT_EQ(TextParam(bought[0], "currency_type"), "");
    EXPECT_EQ(TextParam(bought[0], "currency_spent"), "");
    EXPECT_EQ(IntParam(bought[0], "lv"), Rules().GetMergeLevel());
}

} // namespace
