/*
 * Offers a full refill of the follower camp by a free, an ad or a gem button. OnShowBefore decides
 * between the free layout and the paid one, and in the paid one Update redraws the ad button on a
 * timer. The click handlers share the same order: refuse taps at the wrong moment, refuse a full
 * camp, check the offer itself, then record the use and refill. Counts, prices and cooldowns live
 * in the camp system, so each handler asks it again instead of trusting what was drawn.
 */
#include "game/world/screens/PopupFollowerRecharge.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"
#include "game/world/rules/FollowerCampSystem.h"

#include <string>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;
constexpr int kCostCurrency = 1;

// Skips objects already in the wanted state, so repeated refreshes do not toggle them, and accepts
// null for unbound fields.
void SetActive(eng::GameObject* object, bool value) {
    if (object != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

eng::GameObject* ObjectOf(const eng::Ref<eng::Button>& button) {
    return button.Get() != nullptr ? button->gameObject() : nullptr;
}

FollowerCampSystem* Camp() {
    GameRoot& root = Root();
    return &root.FollowerCampSystem();
}

} // namespace

void PopupFollowerRecharge::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_FollowerCount", text_FollowerCount);
    f.Field("text_DayLimitedCount", text_DayLimitedCount);
    f.Field("btn_Free", btn_Free);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Gem", btn_Gem);
    f.Field("text_GemPrice", text_GemPrice);
    f.Field("itemBannerPackage_Gem", itemBannerPackage_Gem);
}

void PopupFollowerRecharge::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* free = btn_Free.Get()) {
        free->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Free(); }));
    }
    if (eng::Button* ads = btn_Ads.Get()) {
        ads->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Ads(); }));
        // Not a serialized field: the ticket face is looked up on the ad button itself, so it
        // stays empty when that button is unbound or lacks the component.
        buttonAdsTicket = ads->GetComponent<ButtonAdsTicket>();
    }
    if (eng::Button* gem = btn_Gem.Get()) {
        gem->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Gem(); }));
    }
}

void PopupFollowerRecharge::OnShowBefore() {
    UIBase::OnShowBefore();
    FollowerCampSystem* camp = Camp();
    if (camp == nullptr) {
        return;
    }
    if (eng::Text* count = text_FollowerCount.Get()) {
        // A refill always fills the camp.
        count->SetText("+" + std::to_string(camp->GetFollowerMaxCount()));
    }
    // Fixes the layout for this showing. Either the free button is visible or the ad and gem
    // buttons are, and Update does nothing while the free one is offered.
    _isFree = camp->IsFreeRechargeAvailable();
    SetActive(ObjectOf(btn_Free), _isFree);
    SetActive(ObjectOf(btn_Ads), !_isFree);
    SetActive(ObjectOf(btn_Gem), !_isFree);
    SetActive(text_DayLimitedCount.Get() != nullptr ? text_DayLimitedCount->gameObject() : nullptr, false);
    timer = 0.f;
    // The free layout has no price, cooldown or gem shortage to show, so the banner is hidden and
    // the refreshes below are skipped.
    if (_isFree) {
        if (ItemBannerPackage_Gem* banner = itemBannerPackage_Gem.Get()) {
            banner->gameObject()->SetActive(false);
        }
        return;
    }
    RefreshAds();
    RefreshGemPrice();
    RefreshGemBanner();
}

void PopupFollowerRecharge::Update() {
    if (_isFree) {
        return;
    }
    // Counts frame time up to the interval, so the remaining cooldown is not formatted and written
    // on each frame. OnShowBefore has already drawn the first state.
    timer += eng::Time::DeltaTime();
    if (timer >= kAdsRefreshSeconds) {
        timer = 0.f;
        RefreshAds();
    }
}

void PopupFollowerRecharge::RefreshAds() {
    FollowerCampSystem* camp = Camp();
    if (camp == nullptr) {
        return;
    }
    // Availability drives both the button and its label: during the cooldown the button cannot be
    // pressed and shows the time left. When the cooldown ends, the next timed refresh enables it
    // again.
    const bool available = camp->IsAdsRechargeAvailable();
    if (eng::Button* ads = btn_Ads.Get()) {
        ads->SetInteractable(available);
    }
    if (ButtonAdsTicket* face = buttonAdsTicket.Get()) {
        if (available) {
            face->SetAdsText("", false);
        } else {
            face->SetAdsText(
                ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(camp->GetAdsRechargeRemainTime())), true);
        }
    }
}

void PopupFollowerRecharge::RefreshGemPrice() {
    if (FollowerCampSystem* camp = Camp(); camp != nullptr && text_GemPrice.Get() != nullptr) {
        text_GemPrice->SetText(std::to_string(camp->GetGemChargePrice()));
    }
}

void PopupFollowerRecharge::RefreshGemBanner() {
    GameRoot& root = Root();
    ItemBannerPackage_Gem* banner = itemBannerPackage_Gem.Get();
    if (banner == nullptr) {
        return;
    }
    const int64_t price = root.FollowerCampSystem().GetGemChargePrice();
    const int64_t gems = root.UserData().Cash.Value();
    // The banner appears only for a shortage, and the pack is looked up by the missing amount:
    // with a price of 50 and 30 gems, FindGemShopIdx gets 20.
    if (gems >= price) {
        banner->gameObject()->SetActive(false);
        return;
    }
    banner->SetInfo(ProjectUtility::FindGemShopIdx(static_cast<int>(price - gems)),
                    eng::BindToLife(*this, [this](const Shop_InfoData* row) { CB_GemBannerPurchase(row); }));
}

// The purchased row is not needed, because the new balance decides: the banner goes if the gems
// now suffice, otherwise it is set up for what is still missing.
void PopupFollowerRecharge::CB_GemBannerPurchase(const Shop_InfoData* /*shopInfo*/) {
    RefreshGemBanner();
}

bool PopupFollowerRecharge::TakesTaps() const {
    return IsOpen() && !IsHiding() && !adRunning_;
}

// True means the caller must stop, and the popup is then already hiding. The handlers call
// TakesTaps first, so this does not hide a popup that is closing or has an ad running.
bool PopupFollowerRecharge::RefuseWhileFull() {
    FollowerCampSystem* camp = Camp();
    if (camp != nullptr && camp->GetFollowerCount() < camp->GetFollowerMaxCount()) {
        return false;
    }
    Hide();
    return true;
}

void PopupFollowerRecharge::OnClick_Free() {
    FollowerCampSystem* camp = Camp();
    // Asks the camp again instead of using _isFree, which only holds what was true when the popup
    // was shown.
    if (camp == nullptr || !TakesTaps() || RefuseWhileFull() || !camp->IsFreeRechargeAvailable()) {
        return;
    }
    camp->SetRechargeUsed();
    camp->FullRechargeFollowerCount(false);
    Hide();
}

void PopupFollowerRecharge::OnClick_Ads() {
    GameRoot& root = Root();
    if (!TakesTaps() || RefuseWhileFull() || !root.FollowerCampSystem().IsAdsRechargeAvailable()) {
        return;
    }
    // Set before the ad is requested, so a callback that runs at once can clear it and not have it
    // set again afterwards.
    adRunning_ = true;
    // The callback captures a Ref instead of this because it must be able to pay out after the
    // popup is gone. Popup members are touched only when the Ref still resolves, and the camp is
    // fetched anew.
    eng::Ref<PopupFollowerRecharge> self(this);
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Followercamp_Skip, [self](bool success) {
        PopupFollowerRecharge* popup = self.Get();
        if (popup != nullptr) {
            popup->adRunning_ = false;
        }
        GameRoot& r = Root();
        if (!success) {
            return;
        }
        FollowerCampSystem& camp = r.FollowerCampSystem();
        // The ad was watched: its refill stands even when the popup went meanwhile, unless the camp filled.
        if (camp.GetFollowerCount() < camp.GetFollowerMaxCount()) {
            camp.SetRechargeUsed();
            camp.SetAdsRechargeCooltime();
            camp.FullRechargeFollowerCount(true);
        }
        if (popup != nullptr && popup->IsOpen() && !popup->IsHiding()) {
            popup->Hide();
        }
    });
}

void PopupFollowerRecharge::OnClick_Gem() {
    GameRoot& root = Root();
    if (!TakesTaps() || RefuseWhileFull()) {
        return;
    }
    FollowerCampSystem& camp = root.FollowerCampSystem();
    // Read once, before AddGemChargeCount can raise it, so the check, the charge and the log agree
    // on one price.
    const int64_t price = camp.GetGemChargePrice();
    // When the gems fall short the player is sent to the shop and nothing is charged or counted.
    // This path does not hide the popup.
    if (!ProjectUtility::CheckCost(kCostCurrency, static_cast<int>(CurrencyID::Cash), eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(CurrencyID::Cash, true, false);
        return;
    }
    // Payment goes through the reward call with a negative amount: a price of 50 adds -50 Cash.
    root.UserData().SetReward(CurrencyID::Cash, eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Follower_Recharge, static_cast<int>(price));
    camp.SetRechargeUsed();
    camp.AddGemChargeCount(1);
    camp.FullRechargeFollowerCount(false);
    Hide();
}
