/*
 * Tests what a LocalStore does with the orders file in its folder: entries of the wrong shape,
 * files that can't be read whole, a key put into the folder, and saves that fail. A test prepares
 * the folder, opens a store on it and then compares the owned purchases, the log and what lies on
 * disk. The temporary folder and the recorded events belong to the fixture and outlive each store,
 * so opening a second store on them stands for the next run of the game. Events pile up across
 * stores, which is why the tests clear them before counting again.
 */
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "sdk/LocalStore.h"
#include "sdk/ReceiptSigner.h"
#include "sdk/ReceiptVerifier.h"
#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sdk::LocalStore;
using sdk::PurchaseFailureReason;
using sdk::StoreOrder;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parent folder is made first, so a test can write into the store folder before a store has
// ever run there.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The public key the game ships.
std::string ShippedKey() {
    const nlohmann::json doc =
        nlohmann::json::parse(ReadAll(std::filesystem::path(PELLORIN_SOURCE_DIR) / "assets/settings/StoreKey.json"));
    return doc.at("receiptPublicKey").get<std::string>();
}

// One store folder; the store answers every purchase with Pay and its events are recorded.
class LocalStoreOrdersTest : public ::testing::Test {
protected:
    std::filesystem::path StoreFolder() const { return folder.Path() / "LocalStore"; }
    std::filesystem::path OrdersFile() const { return StoreFolder() / LocalStore::kOrdersFile; }

    // The event handlers write into the fixture's lists through this, so the store must not
    // outlive the fixture. They are set before Connect and FetchProducts, so an event raised by
    // either would be recorded too.
    std::unique_ptr<LocalStore> Open() {
        LocalStore::Options options;
        options.folder = StoreFolder();
        options.headlessAnswer = LocalStore::Answer::Pay;
        auto store = std::make_unique<LocalStore>(options);
        sdk::StoreEvents events;
        events.onPurchasePending = [this](const StoreOrder& o) { pending.push_back(o); };
        events.onPurchaseFailed = [this](const std::optional<StoreOrder>&, PurchaseFailureReason r) {
            failed.push_back(r);
        };
        store->SetEvents(events);
        store->Connect({});
        store->FetchProducts({{"gems", sdk::ProductKind::Consumable, 0.99, "USD"},
                              {"pass", sdk::ProductKind::NonConsumable, 9.99, "USD"}});
        return store;
    }
    // An orders file the store wrote itself: an owned "pass" and an unconfirmed "gems".
    std::string SoundOrders() {
        {
            // The inner scope ends the store before its file is read and removed, so the text is
            // what a finished run leaves behind.
            auto store = Open();
            store->Purchase("pass");
            // at() throws when the purchase raised no pending event, so a broken purchase ends the
            // test here and doesn't read past an empty list.
            store->ConfirmPurchase(pending.at(0).transactionId);
            store->Purchase("gems");
        }
        // Callers get only the text: the events are cleared and the file is removed, so the folder
        // holds no orders when the test proper begins.
        pending.clear();
        std::string text = ReadAll(OrdersFile());
        std::filesystem::remove(OrdersFile());
        return text;
    }

    eng::TempDir folder;
    std::vector<StoreOrder> pending;
    std::vector<PurchaseFailureReason> failed;
};

// Spoils one entry of two in many ways. Entry 0 is the owned "pass" and entry 1 the unconfirmed
// "gems"; each case damages entry 0, and entry 1 has to survive it unchanged.
TEST_F(LocalStoreOrdersTest, AnEntryOfTheWrongShapeIsSetAsideAndTheRestKept) {
    const nlohmann::json sound = nlohmann::json::parse(SoundOrders());
    ASSERT_EQ(sound["orders"].size(), 2u);
    const nlohmann::json good = sound["orders"][1];
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> spoil;
    };
    // Two cases keep every field well formed. Renaming the product to "gems" leaves a receipt that
    // was made for "pass", and copying the good entry over entry 0 gives two sound entries with
    // one transaction, of which one is kept and one set aside.
    const std::vector<Case> cases = {
        {"pending a text", [](nlohmann::json& o) { o["pending"] = "yes"; }},
        {"a numeric receipt", [](nlohmann::json& o) { o["receipt"] = 12; }},
        {"a null signature", [](nlohmann::json& o) { o["signature"] = nullptr; }},
        {"a text kind", [](nlohmann::json& o) { o["kind"] = "one"; }},
        {"an unknown kind", [](nlohmann::json& o) { o["kind"] = 99; }},
        {"a fractional kind", [](nlohmann::json& o) { o["kind"] = 1.5; }},
        {"a numeric transaction", [](nlohmann::json& o) { o["transaction_id"] = 7; }},
        {"an empty product", [](nlohmann::json& o) { o["product_id"] = ""; }},
        {"an array in place of the entry",
         [](nlohmann::json& o) {
             o = nlohmann::json::array({1, 2});
         }},
        {"a null entry", [](nlohmann::json& o) { o = nullptr; }},
        {"a receipt for another product", [](nlohmann::json& o) { o["product_id"] = "gems"; }},
        {"the same transaction twice", [&good](nlohmann::json& o) { o = good; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of the sound document, so the damage of one case
        // doesn't carry over into the next.
        nlohmann::json doc = sound;
        c.spoil(doc["orders"][0]);
        WriteAll(OrdersFile(), doc.dump());
        eng::ScopedLogCapture log;
        std::unique_ptr<LocalStore> store;
        // The assignment sits inside the check, so a throw leaves the pointer null and the
        // assertion after it stops the test before the store is used.
        EXPECT_NO_THROW(store = Open());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.Count("set aside"), 1);
        // The survivor is the unconfirmed "gems", so the owned list includes orders that are still
        // pending.
        ASSERT_EQ(store->OwnedPurchases().size(), 1u);
        EXPECT_EQ(store->OwnedPurchases()[0].transactionId, good["transaction_id"].get<std::string>());
        // The spoilt "pass" owns nothing: buying it is a purchase, not a duplicate.
        pending.clear();
        failed.clear();
        store->Purchase("pass");
        EXPECT_TRUE(failed.empty());
        EXPECT_EQ(pending.size(), 1u);
        // The file is looked at after another purchase and the end of the store, so the refused
        // entry has to outlast the load itself.
        store.reset();
        // What could not be read is kept as it was.
        EXPECT_NE(ReadAll(OrdersFile()).find("\"refused\""), std::string::npos);
        std::filesystem::remove(OrdersFile());
    }
}

// Puts something unreadable where the orders file belongs, once per kind. The store must start
// empty, move the thing aside without changing its type, and then sell as usual into a new file.
TEST_F(LocalStoreOrdersTest, AnOrdersFileThatCantBeReadWholeIsMovedAsideNeverWrittenOver) {
    const std::string sound = SoundOrders();
    struct Case {
        eng::test::Hostile kind;
    };
    for (const auto kind :
         {eng::test::Hostile::DeepNesting, eng::test::Hostile::HugeSize, eng::test::Hostile::Fifo,
          eng::test::Hostile::Directory, eng::test::Hostile::SymlinkOut, eng::test::Hostile::NoPermission}) {
        SCOPED_TRACE(eng::test::ToString(kind));
        std::error_code ec;
        // A round leaves both a new orders file and the one set aside, so the whole folder is
        // emptied. Owner rights are added first because a round may leave an entry without them,
        // and the error code keeps a failure from throwing.
        for (const auto& entry : std::filesystem::directory_iterator(StoreFolder())) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
            std::filesystem::remove_all(entry.path(), ec);
        }
        const auto outside = folder.Path() / "outside";
        // The size limit itself is passed as the padding, so the huge file is over the limit by
        // the length of the sound orders and the padding's own wrapping.
        eng::test::PlaceHostile(kind, OrdersFile(), sound, outside, LocalStore::kMaxOrdersFile);
        const std::string placed = eng::test::TypeAt(OrdersFile());
        // Opening a named pipe for reading can block until a writer comes, so the work runs under
        // a time limit and a hang becomes a failure.
        eng::test::RunBounded(std::string("orders file: ") + eng::test::ToString(kind), 20, [&] {
            eng::ScopedLogCapture log;
            pending.clear();
            std::unique_ptr<LocalStore> store;
            EXPECT_NO_THROW(store = Open());
            ASSERT_NE(store, nullptr);
            // The linked file and the one without permission both hold sound orders, yet none of
            // them may count as owned.
            EXPECT_TRUE(store->OwnedPurchases().empty());
            EXPECT_GE(log.Count("the orders file can't be read"), 1);
            // Reported, and kept under its own name, exactly as it was.
            ASSERT_FALSE(store->SetAsideOrdersFile().empty());
            EXPECT_EQ(eng::test::TypeAt(store->SetAsideOrdersFile()), placed);
            // A new purchase starts a new file beside it.
            store->Purchase("gems");
            EXPECT_EQ(pending.size(), 1u);
            EXPECT_EQ(eng::test::TypeAt(OrdersFile()), "file");
            EXPECT_EQ(eng::test::TypeAt(store->SetAsideOrdersFile()), placed);
        });
        if (kind == eng::test::Hostile::SymlinkOut) {
            // The link's target must still hold the old orders: neither the move nor the new
            // purchase may write through the link.
            EXPECT_EQ(ReadAll(outside / LocalStore::kOrdersFile), sound);
        }
    }
}

// The planted order agrees with itself: its receipt is signed by the very key lying beside it. It
// still has to be refused, because the store judges by the shipped public key.
TEST_F(LocalStoreOrdersTest, AKeyInTheFolderSignsNothing) {
    // Someone with the data folder puts a key of their own beside an order they signed with it.
    const sdk::ReceiptSigner forger = sdk::ReceiptSigner::Generate();
    WriteAll(StoreFolder() / LocalStore::kPrivateKeyFile, forger.PrivatePem());
    const std::string receipt = sdk::ReceiptSigner::MakeReceipt("LS.forged", "pass", 1);
    const nlohmann::json doc = {{"orders",
                                 {{{"transaction_id", "LS.forged"},
                                   {"product_id", "pass"},
                                   {"kind", 1},
                                   {"pending", false},
                                   {"receipt", receipt},
                                   {"signature", forger.Sign(receipt)}}}}};
    WriteAll(OrdersFile(), doc.dump());
    auto store = Open();
    EXPECT_TRUE(store->OwnedPurchases().empty());
    EXPECT_EQ(store->ReceiptPublicKey(), ShippedKey());
    // Since the planted "pass" isn't owned, buying it goes through, and the new receipt must
    // verify against the shipped key.
    store->Purchase("pass");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(sdk::ReceiptVerifier(ShippedKey()).Verify(pending[0], "pass").ok);
    EXPECT_FALSE(std::filesystem::exists(StoreFolder() / LocalStore::kPrivateKeyFile));
}

TEST_F(LocalStoreOrdersTest, AfterAPurchaseNoPrivateKeyIsInTheFolderOrTheLog) {
    // The capture begins before the first store opens, so lines logged while opening are searched
    // as well.
    eng::ScopedLogCapture log;
    {
        auto store = Open();
        store->Purchase("pass");
        ASSERT_EQ(pending.size(), 1u);
        store->ConfirmPurchase(pending[0].transactionId);
        store->Purchase("gems");
    }
    auto store = Open();
    store->FetchPurchases();
    // Searches the whole temporary folder, not just the store's part of it. The text looked for is
    // part of the header line of a private key in PEM form.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(ReadAll(entry.path()).find("PRIVATE KEY"), std::string::npos) << entry.path();
        }
    }
    for (const eng::LogEntry& line : log.Entries()) {
        EXPECT_EQ(line.message.find("PRIVATE KEY"), std::string::npos) << line.message;
    }
}

TEST_F(LocalStoreOrdersTest, AWriteThatFailsIsRetriedAndTheOrderStaysAsOnDisk) {
    int writes = 0;
    bool failing = false;
    // The hook runs before a written copy is renamed into place. Returning false makes that write
    // fail, and the counter shows how many times the store tried.
    eng::DataFolder::SetBeforeRenameHook([&](const std::filesystem::path&) {
        ++writes;
        return !failing;
    });
    // The hook is shared by the whole process and refers to local variables, so it has to be
    // removed even when an assertion returns early. Declared after those variables, this object is
    // destroyed before them.
    struct HookReset {
        ~HookReset() { eng::DataFolder::SetBeforeRenameHook(nullptr); }
    } reset;
    auto store = Open();
    store->Purchase("pass");
    ASSERT_EQ(pending.size(), 1u);

    // The confirmation can't reach the file: the order stays unconfirmed, here as on disk.
    failing = true;
    // The purchase above has already been saved, so the count restarts to cover the confirmation
    // alone.
    writes = 0;
    eng::ScopedLogCapture log;
    store->ConfirmPurchase(pending[0].transactionId);
    EXPECT_EQ(writes, LocalStore::kSaveAttempts);
    EXPECT_GE(log.Count("stays pending"), 1);
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    EXPECT_TRUE(store->OwnedPurchases()[0].pending);

    // A paid order that can't be kept is not taken.
    pending.clear();
    store->Purchase("gems");
    EXPECT_TRUE(pending.empty());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], PurchaseFailureReason::Unknown);
    EXPECT_EQ(store->OwnedPurchases().size(), 1u);

    // Writes work again before the store is closed and reopened. The new store still shows one
    // pending order, so neither the confirmation nor the "gems" reached the disk.
    failing = false;
    store.reset();
    store = Open();
    ASSERT_EQ(store->OwnedPurchases().size(), 1u);
    EXPECT_TRUE(store->OwnedPurchases()[0].pending);
}

} // namespace
