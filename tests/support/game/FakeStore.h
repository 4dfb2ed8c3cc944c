#pragma once

#include "sdk/ReceiptSigner.h"
#include "sdk/Store.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace gametest {

// A store the test scripts: how it answers a purchase (pay, decline, cancel, a duplicate transaction, or
// silence), whether answers wait for Deliver, orders placed "on another device", and receipts that are
// forged, altered or belong to someone else. Its receipts are signed for real, so the game's check runs.
class FakeStore final : public sdk::Store {
public:
    enum class Answer { Pay, Decline, Cancel, Duplicate, Silence };
    enum class Receipt { Sound, ForgedKey, AlteredProduct, OtherTransaction };

    FakeStore();

    // ---- script ----
    bool online = true;
    sdk::StorePlatform platform = sdk::StorePlatform::Android;
    // Nothing is sold until a test says so: a purchase a test did not mean to make is cancelled.
    Answer answer = Answer::Cancel;
    Receipt receipt = Receipt::Sound;
    // Answers (of purchases and fetches) wait in a queue until Deliver.
    bool hold = false;
    // Runs when the game confirms an order (before the store forgets it), with its transaction id.
    std::function<void(const std::string&)> onConfirm;
    // Confirmations never reach the store (the game stopped right after its save).
    bool loseConfirmations = false;
    // Default price of every catalogue product; 0 makes them unavailable.
    double price = 1.99;

    // Runs the held answers in order; false when there were none.
    bool Deliver();
    // An order the store holds unconfirmed (paid on this device but never confirmed, or bought elsewhere).
    sdk::StoreOrder AddPendingOrder(const std::string& productId);
    // A confirmed order of a one-time product (bought on another device).
    sdk::StoreOrder AddOwnedOrder(const std::string& productId);
    // Delivers an order to the game as the store would, unasked.
    void PushPending(const sdk::StoreOrder& order);
    // Signs an order as this store does, with the current receipt script.
    sdk::StoreOrder MakeOrder(const std::string& productId);

    // ---- what happened ----
    std::vector<std::string> purchases;
    std::vector<std::string> confirmed;
    int connects = 0;
    int purchaseFetches = 0;
    const std::vector<sdk::StoreOrder>& Orders() const { return orders_; }

    // ---- sdk::Store ----
    void SetEvents(sdk::StoreEvents events) override { events_ = std::move(events); }
    sdk::StorePlatform Platform() const override { return platform; }
    void Connect(std::function<void(bool, const std::string&)> done) override;
    void FetchProducts(const std::vector<sdk::StoreCatalogueEntry>& catalogue) override;
    void FetchPurchases() override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
    std::vector<sdk::StoreProduct> Products() const override { return products_; }
    std::vector<sdk::StoreOrder> OwnedPurchases() const override { return orders_; }
    std::optional<sdk::StoreProduct> GetProduct(const std::string& productId) const override;
    std::string ReceiptPublicKey() const override { return signer_.PublicPem(); }

private:
    void Later(std::function<void()> f);

    sdk::ReceiptSigner signer_;
    sdk::ReceiptSigner forger_;
    sdk::StoreEvents events_;
    std::vector<sdk::StoreProduct> products_;
    std::vector<sdk::StoreOrder> orders_;
    std::deque<std::function<void()>> held_;
    int nextTransaction_ = 1;
};

} // namespace gametest
