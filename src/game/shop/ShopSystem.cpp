#include "game/shop/ShopSystem.h"

#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"

#include <algorithm>

SubscribePackageData* ShopSystem::GetSubscribePackageData(int idx) {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->UserData().Shopdata.Subscribepackage.Find(idx) : nullptr;
}

bool ShopSystem::IsSubscribePackageActiveCheck(int idx) const {
    return std::find(activeSubscriptionsStandIn.begin(), activeSubscriptionsStandIn.end(), idx) !=
           activeSubscriptionsStandIn.end();
}
