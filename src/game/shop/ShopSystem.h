#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"
#include "game/shop/InAppPurchaseLocation.h"

#include <functional>
#include <string>
#include <vector>

struct SubscribePackageData;

// The shop's rules: free gems, ad rewards, subscriptions, package flags. The shop pages and their
// offers are not built yet; until then every flag is off and every count is 0.
class ShopSystem : public GameSystem {
public:
    // Lets the player data answer purchases by shop row (through the row's store product).
    void Init() override;
    // Free-gem recycle, subscriptions and the shop badges.
    void UpdateOneSeconds() override {}

    // Daily resets.
    void ResetAds2mRewardCount() {}
    void ResetInterstitialAdCount() {}
    void ResetSubscribePackageDailyReward() {}
    // Recomputes each subscription's active flag from its window.
    void CheckSubscribePackageActive() {}

    // The saved record of a subscription package, or null.
    SubscribePackageData* GetSubscribePackageData(int idx);
    bool IsSubscribePackageActiveCheck(int idx) const;
    virtual bool IsSubscribePackageShow(int /*packageIdx*/) const { return false; }
    virtual bool IsAdFreeActive() const { return false; }
    int GetAds2mRewardCount() const { return ads2mRewardCountStandIn; }
    int GetAdsGemCount() const { return adsGemCountStandIn; }
    bool IsFree1mRewardRecycleTime() const { return free1mRewardStandIn; }
    // The free-gem ladder, the free and the ad skip-time rows (stand-ins until the shop rules land).
    void AddAdsGemCount(int value) { adsGemCountStandIn += value; }
    int GetAdsGemRecycleRemainTime() const { return 0; }
    void SetAdsGemRecycleTime() {}
    int GetFree1mRewardRecycleRemainTime() const { return 0; }
    void SetFree1mRewardRecycleTime() { free1mRewardStandIn = false; }
    void AddAds2mRewardCount(int value) { ads2mRewardCountStandIn += value; }
    virtual bool IsAdFreePermanent() const { return false; }
    // Gems of the ladder's three steps.
    int shop_ad_gem_1 = 0;
    int shop_ad_gem_2 = 0;
    int shop_ad_gem_3 = 0;

    // The shop rows other screens name.
    enum class E_SHOP_IDX : int {
        PACKAGE_OFFLINE = 100,
        PACKAGE_CURRENCY_2X = 101,
        PACKAGE_MERGE_CURRENCY_2X = 102,
        PACKAGE_BATTLE = 111,
        PACKAGE_SNIPER_PASS_PREMIUM = 120,
        PACKAGE_SNIPER_PASS_VIP = 121,
        PACKAGE_LEGEND_MANAGER = 151,
    };
    // Buys a shop row through the store and grants its contents; onSuccess after the grant, onFailed when the
    // purchase does not complete. The desktop store sells nothing, so every purchase fails.
    virtual void InappPurchase(const std::string& productId, int shopIdx, InAppPurchaseLocation location,
                               std::function<void()> onSuccess, std::function<void()> onFailed = {});

    // The first completed chapter after which the new-chapter popup is followed by an interstitial ad.
    int Interstitial_ad_chapter_clear_apply_chapter = 3;

    // The double-currency, chapel-speed and extra-follower packages.
    eng::ReactiveProperty<bool> IsPackageCurrency2x{false};
    eng::ReactiveProperty<bool> IsPackageChapelSpeed2x{false};
    eng::ReactiveProperty<bool> IsPackageFollowerAdd{false};

    // Stand-in answers until the shop rules land (tests set them).
    int ads2mRewardCountStandIn = 0;
    int adsGemCountStandIn = 0;
    bool free1mRewardStandIn = false;
    std::vector<int> activeSubscriptionsStandIn;
};
