/*
 * Holds the shop's rules for subscriptions and for counting interstitial ads. Init reads the ad
 * limits from the Define values and gives the user data a way to find product ids. After that,
 * subscription checks compare saved start and end times with the current time, and the ad counters
 * live in the saved shop data, so both need the game root.
 */
#include "game/shop/ShopSystem.h"

#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"

#include <algorithm>

void ShopSystem::Init() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    RewardAdsShowCount = 0;
    if (const Tables* tables = Tables::Instance()) {
        Interstitial_ad_chapter_clear_count = tables->GetDefineValue("Interstitial_ad_chapter_clear_count", 0);
        // Falls back to the value already held, unlike its neighbours, which fall back to 0.
        Interstitial_ad_chapter_clear_apply_chapter = tables->GetDefineValue(
            "Interstitial_ad_chapter_clear_apply_chapter", Interstitial_ad_chapter_clear_apply_chapter);
        Interstitial_ad_merge_exit_count = tables->GetDefineValue("Interstitial_ad_merge_exit_count", 0);
        Interstitial_ad_merge_exit_apply_lv = tables->GetDefineValue("Interstitial_ad_merge_exit_apply_lv", 0);
        Interstitial_ad_sniper_win_count = tables->GetDefineValue("Interstitial_ad_sniper_win_count", 0);
        Interstitial_ad_sniper_win_apply_stage = tables->GetDefineValue("Interstitial_ad_sniper_win_apply_stage", 0);
        Interstitial_ad_cooltime = tables->GetDefineValue("Interstitial_ad_cooltime", 0);
    }
    // Through the tables in use at the time of asking, so an AB swap of the shop rows is followed.
    root->UserData().SetShopProductIdSource([](int shopIdx) {
        const Tables* tables = Tables::Instance();
        const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
        const Shop_InfoData* row = shop != nullptr ? shop->GetData(shopIdx) : nullptr;
        return row != nullptr ? row->_product_id : std::string();
    });
}

// The pointer leads into the saved user data, so a change through it changes the save's data. Null
// when there is no root or no entry for idx.
SubscribePackageData* ShopSystem::GetSubscribePackageData(int idx) {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->UserData().Shopdata.Subscribepackage.Find(idx) : nullptr;
}

// Looks only in activeSubscriptionsStandIn; the saved times that IsSubscribeSlotActive compares
// play no part.
bool ShopSystem::IsSubscribePackageActiveCheck(int idx) const {
    return std::find(activeSubscriptionsStandIn.begin(), activeSubscriptionsStandIn.end(), idx) !=
           activeSubscriptionsStandIn.end();
}

// Every purchase ends as failed, and onFailed runs before this call returns, so callers must be
// ready for it at that point. onSuccess is never called.
void ShopSystem::InappPurchase(const std::string& /*productId*/, int /*shopIdx*/, InAppPurchaseLocation /*location*/,
                               std::function<void()> /*onSuccess*/, std::function<void()> onFailed) {
    if (onFailed) {
        onFailed();
    }
}

bool ShopSystem::IsSubscribeSlotActive(int packageIdx) const {
    GameRoot* root = GameRoot::Instance();
    const SubscribePackageData* data =
        root != nullptr ? root->UserData().Shopdata.Subscribepackage.Find(packageIdx) : nullptr;
    if (data == nullptr) {
        return false;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    // Both ends count: a slot from 10:00 to 12:00 is still active at exactly 12:00.
    return data->Starttime <= now && now <= data->Endtime;
}

bool ShopSystem::IsAdFreeActive() const {
    return IsSubscribeSlotActive(static_cast<int>(E_SHOP_IDX::PACKAGE_AD_FREE_7)) ||
           IsSubscribeSlotActive(static_cast<int>(E_SHOP_IDX::PACKAGE_AD_FREE_30));
}

bool ShopSystem::IsLegacyAdsTicketActive() const {
    return IsSubscribeSlotActive(static_cast<int>(E_SHOP_IDX::PACKAGE_ADS_TICKET));
}

// The old ads ticket is listed only while it runs, and the ad-free packages only while it does
// not, so the two are never shown together. Other packages are always shown.
bool ShopSystem::IsSubscribePackageShow(int packageIdx) const {
    const int legacy = static_cast<int>(E_SHOP_IDX::PACKAGE_ADS_TICKET);
    if (packageIdx == legacy) {
        return IsSubscribeSlotActive(legacy);
    }
    if (IsAdFreePackage(packageIdx)) {
        return !IsSubscribeSlotActive(legacy);
    }
    return true;
}

// Returns the saved list itself, so writes through the reference reach the user data. It has at
// least three entries, one for each type that GetInterstitialAdMaxCount knows.
std::vector<int>& ShopSystem::GetInterstitialAdCountList() {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        // Zeroed on every call, so counts added without a root do not last.
        noRootCounts_.assign(3, 0);
        return noRootCounts_;
    }
    std::vector<int>& list = root->UserData().Shopdata.Interstitialadcount;
    if (list.size() < 3) {
        // Keeps the counts already there: a saved list of {4} becomes {4, 0, 0}.
        list.resize(3, 0);
    }
    return list;
}

// An unknown type reads as 0: with three entries, types 0 to 2 are valid, and 3 or -1 is not.
int ShopSystem::GetInterstitialAdCount(int interType) {
    std::vector<int>& list = GetInterstitialAdCountList();
    return interType >= 0 && interType < static_cast<int>(list.size()) ? list[static_cast<size_t>(interType)] : 0;
}

void ShopSystem::AddInterstitialAdCount(int interType) {
    std::vector<int>& list = GetInterstitialAdCountList();
    if (interType >= 0 && interType < static_cast<int>(list.size())) {
        ++list[static_cast<size_t>(interType)];
    }
}

void ShopSystem::ResetInterstitialAdCount() {
    std::vector<int>& list = GetInterstitialAdCountList();
    std::fill(list.begin(), list.end(), 0);
}

// The cases must keep the order of the counter list, because the same interType indexes both.
int ShopSystem::GetInterstitialAdMaxCount(int interType) const {
    switch (interType) {
    case 0:
        return Interstitial_ad_chapter_clear_count;
    case 1:
        return Interstitial_ad_merge_exit_count;
    case 2:
        return Interstitial_ad_sniper_win_count;
    default:
        return 0;
    }
}
