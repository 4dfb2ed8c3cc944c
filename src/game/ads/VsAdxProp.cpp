/*
 * Forwards ad requests to the platform's ad service, passing the ad type as an int and handing
 * over the callback.
 */
#include "game/platform/VsAdxProp.h"

#include "game/root/GameRoot.h"
#include "game/shop/ShopSystem.h"
#include "sdk/AdNetwork.h"
#include "sdk/PlatformServices.h"

#include <utility>

void VsAdxProp::ShowRewardAD(AdRewardType adType, std::function<void(bool)> onSuccess) {
    GameRoot* root = GameRoot::Instance();
    // While ad-free is active the reward is granted without an ad, and onSuccess runs before this
    // call returns.
    if (root != nullptr && root->ShopSystem().IsAdFreeActive()) {
        if (onSuccess) {
            onSuccess(true);
        }
        return;
    }
    sdk::PlatformServices::Ads().ShowRewarded(static_cast<int>(adType), std::move(onSuccess));
}

void VsAdxProp::ShowInterstitialAD(AdInterType interType, std::function<void()> onClosed) {
    sdk::PlatformServices::Ads().ShowInterstitial(static_cast<int>(interType), std::move(onClosed));
}
