/*
 * Pays out one amount of seasonal money, either after a rewarded ad or at once while ad-free is
 * active. SetInfo stores the amount and the opener's callback, and Redraw shows the button that
 * fits. Both ways meet in SetReward, which lets the offer through to Grant once, and end in Hide,
 * which reports the result to the opener. While an ad runs, adPending blocks further clicks and
 * turns a close into a note that OnAdAnswer carries out later.
 */
#include "game/seasonal/screens/PopupSeasonalAdSupply.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"

#include <string>
#include <utility>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

bool IsAdFree() {
    return Root().ShopSystem().IsAdFreeActive();
}

} // namespace

void PopupSeasonalAdSupply::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Claim", btn_Claim);
    f.Field("btn_Gem", btn_Gem);
    f.Field("obj_Multiple", obj_Multiple);
}

void PopupSeasonalAdSupply::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Ads, *this, [this] { OnClick_Ads(); });
    ShopViews::Bind(btn_Claim, *this, [this] { OnClick_Claim(); });
}

// Clears the result of an earlier offer, so the same popup object can be filled again and pay
// again.
void PopupSeasonalAdSupply::SetInfo(const eng::BigInteger& amount, std::function<void(bool)> cb) {
    value = amount;
    rewardCB = std::move(cb);
    isRewardComplete = false;
    closeAfterAd = false;
    Redraw();
}

// Exactly one of the ad and claim buttons is shown, depending on ad-free at this moment. The gem
// button and the multiplier stay hidden for this supply.
void PopupSeasonalAdSupply::Redraw() {
    const bool adFree = IsAdFree();
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetCurrencyIcon(CurrencyID::Seasonal_Money));
    ShopViews::SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(value, true));
    ShopViews::SetActive(btn_Ads, !adFree);
    ShopViews::SetActive(btn_Claim, adFree);
    ShopViews::SetActive(btn_Gem, false);
    ShopViews::SetActive(obj_Multiple, false);
    ShopViews::SetActive(btn_Close, true);
}

void PopupSeasonalAdSupply::OnClick_Ads() {
    GameRoot& root = Root();
    if (!IsOpen() || IsHiding() || adPending || isRewardComplete) {
        return;
    }
    // Set before the ad is requested, so an answer that arrives inside the call already finds the
    // pending state and can clear it.
    adPending = true;
    // Closing all popups must not take this one away while its ad runs.
    DontCloseInteraction = true;
    // The callback holds its own copy of the amount and a reference it can test, because the popup
    // may be gone when the ad ends.
    const eng::BigInteger amount = value;
    eng::Ref<PopupSeasonalAdSupply> self(this);
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Seasonal_MoneySupply,
                                            [self, amount](bool isSuccess) {
                                                if (PopupSeasonalAdSupply* popup = self.Get()) {
                                                    popup->OnAdAnswer(isSuccess);
                                                    return;
                                                }
                                                // The stage went while the ad ran: the watched ad still pays.
                                                if (isSuccess) {
                                                    // The opener's callback went with the popup, so the
                                                    // supply count is raised here directly.
                                                    Grant(amount);
                                                    Root().SeasonalSystem().AddMoneySupplyCount();
                                                }
                                            });
}

void PopupSeasonalAdSupply::OnAdAnswer(bool isSuccess) {
    // Must be cleared before Hide, which otherwise only notes the close and returns. After a
    // failed ad the popup stays open for another try, unless a close was asked meanwhile.
    adPending = false;
    DontCloseInteraction = false;
    if (isSuccess) {
        SetReward();
        Hide();
        return;
    }
    if (closeAfterAd) {
        Hide();
    }
}

void PopupSeasonalAdSupply::OnClick_Claim() {
    // Ad-free is checked again at the click, since it may have changed after the last Redraw.
    if (!IsOpen() || IsHiding() || adPending || !IsAdFree()) {
        return;
    }
    SetReward();
    Hide();
}

bool PopupSeasonalAdSupply::SetReward() {
    if (isRewardComplete) {
        return false;
    }
    // Marked before granting, so a repeated call returns false and pays nothing.
    isRewardComplete = true;
    Grant(value);
    return true;
}

// Works from its argument alone and touches no popup member, which is what lets the ad callback
// use it after the popup is gone.
void PopupSeasonalAdSupply::Grant(const eng::BigInteger& amount) {
    GameRoot& root = Root();
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(CurrencyID::Seasonal_Money), amount,
                              true);
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("reward", VsUtility::CalculateMoneyToStringKMBT(amount, true));
    params.emplace_back("multiply", static_cast<int64_t>(1));
    params.emplace_back("type", std::string("ads"));
    params.emplace_back("chain_type", std::string());
    params.emplace_back("supply_lv", static_cast<int64_t>(0));
    params.emplace_back("category", std::string("seasonal_money"));
    params.emplace_back("first_benefit", static_cast<int64_t>(1));
    params.emplace_back("2x_currency", static_cast<int64_t>(root.ShopSystem().IsPackageCurrency2x.Value() ? 1 : 0));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_adsupply_reward", params);
    SeasonalSystem& seasons = root.SeasonalSystem();
    seasons.ShowRewardMoveEffect(static_cast<int>(ConfigEnums::RewardType::Currency),
                                 static_cast<int>(CurrencyID::Seasonal_Money), amount, seasons.GetScreenCenterUIPos());
}

// A close tapped during an ad sets closeAfterAd; if the ad then fails, OnAdAnswer calls this again
// and the opener hears false, while a watched ad is granted first and the opener hears true.
void PopupSeasonalAdSupply::Hide() {
    if (adPending) {
        // The ad's answer decides: a watched ad pays before the popup goes.
        closeAfterAd = true;
        return;
    }
    if (!IsOpen() || IsHiding()) {
        return;
    }
    UIBase::Hide();
    // The callback is moved out and the member emptied before the call, so it runs once even if it
    // reopens or refills this popup.
    auto cb = std::move(rewardCB);
    rewardCB = nullptr;
    if (cb) {
        cb(isRewardComplete);
    }
}
