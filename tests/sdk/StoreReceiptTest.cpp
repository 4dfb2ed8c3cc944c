/*
 * Tests the local store's sales from the receipt to the question put to the player. Receipts are
 * signed and verified directly first, with one part of an order broken at a time. Then a whole
 * store is run in a temporary folder with a preset answer in place of the dialog, recording its
 * events, and closed and reopened to see what lasts. The dialog tests build the real window in an
 * engine, which must be stepped before its objects are looked up and again before it is gone.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/LocalStore.h"
#include "sdk/LocalStoreDialog.h"
#include "sdk/ReceiptSigner.h"
#include "sdk/ReceiptVerifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using sdk::LocalStore;
using sdk::PurchaseFailureReason;
using sdk::StoreOrder;

// Builds an order whose transaction, cart, receipt and signature all agree. The signature covers
// the receipt text alone, so a test can change one part afterwards and see whether the mismatch is
// noticed.
StoreOrder Signed(const sdk::ReceiptSigner& signer, const std::string& tx, const std::string& product) {
    StoreOrder order;
    order.transactionId = tx;
    order.cart = {product};
    order.receipt = sdk::ReceiptSigner::MakeReceipt(tx, product, 1);
    order.signature = signer.Sign(order.receipt);
    return order;
}

// Each refused case breaks one link in the chain from the key over the signature and receipt to
// the order and the awaited product.
TEST(ReceiptVerifierTest, AcceptsOnlyTheStoresReceiptOfTheAwaitedProduct) {
    const sdk::ReceiptSigner store = sdk::ReceiptSigner::Generate();
    const sdk::ReceiptSigner other = sdk::ReceiptSigner::Generate();
    ASSERT_TRUE(store.IsValid());
    const sdk::ReceiptVerifier verifier(store.PublicPem());
    struct Case {
        const char* name;
        StoreOrder order;
        const char* expected;
        bool ok;
    };
    // Receipt and cart are both changed from "cheap" to "gems", so they agree with each other and
    // with the awaited product. Only the signature, made over the old receipt, gives the change
    // away.
    StoreOrder altered = Signed(store, "t1", "cheap");
    altered.receipt = sdk::ReceiptSigner::MakeReceipt("t1", "gems", 1);
    altered.cart = {"gems"};
    // The receipt is sound and still says "t1"; only the order around it claims "t2".
    StoreOrder otherTx = Signed(store, "t1", "gems");
    otherTx.transactionId = "t2";
    StoreOrder garbled = Signed(store, "t1", "gems");
    garbled.signature = "not base64!";
    StoreOrder empty = Signed(store, "t1", "gems");
    empty.cart.clear();
    // An empty expected product means that any product will do. It doesn't excuse an order without
    // a product, as the last case shows.
    const std::vector<Case> cases = {
        {"sound", Signed(store, "t1", "gems"), "gems", true},
        {"any product", Signed(store, "t1", "gems"), "", true},
        {"another key", Signed(other, "t1", "gems"), "gems", false},
        {"receipt edited after signing", altered, "gems", false},
        {"receipt of another transaction", otherTx, "gems", false},
        {"not the awaited product", Signed(store, "t1", "gems"), "pass", false},
        {"unreadable signature", garbled, "gems", false},
        {"no product", empty, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verifier.Verify(c.order, c.expected).ok, c.ok) << c.name;
    }
    // A verifier without a key refuses even a sound order.
    EXPECT_FALSE(sdk::ReceiptVerifier("").Verify(Signed(store, "t1", "gems"), "gems").ok);
    // The signer read back from its private key signs as before.
    const sdk::ReceiptSigner again = sdk::ReceiptSigner::FromPrivatePem(store.PrivatePem());
    EXPECT_TRUE(verifier.Verify(Signed(again, "t9", "gems"), "gems").ok);
    // Text that is no key gives a signer that reports itself invalid, so callers have to ask
    // IsValid.
    EXPECT_FALSE(sdk::ReceiptSigner::FromPrivatePem("junk").IsValid());
}

// A local store in a folder of its own, answering headless purchases with a set answer.
class LocalStoreTest : public ::testing::Test {
protected:
    // Every call uses the same folder, so a second store finds what the first one left. The
    // handlers refer to the fixture, which therefore has to outlive the store.
    std::unique_ptr<LocalStore> Open(LocalStore::Answer answer = LocalStore::Answer::Pay, bool offline = false) {
        LocalStore::Options options;
        options.folder = folder.Path() / "LocalStore";
        options.headlessAnswer = answer;
        options.offline = offline;
        auto store = std::make_unique<LocalStore>(options);
        sdk::StoreEvents events;
        events.onPurchasePending = [this](const StoreOrder& o) { pending.push_back(o); };
        // A failure may come without an order. An empty transaction is recorded then, so the two
        // lists keep the same length and an index means the same failure in both.
        events.onPurchaseFailed = [this](const std::optional<StoreOrder>& o, PurchaseFailureReason r) {
            failed.push_back(r);
            failedTx.push_back(o ? o->transactionId : "");
        };
        store->SetEvents(events);
        // The tests read this flag as soon as Open returns, so they rely on the answer having
        // arrived by then.
        store->Connect([this](bool ok, const std::string&) { connected = ok; });
        store->FetchProducts({{"gems", sdk::ProductKind::Consumable, 0.99, "USD"},
                              {"pass", sdk::ProductKind::NonConsumable, 9.99, "USD"}});
        return store;
    }

    eng::TempDir folder;
    bool connected = false;
    std::vector<StoreOrder> pending;
    std::vector<PurchaseFailureReason> failed;
    std::vector<std::string> failedTx;
};

// Follows a "gems" purchase over two runs: bought but not confirmed in the first, offered again
// and confirmed in the second.
TEST_F(LocalStoreTest, SellsWithSignedReceiptsAndKeepsUnconfirmedOrdersForTheNextRun) {
    auto store = Open();
    ASSERT_TRUE(connected);
    EXPECT_EQ(store->GetProduct("gems")->localizedPriceString, "$0.99");
    store->Purchase("gems");
    ASSERT_EQ(pending.size(), 1u);
    // Copied, because the list is cleared before the second run and the order is still needed for
    // comparison.
    const StoreOrder order = pending[0];
    EXPECT_TRUE(sdk::ReceiptVerifier(store->ReceiptPublicKey()).Verify(order, "gems").ok);
    const std::string key = store->ReceiptPublicKey();
    store.reset();

    pending.clear();
    store = Open();
    // The key must be the same in both runs, or a receipt from the first would no longer verify in
    // the second.
    EXPECT_EQ(store->ReceiptPublicKey(), key);
    store->FetchPurchases();
    // Fetching raises the pending event again for the order that was never confirmed, under its
    // old transaction.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].transactionId, order.transactionId);
    store->ConfirmPurchase(order.transactionId);
    // A consumable is used up by its confirmation, so nothing stays owned; a one-time product
    // would remain.
    EXPECT_TRUE(store->OwnedPurchases().empty());
    // The signing key is the store's own: no key of it is left in the folder the game reads.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "LocalStore" / LocalStore::kPrivateKeyFile));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "LocalStore" / LocalStore::kPublicKeyFile));
}

TEST_F(LocalStoreTest, RefusesAnOwnedOneTimeProductAsADuplicate) {
    auto store = Open();
    store->Purchase("pass");
    ASSERT_EQ(pending.size(), 1u);
    store->ConfirmPurchase(pending[0].transactionId);
    store->Purchase("pass");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], PurchaseFailureReason::DuplicateTransaction);
    // The failure carries the transaction of the first purchase, so the game can tell which order
    // already covers the product.
    EXPECT_EQ(failedTx[0], pending[0].transactionId);
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    EXPECT_FALSE(store->OwnedPurchases()[0].pending);
}

// Tries the three ways a sale can come to nothing, each with its own reason and with no order left
// behind.
TEST_F(LocalStoreTest, DeclineCancelAndOfflineSellNothing) {
    struct Case {
        LocalStore::Answer answer;
        bool offline;
        PurchaseFailureReason reason;
    };
    // The offline case has Pay as its answer, so being offline is the only thing that can stop
    // that sale.
    for (const Case& c : {Case{LocalStore::Answer::Decline, false, PurchaseFailureReason::PaymentDeclined},
                          Case{LocalStore::Answer::Cancel, false, PurchaseFailureReason::UserCancelled},
                          Case{LocalStore::Answer::Pay, true, PurchaseFailureReason::PurchasingUnavailable}}) {
        // The lists belong to the fixture and would otherwise still hold the failure of the round
        // before.
        failed.clear();
        pending.clear();
        auto store = Open(c.answer, c.offline);
        EXPECT_EQ(connected, !c.offline);
        store->Purchase("gems");
        EXPECT_TRUE(pending.empty());
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0], c.reason);
        EXPECT_TRUE(store->OwnedPurchases().empty());
    }
}

TEST_F(LocalStoreTest, ADamagedOrdersFileReadsAsEmpty) {
    std::filesystem::create_directories(folder.Path() / "LocalStore");
    // The text breaks off before its closing brace, so it can't be parsed at all. The store must
    // open all the same, with nothing owned.
    std::ofstream(folder.Path() / "LocalStore" / LocalStore::kOrdersFile) << "{\"orders\": 7";
    auto store = Open();
    EXPECT_TRUE(store->OwnedPurchases().empty());
}

} // namespace

namespace {

// Presses each of the three buttons in a dialog of its own and checks the answer it gives.
TEST(LocalStoreDialogTest, EachButtonAnswersOnceAndClosesTheDialog) {
    for (const auto& [button, expected] :
         {std::pair<const char*, LocalStore::Answer>{"btn_Pay", LocalStore::Answer::Pay},
          {"btn_Decline", LocalStore::Answer::Decline},
          {"btn_Cancel", LocalStore::Answer::Cancel}}) {
        eng::Engine engine;
        std::vector<LocalStore::Answer> answers;
        sdk::StoreProduct product;
        product.id = "gems";
        product.localizedPriceString = "$0.99";
        // Make returns a function that asks the question: it takes the product and the callback
        // for the answer. Here it gets no source of texts.
        sdk::LocalStoreDialog::Make({})(product, [&answers](LocalStore::Answer a) { answers.push_back(a); });
        engine.Step(1.0 / 60);
        eng::GameObject* object = eng::GameObject::Find(std::string("LocalStoreDialog/Panel/") + button);
        ASSERT_NE(object, nullptr) << button;
        eng::Button* b = object->GetComponent<eng::Button>();
        b->onClick.Invoke();
        // The second press comes before the engine steps, as a quick double click would. It must
        // not add a second answer.
        b->onClick.Invoke();
        // The dialog is looked for only after another step, which gives the engine the chance to
        // remove it.
        engine.Step(1.0 / 60);
        EXPECT_EQ(answers, std::vector<LocalStore::Answer>{expected});
        EXPECT_EQ(eng::GameObject::Find("LocalStoreDialog"), nullptr);
    }
}

// The dialog names the product as the game does and gives its price; the store's id only when the game has no
// name for it.
TEST(LocalStoreDialogTest, TheQuestionNamesTheProductAndItsPrice) {
    struct Case {
        const char* id;
        const char* expected;
    };
    // The first id has a title, so the question says "80 Gems". For "mystery" the title comes back
    // empty, and the id itself stands in.
    for (const Case& c :
         {Case{"pellorin_gem_1", "Buy 80 Gems for $0.99?"}, Case{"mystery", "Buy mystery for $0.99?"}}) {
        eng::Engine engine;
        sdk::StoreProduct product;
        product.id = c.id;
        product.localizedPriceString = "$0.99";
        sdk::LocalStoreDialog::Make([] {
            sdk::LocalStoreDialog::Texts texts;
            texts.productTitle = [](const std::string& id) { return id == "pellorin_gem_1" ? "80 Gems" : ""; };
            return texts;
        })(product, [](LocalStore::Answer) {});
        engine.Step(1.0 / 60);
        eng::GameObject* panel = eng::GameObject::Find("LocalStoreDialog/Panel");
        ASSERT_NE(panel, nullptr);
        bool found = false;
        for (eng::Text* text : panel->GetComponentsInChildren<eng::Text>(true)) {
            // Any text in the panel may hold the question, so one match is enough.
            found = found || text->text() == c.expected;
            // This holds for every text in the panel, not just the question: the raw store id must
            // not show anywhere.
            EXPECT_EQ(text->text().find("pellorin_"), std::string::npos) << text->text();
        }
        EXPECT_TRUE(found) << c.expected;
    }
}

} // namespace
