#pragma once

#include "sdk/ReceiptSigner.h"
#include "sdk/Store.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// The desktop's store. It really sells: each purchase asks the player (Pay, Decline, Cancel) in a dialog of
// its own, issues an order whose receipt it signs with its Ed25519 key, and keeps the owned and the
// unconfirmed orders in its own file, so an order the game never confirmed is delivered again on the next
// connect. A one-time product already owned is refused as a duplicate transaction. It follows the Android
// road (no restore of transactions).
//
// The signing key is the store's own, as a real store's is on its servers: it is never read from or written to
// the folder, which anyone who can write the data folder controls. The orders file there is untrusted input: an
// entry of the wrong shape, or whose receipt the store did not sign, is set aside (kept in the file, never
// served). A file that can't be read whole is renamed aside, never written over.
class LocalStore final : public Store {
public:
    enum class Answer : int { Pay = 0, Decline = 1, Cancel = 2 };
    // Asks the player about a purchase; answer exactly once (later is fine).
    using Dialog = std::function<void(const StoreProduct& product, std::function<void(Answer)> answer)>;

    struct Options {
        // Where the key pair and the orders live (created when missing).
        std::filesystem::path folder;
        // The store can't be reached: Connect fails.
        bool offline = false;
        // The answer when there is no dialog (headless runs).
        Answer headlessAnswer = Answer::Cancel;
        // The store's private signing key (PEM); empty: the desktop store's own, whose public half the game
        // ships.
        std::string signingKey;
    };

    explicit LocalStore(Options options);

    // The settings of the environment: PELLORIN_STORE_OFFLINE=1, PELLORIN_STORE_ANSWER=pay|decline|cancel.
    static Options OptionsFromEnvironment(std::filesystem::path folder);
    // "pay", "decline" or "cancel"; anything else is cancel.
    static Answer ParseAnswer(std::string_view text);

    // Null: the headless answer is used.
    void SetDialog(Dialog dialog) { dialog_ = std::move(dialog); }
    void SetOffline(bool offline) { options_.offline = offline; }

    void SetEvents(StoreEvents events) override { events_ = std::move(events); }
    StorePlatform Platform() const override { return StorePlatform::Android; }
    void Connect(std::function<void(bool, const std::string&)> done) override;
    void FetchProducts(const std::vector<StoreCatalogueEntry>& catalogue) override;
    void FetchPurchases() override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
    std::vector<StoreProduct> Products() const override { return products_; }
    std::vector<StoreOrder> OwnedPurchases() const override;
    std::optional<StoreProduct> GetProduct(const std::string& productId) const override;
    std::string ReceiptPublicKey() const override { return signer_.PublicPem(); }

    // Where an orders file that could not be read whole was moved; empty when none was this run.
    const std::filesystem::path& SetAsideOrdersFile() const { return setAside_; }

    static constexpr const char* kOrdersFile = "orders.json";
    // Earlier versions kept their key pair in the folder; it is removed on sight (nothing trusts it).
    static constexpr const char* kPrivateKeyFile = "receipt_key.pem";
    static constexpr const char* kPublicKeyFile = "receipt_key.pub.pem";
    static constexpr std::size_t kMaxOrdersFile = 4 * 1024 * 1024;
    static constexpr std::size_t kMaxOrders = 10000;
    // Attempts of one write of the orders before it counts as failed.
    static constexpr int kSaveAttempts = 3;

private:
    struct KeptOrder {
        StoreOrder order;
        ProductKind kind = ProductKind::Consumable;
    };

    void LoadKeys();
    void LoadOrders();
    void SetAside(const std::string& why);
    // Writes the orders, retrying; false (logged) when every attempt failed.
    bool SaveOrders();
    void Answered(const StoreProduct& product, Answer answer);
    std::string NewTransactionId() const;

    Options options_;
    Dialog dialog_;
    StoreEvents events_;
    ReceiptSigner signer_;
    bool connected_ = false;
    bool buying_ = false;
    std::vector<StoreProduct> products_;
    std::vector<KeptOrder> orders_;
    // Entries of the file the store will not serve, written back as they were.
    std::vector<std::string> refused_;
    std::filesystem::path setAside_;
    // An unreadable orders file could not be moved aside: nothing is written over it.
    bool keepNothing_ = false;
};

} // namespace sdk
