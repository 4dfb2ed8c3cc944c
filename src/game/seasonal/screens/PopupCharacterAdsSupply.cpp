/*
 * Offers a supply of seasonal coins that can be taken by watching an ad, free of charge while ad
 * removal is active, or for gems. Each way ends in a take call on the seasonal system, and
 * isRewardComplete records its success so that one showing pays at most once. While an ad runs,
 * adPending blocks the other ways to pay and postpones closing. Hide finally reports the outcome
 * through rewardCB. An ad that outlives the popup is settled in the ad callback itself.
 */
#include "game/seasonal/screens/PopupCharacterAdsSupply.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalModifyInfo.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/ShopViews.h"

#include <string>
#include <utility>

namespace views = SeasonalScreenViews;

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// The ad-removal subscription the banner sells.
constexpr int kAdFreePackage = 124;

bool IsAdFree() {
    return Root().ShopSystem().IsAdFreeActive();
}

// Only plays the effect of coins moving from the screen centre; the coins are granted by the take
// call made before it.
void Fly(int coins) {
    if (SeasonalSystem* seasons = views::Seasons()) {
        seasons->ShowRewardMoveEffect(static_cast<int>(ConfigEnums::RewardType::Currency),
                                      static_cast<int>(CurrencyID::Seasonal_Coin), eng::BigInteger(coins),
                                      seasons->GetScreenCenterUIPos());
    }
}

} // namespace

void PopupCharacterAdsSupply::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Character", img_Character);
    f.Field("img_Reward", img_Reward);
    f.Field("text_Value", text_Value);
    f.Field("text_Info", text_Info);
    f.Field("btn_Info", btn_Info);
    f.Field("text_Level", text_Level);
    f.Field("slider_Exp", slider_Exp);
    f.Field("text_Exp", text_Exp);
    f.Field("btn_Ads", btn_Ads);
    f.Field("text_Ads", text_Ads);
    f.Field("btn_Claim", btn_Claim);
    f.Field("btn_Gem", btn_Gem);
    f.Field("text_GemPrice", text_GemPrice);
    f.Field("obj_Banner", obj_Banner);
    f.Field("btn_Banner", btn_Banner);
    f.Field("obj_BannerBefore", obj_BannerBefore);
    f.Field("obj_BannerAfter", obj_BannerAfter);
}

void PopupCharacterAdsSupply::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Ads, *this, [this] { OnClick_Ads(); });
    ShopViews::Bind(btn_Claim, *this, [this] { OnClick_Claim(); });
    ShopViews::Bind(btn_Gem, *this, [this] { OnClick_Gem(); });
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
    ShopViews::Bind(btn_Banner, *this, [this] { OnClick_Banner(); });
    DontCloseInteraction = true;
}

void PopupCharacterAdsSupply::SetInfo(int character, std::function<void(bool)> cb, int ad) {
    characterIdx = character;
    rewardCB = std::move(cb);
    adType = ad;
    // Clearing these two flags lets the same popup object pay out again and forgets an earlier
    // request to close.
    isRewardComplete = false;
    closeAfterAd = false;
    Redraw();
}

void PopupCharacterAdsSupply::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const bool adFree = IsAdFree();
    ShopViews::SetSprite(img_Reward, ProjectUtility::GetCurrencyIcon(CurrencyID::Seasonal_Coin));
    ShopViews::SetText(text_Value, std::to_string(seasons->GetCoinSupplyValue()));
    ShopViews::SetText(text_GemPrice, VsUtility::CalculateMoneyToStringKMBT(seasons->GetCoinSupplyGemPrice(), true));
    RedrawLevel();
    // The ad button and the free claim button exclude each other, so exactly one of them is
    // offered. The gem button does not depend on ad removal.
    ShopViews::SetActive(btn_Ads, !adFree);
    ShopViews::SetActive(btn_Claim, adFree);
    RedrawBanner();
}

void PopupCharacterAdsSupply::RedrawLevel() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    ShopViews::SetText(text_Level, views::LevelText(seasons->GetCoinSupplyLevel()));
    const bool isMax = seasons->IsCoinSupplyMaxLevel();
    ShopViews::SetActive(slider_Exp, !isMax);
    ShopViews::SetActive(text_Exp, !isMax);
    // At the top level there is no next step to count towards, so the slider and its text are
    // hidden and not updated.
    if (isMax) {
        return;
    }
    const int count = seasons->GetCoinSupplyCount();
    const int need = seasons->GetCoinSupplyNeedCount();
    ShopViews::SetText(text_Exp, std::to_string(count) + "/" + std::to_string(need));
    if (eng::Slider* slider = slider_Exp.Get()) {
        // The bar shows the share of the needed count: 3 of 10 gives the text "3/10" and a value
        // of 0.3. A need of 0 gives an empty bar instead of a division by zero.
        slider->SetValueWithoutNotify(need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 0.f);
    }
}

void PopupCharacterAdsSupply::RedrawBanner() {
    GameRoot& root = Root();
    ShopSystem& shop = root.ShopSystem();
    // The banner needs the package to be open and on show, and it goes away once ad removal is
    // permanent. With a temporary one it stays and switches to its "after" look.
    const bool show = root.ShopPackageSystem().IsPackageContentsOpen(kAdFreePackage) &&
                      shop.IsSubscribePackageShow(kAdFreePackage) && !shop.IsAdFreePermanent();
    ShopViews::SetActive(obj_Banner, show);
    if (show) {
        const bool adFree = shop.IsAdFreeActive();
        ShopViews::SetActive(obj_BannerBefore, !adFree);
        ShopViews::SetActive(obj_BannerAfter, adFree);
    }
}

// Pays the supply for the ad and free claim paths. Returns true only for the call that actually
// took it; a repeated call returns false and grants nothing.
bool PopupCharacterAdsSupply::SetReward() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr || isRewardComplete) {
        return false;
    }
    // Value and level are read before the take, so the effect and the log describe the supply that
    // was paid even if taking it changes the level.
    const int coins = seasons->GetCoinSupplyValue();
    const int level = seasons->GetCoinSupplyLevel();
    isRewardComplete = seasons->TakeCoinSupply();
    if (isRewardComplete) {
        Fly(coins);
        LogSupply(coins, level, "ads");
    }
    return isRewardComplete;
}

// Uses nothing from a popup instance, which lets the ad callback call it after the popup is gone.
// The type tells the paths apart: "ads" covers both a watched ad and the free claim, "gem" the
// paid one.
void PopupCharacterAdsSupply::LogSupply(int coins, int level, const char* type) {
    GameRoot& root = Root();
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("reward", VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(coins), true));
    params.emplace_back("multiply", static_cast<int64_t>(1));
    params.emplace_back("type", std::string(type));
    params.emplace_back("chain_type", std::string());
    params.emplace_back("supply_lv", static_cast<int64_t>(level));
    params.emplace_back("category", std::string("seasonal_coin"));
    params.emplace_back("first_benefit", static_cast<int64_t>(1));
    params.emplace_back("2x_currency", static_cast<int64_t>(root.ShopSystem().IsPackageCurrency2x.Value() ? 1 : 0));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_adsupply_reward", params);
}

void PopupCharacterAdsSupply::OnClick_Ads() {
    GameRoot& root = Root();
    if (!IsOpen() || IsHiding() || adPending || isRewardComplete) {
        return;
    }
    // A negative type means the caller gave none. Returning before adPending is set keeps the
    // popup closable and the gem button usable.
    if (adType < 0) {
        eng::Log::Warning("[PopupCharacterAdsSupply] no ad type was given; the ad button does nothing");
        return;
    }
    // Set before the ad is requested, so an answer that comes at once can clear it again and a
    // second tap cannot start another ad.
    adPending = true;
    eng::Ref<PopupCharacterAdsSupply> self(this);
    root.PluginSystem().ADProp.ShowRewardAD(static_cast<VsAdxProp::AdRewardType>(adType), [self](bool isSuccess) {
        if (PopupCharacterAdsSupply* popup = self.Get()) {
            popup->OnAdAnswer(isSuccess);
            return;
        }
        // The stage went while the ad ran: the watched ad still pays.
        SeasonalSystem* seasons = views::Seasons();
        // Only the grant and the log happen here. The coin effect and rewardCB are left out, as
        // they belong to the popup.
        if (isSuccess && seasons != nullptr) {
            const int coins = seasons->GetCoinSupplyValue();
            const int level = seasons->GetCoinSupplyLevel();
            if (seasons->TakeCoinSupply()) {
                LogSupply(coins, level, "ads");
            }
        }
    });
}

void PopupCharacterAdsSupply::OnAdAnswer(bool isSuccess) {
    // Must be cleared before Hide, which would otherwise only note the wish to close and leave the
    // popup open.
    adPending = false;
    if (isSuccess) {
        SetReward();
        Hide();
        return;
    }
    // After a failed ad the popup stays open for another try, unless something asked it to close
    // while the ad ran.
    if (closeAfterAd) {
        Hide();
    }
}

void PopupCharacterAdsSupply::OnClick_Claim() {
    // Ad removal is checked again at the tap, since it may have ended after the button was drawn.
    if (!IsOpen() || IsHiding() || adPending || !IsAdFree()) {
        return;
    }
    SetReward();
    // Closes even if the supply was refused; rewardCB then receives false.
    Hide();
}

void PopupCharacterAdsSupply::OnClick_Gem() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr || !IsOpen() || IsHiding() || adPending || isRewardComplete) {
        return;
    }
    const int coins = seasons->GetCoinSupplyValue();
    const int level = seasons->GetCoinSupplyLevel();
    // A refused gem payment leads to the shop for Cash and leaves the popup open with
    // isRewardComplete still false, so the player can try again.
    if (!seasons->TakeCoinSupplyByGem()) {
        ProjectUtility::CostGoToShop(CurrencyID::Cash, true, true);
        return;
    }
    // This path does not go through SetReward, so it sets the flag itself; Hide hands it to
    // rewardCB.
    isRewardComplete = true;
    Fly(coins);
    LogSupply(coins, level, "gem");
    Hide();
}

void PopupCharacterAdsSupply::OnClick_Banner() {
    GameRoot& root = Root();
    if (IsAdFree()) {
        return;
    }
    // The shop page may outlast this popup, so its callback holds a Ref and redraws only if the
    // popup still exists. The redraw swaps the ad button for the claim button once ad removal is
    // active.
    eng::Ref<PopupCharacterAdsSupply> self(this);
    root.UISystem().OpenUI<PageAdsPackage>([self](PageAdsPackage* page) {
        page->SetInfo(InAppPurchaseLocation::banner, [self] {
            if (PopupCharacterAdsSupply* popup = self.Get()) {
                popup->Redraw();
            }
        });
    });
}

void PopupCharacterAdsSupply::OnClick_Info() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupSeasonalModifyInfo>([](PopupSeasonalModifyInfo* popup) { popup->SetCoinSupplyInfo(); });
}

void PopupCharacterAdsSupply::Hide() {
    // Closing during an ad is postponed, because the answer still has to pay the reward and
    // rewardCB must report the final result. OnAdAnswer then closes the popup.
    if (adPending) {
        closeAfterAd = true;
        return;
    }
    // A popup that is closed or already closing must not run the rest twice.
    if (!IsOpen() || IsHiding()) {
        return;
    }
    UIBase::Hide();
    // The callback is moved out and the member cleared before the call, so it runs at most once. A
    // callback that calls SetInfo again can store a new one without it being wiped afterwards.
    auto cb = std::move(rewardCB);
    rewardCB = nullptr;
    if (cb) {
        cb(isRewardComplete);
    }
}
