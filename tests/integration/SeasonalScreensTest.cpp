/*
 * Plays the season mode's screens from the world HUD onward in a booted game, checking the rules'
 * state and the screen after the same tap. The fixture writes a save with a manager, coins and
 * gems; Enter leads into the season, OpenTab to one of its tabs and OpenAndConfirm through one box
 * page. Scores, cards and offers are prepared directly on the rules or the user data, while
 * upgrades, claims and purchases are made by tapping. Box pages and the effects after them share
 * one SeasonalBoxQueue, so tests that grant boxes have to work through its pages in order before
 * they go on.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/ItemArticle_SeasonalPackage.h"
#include "game/seasonal/screens/ItemPackage_SeasonalBest.h"
#include "game/seasonal/screens/Item_Modify.h"
#include "game/seasonal/screens/Item_SeasonalManager.h"
#include "game/seasonal/screens/Item_SeasonalReward.h"
#include "game/seasonal/screens/PageGacha_Seasonal.h"
#include "game/seasonal/screens/PageSeasonalPackage.h"
#include "game/seasonal/screens/PageSeasonalPackageBest.h"
#include "game/seasonal/screens/PageSeasonalTap.h"
#include "game/seasonal/screens/PopupSeasonalBoxInfo.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalManager.h"
#include "game/seasonal/screens/PopupSeasonalManagerUpgrade.h"
#include "game/seasonal/screens/PopupSeasonalModify.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/screens/SeasonalBoxQueue.h"
#include "game/seasonal/screens/SeasonalContents_Currency.h"
#include "game/seasonal/screens/SeasonalContents_Manager.h"
#include "game/seasonal/screens/SeasonalContents_Modify.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/ui_common/TapButton.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/FakeStore.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

namespace {

using CID = ConfigEnums::CurrencyID;
using Tap = HudSeasonalBottom::E_SEASONAL_TAP;

// SetUp puts this manager into the save; the tests use the same number to find its row, its figure
// on the stage and its level.
constexpr int kManager = 1001;
// Steps 6 and 17 both give a box.
constexpr int kSecondBoxStep = 17;

// The mid-season sample with a recruited manager that has cards and coins for its next level, and gems.
class SeasonalScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now));
                SeasonalSeasonData& season = data.Seasonaldata.Curseason;
                // Replaces whatever the sample held for this manager. It starts at level 1, which
                // is why one upgrade is checked as level 2 and the gem test counts from 2.
                season.Managerdata[kManager] = SeasonalManagerData{kManager, 1, 5, {}};
                SeasonalCurrencyData& coins = season.Currency[static_cast<int>(CID::Seasonal_Coin)];
                // The map's operator[] creates a missing entry with default values, so the entry's
                // own index has to be filled in along with the amount.
                coins.Idx = static_cast<int>(CID::Seasonal_Coin);
                coins.Value.SetValue(eng::BigInteger(200));
                // The gems pay for the shop's box, for an enforce without cards and for manager
                // upgrades without cards.
                data.SetReward(CID::Cash, eng::BigInteger(5000), false);
            }));
        options.dataFolder = folder.Path();
        Boot();
    }
    // Kept apart from SetUp so that a test can start the game again on the same folder. The new
    // harness is built before the assignment drops an old one, so a test that reboots has to reset
    // game first.
    void Boot() {
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && CoverDown(); }));
    }
    bool CoverDown() {
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }
    // Null as long as the season mode is not there, which Enter's wait allows for; tests use the
    // result unchecked only after Enter has succeeded.
    InGameSeasonal* Mode() { return game->Root().InGameSystem().GetInGame<InGameSeasonal>(); }
    // A screen that is still hiding counts as open here as long as IsOpen says so. Waits for null
    // thus last until it has closed, and callers that need a fresh page ask IsHiding themselves.
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    // Looks the screen up once more after the wait and gives null on a timeout; the default of 180
    // frames is 3 seconds at 60 a second.
    template <class T>
    T* WaitOpen(int frames = 180) {
        return game->StepUntil([this] { return Open<T>() != nullptr; }, frames) ? Open<T>() : nullptr;
    }
    SeasonalSystem& Seasons() { return game->Root().SeasonalSystem(); }
    // Must be called while the world HUD is up. Any step that fails gives null, so a test needs
    // just one check before it goes on.
    HudSeasonal* Enter() {
        HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
        if (hud == nullptr || hud->btn_Seasonal.Get() == nullptr || !game->Tap(hud->btn_Seasonal->gameObject())) {
            return nullptr;
        }
        PopupSeasonalEntry* entry = WaitOpen<PopupSeasonalEntry>();
        if (entry == nullptr || !game->Tap(entry->btn_Entry->gameObject()) ||
            !game->StepUntil(
                [this] {
                    return Mode() != nullptr && Mode()->Stage() != nullptr && Open<HudSeasonal>() && CoverDown();
                },
                900)) {
            return nullptr;
        }
        // Whatever offer greets the player on entry is closed first.
        game->Root().UISystem().ClosePopupAll();
        // Closing takes frames; without this pause the next tap could still meet a popup that is
        // leaving.
        game->StepSeconds(0.5);
        return Open<HudSeasonal>();
    }
    // The tab's enum value is also its index in list_TapButtons, hence the size check before the
    // tap.
    PageSeasonalTap* OpenTab(HudSeasonal& hud, Tap tab) {
        HudSeasonalBottom* bar = hud.GetHudSeasonalBottom();
        if (bar == nullptr || bar->list_TapButtons.size() <= static_cast<std::size_t>(tab) ||
            !game->Tap(bar->list_TapButtons[static_cast<std::size_t>(tab)]->gameObject())) {
            return nullptr;
        }
        PageSeasonalTap* page = WaitOpen<PageSeasonalTap>();
        // The tabs share a single page screen, so that it is open does not tell which tab it
        // shows; CurPage has to agree as well.
        return page != nullptr && page->CurPage() == tab ? page : nullptr;
    }
    // Opens the box with a tap, waits for the cards and confirms; false when a step does not happen.
    bool OpenAndConfirm(PageGacha_Seasonal& page) {
        // The wait holds its own copy of the reference and asks it again each frame, so it does
        // not reach through the page, and an empty reference simply counts as not ready.
        eng::Ref<eng::Button> confirm = page.btn_Confirm;
        if (!game->Tap(page.btn_Open->gameObject()) ||
            !game->StepUntil([confirm] { return confirm.Get() && confirm->gameObject()->activeInHierarchy(); }, 180)) {
            return false;
        }
        // True means only that the confirm was tapped. The page may still be closing, so callers
        // wait for the next page or for the queue themselves.
        return game->Tap(confirm->gameObject());
    }

    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(SeasonalScreensTest, AManagerUpgradesFromTheTabWithItsPresentationAndTheListRedraws) {
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    PageSeasonalTap* page = OpenTab(*hud, Tap::MANAGER);
    ASSERT_NE(page, nullptr);
    SeasonalContents_Manager* list = page->contents_Manager.Get();
    ASSERT_TRUE(list != nullptr && list->gameObject()->activeInHierarchy());
    const auto managers = Seasons().GetManagerInfoList(Seasons().GetCurThemeIdx());
    ASSERT_GE(list->list_Items.size(), managers.size()) << "the one template row was copied for every manager";
    Item_SeasonalManager* row = nullptr;
    // The list may hold more rows than there are managers, so inactive ones are skipped and the
    // row is found by its manager, not by its position.
    for (const auto& item : list->list_Items) {
        if (item.Get() != nullptr && item->gameObject()->activeSelf() && item->ManagerIdx() == kManager) {
            row = item.Get();
        }
    }
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->obj_Reddot->activeSelf()) << "cards and coins are there for the next level";
    // The row and its popup show the manager's own portrait, not the back of a card.
    const Seasonal_Manager_InfoData* info = Seasons().GetManagerInfo(kManager);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(row->img_Icon->sprite(), nullptr);
    EXPECT_EQ(row->img_Icon->sprite()->Name(), info->_icon);

    ASSERT_TRUE(game->Tap(row->gameObject()));
    PopupSeasonalManager* popup = WaitOpen<PopupSeasonalManager>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->img_Manager->sprite(), nullptr);
    EXPECT_EQ(popup->img_Manager->sprite()->Name(), info->_icon);
    // Taken before the tap, so the check below measures the price of this upgrade, 10 coins,
    // whatever the balance was.
    const eng::BigInteger coins = Seasons().GetCurrency(CID::Seasonal_Coin);
    ASSERT_TRUE(game->Tap(popup->btn_Upgrade->gameObject()));
    EXPECT_EQ(Seasons().GetManagerLevel(kManager), 2);
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Coin), coins - eng::BigInteger(10));
    SeasonalUpgradeDirection* direction = Mode()->Stage()->UpgradeDirection();
    ASSERT_NE(direction, nullptr);
    EXPECT_TRUE(direction->IsPlaying()) << "the stage's spotlight follows the upgrade";
    eng::GameObject* target = nullptr;
    // The stage has its own figure for the manager, separate from the list's row; this figure is
    // the one the presentation lifts.
    for (const auto& manager : Mode()->Stage()->List_Managers()) {
        if (manager.Get() != nullptr && manager->idx == kManager) {
            target = manager->gameObject();
        }
    }
    ASSERT_NE(target, nullptr);
    // Half a second for the screen that asked to settle; nothing of the presentation shows yet.
    game->StepSeconds(0.3);
    // The dim may not have been created yet or may be there but switched off; both mean that
    // nothing shows. At 0.3 seconds the check still lies within the half second of waiting.
    EXPECT_TRUE(direction->Dim() == nullptr || !direction->Dim()->gameObject()->activeSelf());
    EXPECT_EQ(target->GetComponent<eng::SortingGroup>(), nullptr);
    // Then the stage dims under the manager, which is lifted above the dim.
    ASSERT_TRUE(game->StepUntil(
        [direction] { return direction->Dim() != nullptr && direction->Dim()->gameObject()->activeInHierarchy(); },
        60));
    EXPECT_EQ(direction->Dim()->gameObject()->Name(), "Dim_UpgradeDirection");
    EXPECT_EQ(direction->Dim()->sortingOrder, SeasonalUpgradeDirection::kDimSortingOrder);
    // The figure had no SortingGroup a moment ago, so finding one now shows that the presentation
    // added it to raise the figure.
    const eng::SortingGroup* lifted = target->GetComponent<eng::SortingGroup>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->sortingOrder, SeasonalUpgradeDirection::kTargetSortingOrder);
    game->StepSeconds(0.3);
    // After 0.3 more seconds the fade has to have reached its full strength; the tolerance takes
    // up rounding in the colour value.
    EXPECT_NEAR(direction->Dim()->color.a, direction->dimAlpha, 0.01f);
    // The limit is 600 frames, or 10 seconds. The popup is tapped only after this, since input is
    // held back while the presentation runs.
    ASSERT_TRUE(game->StepUntil([direction] { return !direction->IsPlaying(); }, 60 * 10));
    EXPECT_EQ(target->GetComponent<eng::SortingGroup>(), nullptr) << "back among the others";
    // The dim object is kept and only switched off, so it can still be asked here, unlike the
    // figure's SortingGroup, which is removed.
    EXPECT_FALSE(direction->Dim()->gameObject()->activeInHierarchy());

    // Input is back: the popup closes and the row shows the new level.
    ASSERT_TRUE(game->Tap(popup->btn_Close->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalManager>() == nullptr; }));
    // The label puts the level after a line break, so the search includes the break and a 2
    // elsewhere in the text does not count.
    EXPECT_NE(row->text_Level->text().find("\n2"), std::string::npos) << row->text_Level->text();
}

TEST_F(SeasonalScreensTest, AClaimWithTwoBoxesShowsTheirPagesOneAfterAnotherAndARebootKeepsEverything) {
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    const Seasonal_StepData* boxStep = Seasons().GetStepInfo(Seasons().GetCurBalanceGroup(), kSecondBoxStep);
    ASSERT_NE(boxStep, nullptr);
    // Lifts the score straight to step 17's target, which brings step 6 within reach too; a single
    // claim then grants both boxes.
    Seasons().AddMilestoneScore(boxStep->_step_target_value - Seasons().GetMilestoneScore());
    ASSERT_TRUE(game->Tap(hud->btn_Reward->gameObject()));
    PopupSeasonalReward* popup = WaitOpen<PopupSeasonalReward>();
    ASSERT_NE(popup, nullptr);
    // Tiers count from 0, so 1 is the second. The list below is read from that same tier.
    ASSERT_EQ(popup->CurTier(), 1) << "the current step is in the second tier";
    const PopupSeasonalReward::TierList& tier = popup->list_Tiers[1];
    Item_SeasonalReward* receivable = nullptr;
    for (const auto& item : tier.list_Items) {
        // Any row with its reddot on will do, because a claim on one takes all the reached steps.
        if (item.Get() != nullptr && item->gameObject()->activeSelf() && item->obj_Reddot->activeSelf()) {
            receivable = item.Get();
            break;
        }
    }
    ASSERT_NE(receivable, nullptr);
    ASSERT_TRUE(game->Tap(receivable->gameObject()));
    EXPECT_EQ(Seasons().GetCurSeason().Laststepreward, 17) << "one claim takes every reached step";

    SeasonalBoxQueue* queue = SeasonalBoxQueue::Of(&game->Root());
    ASSERT_NE(queue, nullptr);
    PageGacha_Seasonal* page = WaitOpen<PageGacha_Seasonal>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Rewards().empty());
    // The box on show is no longer counted as pending: two boxes and one manager effect were
    // queued, the first box is up, so 2 remain.
    EXPECT_EQ(queue->PendingCount(), 2u) << "the second box and the manager effect wait their turn";
    ASSERT_TRUE(OpenAndConfirm(*page));
    // The page is one screen: the second box's results come on a page of their own once the first has closed.
    ASSERT_TRUE(game->StepUntil(
        [this] {
            // Both boxes use the same screen, so a page being open proves nothing. IsOpened is
            // still false only for a box not yet opened, and IsHiding rules out the first page on
            // its way out.
            PageGacha_Seasonal* next = Open<PageGacha_Seasonal>();
            return next != nullptr && !next->IsOpened() && !next->IsHiding();
        },
        240));
    page = Open<PageGacha_Seasonal>();
    EXPECT_FALSE(page->Rewards().empty());
    EXPECT_EQ(queue->PendingCount(), 1u) << "only the manager effect is left";
    ASSERT_TRUE(OpenAndConfirm(*page));
    // An empty queue can still have its last entry on show, so both conditions are needed before
    // the game is shut down.
    ASSERT_TRUE(game->StepUntil([queue] { return !queue->IsShowing() && queue->PendingCount() == 0; }, 240));

    // Level and score are copied out, because screens, the queue and the systems all end with the
    // game below.
    const int level = Seasons().GetManagerLevel(kManager);
    const eng::BigInteger score = Seasons().GetMilestoneScore();
    // The save has to be finished before the game is destroyed, or the second boot could read an
    // older state.
    game->Root().UserData().WaitForSave();
    game.reset();
    // The second boot starts five minutes later on the same folder, as if the player had come back
    // after a short break.
    options.startUtc = eng::DateTime(2026, 6, 3, 10, 5, 0);
    Boot();
    EXPECT_EQ(Seasons().GetCurSeason().Laststepreward, 17);
    EXPECT_EQ(Seasons().GetManagerLevel(kManager), level);
    EXPECT_EQ(Seasons().GetMilestoneScore(), score);
}

TEST_F(SeasonalScreensTest, TheShopTabSellsABoxForGemsFromItsInfoAndItsPageShows) {
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    // The box area depends on the first stall running by itself, so this is checked first; a
    // failure here points to the sample and not to the shop.
    ASSERT_TRUE(Seasons().IsAutoFacility(1));
    PageSeasonalTap* page = OpenTab(*hud, Tap::SHOP);
    ASSERT_NE(page, nullptr);
    SeasonalContents_Currency* shop = page->contents_Currency.Get();
    ASSERT_TRUE(shop != nullptr && shop->obj_BoxArea->activeSelf()) << "the first stall runs by itself";
    ItemShopCurrency* box = shop->list_Box.front().Get();
    ASSERT_TRUE(box != nullptr && box->gameObject()->activeSelf());
    ASSERT_TRUE(box->btn_Gem->gameObject()->activeInHierarchy());
    // The cell's info shows what the box holds and buys it from there.
    ASSERT_TRUE(game->Tap(box->btn_Info->gameObject()));
    PopupSeasonalBoxInfo* info = WaitOpen<PopupSeasonalBoxInfo>();
    ASSERT_NE(info, nullptr);
    // The popup has to show the box that this cell sells, which is the first reward index of the
    // cell's table row.
    EXPECT_EQ(info->BoxIdx(), box->Info()->_reward_index.front());
    // The purchase is made from the info popup and not from the cell's gem button; the 5000 gems
    // from SetUp cover it.
    ASSERT_TRUE(game->Tap(info->btn_Buy->gameObject()));
    PageGacha_Seasonal* gacha = WaitOpen<PageGacha_Seasonal>();
    ASSERT_NE(gacha, nullptr);
    EXPECT_FALSE(gacha->Rewards().empty());
    ASSERT_TRUE(OpenAndConfirm(*gacha));
}

// The shop's free box is paid with an ad: its cell offers the ad, and a tap on it plays one and counts the box.
TEST_F(SeasonalScreensTest, TheFreeBoxAnswersATapWithItsAd) {
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Seasons().IsAutoFacility(1));
    PageSeasonalTap* page = OpenTab(*hud, Tap::SHOP);
    ASSERT_NE(page, nullptr);
    SeasonalContents_Currency* shop = page->contents_Currency.Get();
    ASSERT_NE(shop, nullptr);
    ItemShopCurrency* free = shop->item_FreeBox.Get();
    ASSERT_TRUE(free != nullptr && free->gameObject()->activeInHierarchy());
    // The ad button can be expected only while the rules allow a box for an ad, so this is a
    // condition of the test and not its result.
    ASSERT_TRUE(Seasons().IsBoxAdsTime());
    EXPECT_FALSE(free->btn_Free->gameObject()->activeInHierarchy()) << "no button that does nothing";
    ASSERT_TRUE(free->btn_Ads->gameObject()->activeInHierarchy());
    VsAdxProp& ads = game->Root().PluginSystem().ADProp;
    // A rewarded ad needs time to become ready. A tap before that would not play one, so the test
    // waits up to 900 frames, or 15 seconds.
    ASSERT_TRUE(game->StepUntil([&ads] { return ads.IsRewardedAd(); }, 900));
    const int before = Seasons().GetBoxAdsCount();
    ASSERT_TRUE(game->Tap(free->btn_Ads->gameObject()));
    // The count rises some time after the tap, once the ad has played, so it is waited for and
    // compared with the value from before.
    ASSERT_TRUE(game->StepUntil([this, before] { return Seasons().GetBoxAdsCount() > before; }, 900));
}

TEST_F(SeasonalScreensTest, AnEnforceWithoutCardsIsPaidInGemsAndItsPopupCloses) {
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    PageSeasonalTap* page = OpenTab(*hud, Tap::MODIFY);
    ASSERT_NE(page, nullptr);
    SeasonalContents_Modify* list = page->contents_Modify.Get();
    ASSERT_TRUE(list != nullptr && !list->list_Items.empty());
    Item_Modify* row = list->list_Items.front().Get();
    ASSERT_EQ(row->StationIdx(), 1);
    const int before = Seasons().GetFacilityEnforceLevel(1);
    // The sample does not have what the first stall's enforce costs. That is what makes the tap
    // open the gem popup instead of the normal confirm.
    ASSERT_FALSE(Seasons().IsFacilityEnforceEnough(1));
    ASSERT_TRUE(game->Tap(row->btn_Modify->gameObject()));
    PopupSeasonalManagerUpgrade* popup = WaitOpen<PopupSeasonalManagerUpgrade>();
    ASSERT_NE(popup, nullptr);
    // The same popup class serves managers and stalls; this makes sure that it was opened for a
    // stall.
    EXPECT_TRUE(popup->IsFacility());
    ASSERT_TRUE(game->Tap(popup->btn_Upgrade->gameObject()));
    EXPECT_EQ(Seasons().GetFacilityEnforceLevel(1), before + 1);
    // For a stall the popup closes after one enforce, while for a manager it stays open for the
    // next level.
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalManagerUpgrade>() == nullptr; }));
    EXPECT_NE(row->text_Level->text().find(std::to_string(before + 1)), std::string::npos);
}

TEST_F(SeasonalScreensTest, APackagePageCountsDownAndItsPurchaseGrantsAndClosesIt) {
    ASSERT_NE(Enter(), nullptr);
    constexpr int kStart = SeasonalSystem::SEASONAL_PACKAGE_START;
    Seasons().ActivatePackage(kStart);
    // Near its end the offer counts in seconds.
    SeasonalPackageData* offer = Seasons().GetPackageData(kStart, false);
    // Changes the live offer, not a copy, and does so before the page opens. With 90 seconds in
    // total the text changes from one second to the next.
    offer->Endtime = offer->Opentime.AddSeconds(90);
    int purchased = 0;
    Seasons().OpenPackage(
        kStart, [&purchased] { ++purchased; }, InAppPurchaseLocation::hud);
    PageSeasonalPackage* page = WaitOpen<PageSeasonalPackage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->obj_Remain->activeSelf());
    const std::string before = page->text_Remain->text();
    // A little over two seconds, so at least two redraws fall into the pause wherever within a
    // second it began.
    game->StepSeconds(2.1);
    EXPECT_NE(page->text_Remain->text(), before) << "the countdown redraws every second";
    // The size is checked first, so the third card is looked at only when it exists. Its being
    // active shows that the offer's three rewards each have a card.
    EXPECT_TRUE(page->list_Items.size() >= 3 && page->list_Items[2]->gameObject()->activeSelf())
        << "one card per reward";

    const eng::BigInteger coins = Seasons().GetCurrency(CID::Seasonal_Coin);
    // The fake store decides how a purchase ends, so its answer has to be set before the tap.
    game->Store().answer = gametest::FakeStore::Answer::Pay;
    ASSERT_TRUE(game->Tap(page->btn_Purchase->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSeasonalPackage>() == nullptr; }, 240));
    // Exactly 1: the callback given to OpenPackage has to run for the purchase and must not run
    // twice.
    EXPECT_EQ(purchased, 1);
    EXPECT_TRUE(Seasons().IsPackageBought(kStart));
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Coin), coins + eng::BigInteger(100));
}

TEST_F(SeasonalScreensTest, TheBestPageShowsTheSmallestTimeLeftAndClosesOnlyWhenAllCardsAreBought) {
    ASSERT_NE(Enter(), nullptr);
    // The page's three cards each belong to one of these packages, and all of them have to be
    // active before it opens.
    for (int idx : {142, 143, 144}) {
        Seasons().ActivatePackage(idx);
    }
    // The second card's offer ends first.
    const eng::DateTime soon = Seasons().GetPackageData(143, false)->Opentime.AddSeconds(600);
    Seasons().GetPackageData(143, false)->Endtime = soon;
    // Opening one of the three packages brings up the page that shows them all.
    Seasons().OpenPackage(142, {}, InAppPurchaseLocation::hud);
    PageSeasonalPackageBest* page = WaitOpen<PageSeasonalPackageBest>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->list_Cards.size(), 3u);
    game->Store().answer = gametest::FakeStore::Answer::Pay;
    // Buys one card, then clears away what the purchase put on top until the page is in front
    // again. False means that a tap, the purchase or a box page failed.
    auto buy = [this, page](std::size_t i) {
        ItemPackage_SeasonalBest* card = page->list_Cards[i].Get();
        if (!game->Tap(card->btn_Purchase->gameObject()) ||
            !game->StepUntil([this, card] { return Seasons().IsPackageBought(card->ShopIdx()); }, 240)) {
            return false;
        }
        // The shop thanks the player, and the package's boxes open one page after another; then the cards again.
        SeasonalBoxQueue* queue = SeasonalBoxQueue::Of(&game->Root());
        // Counts turns of the loop, not frames of the game, as OpenAndConfirm steps many frames in
        // one turn. The limit keeps a popup that never leaves from holding the test forever.
        for (int frame = 0; frame < 600; ++frame) {
            UIBase* top = game->Root().UISystem().GetOpenPopupLastUI();
            auto* box = dynamic_cast<PageGacha_Seasonal*>(top);
            // A box page that is already hiding matches neither this branch nor the next, so the
            // loop just steps on until it has gone and the queue brings the next one.
            if (box != nullptr && !box->IsHiding()) {
                if (!OpenAndConfirm(*box)) {
                    return false;
                }
            } else if (top != nullptr && top != page && !top->IsHiding()) {
                top->Hide();
            } else if (!queue->IsShowing() && frame > 30) {
                break;
            }
            game->Step();
        }
        game->StepSeconds(0.5);
        return true;
    };
    ASSERT_TRUE(buy(0));
    game->Step();
    ASSERT_NE(Open<PageSeasonalPackageBest>(), nullptr) << "two cards are still for sale";
    EXPECT_FALSE(page->list_Cards[0]->btn_Purchase->interactable());
    EXPECT_EQ(page->list_Cards[0]->text_Price->text(), ProjectUtility::GetLocal("str_purchase_complete_title_2"));
    // Card 0 is bought and card 1 still has at most 600 seconds left, so the smallest time must
    // lie between 0 and 600 even though the third offer runs longer.
    EXPECT_GT(page->SmallestRemainTime(), 0);
    EXPECT_LE(page->SmallestRemainTime(), 600);
    EXPECT_TRUE(page->obj_Remain->activeSelf());

    // The page has to survive the second purchase, as the third is made on it; only then is it
    // expected to close by itself.
    ASSERT_TRUE(buy(1));
    ASSERT_TRUE(buy(2));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PageSeasonalPackageBest>() == nullptr; }, 240));
}

// Two boxes granted at once (a package or a mission with two) keep their own results: the second page waits
// until the first has closed. A page that never arrives does not hold the queue up.
TEST_F(SeasonalScreensTest, BoxesGrantedWhileAPageShowsWaitTheirTurnAndALostPageDoesNotStallThem) {
    ASSERT_NE(Enter(), nullptr);
    using RT = ConfigEnums::RewardType;
    UserDataSystem& data = game->Root().UserData();
    data.SetReward(RT::SeasonalBox, 2, eng::BigInteger(1), true);
    PageGacha_Seasonal* page = WaitOpen<PageGacha_Seasonal>();
    ASSERT_NE(page, nullptr);
    // A copy, not a reference: the page's own list would change along with the page if the second
    // box overwrote it, and the comparison below would prove nothing.
    const auto first = page->Rewards();
    data.SetReward(RT::SeasonalBox, 3, eng::BigInteger(1), true);
    game->StepSeconds(0.5);
    // Comparing the pointer alone would not be enough, since the next box reuses the same screen;
    // the rewards are compared as well.
    ASSERT_EQ(Open<PageGacha_Seasonal>(), page);
    ASSERT_EQ(page->Rewards().size(), first.size()) << "the first box's results stay until the player saw them";
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(page->Rewards()[i].type, first[i].type);
        EXPECT_EQ(page->Rewards()[i].value, first[i].value);
    }
    SeasonalBoxQueue* queue = SeasonalBoxQueue::Of(&game->Root());
    EXPECT_EQ(queue->PendingCount(), 1u);
    ASSERT_TRUE(OpenAndConfirm(*page));
    ASSERT_TRUE(game->StepUntil(
        [this] {
            PageGacha_Seasonal* next = Open<PageGacha_Seasonal>();
            return next != nullptr && !next->IsOpened() && !next->IsHiding();
        },
        240));
    ASSERT_TRUE(OpenAndConfirm(*Open<PageGacha_Seasonal>()));
    // The queue has to be idle before the next part, or the boxes pushed there would line up
    // behind this one.
    ASSERT_TRUE(game->StepUntil([queue] { return !queue->IsShowing(); }, 240));

    // A box whose page is lost on its way (every screen unloaded while it loads): the next one still shows.
    bool done = false;
    // The two boxes differ in their reward value, 5 and 7, so the page that shows up later tells
    // which of them it belongs to.
    queue->Push(2, {SeasonalSystem::BoxRewardInfo{1, 30, eng::BigInteger(5)}});
    queue->Push(3, {SeasonalSystem::BoxRewardInfo{1, 30, eng::BigInteger(7)}});
    // Registered after both boxes, so it may run only when they are done, whether their page was
    // shown or lost.
    queue->Then([&done] { done = true; });
    ASSERT_TRUE(queue->IsShowing());
    // No frame passes between the push and this call, so the first box's page is still on its way
    // when all screens are unloaded.
    game->Root().UISystem().UnLoadUIAll(true);
    ASSERT_TRUE(game->StepUntil(
        [this] {
            PageGacha_Seasonal* next = Open<PageGacha_Seasonal>();
            // One reward with the value 7 identifies the second box. A page with the value 5 would
            // mean that the lost box had come back.
            return next != nullptr && next->Rewards().size() == 1 && next->Rewards()[0].value == eng::BigInteger(7);
        },
        240))
        << "the queue went on to the next box";
    // The second box is still on show, so what was queued behind it must not have run yet.
    EXPECT_FALSE(done);
    ASSERT_TRUE(OpenAndConfirm(*Open<PageGacha_Seasonal>()));
    ASSERT_TRUE(game->StepUntil([&done] { return done; }, 240)) << "what follows the boxes still runs";
}

} // namespace

namespace {

TEST_F(SeasonalScreensTest, ShortOfCardsTheGemPopupUpgradesAndStaysOpenForTheNextLevel) {
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    // SetUp gave the manager cards; taking them away is what turns the tap on upgrade into the
    // offer for gems. The list is opened afterwards, so it draws the new count.
    Seasons().GetManagerData(kManager, false)->Cardcount = 0;
    PageSeasonalTap* page = OpenTab(*hud, Tap::MANAGER);
    ASSERT_NE(page, nullptr);
    Item_SeasonalManager* row = nullptr;
    for (const auto& item : page->contents_Manager->list_Items) {
        if (item.Get() != nullptr && item->gameObject()->activeSelf() && item->ManagerIdx() == kManager) {
            row = item.Get();
        }
    }
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(game->Tap(row->gameObject()));
    PopupSeasonalManager* manager = WaitOpen<PopupSeasonalManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(game->Tap(manager->btn_Upgrade->gameObject()));
    PopupSeasonalManagerUpgrade* gems = WaitOpen<PopupSeasonalManagerUpgrade>();
    ASSERT_NE(gems, nullptr) << "no cards: the upgrade is offered for gems";

    // The manager starts at level 1, so the two rounds bring it to 2 and then 3 through the same
    // open popup.
    for (int level = 2; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Price and balance are read again each round, before the tap, because the price belongs
        // to the level about to be left.
        const int price = Seasons().GetManagerUpgradeGemPrice(kManager);
        ASSERT_GT(price, 0);
        const int32_t before = game->Data().Cash.Value();
        ASSERT_TRUE(game->Tap(gems->btn_Upgrade->gameObject()));
        EXPECT_EQ(Seasons().GetManagerLevel(kManager), level);
        EXPECT_EQ(game->Data().Cash.Value(), before - price);
        // The next round's tap can work only after the presentation has ended and given input
        // back; the limit is 600 frames, or 10 seconds.
        ASSERT_TRUE(game->StepUntil([this] { return !Mode()->Stage()->UpgradeDirection()->IsPlaying(); }, 600));
        EXPECT_NE(Open<PopupSeasonalManagerUpgrade>(), nullptr) << "the gem popup stays for another level";
        // The popup already offers the level after the new one: after the upgrade to 2 it has to
        // show 3, after the one to 3 it shows 4.
        EXPECT_NE(gems->text_LevelNext->text().find(std::to_string(level + 1)), std::string::npos)
            << gems->text_LevelNext->text();
    }
}

TEST_F(SeasonalScreensTest, AClosedStallsRowIsLockedAndAnEnforceWithCardsAndCoinsIsPaidByCost) {
    HudSeasonal* hud = Enter();
    ASSERT_NE(hud, nullptr);
    // Cards and coins for the first stall's next enforcement.
    const Seasonal_Facility_EnforceData* cost = Seasons().GetFacilityEnforceCost(1);
    ASSERT_NE(cost, nullptr);
    // The full need is added on top of what the sample holds, so there is enough whatever was
    // there before.
    Seasons().AddFacilityCard(1, cost->_need_card);
    Seasons().AddCurrency(CID::Seasonal_Coin, eng::BigInteger(cost->_need_bribe));
    ASSERT_TRUE(Seasons().IsFacilityEnforceEnough(1));
    PageSeasonalTap* page = OpenTab(*hud, Tap::MODIFY);
    ASSERT_NE(page, nullptr);
    const auto& rows = page->contents_Modify->list_Items;
    // Searches the list anew on each call and gives null when no active row has the station. The
    // return type is written out because the two returns, a pointer and nullptr, would not agree
    // on one.
    auto rowOf = [&rows](int station) -> Item_Modify* {
        for (const auto& row : rows) {
            if (row.Get() != nullptr && row->gameObject()->activeSelf() && row->StationIdx() == station) {
                return row.Get();
            }
        }
        return nullptr;
    };
    // The sample has three stalls open: the fourth's row is locked, with its name.
    Item_Modify* closed = rowOf(4);
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(Seasons().IsOpenFacility(4));
    EXPECT_TRUE(closed->obj_Lock->activeSelf());
    // The locked row has a separate label for the name, which must match the one the open row
    // would show.
    EXPECT_EQ(closed->text_LockName->text(), closed->text_Name->text());
    EXPECT_FALSE(rowOf(1)->obj_Lock->activeSelf());

    // Level, cards, coins and gems are all taken before the tap, so each check below measures the
    // change made by this one enforce.
    const int before = Seasons().GetFacilityEnforceLevel(1);
    const int cards = Seasons().GetFacilityCardCount(1);
    const eng::BigInteger coins = Seasons().GetCurrency(CID::Seasonal_Coin);
    const int32_t gems = game->Data().Cash.Value();
    ASSERT_TRUE(game->Tap(rowOf(1)->btn_Modify->gameObject()));
    PopupSeasonalModify* confirm = WaitOpen<PopupSeasonalModify>();
    ASSERT_NE(confirm, nullptr) << "enough of both: the confirm, not the gem popup";
    // Both popups belong to the same button, so the test also makes sure that the gem one did not
    // open alongside.
    EXPECT_EQ(Open<PopupSeasonalManagerUpgrade>(), nullptr);
    ASSERT_TRUE(game->Tap(confirm->btn_Modify->gameObject()));
    EXPECT_EQ(Seasons().GetFacilityEnforceLevel(1), before + 1);
    // cost was fetched before the enforce and is kept, because asking again now would be asking at
    // the new level.
    EXPECT_EQ(Seasons().GetFacilityCardCount(1), cards - cost->_need_card);
    EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Coin), coins - eng::BigInteger(cost->_need_bribe));
    EXPECT_EQ(game->Data().Cash.Value(), gems) << "no gems for an enforce paid in full";
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalModify>() == nullptr; }));
}

} // namespace
