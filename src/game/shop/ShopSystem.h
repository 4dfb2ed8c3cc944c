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
    void ResetInterstitialAdCount();
    void ResetSubscribePackageDailyReward() {}
    // Recomputes each subscription's active flag from its window.
    void CheckSubscribePackageActive() {}

    // The saved record of a subscription package, or null.
    SubscribePackageData* GetSubscribePackageData(int idx);
    bool IsSubscribePackageActiveCheck(int idx) const;
    // 110 while the legacy ad-ticket slot runs; the ad-free packages while it does not; any other true.
    virtual bool IsSubscribePackageShow(int packageIdx) const;
    // The 7-day or 30-day ad-free window is running (from the save's subscription records).
    virtual bool IsAdFreeActive() const;
    // The older ad-ticket subscription's window is running.
    bool IsLegacyAdsTicketActive() const;
    static bool IsAdFreePackage(int packageIdx) { return packageIdx == 124 || packageIdx == 125; }
    // A subscription's saved window contains now (both ends inclusive).
    bool IsSubscribeSlotActive(int packageIdx) const;

    // Interstitials shown today, one count per kind (padded to three).
    std::vector<int>& GetInterstitialAdCountList();
    int GetInterstitialAdCount(int interType);
    void AddInterstitialAdCount(int interType);
    // The day's cap of a kind: chapter clear, merge exit, sniper win; 0 for any other.
    int GetInterstitialAdMaxCount(int interType) const;
    int GetAds2mRewardCount() const { return ads2mRewardCountStandIn; }
    int GetAdsGemCount() const { return adsGemCountStandIn; }
    bool IsFree1mRewardRecycleTime() const { return free1mRewardStandIn; }

    // The shop rows other screens name.
    enum class E_SHOP_IDX : int {
        PACKAGE_OFFLINE = 100,
        PACKAGE_CURRENCY_2X = 101,
        PACKAGE_MERGE_CURRENCY_2X = 102,
        PACKAGE_ADS_TICKET = 110,
        PACKAGE_BATTLE = 111,
        PACKAGE_SNIPER_PASS_PREMIUM = 120,
        PACKAGE_SNIPER_PASS_VIP = 121,
        PACKAGE_AD_FREE_7 = 124,
        PACKAGE_AD_FREE_30 = 125,
        PACKAGE_LEGEND_MANAGER = 151,
        PACKAGE_INTERSTITIAL_FREE = 152,
    };
    // Buys a shop row through the store and grants its contents; onSuccess after the grant, onFailed when the
    // purchase does not complete. The desktop store sells nothing, so every purchase fails.
    virtual void InappPurchase(const std::string& productId, int shopIdx, InAppPurchaseLocation location,
                               std::function<void()> onSuccess, std::function<void()> onFailed = {});

    // The first completed chapter after which the new-chapter popup is followed by an interstitial ad.
    int Interstitial_ad_chapter_clear_apply_chapter = 3;
    // The interstitial caps and the seconds between two interstitials (Define, under the same names).
    int Interstitial_ad_chapter_clear_count = 0;
    int Interstitial_ad_merge_exit_count = 0;
    int Interstitial_ad_merge_exit_apply_lv = 0;
    int Interstitial_ad_sniper_win_count = 0;
    int Interstitial_ad_sniper_win_apply_stage = 0;
    int Interstitial_ad_cooltime = 0;
    // Rewarded ads watched since the ad-free offer last opened.
    int RewardAdsShowCount = 0;

    // The double-currency, chapel-speed and extra-follower packages.
    eng::ReactiveProperty<bool> IsPackageCurrency2x{false};
    eng::ReactiveProperty<bool> IsPackageChapelSpeed2x{false};
    eng::ReactiveProperty<bool> IsPackageFollowerAdd{false};

    // Stand-in answers until the shop rules land (tests set them).
    int ads2mRewardCountStandIn = 0;
    int adsGemCountStandIn = 0;
    bool free1mRewardStandIn = false;
    std::vector<int> activeSubscriptionsStandIn;

private:
    std::vector<int> noRootCounts_;
};
