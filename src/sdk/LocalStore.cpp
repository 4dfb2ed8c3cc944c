#include "sdk/LocalStore.h"

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace sdk {

namespace {

constexpr std::size_t kMaxOrdersFile = 4 * 1024 * 1024;
constexpr std::size_t kMaxKeyFile = 16 * 1024;

std::string PriceText(double price, const std::string& currency) {
    char text[64];
    if (currency == "USD") {
        std::snprintf(text, sizeof text, "$%.2f", price);
    } else {
        std::snprintf(text, sizeof text, "%.2f %s", price, currency.c_str());
    }
    return text;
}

} // namespace

LocalStore::LocalStore(Options options) : options_(std::move(options)) {
    std::error_code ec;
    std::filesystem::create_directories(options_.folder, ec);
    std::filesystem::permissions(options_.folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    LoadKeys();
    LoadOrders();
}

LocalStore::Options LocalStore::OptionsFromEnvironment(std::filesystem::path folder) {
    Options options;
    options.folder = std::move(folder);
    const char* offline = std::getenv("PELLORIN_STORE_OFFLINE");
    options.offline = offline != nullptr && std::string_view(offline) == "1";
    const char* answer = std::getenv("PELLORIN_STORE_ANSWER");
    options.headlessAnswer = ParseAnswer(answer != nullptr ? answer : "");
    return options;
}

LocalStore::Answer LocalStore::ParseAnswer(std::string_view text) {
    if (text == "pay") {
        return Answer::Pay;
    }
    if (text == "decline") {
        return Answer::Decline;
    }
    return Answer::Cancel;
}

void LocalStore::LoadKeys() {
    const auto privatePath = options_.folder / kPrivateKeyFile;
    std::string pem;
    if (eng::DataFolder::ReadFile(privatePath, kMaxKeyFile, pem)) {
        signer_ = ReceiptSigner::FromPrivatePem(pem);
        if (!signer_.IsValid()) {
            eng::Log::Error("[LocalStore] the receipt key is unreadable; a new one is made (earlier receipts no "
                            "longer check)");
        }
    }
    if (!signer_.IsValid()) {
        signer_ = ReceiptSigner::Generate();
        if (!eng::DataFolder::WriteFileAtomic(privatePath, signer_.PrivatePem())) {
            eng::Log::Error("[LocalStore] can't keep the receipt key");
        }
        std::error_code ec;
        std::filesystem::permissions(privatePath,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
    }
    eng::DataFolder::WriteFileAtomic(options_.folder / kPublicKeyFile, signer_.PublicPem());
}

void LocalStore::LoadOrders() {
    std::string text;
    if (!eng::DataFolder::ReadFile(options_.folder / kOrdersFile, kMaxOrdersFile, text)) {
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("orders") || !doc["orders"].is_array()) {
        eng::Log::Error("[LocalStore] the orders file is damaged; it is read as empty");
        return;
    }
    for (const nlohmann::json& o : doc["orders"]) {
        if (!o.is_object() || !o.value("transaction_id", nlohmann::json()).is_string() ||
            !o.value("product_id", nlohmann::json()).is_string()) {
            continue;
        }
        KeptOrder kept;
        kept.order.transactionId = o["transaction_id"].get<std::string>();
        kept.order.cart = {o["product_id"].get<std::string>()};
        kept.order.pending = o.value("pending", true);
        kept.order.receipt = o.value("receipt", std::string());
        kept.order.signature = o.value("signature", std::string());
        const int kind = o.value("kind", 0);
        kept.kind = kind >= 0 && kind <= 2 ? static_cast<ProductKind>(kind) : ProductKind::Consumable;
        orders_.push_back(std::move(kept));
    }
}

bool LocalStore::SaveOrders() const {
    nlohmann::json orders = nlohmann::json::array();
    for (const KeptOrder& kept : orders_) {
        orders.push_back({{"transaction_id", kept.order.transactionId},
                          {"product_id", kept.order.cart.empty() ? std::string() : kept.order.cart.front()},
                          {"kind", static_cast<int>(kept.kind)},
                          {"pending", kept.order.pending},
                          {"receipt", kept.order.receipt},
                          {"signature", kept.order.signature}});
    }
    const nlohmann::json doc = {{"orders", orders}};
    if (!eng::DataFolder::WriteFileAtomic(options_.folder / kOrdersFile, doc.dump(1))) {
        eng::Log::Error("[LocalStore] can't keep the orders");
        return false;
    }
    return true;
}

void LocalStore::Connect(std::function<void(bool, const std::string&)> done) {
    connected_ = !options_.offline;
    if (done) {
        done(connected_, connected_ ? std::string() : std::string("the store is offline"));
    }
}

void LocalStore::FetchProducts(const std::vector<StoreCatalogueEntry>& catalogue) {
    if (!connected_) {
        if (events_.onProductsFetchFailed) {
            events_.onProductsFetchFailed("not connected");
        }
        return;
    }
    products_.clear();
    for (const StoreCatalogueEntry& entry : catalogue) {
        if (entry.id.empty() || GetProduct(entry.id)) {
            continue;
        }
        StoreProduct product;
        product.id = entry.id;
        product.kind = entry.kind;
        product.availableToPurchase = entry.price > 0;
        product.localizedPrice = entry.price;
        product.isoCurrencyCode = entry.currencyCode;
        product.localizedPriceString = PriceText(entry.price, entry.currencyCode);
        products_.push_back(std::move(product));
    }
    if (events_.onProductsFetched) {
        events_.onProductsFetched(products_);
    }
}

std::vector<StoreOrder> LocalStore::OwnedPurchases() const {
    std::vector<StoreOrder> out;
    out.reserve(orders_.size());
    for (const KeptOrder& kept : orders_) {
        out.push_back(kept.order);
    }
    return out;
}

void LocalStore::FetchPurchases() {
    if (!connected_) {
        if (events_.onPurchasesFetchFailed) {
            events_.onPurchasesFetchFailed("not connected");
        }
        return;
    }
    if (events_.onPurchasesFetched) {
        events_.onPurchasesFetched(OwnedPurchases());
    }
    // What the game never confirmed comes again, as a store does until it hears back.
    for (const StoreOrder& order : OwnedPurchases()) {
        if (order.pending && events_.onPurchasePending) {
            events_.onPurchasePending(order);
        }
    }
}

std::optional<StoreProduct> LocalStore::GetProduct(const std::string& productId) const {
    for (const StoreProduct& product : products_) {
        if (product.id == productId) {
            return product;
        }
    }
    return std::nullopt;
}

void LocalStore::Purchase(const std::string& productId) {
    const auto fail = [this, &productId](PurchaseFailureReason reason, std::string transactionId) {
        if (events_.onPurchaseFailed) {
            StoreOrder order;
            order.transactionId = std::move(transactionId);
            order.cart = {productId};
            events_.onPurchaseFailed(order, reason);
        }
    };
    const std::optional<StoreProduct> product = GetProduct(productId);
    if (!connected_) {
        fail(PurchaseFailureReason::PurchasingUnavailable, {});
        return;
    }
    if (!product || !product->availableToPurchase) {
        fail(PurchaseFailureReason::ProductUnavailable, {});
        return;
    }
    if (buying_) {
        fail(PurchaseFailureReason::ExistingPurchasePending, {});
        return;
    }
    for (const KeptOrder& kept : orders_) {
        // One-time products and running subscriptions are owned while the store holds an order of them.
        if (kept.kind != ProductKind::Consumable && !kept.order.cart.empty() && kept.order.cart.front() == productId) {
            fail(PurchaseFailureReason::DuplicateTransaction, kept.order.transactionId);
            return;
        }
    }
    buying_ = true;
    const StoreProduct asked = *product;
    auto answer = [this, asked, answered = false](Answer a) mutable {
        if (!answered) {
            answered = true;
            Answered(asked, a);
        }
    };
    if (dialog_) {
        dialog_(asked, std::move(answer));
    } else {
        answer(options_.headlessAnswer);
    }
}

void LocalStore::Answered(const StoreProduct& product, Answer answer) {
    buying_ = false;
    if (answer != Answer::Pay) {
        if (events_.onPurchaseFailed) {
            StoreOrder order;
            order.cart = {product.id};
            events_.onPurchaseFailed(order, answer == Answer::Decline ? PurchaseFailureReason::PaymentDeclined
                                                                      : PurchaseFailureReason::UserCancelled);
        }
        return;
    }
    KeptOrder kept;
    kept.kind = product.kind;
    kept.order.transactionId = NewTransactionId();
    kept.order.cart = {product.id};
    kept.order.pending = true;
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    kept.order.receipt = ReceiptSigner::MakeReceipt(kept.order.transactionId, product.id, now);
    kept.order.signature = signer_.Sign(kept.order.receipt);
    orders_.push_back(kept);
    // Paid is paid: the order is on disk before the game hears of it.
    SaveOrders();
    if (events_.onPurchasePending) {
        events_.onPurchasePending(kept.order);
    }
}

void LocalStore::ConfirmPurchase(const std::string& transactionId) {
    for (auto it = orders_.begin(); it != orders_.end(); ++it) {
        if (it->order.transactionId != transactionId) {
            continue;
        }
        if (it->kind == ProductKind::Consumable) {
            orders_.erase(it);
        } else {
            it->order.pending = false;
        }
        SaveOrders();
        return;
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    if (done) {
        done(false, "restoring transactions is not part of this store");
    }
}

std::string LocalStore::NewTransactionId() const {
    unsigned char bytes[12];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        // Still unique enough for one player's orders.
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        for (std::size_t i = 0; i < sizeof bytes; ++i) {
            bytes[i] = static_cast<unsigned char>(static_cast<unsigned long long>(ticks) >> ((i % 8) * 8));
        }
    }
    std::string id = "LS.";
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        id += hex;
    }
    return id;
}

} // namespace sdk
