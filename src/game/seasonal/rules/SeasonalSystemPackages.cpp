// The seasonal packages: records, sale tests, activation, triggers, the grant after a purchase and the pages.
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/rules/SeasonalSystemDetail.h"

#include <algorithm>
#include <climits>

using namespace seasonaldetail;
using RewardType = ConfigEnums::RewardType;

namespace {

// MinValue stands for "no time" in the package records: as an Opentime it means not opened, as an
// Endtime it means the sale never expires.
bool IsSet(eng::DateTime time) {
    return time != eng::DateTime::MinValue();
}

// With this flag on, the sale test skips end times and the support rule, the remaining time reads
// -1, and CheckPackageOpenAll opens the whole id range at once.
bool IsReview(GameRoot& root) {
    return root.IsIOS_IAP_Review;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Queries

const Shop_InfoData* SeasonalSystem::GetShopInfo(int shopIdx) const {
    // A missing Tables instance, a missing shop table and an unknown index all come out as null,
    // so callers need a single null test before they use the row.
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    return shop != nullptr ? shop->GetData(shopIdx) : nullptr;
}

bool SeasonalSystem::IsSeasonalPackage(int shopIdx) const {
    const Shop_InfoData* row = GetShopInfo(shopIdx);
    return row != nullptr && row->_type == kSeasonalPackageType;
}

// The type, index and value columns run in parallel, so entry i of each describes one reward. A
// slot counts only with a positive type and value; index 0 is accepted, so type 3, index 0, value
// 5 is kept, while the same slot with value 0 is dropped. An unknown shop index gives an empty
// list.
std::vector<SeasonalSystem::PackageRewardInfo> SeasonalSystem::GetPackageRewardList(int shopIdx) const {
    std::vector<PackageRewardInfo> list;
    const Shop_InfoData* row = GetShopInfo(shopIdx);
    if (row == nullptr) {
        return list;
    }
    for (int i = 0; i < static_cast<int>(row->_reward_type.size()); ++i) {
        const int type = row->_reward_type[static_cast<size_t>(i)];
        const int index = GetBoxListValue(row->_reward_index, i);
        const int value = GetBoxListValue(row->_reward_value, i);
        if (type > 0 && value > 0 && index >= 0) {
            list.push_back({type, index, eng::BigInteger(value)});
        }
    }
    return list;
}

// The result points into the current season's own map, so writes through it change the saved
// record even though the method is const. Without isCreate an unknown package gives null, which
// the triggers read as "never opened". A created record gets only its Idx here; ActivatePackage is
// what puts it on sale.
SeasonalPackageData* SeasonalSystem::GetPackageData(int shopIdx, bool isCreate) const {
    OrderedMap<int, SeasonalPackageData>& records = GetCurSeason().Packagedata;
    SeasonalPackageData* record = records.Find(shopIdx);
    if (record == nullptr && isCreate) {
        record = &records[shopIdx];
        record->Idx = shopIdx;
    }
    return record;
}

// The daily count is reset lazily: nothing runs at the reset hour, so this must be called before
// Daycount is read or raised. The first call for a record, or one at or after the stored time,
// zeroes the count and stores the next reset.
void SeasonalSystem::CheckPackageDayReset(SeasonalPackageData& packageData) const {
    const eng::DateTime now = Now();
    if (!IsSet(packageData.Dayresettime) || now >= packageData.Dayresettime) {
        packageData.Daycount = 0;
        packageData.Dayresettime = GetNextDailyResetTime(now);
    }
}

// On sale means an active season, an opened record, purchases left and time left. Without a daily
// limit the package sells once; with one, only today's count matters. May reset the daily count as
// a side effect, hence the non-const record.
bool SeasonalSystem::IsPackageOnSale(SeasonalPackageData* packageData) const {
    if (packageData == nullptr || !IsCurSeasonActive() || !IsSet(packageData->Opentime)) {
        return false;
    }
    const Shop_InfoData* row = GetShopInfo(packageData->Idx);
    if (row == nullptr || row->_daily_limit <= 0) {
        if (packageData->Buycount > 0) {
            return false;
        }
    } else {
        CheckPackageDayReset(*packageData);
        if (packageData->Daycount >= row->_daily_limit) {
            return false;
        }
    }
    // Comes after the purchase limits but before the support and end time rules, so in review an
    // expired package still sells while a used up one does not.
    if (IsReview(Root())) {
        return true;
    }
    // A support package is hidden while a package with cards for the same facility is on sale. Its
    // record stays as it is, so it shows again once the other sale ends, if its own time has not
    // run out.
    const int supportFacility = GetSupportFacilityIdx(packageData->Idx);
    if (supportFacility > 0 && HasFacilityCardPackageOnSale(supportFacility)) {
        return false;
    }
    return !IsSet(packageData->Endtime) || Now() < packageData->Endtime;
}

bool SeasonalSystem::IsPackageOnSale(int shopIdx) const {
    return IsPackageOnSale(GetPackageData(shopIdx, false));
}

// True if a package on sale holds either the facility's own card or a manager card whose table row
// points to that facility.
bool SeasonalSystem::HasFacilityCardPackageOnSale(int facilityIdx) const {
    for (auto& [idx, record] : GetCurSeason().Packagedata) {
        // Support packages must be skipped before the sale test. IsPackageOnSale calls back into
        // this method for them, so testing one here would recurse without end.
        if (GetSupportFacilityIdx(idx) > 0 || !IsPackageOnSale(&record)) {
            continue;
        }
        for (const PackageRewardInfo& reward : GetPackageRewardList(idx)) {
            if (reward.type == static_cast<int>(RewardType::SeasonalManager)) {
                const Seasonal_Manager_InfoData* info = GetManagerInfo(reward.index);
                if (info != nullptr && info->_facility_index == facilityIdx) {
                    return true;
                }
            } else if (reward.type == static_cast<int>(RewardType::SeasonalFacility) && reward.index == facilityIdx) {
                return true;
            }
        }
    }
    return false;
}

bool SeasonalSystem::IsPackageBought(int shopIdx) const {
    const SeasonalPackageData* record = GetPackageData(shopIdx, false);
    return record != nullptr && record->Buycount > 0;
}

// Looks only at purchase limits, not at the season, opening or end time, so it can be true for a
// package that is not on sale. No record means nothing was bought yet. With a daily limit of 2, a
// Daycount of 2 blocks until the next reset.
bool SeasonalSystem::CanBuyPackage(int shopIdx) const {
    const Shop_InfoData* row = GetShopInfo(shopIdx);
    if (row == nullptr) {
        return false;
    }
    SeasonalPackageData* record = GetPackageData(shopIdx, false);
    if (record == nullptr) {
        return true;
    }
    if (row->_daily_limit <= 0) {
        return record->Buycount <= 0;
    }
    CheckPackageDayReset(*record);
    return record->Daycount < row->_daily_limit;
}

int SeasonalSystem::GetPackageRemainTime(int shopIdx) const {
    return GetPackageRemainTime(GetPackageData(shopIdx, false));
}

// Gives whole seconds, or -1 in three cases: not on sale, no end time, or review. A caller can't
// tell these apart by the value alone. The sale test has to stay first, since it also rejects a
// null record before Endtime is read.
int SeasonalSystem::GetPackageRemainTime(SeasonalPackageData* packageData) const {
    if (!IsPackageOnSale(packageData) || !IsSet(packageData->Endtime) || IsReview(Root())) {
        return -1;
    }
    return ClampToInt(static_cast<int64_t>((packageData->Endtime - Now()).TotalSeconds()));
}

// Among packages on sale that contain this manager, the highest shop index wins. A manager at max
// level gets -1, as does one that no such package offers.
int SeasonalSystem::GetManagerBannerPackageIdx(int managerIdx) const {
    if (IsManagerMaxLevel(managerIdx)) {
        return -1;
    }
    int best = -1;
    for (auto& [idx, record] : GetCurSeason().Packagedata) {
        if (!IsPackageOnSale(&record)) {
            continue;
        }
        for (const PackageRewardInfo& reward : GetPackageRewardList(idx)) {
            if (reward.type == static_cast<int>(RewardType::SeasonalManager) && reward.index == managerIdx) {
                best = std::max(best, idx);
            }
        }
    }
    return best;
}

// Picks one package on sale from the given list. If the list contains 142, the one that ends
// soonest wins; otherwise the highest index does. Null when none of them is on sale.
SeasonalPackageData* SeasonalSystem::GetShowPackageData(const std::vector<int>& list_ShopIdx) const {
    const bool best = std::find(list_ShopIdx.begin(), list_ShopIdx.end(), 142) != list_ShopIdx.end();
    SeasonalPackageData* chosen = nullptr;
    int chosenRemain = 0;
    for (auto& [idx, record] : GetCurSeason().Packagedata) {
        if (std::find(list_ShopIdx.begin(), list_ShopIdx.end(), idx) == list_ShopIdx.end() ||
            !IsPackageOnSale(&record)) {
            continue;
        }
        if (best) {
            int remain = GetPackageRemainTime(&record);
            // No end time comes back as -1, which would sort as the most urgent. Turning it into a
            // huge value puts such packages last; on equal times the higher index wins.
            if (remain == -1) {
                remain = INT_MAX - 1;
            }
            if (chosen == nullptr || remain < chosenRemain || (remain == chosenRemain && idx > chosen->Idx)) {
                chosen = &record;
                chosenRemain = remain;
            }
        } else if (chosen == nullptr || idx > chosen->Idx) {
            chosen = &record;
        }
    }
    return chosen;
}

// Counts open facilities of the current theme only. The double and best package triggers use this
// number as their threshold.
int SeasonalSystem::GetOpenFacilityCount() const {
    int count = 0;
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        if (IsOpenFacility(info->_index)) {
            ++count;
        }
    }
    return count;
}

// Facilities 2 to 5 map to packages 128 to 131. Facility 1 has no such package and gives -1, so
// callers must test the result before using it.
int SeasonalSystem::GetAutoPackageIdx(int facilityIdx) {
    return facilityIdx >= 2 && facilityIdx <= 5 ? facilityIdx + 126 : -1;
}

// The inverse of the facilityIdx + 145 in CheckSupportPackage: 146 gives facility 1 and 150 gives
// 5. Any other index gives -1, so a positive result also tells that the package is a support
// package.
int SeasonalSystem::GetSupportFacilityIdx(int shopIdx) {
    return shopIdx >= 146 && shopIdx <= 150 ? shopIdx - 145 : -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Actions

void SeasonalSystem::ActivatePackage(int shopIdx) {
    // Starts a new sale period, for a first opening as well as a reshow. Buycount and Daycount are
    // left alone, so a one-time package that was already bought stays off sale even after this
    // runs.
    const Shop_InfoData* row = GetShopInfo(shopIdx);
    if (row == nullptr) {
        return;
    }
    SeasonalPackageData* record = GetPackageData(shopIdx, true);
    const eng::DateTime now = Now();
    record->Opentime = now;
    // _time is in seconds: 3600 ends the sale an hour from now, while zero or less stores the "no
    // end" mark.
    record->Endtime = row->_time > 0 ? now.AddSeconds(row->_time) : eng::DateTime::MinValue();
    // The reshow count belongs to one sale period; if it were kept, CheckAutoReshow would reach
    // its threshold too early after the next expiry.
    record->Reshowcount = 0;
    GameRoot& root = Root();
    root.UserData().Save(false);
    PackageDecosRedrawRequested.OnNext();
}

void SeasonalSystem::OpenPackage(int shopIdx, std::function<void()> purchaseCB, InAppPurchaseLocation location) {
    const Shop_InfoData* row = GetShopInfo(shopIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    if (row->_prefab.empty()) {
        eng::Log::Error("SeasonalSystem::OpenPackage Shop_Info prefab 이 비어있다 : " + std::to_string(shopIdx));
        return;
    }
    // A table cell (AB tests swap them) names only an address of the shipped catalogue, never a path.
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    if (assets == nullptr || assets->Catalogue().FindAddress(row->_prefab) == nullptr) {
        eng::Log::Error("[SeasonalSystem] package " + std::to_string(shopIdx) + " names the page \"" + row->_prefab +
                        "\", which is not a shipped address; nothing opens");
        return;
    }
    using Layout = SeasonalPackageRequest::Layout;
    // The layout follows from the index alone: 142 to 144 share the Best page, and indexes without
    // a special case, such as 145, use the standard one.
    Layout layout = Layout::Standard;
    if (shopIdx == SEASONAL_PACKAGE_DOUBLE) {
        layout = Layout::Double;
    } else if (shopIdx >= 142 && shopIdx <= 144) {
        layout = Layout::Best;
    }
    root.ScreenRequests().Raise(SeasonalPackageRequest{layout, shopIdx, std::move(purchaseCB), location});
}

// Queues the page under a key made from the shop index. The shop row and page address are looked
// up only when the callback runs, and the request then carries no purchase callback.
void SeasonalSystem::OpenPackageReady(int shopIdx) {
    GameRoot& root = Root();
    root.UISystem().OpenUIReady("SeasonalPackage_" + std::to_string(shopIdx), eng::BindToLife(*this, [this, shopIdx] {
                                    Root().SeasonalSystem().OpenPackage(shopIdx, nullptr, InAppPurchaseLocation::popup);
                                }));
}

void SeasonalSystem::ShowPackageGuide(int shopIdx) {
    PackageGuideRequested.OnNext(shopIdx);
}

void SeasonalSystem::OpenGuidePackage(int shopIdx, bool isGuide) {
    ActivatePackage(shopIdx);
    if (isGuide) {
        ShowPackageGuide(shopIdx);
    }
}

void SeasonalSystem::LogPackagePopupOpen(int shopIdx, InAppPurchaseLocation location) const {
    const Shop_InfoData* row = GetShopInfo(shopIdx);
    if (row == nullptr) {
        return;
    }
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("idx", static_cast<int64_t>(shopIdx));
    args.emplace_back("place", InAppPurchaseLocationName(location));
    args.emplace_back("product_id", row->_product_id);
    args.emplace_back("is_purchased", static_cast<int64_t>(0));
    VsAnalyticsProp::AllEvent("m_purchase_popup_open", args);
}

// Runs after a purchase: hands out the rewards, then updates the counters, then starts follow-up
// effects, and saves last so that one write covers it all.
void SeasonalSystem::GivePackageReward(int shopIdx) {
    GameRoot& root = Root();
    for (const PackageRewardInfo& reward : GetPackageRewardList(shopIdx)) {
        root.UserData().SetReward(static_cast<RewardType>(reward.type), reward.index, reward.value, true);
    }
    SeasonalPackageData* record = GetPackageData(shopIdx, true);
    record->Buycount = SaturatedAdd(record->Buycount, 1);
    AddPackageHistory(shopIdx);
    const Shop_InfoData* row = GetShopInfo(shopIdx);
    // The daily count is kept only for packages with a daily limit. The reset must run before the
    // increment, or a purchase after the reset hour would be added to yesterday's count.
    if (row != nullptr && row->_daily_limit > 0) {
        record = GetPackageData(shopIdx, true);
        CheckPackageDayReset(*record);
        record->Daycount = SaturatedAdd(record->Daycount, 1);
    }
    if (shopIdx == SEASONAL_PACKAGE_DOUBLE) {
        // Package 145 is opened by the first purchase of 144. The test for an existing record
        // keeps later purchases from restarting its timer.
        StageFacilitiesRedrawRequested.OnNext();
    } else if (shopIdx == 144 && GetPackageData(145, false) == nullptr) {
        ActivatePackage(145);
    }
    // A paid purchase is written at once: a kill right after it must not lose what was paid for.
    root.UserData().Save(true);
}

// Keeps purchase totals per season, apart from the sale records. The season entry is created on
// the first purchase and remembers the theme.
void SeasonalSystem::AddPackageHistory(int shopIdx) {
    SeasonalData& data = GetSeasonalData();
    const int season = data.Curseason.Seasonidx;
    SeasonalPackageHistoryData* history = data.Packagehistory.Find(season);
    if (history == nullptr) {
        history = &data.Packagehistory[season];
        history->Idx = season;
        history->Themeidx = data.Curseason.Themeidx;
    }
    auto it = std::find_if(history->Packages.begin(), history->Packages.end(),
                           [shopIdx](const SeasonalPackageBuyData& p) { return p.Shopidx == shopIdx; });
    if (it == history->Packages.end()) {
        // The new entry starts at 0 because the shared increment below adds the first purchase.
        // The iterator is taken again since push_back may have moved the vector's storage.
        history->Packages.push_back({shopIdx, 0});
        it = history->Packages.end() - 1;
    }
    it->Buycount = SaturatedAdd(it->Buycount, 1);
}

void SeasonalSystem::PlayPackageOpen(int shopIdx) {
    PackageOpenPlayRequested.OnNext(shopIdx);
}

// ---------------------------------------------------------------------------------------------------------------
// Triggers

void SeasonalSystem::OpenStartPackage() {
    // An existing record, even an expired one, means the offer was already made. Bringing it back
    // is left to CheckStartPackageReshow.
    if (GetPackageData(SEASONAL_PACKAGE_START, false) != nullptr) {
        return;
    }
    ActivatePackage(SEASONAL_PACKAGE_START);
    OpenPackageReady(SEASONAL_PACKAGE_START);
}

// Offers the start package again if it expired unbought, but not before the first daily reset
// after its end time. A package that ended at noon therefore stays away until that reset.
void SeasonalSystem::CheckStartPackageReshow() {
    if (!IsCurSeasonActive()) {
        return;
    }
    SeasonalPackageData* record = GetPackageData(SEASONAL_PACKAGE_START, false);
    if (record == nullptr || !IsSet(record->Opentime) || record->Buycount > 0 || IsPackageOnSale(record) ||
        Now() < GetNextDailyResetTime(record->Endtime)) {
        return;
    }
    ActivatePackage(SEASONAL_PACKAGE_START);
    OpenPackageReady(SEASONAL_PACKAGE_START);
}

// Catches up on packages whose conditions are already met. The false arguments keep guides and
// pages from popping up for them.
void SeasonalSystem::CheckPackageOpenAll() {
    if (!IsCurSeasonActive()) {
        return;
    }
    if (IsReview(Root())) {
        for (int idx = kPackageFirst; idx <= kPackageLast; ++idx) {
            if (GetPackageData(idx, false) == nullptr) {
                ActivatePackage(idx);
            }
        }
        return;
    }
    CheckDoublePackageOpen(false);
    CheckBestPackage(false, false);
    for (const Seasonal_Facility_InfoData* info : GetFacilityInfoList(GetCurThemeIdx())) {
        CheckFacilityPackage(info->_index, false);
    }
}

// The package goes on sale with the first open facility. Its page pops up only from a build that
// brings the count to exactly 2, and only while unbought.
void SeasonalSystem::CheckDoublePackageOpen(bool isBuild) {
    if (!IsCurSeasonActive()) {
        return;
    }
    const int n = GetOpenFacilityCount();
    if (GetPackageData(SEASONAL_PACKAGE_DOUBLE, false) == nullptr) {
        if (n < 1) {
            return;
        }
        ActivatePackage(SEASONAL_PACKAGE_DOUBLE);
    }
    if (isBuild && n == 2 && !IsPackageBought(SEASONAL_PACKAGE_DOUBLE)) {
        OpenPackageReady(SEASONAL_PACKAGE_DOUBLE);
    }
}

// With 4 open facilities, 142 to 144 go on sale together, and the record of 142 stands for all
// three. A build with 5 open gives a second chance to those that are neither bought nor on sale.
void SeasonalSystem::CheckBestPackage(bool isGuide, bool isBuild) {
    const int n = GetOpenFacilityCount();
    if (n < 4) {
        return;
    }
    if (GetPackageData(142, false) == nullptr) {
        for (int idx : {142, 143, 144}) {
            ActivatePackage(idx);
        }
        if (isGuide) {
            ShowPackageGuide(142);
        }
        // Returning here keeps the first opening and the second chance apart, so a single call
        // never activates a package twice.
        return;
    }
    if (n != 5 || !isBuild) {
        return;
    }
    bool any = false;
    for (int idx : {142, 143, 144}) {
        if (!IsPackageBought(idx) && !IsPackageOnSale(idx)) {
            ActivatePackage(idx);
            any = true;
        }
    }
    if (any && isGuide) {
        ShowPackageGuide(142);
    }
}

// Facility 5 maps to 136, the last index of this group; the bound keeps higher facilities from
// running into the next group. Opens once, from level 101 on.
void SeasonalSystem::CheckJumpPackage(int facilityIdx, bool isGuide) {
    const int p = facilityIdx + 131;
    if (p <= 136 && GetPackageData(p, false) == nullptr && GetFacilityLevel(facilityIdx) > 100) {
        OpenGuidePackage(p, isGuide);
    }
}

// Offered once per facility above level 25, and only while the facility is not automatic yet.
void SeasonalSystem::CheckAutoPackage(int facilityIdx, bool isGuide) {
    const int p = GetAutoPackageIdx(facilityIdx);
    if (p > 0 && GetPackageData(p, false) == nullptr && !IsAutoFacility(facilityIdx) &&
        GetFacilityLevel(facilityIdx) > 25) {
        OpenGuidePackage(p, isGuide);
    }
}

// Uses 137 to 141 for facilities 1 to 5. It needs level 500 and waits until the facility's package
// from CheckJumpPackage is no longer on sale, so the two don't compete.
void SeasonalSystem::CheckSuperJumpPackage(int facilityIdx, bool isGuide) {
    const int p = facilityIdx + 136;
    if (p <= 141 && GetPackageData(p, false) == nullptr && GetFacilityLevel(facilityIdx) >= 500 &&
        !IsPackageOnSale(facilityIdx + 131)) {
        OpenGuidePackage(p, isGuide);
    }
}

// Brings back an expired, unbought package after enough claims. Claims count only from the first
// daily reset after the end time, and not once the facility is automatic.
void SeasonalSystem::CheckAutoReshow(int facilityIdx) {
    const int p = GetAutoPackageIdx(facilityIdx);
    if (p < 0) {
        return;
    }
    SeasonalPackageData* record = GetPackageData(p, false);
    if (record == nullptr || !IsSet(record->Opentime) || record->Buycount > 0 || IsAutoFacility(facilityIdx) ||
        IsPackageOnSale(record) || Now() < GetNextDailyResetTime(record->Endtime)) {
        return;
    }
    record->Reshowcount += 1;
    // ActivatePackage zeroes the count, so the next reshow again needs kReshowTimes claims after a
    // further expiry.
    if (record->Reshowcount >= kReshowTimes) {
        ActivatePackage(p);
        ShowPackageGuide(p);
    }
}

void SeasonalSystem::OnClaimFacility(int facilityIdx) {
    if (IsCurSeasonActive()) {
        CheckAutoReshow(facilityIdx);
    }
}

// A shortage of coins for this manager's upgrade is what triggers the support offer for the
// manager's facility.
void SeasonalSystem::CheckSupportByManager(int managerIdx) {
    const Seasonal_Manager_InfoData* info = GetManagerInfo(managerIdx);
    if (info != nullptr && info->_facility_index > 0 && GetManagerLackCoin(managerIdx) > eng::BigInteger(0)) {
        CheckSupportPackage(info->_facility_index);
    }
}

void SeasonalSystem::CheckSupportByFacility(int facilityIdx) {
    if (GetFacilityEnforceLackCoin(facilityIdx) > eng::BigInteger(0)) {
        CheckSupportPackage(facilityIdx);
    }
}

// Support comes last in a facility's chain of offers. For facility 3, package 148 needs a record
// for 134 and either a record for 129 or an automatic facility; facility 1 skips the second
// condition.
void SeasonalSystem::CheckSupportPackage(int facilityIdx) {
    if (!IsCurSeasonActive() || facilityIdx < 1 || facilityIdx > 5) {
        return;
    }
    const int p = facilityIdx + 145;
    const SeasonalPackageData* record = GetPackageData(p, false);
    // Tests Opentime and not just the record, because GivePackageReward can create a record that
    // was never opened.
    if (record != nullptr && IsSet(record->Opentime)) {
        return;
    }
    if (GetPackageData(facilityIdx + 131, false) == nullptr) {
        return;
    }
    if (facilityIdx >= 2 && GetPackageData(facilityIdx + 126, false) == nullptr && !IsAutoFacility(facilityIdx)) {
        return;
    }
    // Without this the support package would start its timer while IsPackageOnSale keeps it
    // hidden, and lose sale time unseen.
    if (HasFacilityCardPackageOnSale(facilityIdx)) {
        return;
    }
    ActivatePackage(p);
}
