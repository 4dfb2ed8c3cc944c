#pragma once

#include "engine/core/Behaviour.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/routine/Routine.h"
#include "sdk/Store.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game's side of the store, on the root's own object: connects at start, buys one product at a time,
// checks every order's receipt before anything is granted, brings one-time products owned at the store
// back into the save, and gives the screens the store's prices. An order is granted, saved, and only then
// confirmed with the store, so a stop at any point loses no purchase and grants none twice.
class InAppPurchaseManager : public eng::Behaviour {
public:
    enum class ProcessPurchaseType : int { Initialzing = 0, BuyProduct = 1, RestorePurchase = 2 };
    enum class Result : int { Failed = 0, Success = 1 };
    struct ProcessPurchaseStreamData {
        Result result = Result::Failed;
        std::string productId;
    };

    // Connects the store and fetches the products, then the purchases.
    void Init();
    // Buys one product; onCompeleteAction hears the result once. A buy while another is in flight is
    // refused (Failed at once).
    void BuyProductID(const std::string& productId, int tableIdx, std::function<void(Result)> onCompeleteAction);
    void RestorePurchase(std::function<void(Result)> onCompeleteAction);

    std::optional<sdk::StoreProduct> GetProduct(const std::string& productID) const;
    bool IsInitialized() const { return isStoreConnected; }
    bool IsNonConsumableProduct(const std::string& productId) const;
    bool checkItemBought(const std::string& productId) const;
    bool checkItemBougthAnything() const;
    bool TryRestoreNonConsumableItem(const std::string& productID);
    void SyncStoreNonConsumablePurchases();
    // Grants the orders the store delivered before the shop was ready (paid, never confirmed).
    void DeliverWaitingOrders();
    eng::Routine WaitTime(float time, std::function<void()> End);

    // ---- store events ----
    void OnProductsFetched(const std::vector<sdk::StoreProduct>& products);
    void OnProductsFetchFailed(const std::string& error);
    void OnStoreDisconnected();
    void OnPurchasePending(const sdk::StoreOrder& order);
    void OnPurchaseFailed(const std::optional<sdk::StoreOrder>& failedOrder, sdk::PurchaseFailureReason reason);
    void OnPurchasesFetched(const std::vector<sdk::StoreOrder>& orders);
    void OnPurchasesFetchFailed(const std::string& error);

    // The products the game sells and their kinds ("settings/StoreCatalogue").
    const std::vector<sdk::StoreCatalogueEntry>& Catalogue() const { return catalogue_; }

    bool isStoreConnected = false;
    ProcessPurchaseType processPurchaseType = ProcessPurchaseType::Initialzing;
    eng::ReactiveProperty<std::string> prevTransactionID{std::string()};
    int tableIdx = 0;
    bool isDuplicateTransactionFetch = false;
    eng::Subject<ProcessPurchaseStreamData> restoreTransactionStream;

    static constexpr const char* kCatalogueAddress = "settings/StoreCatalogue";
    // Seconds an Apple restore may take before it counts as failed.
    static constexpr float kRestoreTimeout = 15.f;
    // An Apple restore answers from its results once they have been quiet this long (real seconds).
    static constexpr float kRestoreQuiet = 2.f;

private:
    void LoadCatalogue();
    sdk::Store& Store() const;
    // Emits a buy's result: the completion runs once, then the buy is over.
    void EmitBuy(Result result, const std::string& productId);
    // During a buy: an order of the awaited product.
    void AcceptOrder(const sdk::StoreOrder& order);
    // Outside a buy, or an order of another product: granted for its own product once the shop is ready.
    void HandleUnaskedOrder(const sdk::StoreOrder& order);
    void DeliverOrder(const sdk::StoreOrder& order);
    bool IsGranted(const std::string& transactionId) const;
    void RecordGranted(const std::string& transactionId);
    // Saves at once and waits until the file is on disk, then confirms the order with the store.
    void SaveThenConfirm(const std::string& transactionId);
    bool Verify(const sdk::StoreOrder& order, const std::string& expectedProduct) const;
    void FailDuplicateTransaction(const std::string& productId);
    // redelivered: the store handed back the order it held for this product when the buy began.
    void SendInAppPurchaseEvent(const sdk::StoreOrder& order, bool redelivered = false);
    std::optional<sdk::StoreCatalogueEntry> CatalogueEntry(const std::string& productId) const;

    std::vector<sdk::StoreCatalogueEntry> catalogue_;
    std::function<void(Result)> buyCompletion_;
    std::string awaitedProduct_;
    std::vector<sdk::StoreOrder> waitingOrders_;
    // The running Apple restore's listener on its results; disposed when the restore answers.
    eng::Disposable restoreQuiet_;
};
