/*
 * Refills an empty spawner for meat, a rewarded ad or gems. SetInfo remembers the item and its
 * spawner index, decides which offers are visible and subscribes to the values behind the ad
 * offer. Each click handler checks through TileOf that the same spawner is still on its tile,
 * takes its payment or counts the ad, and ends in FinishCharge, which writes the new spawn count
 * and hides the popup. The chapel button charges nothing and leads to the facility that makes
 * meat.
 */
#include "game/merge/screens/PopupMergeSpawnerCharge.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/MergeData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"
#include "game/shop/screens/ShopViews.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/FacilitySystem.h"

#include <string>

namespace {

using RC = ConfigEnums::RecordCountKeys;
// Equal to kAltar by value only: this one is compared with a mission index, the other is a
// facility index.
constexpr int kMissionWithGuide = 5;
constexpr int kAltar = 5;
constexpr int kTutorialAltar = 3;

// Without a current mode the balance reads as zero, so the popup treats the player as having no
// meat.
eng::BigInteger Meat() {
    GameRoot& root = Root();
    return root.UserData().CurMode != nullptr
               ? root.UserData().CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Meat)
               : eng::BigInteger(0);
}

// Indexes of zero or below skip the table, so callers need only one null check for both an unset
// and an unknown spawner.
const Spawner_InfoData* SpawnerRow(int idx) {
    return idx > 0 ? MergeViews::Row<Spawner_InfoData>(idx) : nullptr;
}

} // namespace

// Only the view references are carried over. The item, its index, the ad ticket and the
// subscriptions belong to one instance and are set by OnCreate and SetInfo.
PopupMergeSpawnerCharge::PopupMergeSpawnerCharge(const PopupMergeSpawnerCharge& other)
    : UIBase(other), img_Icon(other.img_Icon), text_Count(other.text_Count), btn_MoveToChapel(other.btn_MoveToChapel),
      btn_Charge_Meat(other.btn_Charge_Meat), text_Charge_Meat_Value(other.text_Charge_Meat_Value),
      text_Charge_Meat_Price(other.text_Charge_Meat_Price), obj_Charge_Ads(other.obj_Charge_Ads),
      btn_Charge_Ads(other.btn_Charge_Ads), text_Charge_Ads_Value(other.text_Charge_Ads_Value),
      obj_Charge_Gem(other.obj_Charge_Gem), btn_Charge_Gem(other.btn_Charge_Gem),
      text_Charge_Gem_Value(other.text_Charge_Gem_Value), text_Charge_Gem_Price(other.text_Charge_Gem_Price),
      obj_Guide(other.obj_Guide), itemBannerPackage_Gem(other.itemBannerPackage_Gem) {}

void PopupMergeSpawnerCharge::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Count", text_Count);
    f.Field("btn_MoveToChapel", btn_MoveToChapel);
    f.Field("btn_Charge_Meat", btn_Charge_Meat);
    f.Field("text_Charge_Meat_Value", text_Charge_Meat_Value);
    f.Field("text_Charge_Meat_Price", text_Charge_Meat_Price);
    f.Field("obj_Charge_Ads", obj_Charge_Ads);
    f.Field("btn_Charge_Ads", btn_Charge_Ads);
    f.Field("text_Charge_Ads_Value", text_Charge_Ads_Value);
    f.Field("obj_Charge_Gem", obj_Charge_Gem);
    f.Field("btn_Charge_Gem", btn_Charge_Gem);
    f.Field("text_Charge_Gem_Value", text_Charge_Gem_Value);
    f.Field("text_Charge_Gem_Price", text_Charge_Gem_Price);
    f.Field("obj_Guide", obj_Guide);
    f.Field("itemBannerPackage_Gem", itemBannerPackage_Gem);
}

void PopupMergeSpawnerCharge::OnCreate() {
    UIBase::OnCreate();
    // The player must choose: neither the back key nor a close-all takes this one down.
    DontCloseInteraction = true;
    // The ticket component is optional; RedrawAds checks for it before writing to it.
    if (eng::Button* ads = btn_Charge_Ads.Get()) {
        buttonAdsTicket = ads->GetComponent<ButtonAdsTicket>();
    }
    ShopViews::Bind(btn_Charge_Meat, *this, [this] { OnClick_Meat(); });
    ShopViews::Bind(btn_Charge_Ads, *this, [this] { OnClick_Ads(); });
    ShopViews::Bind(btn_Charge_Gem, *this, [this] { OnClick_Gem(); });
    ShopViews::Bind(btn_MoveToChapel, *this, [this] { OnClick_MoveToChapel(); });
}

void PopupMergeSpawnerCharge::OnDestroy() {
    // Subscriptions end before the base class tears down, so no value change can redraw a popup
    // that is being destroyed.
    _disposables.Dispose();
    UIBase::OnDestroy();
}

// Returns the tile only if both the view item and the saved tile still hold the spawner the popup
// was opened for. If the popup was filled for index 12 and the tile now holds 13, the result is
// null and the callers charge nothing. Null items and a missing merge state give null as well.
MergeTileData* PopupMergeSpawnerCharge::TileOf(const MergeItem* item) const {
    if (item == nullptr || item->GetItemIdx() != spawnerIdx_) {
        return nullptr;
    }
    MergeData* merge = merge_rules::CurMerge();
    MergeTileData* tile = merge != nullptr ? merge->Tiledatas.Find(item->GetTileIdx()) : nullptr;
    return tile != nullptr && tile->Itemidx == spawnerIdx_ ? tile : nullptr;
}

void PopupMergeSpawnerCharge::SetInfo(MergeItem* mergeItem) {
    // Dropped first, even for a null item, so that filling the popup again does not stack a second
    // set of redraws on the first.
    _disposables.Clear();
    GameRoot& root = Root();
    if (mergeItem == nullptr) {
        return;
    }
    _mergeItem = mergeItem;
    spawnerIdx_ = mergeItem->GetItemIdx();
    const Spawner_InfoData* info = SpawnerRow(spawnerIdx_);
    if (info == nullptr) {
        return;
    }
    if (eng::Sprite* icon = MergeViews::MergeItemIcon(spawnerIdx_)) {
        ShopViews::SetSprite(img_Icon, icon);
    }
    // Starts hidden; RedrawGem brings it back when the gems fall short.
    ShopViews::SetActive(itemBannerPackage_Gem, false);
    MergeSystem& rules = root.MergeSystem();
    const eng::BigInteger meat = Meat();
    // The guide is for early missions with an empty meat balance: mission index 4 with no meat
    // shows it, index 5 or a single meat does not.
    ShopViews::SetActive(obj_Guide.Get(), rules.GetMissionIdx(0) < kMissionWithGuide && meat <= eng::BigInteger(0));
    ShopViews::SetText(text_Count, eng::Format("0/{0}", info->_recharge_meat_reward));
    const eng::BigInteger need(info->_recharge_meat_need_value);
    const bool meatEnough = meat >= need;
    // Until the first charge of any kind is recorded, meat is the sole offer. Later the ad and gem
    // panels appear only when meat falls short: with a need of 10, a balance of 9 shows them and
    // 10 hides them.
    const bool neverCharged = root.UserData().GetRecordCount(RC::MergeSpawnerChargeCount) < 1;
    ShopViews::SetActive(obj_Charge_Ads.Get(), !neverCharged && !meatEnough);
    ShopViews::SetActive(obj_Charge_Gem.Get(), !neverCharged && !meatEnough);
    ShopViews::SetInteractable(btn_Charge_Meat, meatEnough);
    ShopViews::SetText(text_Charge_Meat_Value, eng::Format("+{0}", info->_recharge_meat_reward));
    ShopViews::SetText(text_Charge_Meat_Price, std::to_string(info->_recharge_meat_need_value));
    // With enough meat both other panels are hidden, so there is nothing to redraw or subscribe
    // to.
    if (meatEnough) {
        return;
    }
    // Has to follow the SetActive calls above, because RedrawGem reads the gem panel's active
    // state to decide on the banner.
    RedrawGem();
    _disposables.Add(rules.AdsChargeRemainTime.Subscribe(eng::BindToLife(*this, [this](const int&) { RedrawAds(); })));
    if (MergeData* merge = merge_rules::CurMerge()) {
        _disposables.Add(merge->Adschargecount.Subscribe(eng::BindToLife(*this, [this](const int&) { RedrawAds(); })));
    }
}

// The price grows by one base amount for each earlier gem charge on the tile: a base of 50 gives
// 50, then 100, then 150. Without an item it is 0, so a caller that takes payment must make sure
// of the item first.
int64_t PopupMergeSpawnerCharge::GemPrice() const {
    GameRoot& root = Root();
    const MergeItem* item = _mergeItem.Get();
    if (item == nullptr) {
        return 0;
    }
    const int64_t base = root.MergeSystem().spawners_recharge_need_gem_value;
    const int n = root.MergeSystem().GetSpawnerGemChargeCount(item->GetTileIdx());
    return n > 0 ? base * (1 + n) : base;
}

void PopupMergeSpawnerCharge::RedrawGem() {
    GameRoot& root = Root();
    const Spawner_InfoData* info = SpawnerRow(spawnerIdx_);
    if (info == nullptr) {
        return;
    }
    const int64_t price = GemPrice();
    const int64_t gems = root.UserData().Cash.Value();
    ShopViews::SetText(text_Charge_Gem_Value, eng::Format("+{0}", info->_recharge_gem_reward));
    ShopViews::SetText(text_Charge_Gem_Price, std::to_string(price));
    ShopViews::SetInteractable(btn_Charge_Gem, gems >= price);
    const eng::GameObject* panel = obj_Charge_Gem.Get();
    // The price and button are already up to date here. The banner belongs to the panel, so it is
    // left alone while the panel is hidden.
    if (panel == nullptr || !panel->activeSelf()) {
        return;
    }
    ItemBannerPackage_Gem* banner = itemBannerPackage_Gem.Get();
    if (banner == nullptr) {
        return;
    }
    banner->gameObject()->SetActive(gems < price);
    if (gems < price) {
        // The banner is chosen by the shortfall: a price of 100 with 30 gems looks up an offer for
        // 70. Its callback redraws this section, so the price, button and banner are compared with
        // the gem balance again.
        banner->SetInfo(ProjectUtility::FindGemShopIdx(static_cast<int>(price - gems)),
                        eng::BindToLife(*this, [this](const Shop_InfoData*) { RedrawGem(); }));
    }
}

// Runs on changes of either the countdown or the used-ad count. A maximum of 5 with 3 used shows
// 2/5 and an active button; with none left the ticket shows the remaining time instead.
void PopupMergeSpawnerCharge::RedrawAds() {
    GameRoot& root = Root();
    const Spawner_InfoData* info = SpawnerRow(spawnerIdx_);
    if (info == nullptr) {
        return;
    }
    const MergeSystem& rules = root.MergeSystem();
    const int left = rules.spawners_recharge_able_to_ad_max - rules.GetSpawnerAdsChargeCount();
    ShopViews::SetText(text_Charge_Ads_Value, eng::Format("+{0}", info->_recharge_ad_reward));
    ShopViews::SetInteractable(btn_Charge_Ads, left > 0);
    if (ButtonAdsTicket* ticket = buttonAdsTicket.Get()) {
        if (left <= 0) {
            ticket->SetAdsText(ProjectUtility::GetTimeStringFormattingShort(rules.AdsChargeRemainTime.Value()), true);
        } else {
            ticket->SetAdsText(eng::Format("{0}/{1}", left, rules.spawners_recharge_able_to_ad_max), false);
        }
    }
}

// The shared last step of all three charges. The tile is looked up again because an ad may have
// played in between. Callers check TileOf before paying, since a null tile here ends the charge
// without a refill or a refund.
void PopupMergeSpawnerCharge::FinishCharge(MergeItem* item, int reward, const char* logType) {
    GameRoot& root = Root();
    MergeTileData* tile = TileOf(item);
    if (tile == nullptr) {
        return;
    }
    tile->Fixitem = false;
    // The count is replaced, not added to, so a reward of 10 leaves exactly 10 spawns. It must be
    // set before RedrawInfo for the item to show it.
    tile->Createcount = reward;
    item->RedrawInfo();
    root.UserData().AddRecordCount(RC::MergeSpawnerChargeCount, 1);
    ProjectUtility::LogMergeRecharge(spawnerIdx_, logType);
    Hide();
}

void PopupMergeSpawnerCharge::OnClick_Meat() {
    GameRoot& root = Root();
    const Spawner_InfoData* info = SpawnerRow(spawnerIdx_);
    MergeItem* item = _mergeItem.Get();
    // The tile is checked before anything is paid: a spawner that is gone takes no meat.
    if (info == nullptr || TileOf(item) == nullptr || IsHiding()) {
        return;
    }
    const eng::BigInteger need(info->_recharge_meat_need_value);
    // Checked again at the click, because the button state dates from the last SetInfo and the
    // balance may have changed since.
    if (Meat() < need) {
        return;
    }
    root.UserData().SetReward(ConfigEnums::CurrencyID::Meat, -need, true);
    root.ShopPackageSystem().OnMeatConsumed();
    FinishCharge(item, info->_recharge_meat_reward, "can");
}

void PopupMergeSpawnerCharge::OnClick_Ads() {
    GameRoot& root = Root();
    const Spawner_InfoData* info = SpawnerRow(spawnerIdx_);
    MergeItem* item = _mergeItem.Get();
    if (info == nullptr || TileOf(item) == nullptr || IsHiding()) {
        return;
    }
    const MergeSystem& rules = root.MergeSystem();
    if (rules.spawners_recharge_able_to_ad_max - rules.GetSpawnerAdsChargeCount() <= 0) {
        return;
    }
    // Held as a reference, not a raw pointer, because the item may be gone by the time the ad
    // ends. The reward is copied too, so it stays the one offered at the click.
    eng::Ref<MergeItem> asked = item;
    const int reward = info->_recharge_ad_reward;
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Spawners_Recharge,
                                            eng::BindToLife(*this, [this, asked, reward](bool success) {
                                                GameRoot& r = Root();
                                                // The view may have moved on while the ad played: only the spawner it
                                                // was for is charged.
                                                MergeItem* still = asked.Get();
                                                if (!success || still != _mergeItem.Get() || TileOf(still) == nullptr) {
                                                    return;
                                                }
                                                // The daily use is counted only after a successful
                                                // ad on an unchanged spawner, so a cancelled ad
                                                // costs the player no attempt.
                                                r.MergeSystem().AddSpawnerAdsChargeCount();
                                                r.UserData().AddRecordCount(RC::MergeSpawnerChargeAdsCount, 1);
                                                FinishCharge(still, reward, "ads");
                                            }));
}

void PopupMergeSpawnerCharge::OnClick_Gem() {
    GameRoot& root = Root();
    const Spawner_InfoData* info = SpawnerRow(spawnerIdx_);
    MergeItem* item = _mergeItem.Get();
    MergeTileData* tile = TileOf(item);
    if (info == nullptr || tile == nullptr || IsHiding()) {
        return;
    }
    // Read once and used for the check, the payment and the log, so all three agree. The item
    // cannot be null here because TileOf has already accepted it.
    const int64_t price = GemPrice();
    UserDataSystem& user = root.UserData();
    if (user.Cash.Value() < price) {
        ShopViews::Toast(ProjectUtility::GetToastCostText(1));
        return;
    }
    user.SetReward(ConfigEnums::CurrencyID::Cash, eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Merge_Spawner_Charge, static_cast<int>(price));
    // Raised after the price was taken, so this charge is billed by the earlier ones only. It must
    // come before FinishCharge, which closes the popup.
    tile->Gemchargecount += 1;
    FinishCharge(item, info->_recharge_gem_reward, "gem");
}

void PopupMergeSpawnerCharge::OnClick_MoveToChapel() {
    Hide();
    GameRoot& root = Root();
    TutorialSystem& tutorial = root.TutorialSystem();
    FacilitySystem& facilities = root.FacilitySystem();
    // The tutorial starts only if it is neither cleared nor running and both facility checks hold
    // at once; they are separate conditions, not opposites. If any of the four fails, the view
    // moves to the facility instead.
    if (!tutorial.IsClearTuto(kTutorialAltar) && !tutorial.IsActive(kTutorialAltar) &&
        facilities.IsLockFacility(kAltar) && facilities.IsUnlockFacility(kAltar)) {
        tutorial.StartTutorial(kTutorialAltar, {}, false);
        return;
    }
    // The Altar makes the meat.
    ProjectUtility::SetFacilityFocus(kAltar, 8.f);
}
