/*
 * Decides which in-app packages may be shown and offers some of them once as a popup. Visibility
 * combines purchase state, content unlocks and the exposed record in the user data, and
 * GetShopPackageInfos filters the shop table by it. Running out of meat or losing a battle leads
 * through CanTriggerPackage to TryExposePackage, which writes the record, may raise a popup
 * request and then runs the one-shot listeners. The new starter packs and the legend offer are
 * queued in the UI system instead, and their conditions are tested again when their turn comes.
 */
#include "game/shop/rules/ShopPackageSystem.h"

#include "engine/core/BindToLife.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"

#include <algorithm>

namespace {

using RecordKeys = ConfigEnums::RecordKeys;

constexpr int kStarter1 = 106;
constexpr int kStarter2 = 107;
constexpr int kBattleManager = 117;
constexpr int kLegendManager = 151;
constexpr int kInterstitialFree = 152;
// This is a facility id, unlike the shop row indexes above it.
constexpr int kMeatFacility = 5;

// Null covers both absent tables and an unknown index. IsPackagePurchased reads it as not bought,
// IsPackageShopShow as not to be listed.
const Shop_InfoData* ShopRow(int idx) {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    return shop != nullptr ? shop->GetData(idx) : nullptr;
}

const ContentsOpenData* ContentRow(int content) {
    const Tables* tables = Tables::Instance();
    const Table<ContentsOpenData>* rows = tables != nullptr ? tables->GetTable<ContentsOpenData>() : nullptr;
    return rows != nullptr ? rows->GetData(content) : nullptr;
}

} // namespace

void ShopPackageSystem::Init() {
    // Listeners registered before Init are lost, so screens have to subscribe after it.
    ClearPackageExposedSubscribe();
}

// For these packages being shown depends on an earlier trigger or, for the new starter packs, on a
// chapter window. IsPackageVisible lets other packages through, and CanTriggerPackage refuses
// them. The legend manager isn't in the set although it uses the same exposed record.
bool ShopPackageSystem::IsManagedPackage(int packageIdx) {
    return packageIdx == kStarter1 || packageIdx == kStarter2 || packageIdx == kBattleManager ||
           packageIdx == kNewStarterPack1 || packageIdx == kNewStarterPack2;
}

bool ShopPackageSystem::IsNewStarterPack(int packageIdx) {
    return packageIdx == kNewStarterPack1 || packageIdx == kNewStarterPack2;
}

// Maps a shop row to a content id; two rows may share one, as 124 and 125 do with 32. The starter
// packages 106 and 107 fall to -1, which IsPackageContentsOpen takes as open, so the exposed
// record is what holds them back.
int ShopPackageSystem::GetPackageContentsOpen(int packageIdx) {
    switch (packageIdx) {
    case 100:
        return 13;
    case 101:
        return 10;
    case 102:
        return 11;
    case 103:
        return 12;
    case 105:
        return 15;
    case 108:
        return 19;
    case 109:
        return 21;
    case 110:
        return 22;
    case 111:
        return 23;
    case 117:
        return 25;
    case 118:
        return 24;
    case 119:
        return 29;
    case 122:
        return 30;
    case 123:
        return 31;
    case 124:
    case 125:
        return 32;
    case 151:
        return 34;
    case 152:
        return 35;
    default:
        return -1;
    }
}

int64_t ShopPackageSystem::ExposedRecord(int packageIdx) const {
    GameRoot& root = Root();
    return root.UserData().GetRecordValue(RecordKeys::ShopPackage_Exposed, packageIdx);
}

// The record is used as a flag: readers test for a value above 0. It is const because it changes
// the user data and no member of this class.
void ShopPackageSystem::SetExposed(int packageIdx) const {
    GameRoot& root = Root();
    root.UserData().SetRecordValue(RecordKeys::ShopPackage_Exposed, 1, packageIdx);
}

bool ShopPackageSystem::IsTutorialActive() {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    GameRoot* root = GameRoot::Instance();
    return root != nullptr && root->TutorialSystem().IsActive(-1);
}

bool ShopPackageSystem::IsPackagePurchased(int packageIdx) const {
    const Shop_InfoData* row = ShopRow(packageIdx);
    return row != nullptr && ProjectUtility::IsBuyInappCheck(row->_product_id);
}

bool ShopPackageSystem::IsPackageExposed(int packageIdx) const {
    if (!IsManagedPackage(packageIdx)) {
        return false;
    }
    GameRoot& root = Root();
    // With this flag set every managed package counts as exposed whatever its record says.
    // CanTriggerPackage then refuses them, since it takes only packages not yet exposed.
    if (root.IsIOS_IAP_Review) {
        return true;
    }
    // For the new starter packs exposure follows the chapter window, so it can end again when the
    // chapter changes. Their record only keeps the popup from coming twice.
    if (IsNewStarterPack(packageIdx)) {
        return IsNewStarterPackOpen(packageIdx);
    }
    return ExposedRecord(packageIdx) > 0;
}

bool ShopPackageSystem::IsPackageVisible(int packageIdx) const {
    if (!IsManagedPackage(packageIdx)) {
        return true;
    }
    return !IsPackagePurchased(packageIdx) && IsPackageExposed(packageIdx);
}

bool ShopPackageSystem::IsNewStarterPackOpen(int packageIdx) const {
    const int content = GetPackageContentsOpen(packageIdx);
    const ContentsOpenData* row = IsNewStarterPack(packageIdx) ? ContentRow(content) : nullptr;
    GameRoot& root = Root();
    if (row == nullptr) {
        return false;
    }
    // The chapter must match exactly, while the clear count is a minimum. With a target of 3 and a
    // value of 5, the pack is open in chapter 3 from the fifth clear on and closed again in
    // chapter 4.
    return root.MissionSystem().GetChapter() == row->_type_target &&
           root.MissionSystem().GetClearCount() >= row->_type_value;
}

bool ShopPackageSystem::IsPackageContentsOpen(int packageIdx) const {
    // These packs go by their chapter window alone; the ContentsOpenSystem isn't asked about their
    // content id.
    if (IsNewStarterPack(packageIdx)) {
        return IsNewStarterPackOpen(packageIdx);
    }
    const int content = GetPackageContentsOpen(packageIdx);
    if (content < 0) {
        return true;
    }
    GameRoot& root = Root();
    return root.ContentsOpenSystem().IsContentsOpen(content);
}

bool ShopPackageSystem::IsPackageShopShow(int packageIdx) const {
    const Shop_InfoData* row = ShopRow(packageIdx);
    GameRoot& root = Root();
    if (row == nullptr || root.UserData().IsInappBuy(row->_product_id)) {
        return false;
    }
    if (IsManagedPackage(packageIdx) && !IsPackageVisible(packageIdx)) {
        return false;
    }
    if (!IsPackageContentsOpen(packageIdx)) {
        return false;
    }
    // The last test concerns package 152 alone: it is no longer listed once the shop reports
    // permanent ad removal.
    return packageIdx != kInterstitialFree || !root.ShopSystem().IsAdFreePermanent();
}

std::vector<const Shop_InfoData*> ShopPackageSystem::GetShopPackageInfos(int place) const {
    std::vector<const Shop_InfoData*> out;
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    if (shop == nullptr) {
        return out;
    }
    for (const Shop_InfoData& row : shop->mDataList) {
        // A listed row must be of type 1, name a prefab for its card and contain the requested
        // place among its places.
        if (row._type != 1 || row._prefab.empty() ||
            std::find(row._place.begin(), row._place.end(), place) == row._place.end()) {
            continue;
        }
        if (IsPackageShopShow(row._index)) {
            out.push_back(&row);
        }
    }
    // Sorting by index makes the result independent of the table's row order. The pointers still
    // refer to rows inside the table and are valid only as long as those are.
    std::sort(out.begin(), out.end(),
              [](const Shop_InfoData* a, const Shop_InfoData* b) { return a->_index < b->_index; });
    return out;
}

std::string ShopPackageSystem::GetChapterClearType(int chapter) const {
    for (int pack : {kNewStarterPack1, kNewStarterPack2}) {
        const ContentsOpenData* row = ContentRow(GetPackageContentsOpen(pack));
        // The chapter comes from the pack's own unlock row. If pack 122 targets chapter 2 and was
        // bought, chapter 2 gives "inapp"; chapter 3 gives it only if pack 123 targets that
        // chapter and was bought.
        if (row != nullptr && row->_type_target == chapter && IsPackagePurchased(pack)) {
            return "inapp";
        }
    }
    return "normal";
}

bool ShopPackageSystem::IsStarterPackTriggerConditionMet() const {
    GameRoot& root = Root();
    if (IsTutorialActive() || !root.FacilitySystem().IsOpenFacility(kMeatFacility)) {
        return false;
    }
    const IUserDataMode* mode = root.UserData().CurMode;
    // The offer is due only when no meat is left at all. Without a current mode there is no
    // balance to read, and the condition counts as not met.
    return mode != nullptr && mode->StageData.GetCurrency(ConfigEnums::CurrencyID::Meat) <= eng::BigInteger(0);
}

void ShopPackageSystem::OnMeatConsumed() {
    if (!IsStarterPackTriggerConditionMet()) {
        return;
    }
    // At most one package is offered per call. The second needs the first to be bought, so a
    // player who was offered the first and didn't buy it gets neither here.
    if (CanTriggerPackage(kStarter1)) {
        TryExposePackage(kStarter1);
    } else if (CanTriggerPackage(kStarter2)) {
        TryExposePackage(kStarter2);
    }
}

bool ShopPackageSystem::CanTriggerPackage(int packageIdx) const {
    // Refusing packages that are bought or already exposed is what limits each of these offers to
    // one time.
    if (!IsManagedPackage(packageIdx) || IsPackagePurchased(packageIdx) || IsPackageExposed(packageIdx)) {
        return false;
    }
    switch (packageIdx) {
    case kStarter1:
        return true;
    case kStarter2:
        return IsPackagePurchased(kStarter1);
    case kBattleManager: {
        GameRoot& root = Root();
        return root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_BATTLE_MANAGER);
    }
    // The new starter packs are managed but end up here: CheckNewStarterPackPopup offers them, not
    // TryExposePackage.
    default:
        return false;
    }
}

void ShopPackageSystem::TryExposePackage(int packageIdx) {
    // The condition is tested here as well, so a direct call can't expose a package twice or too
    // early.
    if (!CanTriggerPackage(packageIdx)) {
        return;
    }
    // The record is written before the request and the listeners, so a listener that asks
    // IsPackageVisible gets the new state and a nested call for the same package stops at the
    // check above.
    SetExposed(packageIdx);
    GameRoot& root = Root();
    if (!IsExposeWithoutPopup(packageIdx) && !IsTutorialActive()) {
        root.ScreenRequests().Raise(PackageOfferRequest{packageIdx, InAppPurchaseLocation::popup});
    }
    // Listeners run whether or not a popup was raised. For the battle manager, which is exposed
    // without a popup, they are the signal that it has become visible.
    InvokePackageExposed(packageIdx);
}

void ShopPackageSystem::OnBattleDefeat() {
    if (!IsTutorialActive() && CanTriggerPackage(kBattleManager)) {
        TryExposePackage(kBattleManager);
    }
}

void ShopPackageSystem::RefreshHudPackage() {
    GameRoot& root = Root();
    root.HudSystem().PackageGroupsChanged.OnNext({.mainOnly = true});
    // Both packs are tried on every refresh; the method itself returns early for a pack that isn't
    // visible or was already offered.
    CheckNewStarterPackPopup(kNewStarterPack1);
    CheckNewStarterPackPopup(kNewStarterPack2);
}

void ShopPackageSystem::CheckNewStarterPackPopup(int packageIdx) {
    GameRoot& root = Root();
    if (!IsPackageVisible(packageIdx) || IsTutorialActive() || ExposedRecord(packageIdx) > 0) {
        return;
    }
    // The identifier joins the prefix and the index, for example "ShopPackage_Expose_122", so each
    // pack has its own entry.
    root.UISystem().OpenUIReady(
        kExposeIdentifier + std::to_string(packageIdx), eng::BindToLife(*this, [this, packageIdx] {
            GameRoot& r = Root();
            ShopPackageSystem& self = r.ShopPackageSystem();
            // Time may pass between queueing and this call: the pack may have been bought, the
            // chapter may have moved on, or another entry may have made the offer. Each of these
            // cancels it.
            if (self.ExposedRecord(packageIdx) > 0 || !self.IsPackageVisible(packageIdx)) {
                return;
            }
            // The mark is set here and not at queueing, so an entry that never runs doesn't use up
            // the one offer.
            self.SetExposed(packageIdx);
            r.ScreenRequests().Raise(PackageOfferRequest{packageIdx, InAppPurchaseLocation::popup});
        }));
}

void ShopPackageSystem::CheckLegendManagerPackagePopup() {
    GameRoot& root = Root();
    // Package 151 isn't managed, so IsPackageVisible would let it through unconditionally.
    // IsPackageShopShow also tests the purchase and the content unlock.
    if (!IsPackageShopShow(kLegendManager) || root.TutorialSystem().IsTuto || ExposedRecord(kLegendManager) > 0) {
        return;
    }
    root.UISystem().OpenUIReady(kExposeIdentifier + std::to_string(kLegendManager),
                                eng::BindToLife(*this, [this] { Root().ShopPackageSystem().OpenLegendOffer(); }));
}

void ShopPackageSystem::OpenLegendOffer() {
    GameRoot& root = Root();
    // The conditions from queueing are tested again, because the offer may have been made or the
    // package bought in the meantime.
    if (ExposedRecord(kLegendManager) > 0 || !IsPackageShopShow(kLegendManager)) {
        return;
    }
    if (root.TutorialSystem().IsTuto) {
        // Putting it straight back would make the queue's drain loop run it again at once, for ever: it
        // waits for the tutorial's end instead.
        WaitForTutorialEnd();
        return;
    }
    SetExposed(kLegendManager);
    root.ScreenRequests().Raise(LegendManagerPackageRequest{InAppPurchaseLocation::popup});
}

void ShopPackageSystem::WaitForTutorialEnd() {
    GameRoot& root = Root();
    // One pending timer is enough. Without the flag, each call during a tutorial would start
    // another chain of polls.
    if (waitingForTutorialEnd_) {
        return;
    }
    waitingForTutorialEnd_ = true;
    root.WaitTimeAndCallback(kTutorialPollSeconds, eng::BindToLife(*this, [this] {
                                 GameRoot& r = Root();
                                 ShopPackageSystem& self = r.ShopPackageSystem();
                                 // The flag has to be cleared before the branch below, or
                                 // WaitForTutorialEnd would return at its own check and the
                                 // polling would stop. With a poll each second, a tutorial that
                                 // ends after 2.4 seconds is noticed at about 3.
                                 self.waitingForTutorialEnd_ = false;
                                 if (r.TutorialSystem().IsTuto) {
                                     self.WaitForTutorialEnd();
                                 } else {
                                     // The offer goes back through the queue and isn't opened
                                     // directly, so its conditions are checked again first.
                                     self.CheckLegendManagerPackagePopup();
                                 }
                             }));
}

void ShopPackageSystem::OnNewStarterPackPurchased(int packageIdx) {
    if (!IsNewStarterPack(packageIdx)) {
        return;
    }
    // The same row that opens the pack's window names the chapter to clear, so the two can't
    // disagree. Without a row nothing is cleared.
    const ContentsOpenData* row = ContentRow(GetPackageContentsOpen(packageIdx));
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    root.MissionSystem().ClearRemainChapterMission(row->_type_target);
}

void ShopPackageSystem::SubscribePackageExposed(int packageIdx, const std::string& key,
                                                std::function<void()> callback) {
    auto& entries = cb_PackageExposed[packageIdx];
    for (auto& entry : entries) {
        // A key holds one callback per package. Subscribing again with it replaces the callback in
        // its old position, so a screen that is opened twice isn't called twice.
        if (entry.first == key) {
            entry.second = std::move(callback);
            return;
        }
    }
    entries.emplace_back(key, std::move(callback));
}

void ShopPackageSystem::InvokePackageExposed(int packageIdx) {
    auto it = cb_PackageExposed.find(packageIdx);
    if (it == cb_PackageExposed.end()) {
        return;
    }
    // The list is taken out of the map before the callbacks run, so a callback may subscribe again
    // or clear the map without disturbing this loop. Subscriptions last for one exposure, and one
    // made during the loop waits for the next.
    const auto entries = std::move(it->second);
    cb_PackageExposed.erase(it);
    for (const auto& entry : entries) {
        // Calling an empty std::function would throw, so an entry registered without a callback is
        // skipped.
        if (entry.second) {
            entry.second();
        }
    }
}
