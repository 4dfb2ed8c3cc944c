#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// What kind of thing a store product is: bought again and again, once for good, or for a time.
enum class ProductKind : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why a purchase failed, as the store reports it.
enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
    // The store gave no order with its failure.
    NoOrder = 10,
};

// Which phone platform's rules the store follows (the purchase road differs a little between them).
enum class StorePlatform : int { Android = 0, IPhone = 1, MacOS = 2, Other = 3 };

// One line of the game's product catalogue: the id the store sells it under and its kind; the price is
// the store configuration's.
struct StoreCatalogueEntry {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    double price = 0;
    std::string currencyCode = "USD";
};

// A product as the store lists it.
struct StoreProduct {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

// An order: what was bought, its transaction id, and the store's receipt (a signed text naming both).
// Pending until the game confirms it; a pending order is delivered again until then.
struct StoreOrder {
    std::string transactionId;
    std::vector<std::string> cart;
    bool pending = true;
    std::string receipt;
    // Base64 of the store's signature of receipt.
    std::string signature;
};

// What the store tells the game. Every call comes on the main thread.
struct StoreEvents {
    std::function<void(const std::vector<StoreProduct>&)> onProductsFetched;
    std::function<void(const std::string& error)> onProductsFetchFailed;
    // The confirmed and the pending orders the store holds.
    std::function<void(const std::vector<StoreOrder>&)> onPurchasesFetched;
    std::function<void(const std::string& error)> onPurchasesFetchFailed;
    std::function<void()> onStoreDisconnected;
    std::function<void(const StoreOrder&)> onPurchasePending;
    // The order is absent when the store has none to give.
    std::function<void(const std::optional<StoreOrder>&, PurchaseFailureReason)> onPurchaseFailed;
};

// The platform's store: connects, lists the products, sells them and keeps the orders until the game
// confirms them. Answers come through the events (and Connect's callback) on the main thread, on the
// same frame or later.
class Store {
public:
    virtual ~Store() = default;

    // Replaces the listener; empty events stop the calls.
    virtual void SetEvents(StoreEvents events) = 0;
    virtual StorePlatform Platform() const = 0;
    // done(true) once connected, done(false, why) when the store can't be reached.
    virtual void Connect(std::function<void(bool connected, const std::string& error)> done) = 0;
    virtual void FetchProducts(const std::vector<StoreCatalogueEntry>& catalogue) = 0;
    virtual void FetchPurchases() = 0;
    // Starts a purchase; the answer is onPurchasePending or onPurchaseFailed.
    virtual void Purchase(const std::string& productId) = 0;
    // The game has granted the order: a consumable is used up, anything else stays owned.
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
    // Apple's restore of earlier purchases.
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& message)> done) = 0;

    virtual std::vector<StoreProduct> Products() const = 0;
    // Every order the store holds: confirmed one-time products and subscriptions, and unconfirmed orders.
    virtual std::vector<StoreOrder> OwnedPurchases() const = 0;
    virtual std::optional<StoreProduct> GetProduct(const std::string& productId) const = 0;
    // The public half of the key the store signs receipts with (PEM); the game checks receipts with it.
    virtual std::string ReceiptPublicKey() const = 0;
};

} // namespace sdk
