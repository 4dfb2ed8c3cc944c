/*
 * Carries a purchase from the store connection to a confirmed order. Init connects and chains the
 * product and purchase fetches; later the store's callbacks drive the work. processPurchaseType
 * says whether a buy or a restore is running and so decides who handles an order: AcceptOrder for
 * the awaited product of a buy, HandleUnaskedOrder and DeliverOrder for the rest. Both roads check
 * the receipt, record the transaction id in the shop data, save and then confirm. That recorded id
 * is what turns a repeated delivery into a mere confirmation.
 */
#include "game/shop/rules/InAppPurchaseManager.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "sdk/PlatformServices.h"
#include "sdk/ReceiptKey.h"
#include "sdk/ReceiptVerifier.h"

#include <algorithm>
#include <memory>

namespace {

using Reason = sdk::PurchaseFailureReason;

// The first cart entry stands for the whole order. An empty cart gives an empty string, which
// OnPurchasePending drops.
std::string FirstProduct(const sdk::StoreOrder& order) {
    return order.cart.empty() ? std::string() : order.cart.front();
}

// The place is read when the event is built, not when the buy starts, so curLocation must still
// hold the offer's place when the order arrives.
std::string LocationName() {
    GameRoot& root = Root();
    return std::string(InAppPurchaseLocationName(root.ShopSystem().curLocation));
}

} // namespace

sdk::Store& InAppPurchaseManager::Store() const {
    return sdk::PlatformServices::Store();
}

// The list is emptied first, so a load that fails leaves no products rather than those of an
// earlier load.
void InAppPurchaseManager::LoadCatalogue() {
    catalogue_.clear();
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    nlohmann::json doc;
    std::string error;
    // The order of the tests matters: the JSON library throws when a key is looked up with [] on
    // something that is not an object, so is_object comes before the look at "products".
    if (!engine->Service<eng::AssetService>().TryLoadSettings("StoreCatalogue", doc, error) || !doc.is_object() ||
        !doc.contains("products") || !doc["products"].is_array()) {
        eng::Log::Error("[InAppPurchaseManager] no store catalogue (" + error + "); nothing can be bought");
        return;
    }
    for (const nlohmann::json& p : doc["products"]) {
        // A missing id falls back to a null value, which is not a string, so the row is skipped
        // and the others still load.
        if (!p.is_object() || !p.value("id", nlohmann::json()).is_string()) {
            continue;
        }
        sdk::StoreCatalogueEntry entry;
        entry.id = p["id"].get<std::string>();
        // A row without a kind counts as consumable, and so does an unknown word: "bundle" matches
        // neither comparison and ends as Consumable, which keeps it out of every restore of
        // one-time products.
        const std::string kind = p.value("kind", std::string("consumable"));
        entry.kind = kind == "non_consumable" ? sdk::ProductKind::NonConsumable
                     : kind == "subscription" ? sdk::ProductKind::Subscription
                                              : sdk::ProductKind::Consumable;
        entry.price = p.value("price", 0.0);
        entry.currencyCode = p.value("currency", std::string("USD"));
        if (!entry.id.empty()) {
            catalogue_.push_back(std::move(entry));
        }
    }
}

// Loads the catalogue before connecting, because the connect answer hands it straight to
// FetchProducts.
void InAppPurchaseManager::Init() {
    LoadCatalogue();
    prevTransactionID = eng::ReactiveProperty<std::string>(std::string());
    sdk::StoreEvents events;
    events.onProductsFetched =
        eng::BindToLife(*this, [this](const std::vector<sdk::StoreProduct>& products) { OnProductsFetched(products); });
    events.onProductsFetchFailed =
        eng::BindToLife(*this, [this](const std::string& error) { OnProductsFetchFailed(error); });
    events.onPurchasesFetched =
        eng::BindToLife(*this, [this](const std::vector<sdk::StoreOrder>& orders) { OnPurchasesFetched(orders); });
    events.onPurchasesFetchFailed =
        eng::BindToLife(*this, [this](const std::string& error) { OnPurchasesFetchFailed(error); });
    events.onStoreDisconnected = eng::BindToLife(*this, [this] { OnStoreDisconnected(); });
    events.onPurchasePending =
        eng::BindToLife(*this, [this](const sdk::StoreOrder& order) { OnPurchasePending(order); });
    events.onPurchaseFailed = eng::BindToLife(
        *this, [this](const std::optional<sdk::StoreOrder>& order, Reason reason) { OnPurchaseFailed(order, reason); });
    // The handlers go in before Connect, as the fetch begun by its answer reports through them.
    Store().SetEvents(std::move(events));
    Store().Connect(eng::BindToLife(*this, [this](bool connected, const std::string& error) {
        if (!connected) {
            // Every buy fails at once from here on.
            eng::Log::Info("[InAppPurchaseManager] the store is not reachable: " + error);
            return;
        }
        // Set before the fetch, because GetProduct gives nothing while the flag is false.
        isStoreConnected = true;
        Store().FetchProducts(catalogue_);
    }));
}

// Second link of the start-up chain. The product list is not kept here, since GetProduct asks the
// store for each product when it is needed.
void InAppPurchaseManager::OnProductsFetched(const std::vector<sdk::StoreProduct>& /*products*/) {
    Store().FetchPurchases();
}

void InAppPurchaseManager::OnProductsFetchFailed(const std::string& /*error*/) {}

// From here on GetProduct returns nothing, new buys and restores fail at once, and product kinds
// come from the catalogue alone.
void InAppPurchaseManager::OnStoreDisconnected() {
    isStoreConnected = false;
}

std::optional<sdk::StoreProduct> InAppPurchaseManager::GetProduct(const std::string& productID) const {
    if (!isStoreConnected || productID.empty()) {
        return std::nullopt;
    }
    return Store().GetProduct(productID);
}

// A plain search in file order: if two rows share an id, the first one answers.
std::optional<sdk::StoreCatalogueEntry> InAppPurchaseManager::CatalogueEntry(const std::string& productId) const {
    for (const sdk::StoreCatalogueEntry& entry : catalogue_) {
        if (entry.id == productId) {
            return entry;
        }
    }
    return std::nullopt;
}

// The store's own kind wins. The catalogue answers while the store is disconnected or does not
// know the product, and an id found in neither counts as not one-time.
bool InAppPurchaseManager::IsNonConsumableProduct(const std::string& productId) const {
    if (productId.empty()) {
        return false;
    }
    if (const std::optional<sdk::StoreProduct> product = GetProduct(productId)) {
        return product->kind == sdk::ProductKind::NonConsumable;
    }
    const std::optional<sdk::StoreCatalogueEntry> entry = CatalogueEntry(productId);
    return entry && entry->kind == sdk::ProductKind::NonConsumable;
}

bool InAppPurchaseManager::checkItemBought(const std::string& productId) const {
    // Only an order whose receipt is the store's shows the product is owned: the store's list is its word.
    for (const sdk::StoreOrder& order : Store().OwnedPurchases()) {
        // The product is compared first, so the receipt check, which logs each refusal, runs only
        // for orders of this product.
        if (FirstProduct(order) == productId && Verify(order, productId)) {
            return true;
        }
    }
    return false;
}

// Looks only for an order with something in its cart and makes no receipt check, unlike
// checkItemBought. The list is held in a local so that begin and end belong to the same vector.
bool InAppPurchaseManager::checkItemBougthAnything() const {
    const std::vector<sdk::StoreOrder> orders = Store().OwnedPurchases();
    return std::any_of(orders.begin(), orders.end(), [](const sdk::StoreOrder& o) { return !o.cart.empty(); });
}

// True means the product is of a kind that can be restored, not that anything changed: a product
// already in the save also gives true. The receipt is not looked at here, so callers verify the
// order first.
bool InAppPurchaseManager::TryRestoreNonConsumableItem(const std::string& productID) {
    if (!IsNonConsumableProduct(productID) || ShopSystem::IsSubscribePackageProduct(productID)) {
        return false;
    }
    GameRoot& root = Root();
    // A product the save already has is not handed to the shop again.
    if (!root.UserData().IsInappBuy(productID)) {
        root.ShopSystem().AddRestorePackageProductID(productID);
    }
    return true;
}

// Callers pass the product they are about to grant, so the order is checked against that product
// and not merely for having a receipt.
bool InAppPurchaseManager::Verify(const sdk::StoreOrder& order, const std::string& expectedProduct) const {
    // The key the game ships, never the one a store (or a file beside it) offers.
    const sdk::ReceiptVerifier verifier(sdk::ReceiptKey::Current());
    const sdk::ReceiptVerifier::Verdict verdict = verifier.Verify(order, expectedProduct);
    if (!verdict.ok) {
        eng::Log::Error("[InAppPurchaseManager] order " + order.transactionId + " refused: " + verdict.reason);
    }
    return verdict.ok;
}

void InAppPurchaseManager::SyncStoreNonConsumablePurchases() {
    if (!isStoreConnected) {
        return;
    }
    GameRoot& root = Root();
    for (const sdk::StoreOrder& order : Store().OwnedPurchases()) {
        const std::string productId = FirstProduct(order);
        // Products already in the save are skipped before Verify, so a repeated sync costs no
        // receipt check for them.
        if (order.pending || !IsNonConsumableProduct(productId) || root.UserData().IsInappBuy(productId)) {
            continue;
        }
        // Owned elsewhere: only a receipt of the store's brings it into this save.
        if (Verify(order, productId)) {
            TryRestoreNonConsumableItem(productId);
        }
    }
}

bool InAppPurchaseManager::IsGranted(const std::string& transactionId) const {
    GameRoot& root = Root();
    // An order without an id can't be told from another, so it never counts as granted.
    if (transactionId.empty()) {
        return false;
    }
    const std::vector<std::string>& granted = root.UserData().Shopdata.Grantedtransactionids;
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

// New ids go to the back and the oldest leave from the front. With a limit of 100, a push that
// makes 101 erases 101 - 100 = 1 entry. The limit therefore sets how far back a repeated delivery
// is still recognised.
void InAppPurchaseManager::RecordGranted(const std::string& transactionId) {
    GameRoot& root = Root();
    if (transactionId.empty() || IsGranted(transactionId)) {
        return;
    }
    std::vector<std::string>& granted = root.UserData().Shopdata.Grantedtransactionids;
    granted.push_back(transactionId);
    if (granted.size() > ShopData::kGrantedTransactionKeep) {
        granted.erase(granted.begin(), granted.begin() + static_cast<std::ptrdiff_t>(
                                                             granted.size() - ShopData::kGrantedTransactionKeep));
    }
}

// Call this after RecordGranted: the file written here must already hold the id, or an order
// delivered again after a restart would not be recognised.
void InAppPurchaseManager::SaveThenConfirm(const std::string& transactionId) {
    GameRoot& root = Root();
    root.UserData().Save(true);
    if (!root.UserData().WaitForSave()) {
        // Unconfirmed, the store delivers it again and the granted list answers it.
        eng::Log::Error("[InAppPurchaseManager] the save did not reach the disk; order " + transactionId +
                        " stays unconfirmed");
        return;
    }
    Store().ConfirmPurchase(transactionId);
}

// Refuses early or takes the single purchase slot and hands over to the store; the result then
// arrives through OnPurchasePending or OnPurchaseFailed. A running restore holds the same slot, so
// it blocks a buy too.
void InAppPurchaseManager::BuyProductID(const std::string& productId, int idx,
                                        std::function<void(Result)> onCompeleteAction) {
    // Refusals answer the caller directly. EmitBuy would instead end the buy already in flight and
    // call that buy's completion.
    const auto failNow = [&onCompeleteAction] {
        if (onCompeleteAction) {
            onCompeleteAction(Result::Failed);
        }
    };
    // One buy at a time: a second would take the first one's answer and leave its caller unanswered.
    if (processPurchaseType != ProcessPurchaseType::Initialzing) {
        eng::Log::Info("[InAppPurchaseManager] a purchase is already under way; " + productId + " is refused");
        failNow();
        return;
    }
    const std::optional<sdk::StoreProduct> product = GetProduct(productId);
    if (!isStoreConnected || !product || !product->availableToPurchase) {
        failNow();
        return;
    }
    // State, completion and awaited product are set before Store().Purchase: an order arriving
    // while the state is still Initialzing would be handled as unasked and the caller would hear
    // nothing.
    processPurchaseType = ProcessPurchaseType::BuyProduct;
    buyCompletion_ = std::move(onCompeleteAction);
    awaitedProduct_ = productId;
    // Notes the order the store already lists for this product. If it holds "A1" and then delivers
    // "A1", AcceptOrder reports a re-delivery; if "B2" arrives, it is a new purchase.
    std::string held;
    for (const sdk::StoreOrder& order : Store().OwnedPurchases()) {
        if (FirstProduct(order) == productId) {
            held = order.transactionId;
            break;
        }
    }
    // Written even when nothing is held, so an id left from an earlier buy can't pass for a
    // re-delivery.
    prevTransactionID.SetValueAndForceNotify(held);
    tableIdx = idx;
    Store().Purchase(productId);
}

// Does nothing unless a buy is running, so a second answer to the same buy is dropped.
void InAppPurchaseManager::EmitBuy(Result result, const std::string& /*productId*/) {
    if (processPurchaseType != ProcessPurchaseType::BuyProduct) {
        return;
    }
    processPurchaseType = ProcessPurchaseType::Initialzing;
    isDuplicateTransactionFetch = false;
    awaitedProduct_.clear();
    // The completion is taken out and the state reset before it runs, so it may start another buy
    // without being refused or having its new completion wiped. A moved-from std::function has no
    // guaranteed value, hence the explicit null.
    std::function<void(Result)> done = std::move(buyCompletion_);
    buyCompletion_ = nullptr;
    if (done) {
        done(result);
    }
}

void InAppPurchaseManager::OnPurchasePending(const sdk::StoreOrder& order) {
    const std::string productId = FirstProduct(order);
    if (productId.empty()) {
        return;
    }
    // An order for another product takes the unasked road and leaves the running buy waiting for
    // its own.
    if (processPurchaseType != ProcessPurchaseType::BuyProduct || productId != awaitedProduct_) {
        HandleUnaskedOrder(order);
        return;
    }
    const sdk::StorePlatform platform = Store().Platform();
    // On other platforms the buy ends as Failed, and the order is neither granted nor confirmed.
    if (platform != sdk::StorePlatform::Android && platform != sdk::StorePlatform::IPhone &&
        platform != sdk::StorePlatform::MacOS) {
        EmitBuy(Result::Failed, productId);
        return;
    }
    AcceptOrder(order);
}

// Ends a running buy with its order, either from OnPurchasePending or from the second look in
// OnPurchasesFetched.
void InAppPurchaseManager::AcceptOrder(const sdk::StoreOrder& order) {
    const std::string productId = FirstProduct(order);
    if (IsGranted(order.transactionId)) {
        // An earlier order the store never heard back about: already granted, so only confirmed.
        Store().ConfirmPurchase(order.transactionId);
        return;
    }
    // awaitedProduct_ must be read before EmitBuy, which clears it. A refused order is not
    // recorded or confirmed.
    if (!Verify(order, awaitedProduct_)) {
        EmitBuy(Result::Failed, productId);
        return;
    }
    // Read before it is overwritten with this order: only an order the store already held counts as a re-delivery.
    const bool redelivered = !order.transactionId.empty() && prevTransactionID.Value() == order.transactionId;
    if (!order.transactionId.empty()) {
        prevTransactionID.SetValue(order.transactionId);
    }
    // Sent before EmitBuy, because the completion could start another buy and overwrite tableIdx,
    // which the event carries.
    SendInAppPurchaseEvent(order, redelivered);
    // Recorded before the completion runs, so a save made inside it already holds the id along
    // with the goods.
    RecordGranted(order.transactionId);
    // The shop grants, runs the caller's action and saves; the store hears of it once that is on disk.
    EmitBuy(Result::Success, productId);
    SaveThenConfirm(order.transactionId);
}

// An order is confirmed if already granted, ignored if already queued, queued while the shop is
// not ready, and otherwise delivered now.
void InAppPurchaseManager::HandleUnaskedOrder(const sdk::StoreOrder& order) {
    if (IsGranted(order.transactionId)) {
        Store().ConfirmPurchase(order.transactionId);
        return;
    }
    const auto same = [&order](const sdk::StoreOrder& o) { return o.transactionId == order.transactionId; };
    if (std::any_of(waitingOrders_.begin(), waitingOrders_.end(), same)) {
        return;
    }
    GameRoot& root = Root();
    // Delivery needs the shop's rows and save, so the order waits for DeliverWaitingOrders, which
    // has to be called once isSystemInit is set.
    if (!root.ShopSystem().isSystemInit) {
        waitingOrders_.push_back(order);
        return;
    }
    DeliverOrder(order);
}

void InAppPurchaseManager::DeliverWaitingOrders() {
    // The list is moved out first, so an order queued during delivery lands in a fresh list and
    // can't disturb the loop.
    std::vector<sdk::StoreOrder> orders = std::move(waitingOrders_);
    waitingOrders_.clear();
    for (const sdk::StoreOrder& order : orders) {
        // Asked again because the order may have been granted since it was queued.
        if (IsGranted(order.transactionId)) {
            Store().ConfirmPurchase(order.transactionId);
        } else {
            DeliverOrder(order);
        }
    }
}

// Every early return here comes before RecordGranted and SaveThenConfirm, so an order that could
// not be delivered stays unconfirmed with the store.
void InAppPurchaseManager::DeliverOrder(const sdk::StoreOrder& order) {
    GameRoot& root = Root();
    const std::string productId = FirstProduct(order);
    if (!Verify(order, productId)) {
        return;
    }
    if (IsNonConsumableProduct(productId)) {
        // False here means a subscription package, which is left unconfirmed as well.
        if (!TryRestoreNonConsumableItem(productId)) {
            return;
        }
    } else {
        ShopSystem& shop = root.ShopSystem();
        const int idx = shop.GetPackageProductID_FindIdx(productId);
        // The store's own subscriptions are never restored by this road; an unknown product is left alone.
        if (idx < 0 || ShopSystem::IsSubscribePackageProduct(productId)) {
            return;
        }
        // Without loaded tables, isPiggy stays false and the row is granted as ordinary goods.
        const Tables* tables = Tables::Instance();
        const Table<Piggy_BankData>* piggy = tables != nullptr ? tables->GetTable<Piggy_BankData>() : nullptr;
        bool isPiggy = false;
        if (piggy != nullptr) {
            for (const Piggy_BankData& row : piggy->mDataList) {
                // The "isPiggy ||" keeps an earlier match, so later rows that differ can't undo
                // it.
                isPiggy = isPiggy || row._shop_index == idx;
            }
        }
        shop.InappSuccess(productId, idx, false);
        // A piggy bank row pays out what the bank holds at this moment, not the goods listed for
        // the shop row.
        if (isPiggy) {
            root.PiggyBankSystem().PurchasePiggyBank(root.PiggyBankSystem().GetPiggyBankValue());
        } else {
            shop.GrantShopGoodsWithoutEffect(idx);
        }
    }
    // Recorded only after the goods are in, then saved and confirmed, so the file on disk holds
    // both the goods and the id.
    RecordGranted(order.transactionId);
    SaveThenConfirm(order.transactionId);
}

void InAppPurchaseManager::OnPurchaseFailed(const std::optional<sdk::StoreOrder>& failedOrder, Reason reason) {
    const std::string productId = failedOrder ? FirstProduct(*failedOrder) : std::string();
    // Without an order the given reason is ignored and NoOrder is used.
    const Reason why = failedOrder ? reason : Reason::NoOrder;
    const bool android = Store().Platform() == sdk::StorePlatform::Android;
    // Only Android looks again. A DuplicateTransaction there starts a new fetch, while the same
    // reason on an iPhone ends the buy as Failed straight away.
    if (!android || (why != Reason::DuplicateTransaction && why != Reason::NoOrder)) {
        EmitBuy(Result::Failed, productId);
        return;
    }
    // The failure may hide an order the store still holds: look again before answering.
    prevTransactionID.SetValue(failedOrder && !failedOrder->transactionId.empty() ? failedOrder->transactionId
                                                                                  : productId);
    // A failure that names no product keeps the one the buy was waiting for.
    if (!productId.empty()) {
        awaitedProduct_ = productId;
    }
    // OnPurchasesFetched takes its second-look branch only when both this state and the flag below
    // are set, so both go in before the fetch. EmitBuy resets them.
    processPurchaseType = ProcessPurchaseType::BuyProduct;
    isDuplicateTransactionFetch = true;
    Store().FetchPurchases();
}

// The last answer once the second look has found no order to accept.
void InAppPurchaseManager::FailDuplicateTransaction(const std::string& productId) {
    GameRoot& root = Root();
    const bool nonConsumable = IsNonConsumableProduct(productId);
    // checkItemBought verifies the receipt, so the restore that follows rests on a checked order.
    if (nonConsumable && checkItemBought(productId) && !root.UserData().IsInappBuy(productId)) {
        TryRestoreNonConsumableItem(productId);
    }
    // Only a one-time product is already the player's; a consumable bought before is no purchase now.
    if (nonConsumable && root.UserData().IsInappBuy(productId)) {
        EmitBuy(Result::Success, productId);
        return;
    }
    // The buy is closed before the toast is raised. A consumable gets the failure alone; a
    // one-time product still missing from the save also gets the message.
    EmitBuy(Result::Failed, productId);
    if (nonConsumable) {
        root.ScreenRequests().Raise(ToastRequest{ProjectUtility::GetLocal("str_iap_recommend_restore_title"),
                                                 ProjectUtility::GetLocal("str_iap_recommend_restore_desc"), -1, 0.f});
    }
}

// Serves three callers: the second look after a failed buy, a running Apple restore, and the plain
// fetches at start or after a restore has answered.
void InAppPurchaseManager::OnPurchasesFetched(const std::vector<sdk::StoreOrder>& orders) {
    if (isDuplicateTransactionFetch && processPurchaseType == ProcessPurchaseType::BuyProduct) {
        // Copied because EmitBuy clears awaitedProduct_ while this name is still in use.
        const std::string awaited = awaitedProduct_;
        for (const sdk::StoreOrder& order : orders) {
            // Granted orders are skipped because AcceptOrder would only confirm them and return,
            // leaving the buy without an answer.
            if (order.pending && FirstProduct(order) == awaited && !IsGranted(order.transactionId)) {
                AcceptOrder(order);
                return;
            }
        }
        FailDuplicateTransaction(awaited);
        return;
    }
    // During an ordinary buy this list is ignored; the answer comes through the pending or failed
    // event.
    if (processPurchaseType == ProcessPurchaseType::BuyProduct) {
        return;
    }
    bool restored = false;
    for (const sdk::StoreOrder& order : orders) {
        if (order.pending) {
            continue;
        }
        // Each product in the cart is checked, not just the first.
        for (const std::string& productId : order.cart) {
            if (IsNonConsumableProduct(productId) && Verify(order, productId)) {
                // The call stands left of "||" so that it runs for every product. The other way
                // round, the first success would stop later products from being restored.
                restored = TryRestoreNonConsumableItem(productId) || restored;
            }
        }
    }
    // Published only while a restore is listening. With at least one product restored the result
    // is Success, otherwise Failed.
    if (processPurchaseType == ProcessPurchaseType::RestorePurchase) {
        restoreTransactionStream.OnNext({restored ? Result::Success : Result::Failed, restored ? "restore" : ""});
    }
}

void InAppPurchaseManager::OnPurchasesFetchFailed(const std::string& /*error*/) {
    // The fetch failed, but the buy still needs an answer; FailDuplicateTransaction can settle it
    // from the store's owned list and the save.
    if (isDuplicateTransactionFetch && processPurchaseType == ProcessPurchaseType::BuyProduct) {
        FailDuplicateTransaction(awaitedProduct_);
        return;
    }
    if (processPurchaseType == ProcessPurchaseType::RestorePurchase) {
        restoreTransactionStream.OnNext({Result::Failed, ""});
    }
}

// Android answers within the call from the owned list. Apple platforms take the purchase slot and
// answer later, when one of three endings comes first.
void InAppPurchaseManager::RestorePurchase(std::function<void(Result)> onCompeleteAction) {
    const auto answer = [&onCompeleteAction](Result result) {
        if (onCompeleteAction) {
            onCompeleteAction(result);
        }
    };
    const sdk::StorePlatform platform = Store().Platform();
    if (!isStoreConnected || platform == sdk::StorePlatform::Other ||
        processPurchaseType != ProcessPurchaseType::Initialzing) {
        answer(Result::Failed);
        return;
    }
    if (platform == sdk::StorePlatform::Android) {
        bool restored = false;
        for (const sdk::StoreOrder& order : Store().OwnedPurchases()) {
            for (const std::string& productId : order.cart) {
                // Pending orders are passed over, as only completed one-time purchases are
                // restored.
                if (!order.pending && IsNonConsumableProduct(productId) && Verify(order, productId)) {
                    restored = TryRestoreNonConsumableItem(productId) || restored;
                }
            }
        }
        answer(restored ? Result::Success : Result::Failed);
        return;
    }
    // Apple: the store answers through its own completion; a restore that never answers fails after a while.
    processPurchaseType = ProcessPurchaseType::RestorePurchase;
    // Shared by all three endings. Whichever runs first empties it, and the others then find
    // nothing to call.
    auto done = std::make_shared<std::function<void(Result)>>(std::move(onCompeleteAction));
    // Whichever comes first answers, once: the results gone quiet, the time-out, or the store's completion.
    const auto finish = [this, done](Result result) {
        if (!*done) {
            return;
        }
        // The slot is freed and the listener dropped before the caller hears, so its callback may
        // start a buy or another restore.
        processPurchaseType = ProcessPurchaseType::Initialzing;
        restoreQuiet_.Dispose();
        auto f = std::move(*done);
        *done = nullptr;
        f(result);
    };
    // Counts results so that only the last one's timer answers. With results at 0 s and 1 s, the
    // timer ending at 2 s holds 1 while the counter is 2 and does nothing; the one ending at 3 s
    // holds 2 and finishes.
    auto serial = std::make_shared<int>(0);
    restoreQuiet_.Dispose();
    restoreQuiet_ = restoreTransactionStream.Subscribe(std::function<void(const ProcessPurchaseStreamData&)>(
        eng::BindToLife(*this, [this, serial, finish](const ProcessPurchaseStreamData& data) {
            const int mine = ++*serial;
            const Result result = data.result;
            StartCoroutine(WaitTime(kRestoreQuiet, eng::BindToLife(*this, [serial, mine, finish, result] {
                                        if (*serial == mine) {
                                            finish(result);
                                        }
                                    })));
        })));
    // This timer is not cancelled after an answer. It then finds its own completion empty, and a
    // later restore has a separate one, so it can't end that.
    StartCoroutine(WaitTime(kRestoreTimeout, eng::BindToLife(*this, [finish] { finish(Result::Failed); })));
    // The caller is answered first. The fetch that follows finds the state back at Initialzing, so
    // its products are restored without publishing another result.
    Store().RestoreTransactions(eng::BindToLife(*this, [this, finish](bool success, const std::string&) {
        finish(success ? Result::Success : Result::Failed);
        if (success) {
            Store().FetchPurchases();
        }
    }));
}

// Both parameters are taken by value because the coroutine outlives the call; references to the
// caller's temporaries would dangle after the wait.
eng::Routine InAppPurchaseManager::WaitTime(float time, std::function<void()> End) {
    co_await eng::WaitForSecondsRealtime(time);
    if (End) {
        End();
    }
}

void InAppPurchaseManager::SendInAppPurchaseEvent(const sdk::StoreOrder& order, bool redelivered) {
    GameRoot& root = Root();
    // Without a current mode nothing is sent and the purchase count is not raised either.
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    const std::string productId = FirstProduct(order);
    UserDataSystem& user = root.UserData();
    // Raised before it is read, so the first purchase goes from 0 to 1 and sends both the general
    // and the first-purchase event; the second reads 2 and sends only the general one.
    user.AddRecordCount(ConfigEnums::RecordCountKeys::BuyInAppCountTotal, 1);
    const int count = user.GetRecordCount(ConfigEnums::RecordCountKeys::BuyInAppCountTotal);
    const std::string place = LocationName();
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
    params.emplace_back("idx", tableIdx);
    params.emplace_back("product_id", productId);
    params.emplace_back("count", count);
    params.emplace_back("place", place);
    VsAnalyticsProp::AllEvent("m_purchase_inapp", params);
    if (count == 1) {
        std::vector<VsParameter> first = VsAnalyticsProp::GetBaseParam();
        first.emplace_back("idx", tableIdx);
        first.emplace_back("place", place);
        first.emplace_back("product_id", productId);
        VsAnalyticsProp::AllEvent("m_purchase_first", first);
    }
    // Comes in addition to the events above, so a re-delivered order is counted as a purchase too.
    // Of the three events, only this one carries the order id.
    if (redelivered) {
        std::vector<VsParameter> again = VsAnalyticsProp::GetBaseParam();
        again.emplace_back("idx", tableIdx);
        again.emplace_back("count", count);
        again.emplace_back("place", place);
        again.emplace_back("user_id", root.PluginSystem().LoginProp.UserId());
        again.emplace_back("order_id", order.transactionId);
        VsAnalyticsProp::AllEvent("m_purchase_restore", again);
    }
}
