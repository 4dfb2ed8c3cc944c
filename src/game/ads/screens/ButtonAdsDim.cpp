/*
 * Covers the ad button while no rewarded ad is ready and ad-free is off. Start registers for ready
 * changes and draws the first state, each later enable reads the state again, and OnDestroy drops
 * the listener.
 */
#include "game/ads/screens/ButtonAdsDim.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"

void ButtonAdsDim::Start() {
    if (VsAdxProp* ads = VsAdxProp::Current()) {
        listenerId_ = ads->AddRewardedAdEvent(eng::BindToLife(*this, [this](bool ready) { CB_AdRewarded(ready); }));
        started_ = true;
        CB_AdRewarded(ads->IsRewardedAd());
    }
}

void ButtonAdsDim::OnEnable() {
    // An enable that comes before Start is left to Start, which draws the state itself.
    if (!started_) {
        return;
    }
    if (VsAdxProp* ads = VsAdxProp::Current()) {
        CB_AdRewarded(ads->IsRewardedAd());
    }
}

void ButtonAdsDim::OnDestroy() {
    if (listenerId_ != 0) {
        if (VsAdxProp* ads = VsAdxProp::Current()) {
            ads->RemoveRewardedAdEvent(listenerId_);
        }
        listenerId_ = 0;
    }
}

void ButtonAdsDim::CB_AdRewarded(bool isAdReady) {
    GameRoot& root = Root();
    // Until loading completes, adFree stays false and readiness alone decides.
    const bool adFree = GameRoot::LoadComplete() && root.ShopSystem().IsAdFreeActive();
    const bool cover = !isAdReady && !adFree;
    if (gameObject()->activeSelf() != cover) {
        gameObject()->SetActive(cover);
    }
}
