#include "game/shop/ShopSystem.h"

#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"

#include <algorithm>

void ShopSystem::Init() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    // Through the tables in use at the time of asking, so an AB swap of the shop rows is followed.
    root->UserData().SetShopProductIdSource([](int shopIdx) {
        const Tables* tables = Tables::Instance();
        const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
        const Shop_InfoData* row = shop != nullptr ? shop->GetData(shopIdx) : nullptr;
        return row != nullptr ? row->_product_id : std::string();
    });
}

SubscribePackageData* ShopSystem::GetSubscribePackageData(int idx) {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->UserData().Shopdata.Subscribepackage.Find(idx) : nullptr;
}

bool ShopSystem::IsSubscribePackageActiveCheck(int idx) const {
    return std::find(activeSubscriptionsStandIn.begin(), activeSubscriptionsStandIn.end(), idx) !=
           activeSubscriptionsStandIn.end();
}

void ShopSystem::InappPurchase(const std::string& /*productId*/, int /*shopIdx*/, InAppPurchaseLocation /*location*/,
                               std::function<void()> /*onSuccess*/, std::function<void()> onFailed) {
    if (onFailed) {
        onFailed();
    }
}
