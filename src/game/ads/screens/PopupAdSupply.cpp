/*
 * Runs one ad-supply offer from opening to answer. SetInfo resets the per-offer state and keeps
 * the caller's callback; then the single amount is paid for by an ad or gems, and isMultiple moves
 * the popup to its second step, where it is doubled for gems or claimed. When isAdLimit is set
 * there is one step instead, single or double for gems. Money is credited by Grant at the moment
 * of payment, while Fly only plays the effect. The taps that finish an offer end in SetReward,
 * other closings in Hide, and finished_ lets only one of them answer the caller.
 */
#include "game/ads/screens/PopupAdSupply.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/HUD_Btn_AdSupply.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/UtilityInGame.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/PanelHelpers.h"

#include <utility>

namespace {

using CID = ConfigEnums::CurrencyID;

// Leaves an unset label reference alone, so callers needn't check each text first.
void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) {
        t->SetText(value);
    }
}

AdsSystem* Ads() {
    GameRoot& root = Root();
    return &root.AdsSystem();
}

} // namespace

void PopupAdSupply::OnCreate() {
    UIBase::OnCreate();
    panel::Listen(btn_Ads, this, &PopupAdSupply::OnClick_Ads);
    panel::Listen(btn_Gem, this, &PopupAdSupply::OnClick_Gem);
    panel::Listen(btn_Claim, this, &PopupAdSupply::OnClick_Claim);
    // This button needs its own lambda because its handler takes an argument: 1, the single
    // amount. The reference is resolved at the tap, not captured as a bare pointer.
    if (eng::Button* x1 = btn_Gem_x1.Get()) {
        eng::Ref<PopupAdSupply> self(this);
        x1->onClick.AddListener([self] {
            if (PopupAdSupply* popup = self.Get()) {
                popup->OnClick_GemLimit(1);
            }
        });
    }
}

// Puts back everything an earlier offer may have left, because the same popup object can be given
// a new one. bonusMultiplier is read here but not reset, so a caller that wants a bonus has to set
// it before this call.
void PopupAdSupply::SetInfo(CID currency, const eng::BigInteger& amount, std::function<void(bool)> cb) {
    AdsSystem* ads = Ads();
    isMultiple = false;
    // Decided once per offer: the layout and the allowed taps stay in the same mode until the next
    // SetInfo.
    isAdLimit = ads != nullptr && ads->IsAdSupplyAdLimit(currency);
    currencyId = currency;
    value = amount;
    rewardCB = std::move(cb);
    rewardMultiply = 1;
    logType = "ads";
    logChainType.clear();
    asking_ = false;
    finished_ = false;
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ProjectUtility::GetCurrencyIcon(currency));
    }
    // The amount before the bonus, kept for the report only. With bonusMultiplier 3 and an amount
    // of 300 it is 100, while value stays 300 and is what gets paid. The check also keeps a
    // multiplier of 0 from dividing.
    originalValue = bonusMultiplier > 1 ? amount / eng::BigInteger(bonusMultiplier) : amount;
    RedrawInfo();
}

// Contracts have their own pair of prices; other currencies share the facility pair. isX2 picks
// the price of the doubling step, or of the double amount when ads are at their limit.
int PopupAdSupply::GetGemPrice(bool isX2) const {
    const AdsSystem* ads = Ads();
    if (ads == nullptr) {
        return 0;
    }
    if (IsContract()) {
        return isX2 ? ads->currency_contract_ad_apply_2_gem_value : ads->currency_contract_ad_apply_1_gem_value;
    }
    return isX2 ? ads->currency_facility_ad_apply_2_gem_value : ads->currency_facility_ad_apply_1_gem_value;
}

// Picks one of three layouts, testing the ad limit first. The single-gem button is switched off up
// front, so only the limit layout has to turn it on.
void PopupAdSupply::RedrawInfo() {
    panel::SetActive(btn_Gem_x1, false);
    // Both choices are gem purchases here: btn_Gem_x1 carries the single price and btn_Gem the
    // double one, which is why OnClick_Gem passes 2 on to OnClick_GemLimit.
    if (isAdLimit) {
        SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(value, true));
        panel::SetActive(btn_Ads, false);
        panel::SetActive(btn_Claim, false);
        panel::SetActive(btn_Gem_x1, true);
        panel::SetActive(btn_Gem, true);
        panel::SetActive(btn_Close, true);
        panel::SetActive(obj_Multiple, false);
        SetText(text_Gem_x1_Title, ProjectUtility::GetLocal("str_dia_reward_gain"));
        SetText(text_Gem_x1_Price, std::to_string(GetGemPrice(false)));
        SetText(text_GemTitle, ProjectUtility::GetLocal("str_dia_reward_gain_multiple"));
        SetText(text_GemPrice, std::to_string(GetGemPrice(true)));
        return;
    }
    // The single amount is already credited, so the close button goes and claiming takes its
    // place. The label shows what doubling would bring in total: 1000 for a value of 500.
    if (isMultiple) {
        SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(value * eng::BigInteger(2), true));
        panel::SetActive(btn_Ads, false);
        panel::SetActive(btn_Claim, true);
        panel::SetActive(btn_Gem, true);
        panel::SetActive(btn_Close, false);
        panel::SetActive(obj_Multiple, true);
        SetText(text_GemTitle, ProjectUtility::GetLocal("str_dia_reward_gain_multiple"));
        SetText(text_GemPrice, std::to_string(GetGemPrice(true)));
        return;
    }
    SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(value, true));
    panel::SetActive(btn_Ads, true);
    panel::SetActive(btn_Claim, false);
    panel::SetActive(btn_Gem, true);
    panel::SetActive(btn_Close, true);
    panel::SetActive(obj_Multiple, false);
    SetText(text_GemTitle, ProjectUtility::GetLocal("str_get"));
    SetText(text_GemPrice, std::to_string(GetGemPrice(false)));
}

void PopupAdSupply::OnClick_Ads() {
    GameRoot& root = Root();
    // The ad pays for the first step only: once isMultiple is set, the amount has been granted and
    // doubling costs gems.
    if (!TakesTaps() || isMultiple || isAdLimit) {
        return;
    }
    asking_ = true;
    const auto placement =
        IsContract() ? VsAdxProp::AdRewardType::AdSupply_Contract : VsAdxProp::AdRewardType::AdSupply_Currency;
    // Currency and amount are copied because the answer comes later, when the popup may be closed
    // or hold another offer.
    const CID currency = currencyId;
    const eng::BigInteger amount = value;
    eng::Ref<PopupAdSupply> self(this);
    root.PluginSystem().ADProp.ShowRewardAD(placement, [self, currency, amount](bool ok) {
        PopupAdSupply* popup = self.Get();
        // Cleared before the result is looked at, so a failed ad makes the popup take taps again.
        if (popup != nullptr) {
            popup->asking_ = false;
        }
        GameRoot& r = Root();
        if (!ok) {
            return;
        }
        if (HUDTotal* hud = r.UISystem().GetUI<HUDTotal>()) {
            if (HUD_Btn_AdSupply* button = hud->Hud_Btn_AdSupply()) {
                button->OnAdSupplyAdWatched();
            }
        }
        r.AdsSystem().AddAdSupplyAdCount(currency);
        // The watched ad pays even when the popup went meanwhile.
        if (popup == nullptr || popup->finished_ || popup->currencyId != currency) {
            r.UserData().SetReward(currency, amount);
            return;
        }
        // The popup still shows the offer the ad was for: credit it, then move on to the doubling
        // step.
        popup->Grant(amount);
        popup->isMultiple = true;
        popup->RedrawInfo();
    });
}

// Takes the price as a negative reward, so 30 gems are credited as -30. Nothing is saved here;
// both callers grant the goods first and save after, so payment and goods reach the save together.
// On false nothing was taken and the caller must stop.
bool PopupAdSupply::PayGems(int price, bool doubling) {
    GameRoot& root = Root();
    if (!ProjectUtility::CheckCost(1, static_cast<int>(CID::Cash), eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(CID::Cash);
        return false;
    }
    root.UserData().SetReward(CID::Cash, eng::BigInteger(-price));
    const LogCashPlaceType place =
        IsContract()
            ? (doubling ? LogCashPlaceType::Use_AdSupply_Contract2x : LogCashPlaceType::Use_AdSupply_Contract1x)
            : (doubling ? LogCashPlaceType::Use_AdSupply_Currency2x : LogCashPlaceType::Use_AdSupply_Currency1x);
    ProjectUtility::LogCash(place, price);
    logType = "gem";
    return true;
}

void PopupAdSupply::OnClick_Gem() {
    if (!TakesTaps()) {
        return;
    }
    if (isAdLimit) {
        OnClick_GemLimit(2);
        return;
    }
    // The same button serves both steps, so isMultiple must be read before the branch below
    // changes it; it selects the price and the log place.
    const bool doubling = isMultiple;
    if (!PayGems(GetGemPrice(doubling), doubling)) {
        return;
    }
    if (!doubling) {
        isMultiple = true;
        RedrawInfo();
        Grant(value);
    } else {
        // The first value was granted in the step before, so only one more is credited here, while
        // the effect shows both. For a value of 500 that is 500 now, 1000 in total and 1000
        // flying.
        rewardMultiply = 2;
        logChainType = "gem";
        Grant(value);
        Fly(value * eng::BigInteger(2));
        SetReward();
    }
    // Gem purchases are written at once.
    GameRoot& root = Root();
    root.UserData().Save(true);
}

// Takes everything in one step, unlike the normal path, which grants value twice. With multiply 2
// and a value of 500 it charges the double price once and grants 1000. Multipliers other than 1
// and 2 are refused before any gems are taken.
void PopupAdSupply::OnClick_GemLimit(int multiply) {
    if (!TakesTaps() || !isAdLimit || (multiply != 1 && multiply != 2)) {
        return;
    }
    if (!PayGems(GetGemPrice(multiply == 2), multiply == 2)) {
        return;
    }
    rewardMultiply = multiply;
    const eng::BigInteger amount = value * eng::BigInteger(multiply);
    Grant(amount);
    Fly(amount);
    SetReward();
    GameRoot& root = Root();
    root.UserData().Save(true);
}

void PopupAdSupply::OnClick_Claim() {
    if (!TakesTaps() || !isMultiple) {
        return;
    }
    // Granted already with the ad or the first gem purchase: only the flight is left.
    Fly(value);
    SetReward();
}

// Doesn't look at asking_, so the popup can close while an ad is pending; the ad's answer then
// finds finished_ set and credits the player directly.
void PopupAdSupply::OnClick_Close() {
    if (IsOpen() && !IsHiding()) {
        Hide();
    }
}

void PopupAdSupply::Hide() {
    // However the popup goes, its caller hears once; gone without taking is "nothing taken".
    if (!finished_) {
        finished_ = true;
        // The callback is moved out and cleared before it runs, so a call that leads back here
        // can't fire it a second time.
        auto cb = std::move(rewardCB);
        rewardCB = nullptr;
        if (cb) {
            cb(false);
        }
    }
    UIBase::Hide();
}

void PopupAdSupply::Grant(const eng::BigInteger& amount) {
    GameRoot& root = Root();
    root.UserData().SetReward(currencyId, amount);
}

void PopupAdSupply::Fly(const eng::BigInteger& amount) {
    eng::Image* icon = img_Icon.Get();
    // Without an icon the effect starts from the zero position.
    const eng::Vector3 from = icon != nullptr ? icon->transform()->Position() : eng::Vector3{};
    UtilityInGame::PlayGoodsEffect(from, static_cast<int>(ConfigEnums::RewardType::Currency),
                                   static_cast<int>(currencyId), amount);
}

void PopupAdSupply::SetReward() {
    if (finished_) {
        return;
    }
    // Set before Hide is called below; otherwise Hide would answer the caller again with false.
    finished_ = true;
    auto cb = std::move(rewardCB);
    rewardCB = nullptr;
    if (cb) {
        // True on each path that leads here: claiming and doubling need isMultiple, the limit
        // purchase needs isAdLimit.
        cb(isMultiple || isAdLimit);
    }
    Hide();
    GameRoot& root = Root();
    auto params = VsAnalyticsProp::GetBaseParam(false);
    // The base amount is reported with its factors beside it. An amount of 300 with a bonus of 3,
    // then doubled, gives reward 100, first_benefit 3 and multiply 2, which is 600 in all.
    params.emplace_back("reward", VsUtility::CalculateMoneyToStringKMBT(originalValue, true));
    params.emplace_back("multiply", rewardMultiply);
    params.emplace_back("type", logType);
    params.emplace_back("chain_type", logChainType);
    params.emplace_back("category", IsContract() ? "contract" : "currency");
    params.emplace_back("supply_lv", 0);
    params.emplace_back("first_benefit", bonusMultiplier);
    const bool doubled = root.ShopSystem().IsPackageCurrency2x.Value();
    params.emplace_back("2x_currency", doubled ? "true" : "false");
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_adsupply_reward", params);
}

// Only the widget references are listed; the offer's state comes from SetInfo.
void PopupAdSupply::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Gem", btn_Gem);
    f.Field("btn_Claim", btn_Claim);
    f.Field("btn_Gem_x1", btn_Gem_x1);
    f.Field("text_Value", text_Value);
    f.Field("text_GemPrice", text_GemPrice);
    f.Field("text_GemTitle", text_GemTitle);
    f.Field("text_Gem_x1_Price", text_Gem_x1_Price);
    f.Field("text_Gem_x1_Title", text_Gem_x1_Title);
    f.Field("obj_Multiple", obj_Multiple);
}
