/*
 * Plays the shop: it lists products, sells them, signs receipts and keeps the orders until the
 * game confirms them. Fetches, purchases and restores answer through Later, which runs the answer
 * at once or queues it for Deliver. A paid purchase becomes a pending entry in orders_, is pushed
 * to the game, and is then erased or marked owned by ConfirmPurchase. That choice needs the
 * product's kind, so FetchProducts has to come before a confirmation for consumables to be used
 * up.
 */
#include "FakeStore.h"

#include <algorithm>

namespace gametest {

// Two separate keys: the game is given the public half of signer_, so what forger_ signs is well
// formed but does not verify.
FakeStore::FakeStore() : signer_(sdk::ReceiptSigner::Generate()), forger_(sdk::ReceiptSigner::Generate()) {}

// Without hold the answer runs before the store method returns, so the game's handlers are entered
// from inside its own request.
void FakeStore::Later(std::function<void()> f) {
    if (hold) {
        held_.push_back(std::move(f));
    } else {
        f();
    }
}

bool FakeStore::Deliver() {
    if (held_.empty()) {
        return false;
    }
    // Emptying the member first means that requests made by these callbacks, while hold is still
    // set, wait for the next Deliver.
    auto pending = std::move(held_);
    held_.clear();
    for (auto& f : pending) {
        f();
    }
    return true;
}

// Builds the order without storing it. Each call uses up a number, so ids run "FAKE.1", "FAKE.2"
// even when an order is thrown away.
sdk::StoreOrder FakeStore::MakeOrder(const std::string& productId) {
    sdk::StoreOrder order;
    order.transactionId = "FAKE." + std::to_string(nextTransaction_++);
    order.cart = {productId};
    order.pending = true;
    switch (receipt) {
    case Receipt::Sound:
        order.receipt = sdk::ReceiptSigner::MakeReceipt(order.transactionId, productId, 0);
        order.signature = signer_.Sign(order.receipt);
        break;
    case Receipt::ForgedKey:
        order.receipt = sdk::ReceiptSigner::MakeReceipt(order.transactionId, productId, 0);
        // The receipt text is made as in the sound case; the signing key alone differs.
        order.signature = forger_.Sign(order.receipt);
        break;
    case Receipt::AlteredProduct:
        // Signed for a cheap product, then edited to name this one.
        order.receipt = sdk::ReceiptSigner::MakeReceipt(order.transactionId, "cheap", 0);
        order.signature = signer_.Sign(order.receipt);
        order.receipt = sdk::ReceiptSigner::MakeReceipt(order.transactionId, productId, 0);
        break;
    case Receipt::OtherTransaction:
        // The signature verifies here. What gives it away is the receipt naming "someone.else"
        // while the order carries its own "FAKE." id.
        order.receipt = sdk::ReceiptSigner::MakeReceipt("someone.else", productId, 0);
        order.signature = signer_.Sign(order.receipt);
        break;
    }
    return order;
}

sdk::StoreOrder FakeStore::AddPendingOrder(const std::string& productId) {
    // Kept but not announced: the game hears of it at its next FetchPurchases, or when the test
    // calls PushPending.
    sdk::StoreOrder order = MakeOrder(productId);
    orders_.push_back(order);
    return order;
}

sdk::StoreOrder FakeStore::AddOwnedOrder(const std::string& productId) {
    sdk::StoreOrder order = MakeOrder(productId);
    order.pending = false;
    orders_.push_back(order);
    return order;
}

void FakeStore::PushPending(const sdk::StoreOrder& order) {
    if (events_.onPurchasePending) {
        events_.onPurchasePending(order);
    }
}

void FakeStore::Connect(std::function<void(bool, const std::string&)> done) {
    ++connects;
    if (done) {
        // Answered directly, not through Later, so hold does not delay a connection.
        done(online, online ? std::string() : std::string("offline"));
    }
}

void FakeStore::FetchProducts(const std::vector<sdk::StoreCatalogueEntry>& catalogue) {
    // Rebuilt from the catalogue each time, so a changed price takes effect at the next fetch.
    products_.clear();
    for (const sdk::StoreCatalogueEntry& entry : catalogue) {
        sdk::StoreProduct product;
        product.id = entry.id;
        product.kind = entry.kind;
        product.availableToPurchase = price > 0;
        product.localizedPrice = price;
        product.isoCurrencyCode = "USD";
        product.localizedPriceString = "$" + std::to_string(static_cast<int>(price)) + "." +
                                       std::to_string(static_cast<int>(price * 100 + 0.5) % 100);
        products_.push_back(std::move(product));
    }
    Later([this] {
        if (events_.onProductsFetched) {
            events_.onProductsFetched(products_);
        }
    });
}

void FakeStore::FetchPurchases() {
    ++purchaseFetches;
    Later([this] {
        // Read when the answer is delivered, so a test can go offline between a held request and
        // Deliver.
        if (!online) {
            if (events_.onPurchasesFetchFailed) {
                events_.onPurchasesFetchFailed("offline");
            }
            return;
        }
        if (events_.onPurchasesFetched) {
            events_.onPurchasesFetched(orders_);
        }
        // The handler may confirm an order at once, which can erase it from orders_; walking a
        // copy keeps the loop valid.
        const std::vector<sdk::StoreOrder> snapshot = orders_;
        for (const sdk::StoreOrder& order : snapshot) {
            if (order.pending) {
                PushPending(order);
            }
        }
    });
}

void FakeStore::Purchase(const std::string& productId) {
    purchases.push_back(productId);
    // Fixed at the time of asking, so a held purchase keeps its answer if the script changes. The
    // receipt script is read later, when the order is made.
    const Answer a = answer;
    Later([this, productId, a] {
        auto fail = [this, &productId](sdk::PurchaseFailureReason reason) {
            if (events_.onPurchaseFailed) {
                // A failed order names its product in the cart and has no transaction id or
                // receipt.
                sdk::StoreOrder order;
                order.cart = {productId};
                events_.onPurchaseFailed(order, reason);
            }
        };
        switch (a) {
        case Answer::Pay: {
            // Stored before it is pushed, so a handler that confirms straight away finds it.
            const sdk::StoreOrder order = AddPendingOrder(productId);
            PushPending(order);
            break;
        }
        case Answer::Decline:
            fail(sdk::PurchaseFailureReason::PaymentDeclined);
            break;
        case Answer::Cancel:
            fail(sdk::PurchaseFailureReason::UserCancelled);
            break;
        case Answer::Duplicate:
            fail(sdk::PurchaseFailureReason::DuplicateTransaction);
            break;
        case Answer::Silence:
            break;
        }
    });
}

void FakeStore::ConfirmPurchase(const std::string& transactionId) {
    if (onConfirm) {
        onConfirm(transactionId);
    }
    // The order stays pending and is not listed in confirmed, so the next FetchPurchases offers it
    // again.
    if (loseConfirmations) {
        return;
    }
    confirmed.push_back(transactionId);
    for (auto it = orders_.begin(); it != orders_.end(); ++it) {
        if (it->transactionId != transactionId) {
            continue;
        }
        const std::optional<sdk::StoreProduct> product = GetProduct(it->cart.empty() ? std::string() : it->cart[0]);
        // A consumable is used up; anything else stays owned.
        if (product && product->kind == sdk::ProductKind::Consumable) {
            // Erasing spoils the iterator, so the loop has to end at the return below.
            orders_.erase(it);
        } else {
            it->pending = false;
        }
        return;
    }
}

void FakeStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    // Reports success, online or not, and sends no orders; the game gets those through
    // FetchPurchases.
    Later([done] {
        if (done) {
            done(true, {});
        }
    });
}

// Knows just the products of the last FetchProducts, so it finds nothing before the first one.
std::optional<sdk::StoreProduct> FakeStore::GetProduct(const std::string& productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&productId](const sdk::StoreProduct& p) { return p.id == productId; });
    return it != products_.end() ? std::optional<sdk::StoreProduct>(*it) : std::nullopt;
}

} // namespace gametest
