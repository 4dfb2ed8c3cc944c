#include "sdk/LocalStore.h"

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/platform/DataFolder.h"
#include "sdk/ReceiptVerifier.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace sdk {

namespace {

constexpr int kMaxOrdersDepth = 8;
constexpr std::size_t kMaxIdLength = 256;

// The desktop store's signing key: its side of the stand-in, as a real store's lives on its servers. The game
// ships the public half (settings/StoreKey) and checks receipts with that alone.
constexpr const char* kDesktopStoreKey = "-----BEGIN PRIVATE KEY-----\n"
                                         "MC4CAQAwBQYDK2VwBCIEINwAw7Zd9d1SgqyUa1owEUaqX5bfUuFz7GmyOQcyMIoe\n"
                                         "-----END PRIVATE KEY-----\n";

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
    signer_ = ReceiptSigner::FromPrivatePem(options_.signingKey.empty() ? std::string_view(kDesktopStoreKey)
                                                                        : std::string_view(options_.signingKey));
    if (!signer_.IsValid()) {
        eng::Log::Error("[LocalStore] the store's signing key is unreadable; no receipt will check");
    }
    // A key pair an earlier version left in the folder: nothing trusts it, and a private key has no place there.
    for (const char* name : {kPrivateKeyFile, kPublicKeyFile}) {
        std::error_code ec;
        if (std::filesystem::remove(options_.folder / name, ec)) {
            eng::Log::Info(std::string("[LocalStore] removed the old ") + name + " from the store folder");
        }
    }
}

void LocalStore::SetAside(const std::string& why) {
    const auto path = options_.folder / kOrdersFile;
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside =
        options_.folder / (std::string(kOrdersFile) + ".unreadable-" + std::to_string(now) + "-" + NewTransactionId());
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        // Not even movable: the store keeps nothing this run rather than write over orders it could not read.
        aside.clear();
        keepNothing_ = true;
        eng::Log::Error("[LocalStore] the orders file can't be read (" + why + ") nor moved aside (" + ec.message() +
                        "); orders are not kept this run");
        return;
    }
    setAside_ = aside;
    eng::Log::Error("[LocalStore] the orders file can't be read (" + why + "); kept as " + aside.filename().string() +
                    ", the store starts a new one");
}

void LocalStore::LoadOrders() {
    const auto path = options_.folder / kOrdersFile;
    std::string text;
    // A link is refused like a pipe: the store's file is its own, never one somewhere else.
    const eng::RegularFile::Result read = eng::RegularFile::Read(path, kMaxOrdersFile, text, false);
    if (read.status == eng::RegularFile::Status::Missing) {
        return;
    }
    if (!read.Ok()) {
        SetAside(read.error);
        return;
    }
    // Deeper than an orders file ever is: refused by the parser before it builds anything.
    const auto depthLimit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        return depth <= kMaxOrdersDepth;
    };
    const nlohmann::json doc = nlohmann::json::parse(text, depthLimit, false);
    const auto orders = doc.is_object() ? doc.find("orders") : doc.end();
    if (!doc.is_object() || orders == doc.end() || !orders->is_array()) {
        SetAside("not an orders document");
        return;
    }
    if (const auto kept = doc.find("refused"); kept != doc.end() && kept->is_array()) {
        for (const nlohmann::json& entry : *kept) {
            if (refused_.size() < kMaxOrders) {
                refused_.push_back(entry.dump());
            }
        }
    }
    std::size_t index = 0;
    for (const nlohmann::json& o : *orders) {
        const std::string why = [&]() -> std::string {
            if (!o.is_object()) {
                return "not an object";
            }
            for (const char* field : {"transaction_id", "product_id"}) {
                const auto it = o.find(field);
                if (it == o.end() || !it->is_string() || it->get_ref<const std::string&>().empty() ||
                    it->get_ref<const std::string&>().size() > kMaxIdLength) {
                    return std::string(field) + " is not a name";
                }
            }
            for (const char* field : {"receipt", "signature"}) {
                const auto it = o.find(field);
                if (it == o.end() || !it->is_string()) {
                    return std::string(field) + " is not a text";
                }
            }
            if (const auto it = o.find("pending"); it != o.end() && !it->is_boolean()) {
                return "pending is not true or false";
            }
            if (const auto it = o.find("kind");
                it != o.end() && (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 2)) {
                return "kind is not a product kind";
            }
            return {};
        }();
        ++index;
        KeptOrder kept;
        if (why.empty()) {
            kept.order.transactionId = o["transaction_id"].get<std::string>();
            kept.order.cart = {o["product_id"].get<std::string>()};
            kept.order.pending = o.value("pending", true);
            kept.order.receipt = o["receipt"].get<std::string>();
            kept.order.signature = o["signature"].get<std::string>();
            kept.kind = static_cast<ProductKind>(o.value("kind", 0));
        }
        const auto same = [&kept](const KeptOrder& k) { return k.order.transactionId == kept.order.transactionId; };
        std::string refusal = why;
        if (refusal.empty() && !ReceiptVerifier(signer_.PublicPem()).Verify(kept.order, {}).ok) {
            refusal = "its receipt is not the store's";
        } else if (refusal.empty() && std::any_of(orders_.begin(), orders_.end(), same)) {
            refusal = "its transaction is listed twice";
        } else if (refusal.empty() && orders_.size() >= kMaxOrders) {
            refusal = "the store keeps no more orders";
        }
        if (!refusal.empty()) {
            eng::Log::Error("[LocalStore] order " + std::to_string(index) +
                            " of the orders file is set aside: " + refusal);
            if (refused_.size() < kMaxOrders) {
                refused_.push_back(o.dump());
            }
            continue;
        }
        orders_.push_back(std::move(kept));
    }
}

bool LocalStore::SaveOrders() {
    nlohmann::json orders = nlohmann::json::array();
    for (const KeptOrder& kept : orders_) {
        orders.push_back({{"transaction_id", kept.order.transactionId},
                          {"product_id", kept.order.cart.empty() ? std::string() : kept.order.cart.front()},
                          {"kind", static_cast<int>(kept.kind)},
                          {"pending", kept.order.pending},
                          {"receipt", kept.order.receipt},
                          {"signature", kept.order.signature}});
    }
    nlohmann::json doc = {{"orders", orders}};
    if (!refused_.empty()) {
        nlohmann::json refused = nlohmann::json::array();
        for (const std::string& entry : refused_) {
            refused.push_back(nlohmann::json::parse(entry, nullptr, false));
        }
        doc["refused"] = std::move(refused);
    }
    if (keepNothing_) {
        eng::Log::Error("[LocalStore] the orders are not kept: an unreadable orders file holds their place");
        return false;
    }
    const std::string bytes = doc.dump(1);
    for (int attempt = 1; attempt <= kSaveAttempts; ++attempt) {
        if (eng::DataFolder::WriteFileAtomic(options_.folder / kOrdersFile, bytes)) {
            return true;
        }
    }
    eng::Log::Error("[LocalStore] can't keep the orders after " + std::to_string(kSaveAttempts) + " attempts");
    return false;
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
    // Paid is paid: the order is on disk before the game hears of it. One that can't be kept is not taken.
    if (!SaveOrders()) {
        orders_.pop_back();
        eng::Log::Error("[LocalStore] the purchase of " + product.id + " is refused: its order can't be kept");
        if (events_.onPurchaseFailed) {
            StoreOrder refused;
            refused.cart = {product.id};
            events_.onPurchaseFailed(refused, PurchaseFailureReason::Unknown);
        }
        return;
    }
    if (events_.onPurchasePending) {
        events_.onPurchasePending(kept.order);
    }
}

void LocalStore::ConfirmPurchase(const std::string& transactionId) {
    for (auto it = orders_.begin(); it != orders_.end(); ++it) {
        if (it->order.transactionId != transactionId) {
            continue;
        }
        const KeptOrder before = *it;
        if (it->kind == ProductKind::Consumable) {
            it = orders_.erase(it);
        } else {
            it->order.pending = false;
        }
        if (!SaveOrders()) {
            // Unconfirmed on disk, so unconfirmed here too: it is delivered again, and the game's own record of
            // what it granted answers it.
            if (before.kind == ProductKind::Consumable) {
                orders_.insert(it, before);
            } else {
                it->order.pending = before.order.pending;
            }
            eng::Log::Error("[LocalStore] order " + transactionId + " stays pending: its confirmation can't be kept");
        }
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
