// The one road of real-money purchases.
#include "engine/core/BindToLife.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/InAppPurchaseManager.h"
#include "game/shop/rules/ShopSystem.h"

void ShopSystem::InappPurchase(const std::string& product_id, int itemIdx, InAppPurchaseLocation location,
                               std::function<void()> OnSuccess, std::function<void()> OnFailed) {
    GameRoot& root = Root();
    root.ScreenRequests().Raise(BusyIndicatorRequest{true});
    // The thanks' first opening loads over later frames: loaded now, they show in the frame the wait screen goes.
    root.ScreenRequests().Raise(PurchaseFeedbackWarmRequest{});
    state = ShopState::Purchasing;
    curLocation = location;
    auto completion = eng::BindToLife(*this, [this, product_id, itemIdx, OnSuccess = std::move(OnSuccess),
                                              OnFailed = std::move(OnFailed)](InAppPurchaseManager::Result result) {
        GameRoot& r = Root();
        r.ScreenRequests().Raise(BusyIndicatorRequest{false});
        ShopSystem& shop = r.ShopSystem();
        shop.state = ShopState::None;
        if (result == InAppPurchaseManager::Result::Success) {
            shop.InappSuccess(product_id, itemIdx, false);
            if (OnSuccess) {
                OnSuccess();
            }
            r.UserData().Save(true);
        } else if (OnFailed) {
            OnFailed();
        }
        // Thanks that did not open with the answer are not kept loaded; a refused second buy leaves the thanks of
        // the one still under way.
        const ::InAppPurchaseManager* store = r.InAppPurchaseManager();
        if (store == nullptr || store->processPurchaseType != InAppPurchaseManager::ProcessPurchaseType::BuyProduct) {
            r.ScreenRequests().Raise(PurchaseFeedbackReleaseRequest{});
        }
    });
    if (::InAppPurchaseManager* store = root.InAppPurchaseManager()) {
        store->BuyProductID(product_id, itemIdx, completion);
    } else {
        completion(InAppPurchaseManager::Result::Failed);
    }
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
    params.emplace_back("idx", itemIdx);
    params.emplace_back("place", std::string(InAppPurchaseLocationName(location)));
    params.emplace_back("product_id", product_id);
    VsAnalyticsProp::AllEvent("m_purchase_popup", params);
}
