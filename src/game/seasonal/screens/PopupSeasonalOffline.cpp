/*
 * Offers the seasonal money earned over a span of seconds, either as it is or multiplied for a
 * price in gems. SetInfo starts an offer and AddTime lengthens it; both store the span in diffTime
 * and redraw, and amount and price are worked out from that span. The two buttons end in
 * SetReward, which grants once per offer, clears the pending time in the season record and saves.
 * The popup then hides, and Hide runs OnCloseAction.
 */
#include "game/seasonal/screens/PopupSeasonalOffline.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/world/rules/OfflineSystem.h"

#include <algorithm>
#include <string>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

} // namespace

void PopupSeasonalOffline::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Income", text_Income);
    f.Field("slider_Time", slider_Time);
    f.Field("text_Time", text_Time);
    f.Field("btn_Gem", btn_Gem);
    f.Field("text_GemMultiple", text_GemMultiple);
    f.Field("text_GemPrice", text_GemPrice);
    f.Field("btn_Reward", btn_Reward);
}

void PopupSeasonalOffline::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* gem = btn_Gem.Get()) {
        // Both listeners are bound to the popup's life, because their lambdas hold a bare this.
        gem->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Gem(); }));
    }
    if (eng::Button* reward = btn_Reward.Get()) {
        reward->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Reward(); }));
    }
    DontCloseInteraction = true;
}

// A negative span counts as 0. The offline maximum is not applied here, unlike in AddTime.
void PopupSeasonalOffline::SetInfo(int time) {
    diffTime = std::max(time, 0);
    isRewardComplete = false; // a reused popup makes a new offer
    Redraw();
}

void PopupSeasonalOffline::AddTime(int time) {
    GameRoot& root = Root();
    const int cap = std::max(root.SeasonalSystem().seasonal_offline_reward_max_time, 0);
    // The sum is made in 64 bits so that two large spans cannot overflow int before the cap is
    // applied. With 3000 seconds on offer, 2000 more and a cap of 4000, the total of 5000 becomes
    // 4000.
    const int64_t total = static_cast<int64_t>(diffTime) + std::max(time, 0);
    diffTime = static_cast<int>(std::min<int64_t>(total, cap));
    Redraw();
}

// The label, the gem button and the grant share this formula, so the amount shown for a span is
// the amount paid at multiple 1.
eng::BigInteger PopupSeasonalOffline::RewardAmount(int multiple) const {
    return Root().SeasonalSystem().GetOfflineReward(diffTime) * eng::BigInteger(multiple);
}

void PopupSeasonalOffline::Redraw() {
    GameRoot& root = Root();
    SeasonalSystem& seasons = root.SeasonalSystem();
    const int maxTime = seasons.seasonal_offline_reward_max_time;
    if (eng::Text* income = text_Income.Get()) {
        income->SetText(VsUtility::CalculateMoneyToStringKMBT(RewardAmount(1), true));
    }
    if (eng::Slider* slider = slider_Time.Get()) {
        // The fill is the share of the maximum: 1800 of 7200 seconds gives 0.25. A maximum of 0
        // gives an empty bar instead of a division by zero, and a longer span stops at 1.
        slider->SetValueWithoutNotify(maxTime > 0 ? std::clamp(static_cast<float>(diffTime) / maxTime, 0.f, 1.f) : 0.f);
    }
    if (eng::Text* time = text_Time.Get()) {
        time->SetText(ProjectUtility::GetTimeStringFormattingShort(diffTime) + " / " +
                      ProjectUtility::GetTimeStringFormattingShort(maxTime));
    }
    if (eng::Text* multiple = text_GemMultiple.Get()) {
        multiple->SetText(
            ProjectUtility::GetLocalFormat("str_ad_multiply_reward", seasons.seasonal_offline_reward_gem_multiple));
    }
    if (eng::Text* price = text_GemPrice.Get()) {
        price->SetText(std::to_string(seasons.GetOfflineGemPrice(diffTime)));
    }
    if (eng::Button* gem = btn_Gem.Get()) {
        // Facilities earning under one a second give nothing to multiply: no gems for nothing.
        gem->SetInteractable(RewardAmount(1) > 0);
    }
}

// Returns true when money was granted, and false when the offer was already taken or is worth
// nothing. The flag is set before any granting, so a second click on the same offer pays nothing.
bool PopupSeasonalOffline::SetReward(int multiple) {
    GameRoot& root = Root();
    if (isRewardComplete) {
        return false;
    }
    isRewardComplete = true;
    SeasonalSystem& seasons = root.SeasonalSystem();
    const eng::BigInteger amount = RewardAmount(multiple);
    if (seasons.HasCurSeason()) {
        // Cleared even when the amount is zero; otherwise the same span would remain in the record
        // after the offer was closed.
        seasons.GetCurSeason().Offlinependingtime = 0; // saved with the grant below
    }
    // An offer worth nothing still needs a save, since the pending time has just been cleared. It
    // skips the analytics event and the flying money.
    if (amount <= 0) {
        root.UserData().Save(true);
        return false;
    }
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(CurrencyID::Seasonal_Money), amount,
                              true);
    root.UserData().Save(true);
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("time", static_cast<int64_t>(diffTime));
    params.emplace_back("multiply", static_cast<int64_t>(multiple));
    params.emplace_back("type", std::string(multiple == 1 ? "basic" : "gem"));
    params.emplace_back("chain_type", std::string());
    params.emplace_back("is_forced", static_cast<int64_t>(0));
    params.emplace_back("event_type", static_cast<int64_t>(1));
    params.emplace_back(
        "4h_offline", static_cast<int64_t>(root.UserData().IsInappBuy(OfflineSystem::kOfflinePackageShopIdx) ? 1 : 0));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_offline_reward", params);
    seasons.ShowRewardMoveEffect(static_cast<int>(ConfigEnums::RewardType::Currency),
                                 static_cast<int>(CurrencyID::Seasonal_Money), amount, seasons.GetScreenCenterUIPos());
    return true;
}

// The popup closes whatever SetReward returns, so an offer worth nothing can still be dismissed.
void PopupSeasonalOffline::OnClick_Reward() {
    SetReward(1);
    Hide();
}

void PopupSeasonalOffline::OnClick_Gem() {
    GameRoot& root = Root();
    // Checked before the gems are taken: SetReward would refuse a finished or worthless offer, but
    // by then the price would have been paid.
    if (isRewardComplete || RewardAmount(1) <= 0) {
        return;
    }
    SeasonalSystem& seasons = root.SeasonalSystem();
    const int price = seasons.GetOfflineGemPrice(diffTime);
    // When the gems do not suffice, the player is sent to the shop and the offer stays open and
    // unclaimed.
    if (!ProjectUtility::CheckCost(1, static_cast<int>(CurrencyID::Cash), eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(CurrencyID::Cash, true, true);
        return;
    }
    // Spending is a grant of a negative amount: a price of 30 adds -30 gems. It comes before
    // SetReward, whose save follows both the charge and the income.
    root.UserData().SetReward(CurrencyID::Cash, eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Seasonal_Offline, price);
    SetReward(seasons.seasonal_offline_reward_gem_multiple);
    Hide();
}

void PopupSeasonalOffline::Hide() {
    UIBase::Hide();
    if (OnCloseAction) {
        // A copy is called, so a callback that replaces or clears OnCloseAction does not destroy
        // the function while it is running.
        std::function<void()> action = OnCloseAction;
        action();
    }
}
