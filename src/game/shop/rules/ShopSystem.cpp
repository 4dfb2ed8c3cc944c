/*
 * Keeps the shop's timers, counters, trade stock and settings, with the saved part living in
 * ShopData, which Data() fetches anew for each call. Init loads the Define settings, lets the
 * server configuration override the interstitial ones, then rebuilds the package flags from the
 * recorded purchases, so it has to run before flags or limits are read. After that
 * UpdateOneSeconds moves the free-gem ladder and the subscription windows along, while the trade
 * and skip-time rows only answer questions about their deadlines and wait for a caller to restart
 * them. Deadlines are absolute times compared with TimeSystem::GetCurTime, and DateTime::MinValue
 * stands for one that is not set.
 */
#include "game/shop/rules/ShopSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/UserSegmentSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/InAppPurchaseManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using Category = GameNotificationSystem::NotificationCategory;

// Kinds 0 to 2 index the saved counts; a new kind also needs a case in GetInterstitialAdMaxCount.
constexpr int kInterstitialKinds = 3;
// The most offers one restock draws; a low merge level can leave fewer.
constexpr int kTradeSlots = 6;

} // namespace

ShopData* ShopSystem::Data() const {
    GameRoot& root = Root();
    return &root.UserData().Shopdata;
}

// Null when the tables or the shop table are not there or the lookup finds no row, so callers test
// it before use.
const Shop_InfoData* ShopSystem::Row(int idx) const {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    return shop != nullptr ? shop->GetData(idx) : nullptr;
}

// Whole seconds left until a deadline, never negative. The cast drops the fraction, so 0.9 seconds
// left already reads 0.
int ShopSystem::RemainSeconds(const eng::DateTime& until) {
    if (until == eng::DateTime::MinValue()) {
        return 0;
    }
    const double seconds = (until - TimeSystem::GetCurTime()).TotalSeconds();
    // NaN and infinity must not reach the cast below, where converting them to int is undefined.
    if (!std::isfinite(seconds) || seconds <= 0) {
        return 0;
    }
    // Clamps to the largest int, since a span of about 68 years or more would not fit the cast.
    return seconds >= 2147483647.0 ? 2147483647 : static_cast<int>(seconds);
}

void ShopSystem::RefreshBadge(int category) const {
    GameRoot& root = Root();
    root.GameNotification().UpdateNotification(static_cast<Category>(category));
}

// The order matters: settings first, then a clean run-time state, the flags of recorded purchases,
// the restores, and the waiting store orders last, so that their grants land on a finished state.
void ShopSystem::Init() {
    GameRoot& root = Root();
    // Through the tables in use at the time of asking, so an AB swap of the shop rows is followed.
    root.UserData().SetShopProductIdSource([](int shopIdx) {
        const Tables* tables = Tables::Instance();
        const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
        const Shop_InfoData* row = shop != nullptr ? shop->GetData(shopIdx) : nullptr;
        return row != nullptr ? row->_product_id : std::string();
    });
    if (const Tables* tables = Tables::Instance()) {
        // The field's present value goes in as the fallback, so a key that Define lacks leaves the
        // default from the header.
        const auto read = [tables](const char* key, int& field) { field = tables->GetDefineValue(key, field); };
        read("shop_ad_gem_1", shop_ad_gem_1);
        read("shop_ad_gem_2", shop_ad_gem_2);
        read("shop_ad_gem_3", shop_ad_gem_3);
        read("shop_free_1m_reward_recycle", shop_free_1m_reward_recycle);
        read("trade_recycle", trade_recycle);
        read("shop_ad_gem_reward_recycle", shop_ad_gem_reward_recycle);
        read("package_subscribe_add_time", package_subscribe_add_time);
        read("Interstitial_ad_chapter_clear_count", Interstitial_ad_chapter_clear_count);
        read("Interstitial_ad_chapter_clear_apply_chapter", Interstitial_ad_chapter_clear_apply_chapter);
        read("Interstitial_ad_merge_exit_count", Interstitial_ad_merge_exit_count);
        read("Interstitial_ad_merge_exit_apply_lv", Interstitial_ad_merge_exit_apply_lv);
        read("Interstitial_ad_sniper_win_count", Interstitial_ad_sniper_win_count);
        read("Interstitial_ad_sniper_win_apply_stage", Interstitial_ad_sniper_win_apply_stage);
        read("Interstitial_ad_cooltime", Interstitial_ad_cooltime);
    }
    // Has to follow the Define reads, because it overwrites the seven interstitial fields in
    // place; the other way round Define would undo the server's values.
    ApplyServerConfig(root.UserSegmentSystem().GetCachedConfigJson());

    // SetPackageActive can only switch flags on, so they are cleared here first; otherwise a
    // second Init would keep the flags of packages the current save does not own.
    IsPurchaseSubscribeAddTime = false;
    RewardAdsShowCount = 0;
    state = ShopState::None;
    curLocation = InAppPurchaseLocation::none;
    IsPackageCurrency2x.SetValue(false);
    IsPackageMergeMission2x.SetValue(false);
    IsPackageChapelSpeed2x.SetValue(false);
    IsPackageFollowerAdd.SetValue(false);
    IsPackageMergeTile5x.SetValue(false);
    isHudAdFreeActive = false;
    isAdLoadAdFreeActive = false;
    isAdLoadLegacyActive = false;

    if (const Tables* tables = Tables::Instance()) {
        if (const Table<Shop_InfoData>* shop = tables->GetTable<Shop_InfoData>()) {
            for (const Shop_InfoData& row : shop->mDataList) {
                // Type 1 rows are packages. Only the flag is set again here, so a start-up does
                // not hand out the package's contents a second time.
                if (row._type == 1 && root.UserData().IsInappBuy(row._product_id)) {
                    SetPackageActive(row._index);
                }
            }
        }
    }

    // Grants the ids that were queued before start-up reached this point.
    SetRestorePackageProductIDList();
    ::InAppPurchaseManager* store = root.InAppPurchaseManager();
    if (store != nullptr) {
        store->SyncStoreNonConsumablePurchases();
    }
    // On a first start isSystemInit is still false during the sync, so ids added by then were only
    // queued and need this second pass.
    SetRestorePackageProductIDList();
    // Windows may have ended while the game was closed, so they are compared with the clock once
    // before play starts.
    CheckSubscribePackageActive();
    // From here on AddRestorePackageProductID grants an id as soon as it is added.
    isSystemInit = true;
    // Orders the store delivered before the shop could grant them (paid, never confirmed).
    if (store != nullptr) {
        store->DeliverWaitingOrders();
    }
}

void ShopSystem::UpdateOneSeconds() {
    ShopData* data = Data();
    if (data == nullptr) {
        return;
    }
    // An unset deadline also reads 0 seconds left, so without the MinValue test the count would be
    // reset on every tick. Clearing the deadline below makes the reset happen once.
    if (data->Adsgemrecycletime != eng::DateTime::MinValue() && GetAdsGemRecycleRemainTime() <= 0) {
        data->Adsgemrecycletime = eng::DateTime::MinValue();
        ResetAdsGemCount();
    }
    // A subscription window ends by the clock alone, so it is checked again on every tick.
    CheckSubscribePackageActive();
    RefreshBadge(static_cast<int>(Category::Package_AdsTicket_DailyReward));
    RefreshBadge(static_cast<int>(Category::Package_Battle_DailyReward));
    RefreshBadge(static_cast<int>(Category::Shop_FreeTime));
}

// ---- free-gem ladder ----

int ShopSystem::GetAdsGemCount() const {
    const ShopData* data = Data();
    return data != nullptr ? data->Adsgemcount.Value() : 0;
}

void ShopSystem::AddAdsGemCount(int count) {
    if (ShopData* data = Data()) {
        data->Adsgemcount.SetValue(data->Adsgemcount.Value() + count);
        RefreshBadge(static_cast<int>(Category::Shop_FreeGem));
    }
}

void ShopSystem::ResetAdsGemCount() {
    if (ShopData* data = Data()) {
        data->Adsgemcount.SetValue(0);
        RefreshBadge(static_cast<int>(Category::Shop_FreeGem));
    }
}

// Starts the wait after which UpdateOneSeconds sets the ladder back to 0; calling it again counts
// the full period from now.
void ShopSystem::SetAdsGemRecycleTime() {
    if (ShopData* data = Data()) {
        data->Adsgemrecycletime = TimeSystem::GetCurTime().AddSeconds(shop_ad_gem_reward_recycle);
    }
}

int ShopSystem::GetAdsGemRecycleRemainTime() const {
    const ShopData* data = Data();
    return data != nullptr ? RemainSeconds(data->Adsgemrecycletime) : 0;
}

// ---- skip-time rows ----

void ShopSystem::SetFree1mRewardRecycleTime() {
    if (ShopData* data = Data()) {
        // Counts from now and not from the old deadline, so time that passed after the row became
        // free is not made up for. The trade clock below works the other way.
        data->Free1mrewardrecycletime = TimeSystem::GetCurTime().AddSeconds(shop_free_1m_reward_recycle);
        RefreshBadge(static_cast<int>(Category::Shop_FreeTime));
    }
}

// True once the wait is over. An unset time is MinValue, which lies before the current time, so a
// row never taken is ready as well.
bool ShopSystem::IsFree1mRewardRecycleTime() const {
    const ShopData* data = Data();
    return data == nullptr || TimeSystem::GetCurTime() >= data->Free1mrewardrecycletime;
}

int ShopSystem::GetFree1mRewardRecycleRemainTime() const {
    const ShopData* data = Data();
    return data != nullptr ? RemainSeconds(data->Free1mrewardrecycletime) : 0;
}

void ShopSystem::AddAds2mRewardCount() {
    if (ShopData* data = Data()) {
        data->Ads2mrewardcount.SetValue(data->Ads2mrewardcount.Value() + 1);
        RefreshBadge(static_cast<int>(Category::Shop_AdsTime));
    }
}

int ShopSystem::GetAds2mRewardCount() const {
    const ShopData* data = Data();
    return data != nullptr ? data->Ads2mrewardcount.Value() : 0;
}

void ShopSystem::ResetAds2mRewardCount() {
    if (ShopData* data = Data()) {
        data->Ads2mrewardcount.SetValue(0);
        RefreshBadge(static_cast<int>(Category::Shop_AdsTime));
    }
}

// ---- trade ----

void ShopSystem::SetTradeRecycleTime() {
    // Moves the deadline, forgets what was bought and draws a new stock, all in one call. It does
    // not ask whether the restock is due; IsTradeRecycleTime answers that.
    ShopData* data = Data();
    if (data == nullptr) {
        return;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    // A period of 0 or less would divide by zero and restock every second; an hour stands in.
    const std::int64_t period = trade_recycle > 0 ? trade_recycle : 3600;
    if (trade_recycle <= 0) {
        eng::Log::Error("[ShopSystem] trade_recycle is not above 0; restocking every hour");
    }
    // The first restock has no earlier deadline to step from, so the rhythm starts now.
    if (data->Traderecycletime == eng::DateTime::MinValue()) {
        data->Traderecycletime = now.AddSeconds(static_cast<double>(period));
    } else {
        const double elapsedSeconds = (now - data->Traderecycletime).TotalSeconds();
        // A deadline still ahead gives a negative span, which counts as 0, so an early call moves
        // the deadline by one period.
        const std::int64_t elapsed = elapsedSeconds > 0 ? static_cast<std::int64_t>(elapsedSeconds) : 0;
        // Steps on from the old deadline in whole periods, which keeps the rhythm and always ends
        // in the future. With a period of 3600 and 8000 seconds elapsed, 8000 / 3600 + 1 gives 3
        // periods: the new deadline is 10800 seconds after the old one, 2800 from now.
        const std::int64_t periods = elapsed / period + 1;
        data->Traderecycletime = data->Traderecycletime.AddSeconds(static_cast<double>(period * periods));
    }
    // These entries refer to the old stock; left in place they could mark new offers as bought.
    data->Tradebuylist.clear();

    std::vector<int> candidates;
    GameRoot& root = Root();
    const int mergeLevel = root.MergeSystem().GetMergeLevel();
    if (const Tables* tables = Tables::Instance()) {
        if (const Table<Trade_InfoData>* trade = tables->GetTable<Trade_InfoData>()) {
            for (const Trade_InfoData& row : trade->mDataList) {
                if (row._unlock_merge_level <= mergeLevel) {
                    candidates.push_back(row._index);
                }
            }
        }
    }
    data->Tradelist.clear();
    // With fewer unlocked rows than slots the stock is shorter, and no row is repeated to fill it.
    const int draws = std::min<int>(kTradeSlots, static_cast<int>(candidates.size()));
    for (int i = 0; i < draws; ++i) {
        const int at = eng::Random::Range(0, static_cast<int>(candidates.size()));
        data->Tradelist.push_back(candidates[static_cast<std::size_t>(at)]);
        // Taking the drawn row out prevents a second draw of it in the same stock, and it is why
        // the range is read from the current size on every turn.
        candidates.erase(candidates.begin() + at);
    }
}

// An unset deadline counts as due, so a save that never had a stock reports that it needs one.
bool ShopSystem::IsTradeRecycleTime() const {
    const ShopData* data = Data();
    return data == nullptr || data->Traderecycletime == eng::DateTime::MinValue() ||
           TimeSystem::GetCurTime() >= data->Traderecycletime;
}

int ShopSystem::GetTradeRecycleRemainTime() const {
    const ShopData* data = Data();
    return data != nullptr ? RemainSeconds(data->Traderecycletime) : 0;
}

// Records an order once, so a repeated call does not raise GetTradeBuyItemCount.
void ShopSystem::SetTradeBuyItem(int itemOrder) {
    ShopData* data = Data();
    if (data != nullptr && !IsTradeBuyItem(itemOrder)) {
        data->Tradebuylist.push_back(itemOrder);
    }
}

bool ShopSystem::IsTradeBuyItem(int itemOrder) const {
    const ShopData* data = Data();
    return data != nullptr &&
           std::find(data->Tradebuylist.begin(), data->Tradebuylist.end(), itemOrder) != data->Tradebuylist.end();
}

int ShopSystem::GetTradeBuyItemCount() const {
    const ShopData* data = Data();
    return data != nullptr ? static_cast<int>(data->Tradebuylist.size()) : 0;
}

void ShopSystem::ResetTradeBuyItem() {
    if (ShopData* data = Data()) {
        data->Tradebuylist.clear();
    }
}

// ---- interstitials ----

std::vector<int>& ShopSystem::GetInterstitialAdCountList() {
    ShopData* data = Data();
    if (data == nullptr) {
        // The caller still gets a list it can index, but the zeros are written anew on every call,
        // so counts added without a save are not kept.
        noSaveCounts_.assign(kInterstitialKinds, 0);
        return noSaveCounts_;
    }
    // A list that is too short, an empty one included, is padded with zeros and keeps the counts
    // it has, so kinds 0 to 2 can be indexed.
    if (data->Interstitialadcount.size() < kInterstitialKinds) {
        data->Interstitialadcount.resize(kInterstitialKinds, 0);
    }
    return data->Interstitialadcount;
}

int ShopSystem::GetInterstitialAdCount(int interType) {
    // A kind outside the three would index past the counts.
    if (interType < 0 || interType >= kInterstitialKinds) {
        return 0;
    }
    return GetInterstitialAdCountList()[static_cast<std::size_t>(interType)];
}

void ShopSystem::AddInterstitialAdCount(int interType) {
    if (interType < 0 || interType >= kInterstitialKinds) {
        eng::Log::Error("[ShopSystem] no interstitial kind " + std::to_string(interType));
        return;
    }
    // The list is returned by reference, so this changes the count in the save itself.
    ++GetInterstitialAdCountList()[static_cast<std::size_t>(interType)];
}

void ShopSystem::ResetInterstitialAdCount() {
    std::vector<int>& counts = GetInterstitialAdCountList();
    std::fill(counts.begin(), counts.end(), 0);
}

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

// Text that is empty, too large or not a JSON object changes nothing. An object is taken as the
// full set of settings, so an empty object sets all seven fields to 0.
void ShopSystem::ApplyServerConfig(const std::string& json) {
    if (json.empty()) {
        return;
    }
    if (json.size() > kServerConfigMaxBytes) {
        eng::Log::Error("[ShopSystem] the server configuration is too large; the Define settings stay");
        return;
    }
    // With exceptions off, text that fails to parse gives a discarded value, which is not an
    // object and so leaves through the test below.
    const nlohmann::json config = nlohmann::json::parse(json, nullptr, false);
    if (!config.is_object()) {
        return;
    }
    // A member missing reads 0 (the server switches the setting off); a member out of range or of another
    // type leaves the Define value.
    const auto apply = [&config](const char* name, int& field, int maxValue) {
        if (!config.contains(name)) {
            field = 0;
            return;
        }
        const nlohmann::json& value = config[name];
        // The type test must come first, since get throws on a string or an object. Comparing as
        // long long lets 5000000000 be refused here instead of being cut down by the cast to int.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > maxValue) {
            eng::Log::Error(std::string("[ShopSystem] server setting '") + name + "' is out of range; kept " +
                            std::to_string(field));
            return;
        }
        field = static_cast<int>(value.get<long long>());
    };
    // Each member is judged on its own, so a bad one does not hold back the others.
    apply("inter_chapter_clear_min_chapter", Interstitial_ad_chapter_clear_apply_chapter, kServerConfigMaxValue);
    apply("inter_merge_exit_min_lv", Interstitial_ad_merge_exit_apply_lv, kServerConfigMaxValue);
    apply("inter_sniper_win_min_stage", Interstitial_ad_sniper_win_apply_stage, kServerConfigMaxValue);
    apply("inter_chapter_clear_count", Interstitial_ad_chapter_clear_count, kServerConfigMaxValue);
    apply("inter_merge_exit_count", Interstitial_ad_merge_exit_count, kServerConfigMaxValue);
    apply("inter_sniper_win_count", Interstitial_ad_sniper_win_count, kServerConfigMaxValue);
    // The cooldown has its own lower cap: 90000 would pass for the settings above but is refused
    // here, being more than 86400.
    apply("inter_cooltime", Interstitial_ad_cooltime, kServerConfigMaxCooltime);
}

std::string ShopSystem::GetProductTitle(const std::string& product_id) const {
    const int idx = GetPackageProductID_FindIdx(product_id);
    const Shop_InfoData* row = idx >= 0 ? Row(idx) : nullptr;
    return row != nullptr && !row->_name.empty() ? ProjectUtility::GetLocal(row->_name) : std::string();
}

// Searches the rows in table order, so the first one wins if two share an id; -1 means no row
// sells the product.
int ShopSystem::GetPackageProductID_FindIdx(const std::string& product_id) const {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    // An empty id is turned away because it would match the first row that has no product id.
    if (shop == nullptr || product_id.empty()) {
        return -1;
    }
    for (const Shop_InfoData& row : shop->mDataList) {
        if (row._product_id == product_id) {
            return row._index;
        }
    }
    return -1;
}
