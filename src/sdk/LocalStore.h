#pragma once

#include "sdk/ReceiptSigner.h"
#include "sdk/Store.h"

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

    static constexpr const char* kOrdersFile = "orders.json";
    static constexpr const char* kPrivateKeyFile = "receipt_key.pem";
    static constexpr const char* kPublicKeyFile = "receipt_key.pub.pem";

private:
    struct KeptOrder {
        StoreOrder order;
        ProductKind kind = ProductKind::Consumable;
    };

    void LoadKeys();
    void LoadOrders();
    bool SaveOrders() const;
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
};

} // namespace sdk
