#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/SaveFile.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataState.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/VsParameter.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/InAppPurchaseManager.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupPurchaseFeedback.h"
#include "sdk/LocalStore.h"
#include "sdk/ReceiptKey.h"
#include "sdk/ReceiptSigner.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using gametest::FakeStore;
using gametest::GameHarness;
using gametest::HarnessOptions;

constexpr const char* kGemPack = "pellorin_gem_2"; // row 2: 500 gems
constexpr int kGemRow = 2;
constexpr int kGemAmount = 500;
constexpr const char* kOfflinePack = "pellorin_100_offline"; // one-time, 300 gems
constexpr int kOfflineRow = 100;

// One player's data folder and one store that remembers its orders, across as many boots as a test needs.
class ShopRoadTest : public ::testing::Test {
protected:
    ShopRoadTest() { store.answer = FakeStore::Answer::Pay; }

    std::unique_ptr<GameHarness> BootGame() { return BootOn(folder, store); }
    // A game on the given folder and store: a table's case takes its own of both.
    static std::unique_ptr<GameHarness> BootOn(const eng::TempDir& dataFolder, FakeStore& onStore) {
        HarnessOptions options;
        options.dataFolder = dataFolder.Path();
        options.store = &onStore;
        auto game = std::make_unique<GameHarness>(options);
        EXPECT_TRUE(game->Boot());
        return game;
    }
    // Buys through the one road as a shop cell does (its action grants the goods); answers what the caller
    // heard by the time the call returns.
    static std::string Buy(GameHarness& game, const std::string& product, int row) {
        auto heard = std::make_shared<std::string>("nothing");
        game.Root().ShopSystem().InappPurchase(
            product, row, InAppPurchaseLocation::shop,
            [heard, row] {
                *heard = "success";
                GameRoot::Instance()->ShopSystem().GrantShopGoodsWithoutEffect(row);
            },
            [heard] { *heard = "failed"; });
        return *heard;
    }
    static UserDataState SavedState(GameHarness& game) {
        game.Data().WaitForSave();
        std::string bytes;
        UserDataState state;
        EXPECT_TRUE(eng::DataFolder::ReadFile(game.SaveFile(), SaveFile::kMaxFileBytes, bytes));
        EXPECT_EQ(SaveFile::Read(bytes, state), SaveFile::Check::Ok);
        return state;
    }

    eng::TempDir folder;
    FakeStore store;
};

// The store's question names what the shop sells under the product, in the player's language.
TEST_F(ShopRoadTest, AProductIsNamedAsItsShopRowNamesIt) {
    auto game = BootGame();
    const ShopSystem& shop = game->Root().ShopSystem();
    EXPECT_EQ(shop.GetProductTitle("pellorin_gem_1"), "80 Gems");
    EXPECT_EQ(shop.GetProductTitle("pellorin_125_ad_free"), ProjectUtility::GetLocal("str_shop_package_name_125"));
    EXPECT_EQ(shop.GetProductTitle("no_such_product"), "");
}

TEST_F(ShopRoadTest, APaidGemPackIsGrantedOnceAndSavedBeforeTheStoreHearsOfIt) {
    auto game = BootGame();
    const int before = game->Data().Cash.Value();
    int gemsOnDiskAtConfirm = -1;
    sdk::StoreOrder confirmedOrder;
    store.onConfirm = [&](const std::string&) {
        if (confirmedOrder.transactionId.empty() && !store.Orders().empty()) {
            gemsOnDiskAtConfirm = SavedState(*game).Cash.Value();
            confirmedOrder = store.Orders().back();
        }
    };
    bool countedInAction = false;
    game->Root().ShopSystem().InappPurchase(kGemPack, kGemRow, InAppPurchaseLocation::shop, [&] {
        countedInAction = game->Data().IsInappBuy(kGemPack);
        game->Root().ShopSystem().GrantShopGoodsWithoutEffect(kGemRow);
    });
    EXPECT_TRUE(countedInAction);
    EXPECT_EQ(game->Data().Cash.Value(), before + kGemAmount);
    EXPECT_EQ(gemsOnDiskAtConfirm, before + kGemAmount);
    ASSERT_EQ(store.confirmed.size(), 1u);
    EXPECT_EQ(game->Root().ShopSystem().state, ShopSystem::ShopState::None);
    EXPECT_FALSE(game->Root().Loading()->gameObject()->activeSelf());
    EXPECT_EQ(game->Analytics().EventsNamed("m_purchase_inapp").size(), 1u);
    // The store delivering the same order again grants nothing more.
    store.PushPending(confirmedOrder);
    EXPECT_EQ(game->Data().Cash.Value(), before + kGemAmount);
    EXPECT_EQ(store.confirmed.size(), 2u);
}

TEST_F(ShopRoadTest, DeclineCancelAndAnOfflineStoreChangeNothing) {
    struct Case {
        const char* name;
        FakeStore::Answer answer;
        bool online;
    };
    for (const Case& c :
         {Case{"decline", FakeStore::Answer::Decline, true}, Case{"cancel", FakeStore::Answer::Cancel, true},
          Case{"offline", FakeStore::Answer::Pay, false}}) {
        SCOPED_TRACE(c.name);
        eng::TempDir own;
        FakeStore local;
        local.answer = c.answer;
        local.online = c.online;
        auto game = BootOn(own, local);
        const int before = game->Data().Cash.Value();
        EXPECT_EQ(Buy(*game, kGemPack, kGemRow), "failed");
        EXPECT_EQ(game->Data().Cash.Value(), before);
        EXPECT_FALSE(game->Data().IsInappBuy(kGemPack));
        EXPECT_FALSE(game->Root().Loading()->gameObject()->activeSelf());
        EXPECT_EQ(game->Root().ShopSystem().state, ShopSystem::ShopState::None);
        EXPECT_TRUE(local.confirmed.empty());
    }
}

TEST_F(ShopRoadTest, ASecondBuyWhileOneIsInFlightIsRefusedAndTheFirstIsAnswered) {
    auto game = BootGame();
    store.hold = true;
    std::string first = "nothing";
    game->Root().ShopSystem().InappPurchase(
        kGemPack, kGemRow, InAppPurchaseLocation::shop, [&] { first = "success"; }, [&] { first = "failed"; });
    EXPECT_EQ(Buy(*game, "pellorin_gem_1", 1), "failed");
    store.hold = false;
    store.Deliver();
    EXPECT_EQ(first, "success");
    EXPECT_EQ(game->Data().GetInappBuy("pellorin_gem_1"), 0);
}

// The thanks for a paid package show in the frame the store's wait screen goes, with no bare frame between: a
// package's first thanks in a session, and one after the thanks were shown and closed.
TEST_F(ShopRoadTest, APackagesThanksShowInTheFrameTheWaitScreenGoes) {
    auto game = BootGame();
    ASSERT_TRUE(game->StepUntil([&] { return !game->Root().Loading()->gameObject()->activeSelf(); }));
    const struct {
        const char* product;
        int row;
    } packages[] = {{kOfflinePack, kOfflineRow}, {"pellorin_101_currency2x", 101}};
    for (const auto& c : packages) {
        SCOPED_TRACE(c.product);
        store.hold = true;
        game->Root().ShopSystem().InappPurchase(c.product, c.row, InAppPurchaseLocation::shop, {}, {});
        const ::Loading* wait = game->Root().Loading();
        ASSERT_TRUE(wait->gameObject()->activeSelf());
        // The player reads the store's sheet for a while.
        game->Step(30);
        ASSERT_TRUE(wait->gameObject()->activeSelf());
        ASSERT_FALSE(game->Root().UISystem().isOpenUI<PopupPurchaseFeedback>());
        store.hold = false;
        ASSERT_TRUE(store.Deliver());
        EXPECT_TRUE(game->Data().IsInappBuy(c.product));
        EXPECT_FALSE(wait->gameObject()->activeSelf());
        const PopupPurchaseFeedback* thanks = game->Root().UISystem().GetUI<PopupPurchaseFeedback>();
        ASSERT_NE(thanks, nullptr) << "no thanks in the frame the wait screen went";
        EXPECT_TRUE(game->Root().UISystem().isOpenUI<PopupPurchaseFeedback>());
        EXPECT_TRUE(thanks->gameObject()->activeInHierarchy());
        ASSERT_TRUE(game->Tap(thanks->btn_OK->gameObject()));
        ASSERT_TRUE(game->StepUntil([&] { return !game->Root().UISystem().isOpenUI<PopupPurchaseFeedback>(); }));
        game->Step(30);
    }
}

// The thanks made ready for a buy go again when the store's answer opens none: a declined, cancelled or refused buy,
// and goods that bring no thanks; whether the answer came while the player read the sheet or at once.
TEST_F(ShopRoadTest, AnAnswerThatOpensNoThanksLeavesNoThanksLoaded) {
    struct Case {
        const char* name;
        FakeStore::Answer answer;
        bool online;
        bool onTheSheet;
        const char* product;
        int row;
    };
    for (const Case& c :
         {Case{"declined on the sheet", FakeStore::Answer::Decline, true, true, kOfflinePack, kOfflineRow},
          Case{"cancelled on the sheet", FakeStore::Answer::Cancel, true, true, kOfflinePack, kOfflineRow},
          Case{"cancelled at once", FakeStore::Answer::Cancel, true, false, kOfflinePack, kOfflineRow},
          Case{"refused offline", FakeStore::Answer::Pay, false, false, kOfflinePack, kOfflineRow},
          Case{"gems paid on the sheet", FakeStore::Answer::Pay, true, true, kGemPack, kGemRow}}) {
        SCOPED_TRACE(c.name);
        eng::TempDir own;
        FakeStore local;
        local.answer = c.answer;
        local.online = c.online;
        auto game = BootOn(own, local);
        ASSERT_TRUE(game->StepUntil([&] { return !game->Root().Loading()->gameObject()->activeSelf(); }));
        UISystem& ui = game->Root().UISystem();
        local.hold = c.onTheSheet;
        game->Root().ShopSystem().InappPurchase(c.product, c.row, InAppPurchaseLocation::shop, {}, {});
        eng::Ref<PopupPurchaseFeedback> ready;
        if (c.onTheSheet) {
            game->Step(30);
            ready = ui.GetUI<PopupPurchaseFeedback>();
            ASSERT_NE(ready, nullptr) << "the thanks are ready while the sheet is up";
            local.hold = false;
            ASSERT_TRUE(local.Deliver());
        }
        EXPECT_EQ(ui.GetUI<PopupPurchaseFeedback>(), nullptr);
        game->Step(30);
        EXPECT_EQ(ready, nullptr) << "released";
        EXPECT_EQ(ui.GetUI<PopupPurchaseFeedback>(), nullptr);
    }
}

TEST_F(ShopRoadTest, AnOrderOfAnotherProductDuringABuyIsGrantedForItsOwnProduct) {
    auto game = BootGame();
    const int before = game->Data().Cash.Value();
    store.hold = true;
    int heardGems = -1;
    game->Root().ShopSystem().InappPurchase(kGemPack, kGemRow, InAppPurchaseLocation::shop, [&] {
        heardGems = game->Data().GetInappBuy(kGemPack);
        game->Root().ShopSystem().GrantShopGoodsWithoutEffect(kGemRow);
    });
    store.PushPending(store.AddPendingOrder("pellorin_gem_1")); // 80 gems, bought elsewhere
    EXPECT_EQ(game->Data().GetInappBuy(kGemPack), 0);
    EXPECT_EQ(game->Data().Cash.Value(), before + 80);
    store.hold = false;
    store.Deliver();
    EXPECT_EQ(heardGems, 1);
    EXPECT_EQ(game->Data().Cash.Value(), before + 80 + kGemAmount);
}

TEST_F(ShopRoadTest, ReceiptsThatAreNotTheStoresGrantNothingAndStayUnconfirmed) {
    for (FakeStore::Receipt receipt :
         {FakeStore::Receipt::ForgedKey, FakeStore::Receipt::AlteredProduct, FakeStore::Receipt::OtherTransaction}) {
        SCOPED_TRACE(static_cast<int>(receipt));
        auto game = BootGame();
        const int before = game->Data().Cash.Value();
        store.receipt = receipt;
        EXPECT_EQ(Buy(*game, kGemPack, kGemRow), "failed");
        EXPECT_EQ(game->Data().Cash.Value(), before);
        EXPECT_FALSE(game->Data().IsInappBuy(kGemPack));
        EXPECT_TRUE(store.confirmed.empty());
        store.receipt = FakeStore::Receipt::Sound;
    }
}

TEST_F(ShopRoadTest, ABuyInterruptedAfterPaymentIsGrantedOnceOnTheNextStart) {
    int afterFirst = 0;
    {
        auto game = BootGame();
        afterFirst = game->Data().Cash.Value();
        game->Data().Save(true);
        game->Data().WaitForSave();
        store.hold = true; // paid, but the game stops before it hears of it
        Buy(*game, kGemPack, kGemRow);
    }
    store.hold = false;
    store.Deliver(); // nobody listens any more
    {
        auto game = BootGame();
        EXPECT_EQ(game->Data().Cash.Value(), afterFirst + kGemAmount);
        EXPECT_EQ(store.confirmed.size(), 1u);
    }
    auto game = BootGame();
    EXPECT_EQ(game->Data().Cash.Value(), afterFirst + kGemAmount);
}

TEST_F(ShopRoadTest, AnOrderStoppedAfterTheSaveIsOnlyConfirmedOnTheNextStart) {
    int granted = 0;
    {
        auto game = BootGame();
        store.loseConfirmations = true;
        EXPECT_EQ(Buy(*game, kGemPack, kGemRow), "success");
        granted = game->Data().Cash.Value();
    }
    store.loseConfirmations = false;
    auto game = BootGame();
    EXPECT_EQ(game->Data().Cash.Value(), granted);
    EXPECT_EQ(store.confirmed.size(), 1u);
}

TEST_F(ShopRoadTest, AConsumablesDuplicateTransactionAnswersFailedEvenWhenBoughtBefore) {
    auto game = BootGame();
    ASSERT_EQ(Buy(*game, kGemPack, kGemRow), "success");
    const int after = game->Data().Cash.Value();
    store.answer = FakeStore::Answer::Duplicate;
    EXPECT_EQ(Buy(*game, kGemPack, kGemRow), "failed");
    EXPECT_EQ(game->Data().Cash.Value(), after);
}

TEST_F(ShopRoadTest, APackageBoughtOnAnotherDeviceIsGrantedAtStartOnce) {
    store.AddOwnedOrder(kOfflinePack);
    int gems = 0;
    {
        auto game = BootGame();
        EXPECT_TRUE(game->Data().IsInappBuy(kOfflinePack));
        EXPECT_EQ(game->Data().GetInappBuy(kOfflinePack), 1);
        gems = game->Data().Cash.Value();
        game->Data().Save(true);
        game->Data().WaitForSave();
    }
    auto game = BootGame();
    EXPECT_EQ(game->Data().GetInappBuy(kOfflinePack), 1);
    EXPECT_EQ(game->Data().Cash.Value(), gems);
}

// A one-time order the store lists as owned but whose receipt it never signed (an edited store file) is no
// purchase: buying its product meets the store's duplicate refusal, and nothing is restored for it.
TEST_F(ShopRoadTest, AForgedOwnedOrderIsNotGrantedByBuyingItsProduct) {
    store.receipt = FakeStore::Receipt::ForgedKey;
    store.AddOwnedOrder(kOfflinePack);
    store.receipt = FakeStore::Receipt::Sound;
    auto game = BootGame();
    // Refused at start-up already.
    EXPECT_FALSE(game->Data().IsInappBuy(kOfflinePack));
    const int gems = game->Data().Cash.Value();
    store.answer = FakeStore::Answer::Duplicate;
    EXPECT_EQ(Buy(*game, kOfflinePack, kOfflineRow), "failed");
    game->StepSeconds(2);
    EXPECT_FALSE(game->Data().IsInappBuy(kOfflinePack));
    EXPECT_EQ(game->Data().Cash.Value(), gems);
}

// Receipts are checked with the key the game holds, never one a store offers of itself: a store whose key is
// not the one the game was given sells nothing. The key the game ships is the desktop store's.
TEST_F(ShopRoadTest, AReceiptIsCheckedWithTheGamesKeyNotTheStoresWord) {
    auto game = BootGame();
    const int gems = game->Data().Cash.Value();
    sdk::ReceiptKey& key = game->Engine().Service<sdk::ReceiptKey>();
    key.Set(sdk::ReceiptSigner::Generate().PublicPem());
    EXPECT_EQ(Buy(*game, kGemPack, kGemRow), "failed");
    EXPECT_EQ(game->Data().Cash.Value(), gems);
    EXPECT_TRUE(store.confirmed.empty());

    key.Set({});
    eng::TempDir storeFolder;
    sdk::LocalStore::Options options;
    options.folder = storeFolder.Path();
    EXPECT_EQ(sdk::ReceiptKey::Current(), sdk::LocalStore(options).ReceiptPublicKey());
    key.Set(store.ReceiptPublicKey());
}

TEST_F(ShopRoadTest, RestoringWithNothingToRestoreAnswersFailed) {
    auto game = BootGame();
    InAppPurchaseManager* manager = game->Root().InAppPurchaseManager();
    ASSERT_NE(manager, nullptr);
    std::string heard = "nothing";
    manager->RestorePurchase([&](InAppPurchaseManager::Result r) {
        heard = r == InAppPurchaseManager::Result::Success ? "success" : "failed";
    });
    EXPECT_EQ(heard, "failed");
    (void)kOfflineRow;
}

// The store handing back, during a buy, the order it already held for that product is a re-delivery and says
// so once; a fresh order for the same buy does not.
TEST_F(ShopRoadTest, OnlyAReDeliveredOrderIsReportedAsARestore) {
    auto game = BootGame();
    ASSERT_EQ(Buy(*game, kGemPack, kGemRow), "success");
    EXPECT_TRUE(game->Analytics().EventsNamed("m_purchase_restore").empty());

    const sdk::StoreOrder held = store.AddPendingOrder(kGemPack);
    store.hold = true; // the fresh order's answer waits; the held one comes first
    const int before = game->Data().Cash.Value();
    const std::string heard = Buy(*game, kGemPack, kGemRow);
    EXPECT_EQ(heard, "nothing");
    store.PushPending(held);
    EXPECT_EQ(game->Data().Cash.Value(), before + kGemAmount);
    const auto restores = game->Analytics().EventsNamed("m_purchase_restore");
    ASSERT_EQ(restores.size(), 1u);
    const auto& p = restores[0].parameters;
    EXPECT_NE(std::find(p.begin(), p.end(), VsParameter("order_id", held.transactionId)), p.end());
    EXPECT_NE(std::find(p.begin(), p.end(), VsParameter("idx", kGemRow)), p.end());
}

// An Apple restore answers from its results once they have been quiet for two real seconds, once, and the
// store's late completion does not answer again.
TEST_F(ShopRoadTest, AnAppleRestoreAnswersOnceItsResultsGoQuiet) {
    store.platform = sdk::StorePlatform::IPhone;
    auto game = BootGame();
    InAppPurchaseManager* manager = game->Root().InAppPurchaseManager();
    ASSERT_NE(manager, nullptr);
    store.hold = true; // the store's own completion comes last
    std::vector<InAppPurchaseManager::Result> heard;
    manager->RestorePurchase([&heard](InAppPurchaseManager::Result r) { heard.push_back(r); });
    manager->restoreTransactionStream.OnNext({InAppPurchaseManager::Result::Failed, ""});
    game->StepSeconds(1.5);
    manager->restoreTransactionStream.OnNext({InAppPurchaseManager::Result::Success, "restore"});
    game->StepSeconds(1.5); // three seconds in, but only one and a half since the last result
    EXPECT_TRUE(heard.empty());
    game->StepSeconds(1.0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], InAppPurchaseManager::Result::Success);
    EXPECT_EQ(manager->processPurchaseType, InAppPurchaseManager::ProcessPurchaseType::Initialzing);
    store.hold = false;
    store.Deliver();
    game->StepSeconds(16.0); // past the time-out too
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
