#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveDictionary.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SubscribePackageData;
struct ShopData;
struct Shop_InfoData;

// The shop's rules: the free-gem ladder, the free and ad-paid skip-time rows, the trade stock, the daily
// interstitial counts, the one road of real-money purchases and what a purchase grants (package flags,
// subscription windows, the ad-free state).
class ShopSystem : public GameSystem {
public:
    // The key of every shop product: the _index of its Shop_Info row.
    enum class E_SHOP_IDX : int {
        GEM_1 = 1,
        GEM_2 = 2,
        GEM_3 = 3,
        GEM_4 = 4,
        GEM_5 = 5,
        GEM_6 = 6,
        TIME_1 = 10,
        TIME_2 = 11,
        TIME_3 = 12,
        TIME_4 = 14,
        TIME_5 = 15,
        TIME_6 = 16,
        TIME_7 = 17,
        FEDORA_1 = 20,
        FEDORA_2 = 21,
        LUCKY_COIN_1 = 30,
        LUCKY_COIN_2 = 31,
        LUCKY_COIN_3 = 32,
        LUCKY_COIN_4 = 33,
        ADS_TICKET_1 = 50,
        ADS_TICKET_2 = 51,
        ADS_TICKET_3 = 52,
        SEASONAL_BOX_FREE = 60,
        SEASONAL_BOX_1 = 61,
        SEASONAL_BOX_2 = 62,
        SEASONAL_BOX_3 = 63,
        SEASONAL_TIME_1 = 70,
        SEASONAL_TIME_2 = 71,
        SEASONAL_TIME_3 = 72,
        SEASONAL_COIN_1 = 80,
        SEASONAL_COIN_2 = 81,
        SEASONAL_COIN_3 = 82,
        PACKAGE_OFFLINE = 100,
        PACKAGE_CURRENCY_2X = 101,
        PACKAGE_MERGE_CURRENCY_2X = 102,
        PACKAGE_CHAPEL_SPEED = 103,
        PACKAGE_FOLLOWER_RECHARGE = 104,
        PACKAGE_FOLLOWER_ADD = 105,
        PACKAGE_STARTER_1 = 106,
        PACKAGE_STARTER_2 = 107,
        PACKAGE_MERGE_TILE5X = 108,
        PACKAGE_RUBY_EMERALD_CONTRACT = 109,
        PACKAGE_ADS_TICKET = 110,
        PACKAGE_BATTLE = 111,
        PACKAGE_MERGE_INVENTORY = 116,
        PACKAGE_BATTLE_MANAGER = 117,
        PACKAGE_SPAWNER = 118,
        PACKAGE_EPIC_MANAGER = 119,
        PACKAGE_SNIPER_PASS_PREMIUM = 120,
        PACKAGE_SNIPER_PASS_VIP = 121,
        PACKAGE_STARTER_NEW_1 = 122,
        PACKAGE_STARTER_NEW_2 = 123,
        PACKAGE_AD_FREE_7 = 124,
        PACKAGE_AD_FREE_30 = 125,
        SEASONAL_PACKAGE_DOUBLE = 126,
        SEASONAL_PACKAGE_START = 127,
        SEASONAL_PACKAGE_AUTO_2 = 128,
        SEASONAL_PACKAGE_AUTO_3 = 129,
        SEASONAL_PACKAGE_AUTO_4 = 130,
        SEASONAL_PACKAGE_AUTO_5 = 131,
        SEASONAL_PACKAGE_JUMP_1 = 132,
        SEASONAL_PACKAGE_JUMP_2 = 133,
        SEASONAL_PACKAGE_JUMP_3 = 134,
        SEASONAL_PACKAGE_JUMP_4 = 135,
        SEASONAL_PACKAGE_JUMP_5 = 136,
        SEASONAL_PACKAGE_SUPER_JUMP_1 = 137,
        SEASONAL_PACKAGE_SUPER_JUMP_2 = 138,
        SEASONAL_PACKAGE_SUPER_JUMP_3 = 139,
        SEASONAL_PACKAGE_SUPER_JUMP_4 = 140,
        SEASONAL_PACKAGE_SUPER_JUMP_5 = 141,
        SEASONAL_PACKAGE_BEST_1 = 142,
        SEASONAL_PACKAGE_BEST_2 = 143,
        SEASONAL_PACKAGE_BEST_3 = 144,
        SEASONAL_PACKAGE_HYPER = 145,
        SEASONAL_PACKAGE_SUPPORT_1 = 146,
        SEASONAL_PACKAGE_SUPPORT_2 = 147,
        SEASONAL_PACKAGE_SUPPORT_3 = 148,
        SEASONAL_PACKAGE_SUPPORT_4 = 149,
        SEASONAL_PACKAGE_SUPPORT_5 = 150,
        PACKAGE_LEGEND_MANAGER = 151,
        PACKAGE_INTERSTITIAL_FREE = 152,
    };
    enum class ShopState : int { None = 0, Purchasing = 1 };

    // ---- start-up and the clock ----
    void Init() override;
    void UpdateOneSeconds() override;

    // ---- free-gem ladder: step 1 free, steps 2 and 3 for a rewarded ad ----
    int GetAdsGemCount() const;
    void AddAdsGemCount(int count);
    void ResetAdsGemCount();
    void SetAdsGemRecycleTime();
    int GetAdsGemRecycleRemainTime() const;

    // ---- free skip-time row 10 and ad-paid skip-time row 11 ----
    void SetFree1mRewardRecycleTime();
    bool IsFree1mRewardRecycleTime() const;
    int GetFree1mRewardRecycleRemainTime() const;
    void AddAds2mRewardCount();
    int GetAds2mRewardCount() const;
    void ResetAds2mRewardCount();

    // ---- trade stock ----
    void SetTradeRecycleTime();
    bool IsTradeRecycleTime() const;
    int GetTradeRecycleRemainTime() const;
    void SetTradeBuyItem(int itemOrder);
    bool IsTradeBuyItem(int itemOrder) const;
    int GetTradeBuyItemCount() const;
    void ResetTradeBuyItem();

    // ---- interstitials (kinds 0 chapter clear, 1 merge exit, 2 sniper win) ----
    std::vector<int>& GetInterstitialAdCountList();
    int GetInterstitialAdCount(int interType);
    void AddInterstitialAdCount(int interType);
    void ResetInterstitialAdCount();
    int GetInterstitialAdMaxCount(int interType) const;
    // The cached server configuration's interstitial settings over the Define ones (checked and capped).
    void ApplyServerConfig(const std::string& json);

    int GetPackageProductID_FindIdx(const std::string& product_id) const;
    // The localised name of the shop row that sells the product; empty when no row does.
    std::string GetProductTitle(const std::string& product_id) const;

    // ---- real-money purchases ----
    // The one entry for buying: the store sells the row's product, the shop grants it, onSuccess runs and
    // the save is written at once. Either action may be empty.
    virtual void InappPurchase(const std::string& product_id, int itemIdx, InAppPurchaseLocation location,
                               std::function<void()> OnSuccess, std::function<void()> OnFailed = {});
    // Grants a paid or restored product: the purchase count, then for a package its flags, subscription
    // window and contents.
    void InappSuccess(const std::string& product_id, int itemIdx, bool isRestore);
    // What a plain shop row (gems, skip-time, goods) gives, granted without effects: the store delivered
    // its order outside a purchase the game asked for.
    void GrantShopGoodsWithoutEffect(int itemIdx);

    // ---- packages and subscriptions ----
    void SetPackageActive(int packageIdx);
    void SetSubscribePackage(int packageIdx);
    void SetAdFreePackage(int packageIdx, int subscribeTime, eng::DateTime curTime);
    void CheckSubscribePackageActive();
    std::vector<SubscribePackageData*> GetSubscribePackageDataList();
    SubscribePackageData* GetSubscribePackageData(int packageIdx);
    bool IsSubscribeSlotActive(int packageIdx) const;
    bool IsSubscribePackageActiveCheck(int packageIdx) const;
    bool IsSubscribePackageActiveCheck(E_SHOP_IDX packageIdx) const {
        return IsSubscribePackageActiveCheck(static_cast<int>(packageIdx));
    }
    static bool IsAdFreePackage(int packageIdx);
    virtual bool IsAdFreePermanent() const;
    virtual bool IsAdFreeActive() const;
    bool IsLegacyAdsTicketActive() const;
    virtual bool IsSubscribePackageShow(int packageIdx) const;
    int GetSubscribeSlotRemainTime(int packageIdx) const;
    int GetAdFreeSlotRemainTime() const;
    int GetAdFreeRemainTime() const;
    int GetSubscribeRemainTime(int packageIdx) const;
    void ResetSubscribePackageDailyReward();
    static bool IsSubscribePackageProduct(std::string_view product_id);
    void AddRestorePackageProductID(const std::string& product_id);
    void SetRestorePackageProductIDList();

    // ---- settings (Define, and the server's for the interstitials) ----
    int shop_ad_gem_1 = 0;
    int shop_ad_gem_2 = 0;
    int shop_ad_gem_3 = 0;
    int shop_free_1m_reward_recycle = 0;
    int trade_recycle = 0;
    int shop_ad_gem_reward_recycle = 0;
    int package_subscribe_add_time = 0;
    int Interstitial_ad_chapter_clear_count = 0;
    // The first completed chapter after which the new-chapter popup is followed by an interstitial ad.
    int Interstitial_ad_chapter_clear_apply_chapter = 3;
    int Interstitial_ad_merge_exit_count = 0;
    int Interstitial_ad_merge_exit_apply_lv = 0;
    int Interstitial_ad_sniper_win_count = 0;
    int Interstitial_ad_sniper_win_apply_stage = 0;
    int Interstitial_ad_cooltime = 0;

    // ---- run-time state ----
    ShopState state = ShopState::None;
    InAppPurchaseLocation curLocation = InAppPurchaseLocation::none;
    eng::ReactiveProperty<bool> IsPackageCurrency2x{false};
    eng::ReactiveProperty<bool> IsPackageMergeMission2x{false};
    eng::ReactiveProperty<bool> IsPackageChapelSpeed2x{false};
    eng::ReactiveProperty<bool> IsPackageFollowerAdd{false};
    eng::ReactiveProperty<bool> IsPackageMergeTile5x{false};
    eng::ReactiveDictionary<int, bool> IsSubscribePackageActive;
    std::vector<std::string> RestorePackageProductIDList;
    // Set by the subscription screen before a "plus" purchase; the subscription grant uses it up.
    bool IsPurchaseSubscribeAddTime = false;
    int RewardAdsShowCount = 0;
    bool isSystemInit = false;
    bool isHudAdFreeActive = false;
    bool isAdLoadAdFreeActive = false;
    bool isAdLoadLegacyActive = false;

    // The cap of a server configuration's text and of its integer members.
    static constexpr std::size_t kServerConfigMaxBytes = 64 * 1024;
    static constexpr int kServerConfigMaxValue = 1000000;
    static constexpr int kServerConfigMaxCooltime = 86400;

private:
    ShopData* Data() const;
    const Shop_InfoData* Row(int idx) const;
    static int RemainSeconds(const eng::DateTime& until);
    void RefreshBadge(int category) const;
    void RefreshPackageGroups() const;

    // The counts handed out while no save is loaded.
    std::vector<int> noSaveCounts_;
};
