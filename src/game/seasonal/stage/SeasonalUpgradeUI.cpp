/*
 * Levels up an open facility for seasonal money, also repeatedly while the button is held. SetInfo
 * picks the facility and subscribes to the currency, and each change runs Redraw, which fills the
 * panel through its smaller Redraw helpers. OnClick_Upgrade pays, raises the level, plays the
 * effects, grants a step reward and only then redraws and calls the owner back. While it works,
 * isUpgrading holds off the redraws that the currency change would cause.
 */
#include "game/seasonal/stage/SeasonalUpgradeUI.h"

#include "engine/base/Format.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/ButtonPressed.h"

#include <cmath>
#include <cstdio>

using CID = ConfigEnums::CurrencyID;

namespace {

// Repeats of a held button come faster than this; the coin sound would turn into a buzz.
constexpr double kSoundGap = 0.2;

} // namespace

void SeasonalUpgradeUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("text_Level", text_Level);
    f.Field("slider_Step", slider_Step);
    f.Field("img_StepReward", img_StepReward);
    f.Field("img_IncomeIcon", img_IncomeIcon);
    f.Field("text_Income", text_Income);
    f.Field("text_IncomeNext", text_IncomeNext);
    f.Field("obj_IncomeArrow", obj_IncomeArrow);
    f.Field("text_Time", text_Time);
    f.Field("text_TimeNext", text_TimeNext);
    f.Field("obj_TimeArrow", obj_TimeArrow);
    f.Field("btn_Upgrade", btn_Upgrade);
    f.Field("img_PriceIcon", img_PriceIcon);
    f.Field("text_Price", text_Price);
    f.Field("obj_Max", obj_Max);
}

void SeasonalUpgradeUI::Awake() {
    InGameFloatingUI::Awake();
    if (ButtonPressed* upgrade = btn_Upgrade.Get()) {
        eng::Ref<SeasonalUpgradeUI> self(this);
        // The listener checks a Ref, so a press reported after the panel is destroyed is ignored.
        upgrade->OnPressed.AddListener([self] {
            if (SeasonalUpgradeUI* panel = self.Get()) {
                panel->OnClick_Upgrade();
            }
        });
        fx_Upgrade = upgrade->GetComponentInChildren<eng::ParticleSystem>(true);
    }
}

// A panel switched off stops following the money. Being switched on again does not restore this:
// SetInfo has to be called to subscribe anew.
void SeasonalUpgradeUI::OnDisable() {
    disposable.Clear();
}

void SeasonalUpgradeUI::OnDestroy() {
    disposable.Clear();
}

void SeasonalUpgradeUI::SetInfo(int idx, std::function<void()> upgraded) {
    facilityIdx = idx;
    onUpgrade = std::move(upgraded);
    // Ends the subscription of the previous facility first, so that one change of money causes one
    // redraw.
    disposable.Clear();
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    if (seasons == nullptr) {
        return;
    }
    eng::Ref<SeasonalUpgradeUI> self(this);
    seasons->SubscribeCurrency(
        CID::Seasonal_Money,
        [self](const eng::BigInteger&) {
            // Skipped during an upgrade: the money is taken before the level rises, so a redraw at
            // that moment would show the old level with the reduced money and could bring up the
            // HUD's money supply too early.
            if (SeasonalUpgradeUI* panel = self.Get(); panel != nullptr && !panel->isUpgrading) {
                panel->Redraw();
            }
        },
        disposable, false);
}

void SeasonalUpgradeUI::Redraw() {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    const Seasonal_Facility_InfoData* info =
        seasons != nullptr && facilityIdx >= 0 ? seasons->GetFacilityInfo(facilityIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    const int level = seasons->GetFacilityLevel(facilityIdx);
    const bool isMax = seasons->IsFacilityMaxLevel(facilityIdx);
    ShopViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ShopViews::SetText(text_Level, SeasonalScreenViews::LevelText(level));
    if (eng::Slider* step = slider_Step.Get()) {
        step->SetValue(seasons->GetLevelStepProgress(facilityIdx));
    }
    RedrawStepReward(isMax);
    RedrawIncome(level, isMax);
    RedrawTime();
    const eng::BigInteger cost = seasons->GetFacilityUpgradeGold(facilityIdx);
    ShopViews::SetSprite(img_PriceIcon, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Money));
    ShopViews::SetText(text_Price, VsUtility::CalculateMoneyToStringKMBT(cost, true));
    const bool affordable = seasons->GetCurrency(CID::Seasonal_Money) >= cost;
    if (ButtonPressed* upgrade = btn_Upgrade.Get()) {
        upgrade->SetInteractable(affordable);
        // At the maximum level the button gives way to obj_Max, whatever the money.
        upgrade->gameObject()->SetActive(!isMax);
    }
    ShopViews::SetActive(obj_Max, isMax);
    // Short of money for the next level: the HUD offers its money supply.
    if (!isMax && !affordable) {
        GameRoot& root = Root();
        // Asks only a HUD that already exists and is open; nothing is opened from here.
        if (HudSeasonal* hud = root.UISystem().GetUI<HudSeasonal>(); hud != nullptr && hud->IsOpen()) {
            hud->TryShowMoneySupply();
        }
    }
}

// Shows the icon of the next reward on the way up. It is hidden when no reward is left, when the
// reward has no icon or at the maximum level.
void SeasonalUpgradeUI::RedrawStepReward(bool isMax) {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    eng::Image* icon = img_StepReward.Get();
    if (seasons == nullptr || icon == nullptr) {
        return;
    }
    const std::optional<SeasonalSystem::StepRewardInfo> next = seasons->GetNextLevelStepReward(facilityIdx);
    eng::Sprite* sprite = next.has_value() ? seasons->GetRewardIcon(next->type, next->index) : nullptr;
    if (sprite != nullptr) {
        icon->SetSprite(sprite);
    }
    icon->gameObject()->SetActive(sprite != nullptr && !isMax);
}

void SeasonalUpgradeUI::RedrawIncome(int level, bool isMax) {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const eng::BigInteger income = seasons->GetFacilityIncome(facilityIdx);
    ShopViews::SetSprite(img_IncomeIcon, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Money));
    ShopViews::SetText(text_Income, VsUtility::CalculateMoneyToStringKMBT(income, true));
    const eng::BigInteger next = seasons->GetFacilityIncome(facilityIdx, level + 1);
    // The next value appears only if it is really higher, so an income that stays at 100 after the
    // upgrade shows no arrow.
    const bool showNext = !isMax && next > income;
    ShopViews::SetActive(obj_IncomeArrow, showNext);
    ShopViews::SetActive(text_IncomeNext, showNext);
    if (showNext) {
        ShopViews::SetText(text_IncomeNext, VsUtility::CalculateMoneyToStringKMBT(next, true));
    }
}

// Fractions of a second are written here, whole seconds go to the shared time format. A value that
// is not finite counts as 0, which also keeps the cast to int below defined for it.
std::string SeasonalUpgradeUI::TimeText(float seconds) {
    if (!std::isfinite(seconds)) {
        seconds = 0.f;
    }
    if (seconds != std::floor(seconds)) {
        char buffer[32];
        std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(seconds));
        std::string number(buffer);
        // Trailing zeros go first, then a point left bare: 1.5 becomes 1.50 and then 1.5, while
        // 10.004 becomes 10.00, then "10." and then 10. The point stops the loop, so the zero of
        // the 10 is kept.
        while (!number.empty() && number.back() == '0') {
            number.pop_back();
        }
        if (!number.empty() && number.back() == '.') {
            number.pop_back();
        }
        return number + ProjectUtility::GetLocal("str_time_second");
    }
    return ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(seconds));
}

void SeasonalUpgradeUI::RedrawTime() {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    if (seasons == nullptr) {
        return;
    }
    ShopViews::SetText(text_Time, TimeText(seasons->GetFacilityBaseTime(facilityIdx)));
    // An upgrade never changes the cycle time.
    ShopViews::SetActive(obj_TimeArrow, false);
    ShopViews::SetActive(text_TimeNext, false);
}

// Handles one step, whether from a tap or a repeat of a held button, so the conditions are tested
// each time: the money or the maximum level can end the series between two repeats.
void SeasonalUpgradeUI::OnClick_Upgrade() {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    if (seasons == nullptr || facilityIdx < 0 || !seasons->IsOpenFacility(facilityIdx) ||
        seasons->IsFacilityMaxLevel(facilityIdx)) {
        return;
    }
    // Read before UpgradeFacility, because afterwards the system may answer with the price of the
    // following level.
    const eng::BigInteger cost = seasons->GetFacilityUpgradeGold(facilityIdx);
    if (seasons->GetCurrency(CID::Seasonal_Money) < cost) {
        if (ButtonPressed* upgrade = btn_Upgrade.Get()) {
            upgrade->SetInteractable(false); // also ends a hold
        }
        return;
    }
    isUpgrading = true;
    seasons->AddCurrency(CID::Seasonal_Money, -cost);
    seasons->UpgradeFacility(facilityIdx);
    PlayUpgradeFx();
    PlayUpgradeSound();
    // The level is asked for again after the upgrade, so a reward set for level 10 is granted on
    // the step from 9 to 10.
    GrantStepReward(seasons->GetFacilityLevel(facilityIdx));
    // Cleared before the one Redraw that shows the finished upgrade; from here on currency changes
    // redraw the panel again.
    isUpgrading = false;
    Redraw();
    // Runs a copy, because a callback that leads to SetInfo on this panel replaces onUpgrade while
    // it is still executing.
    if (std::function<void()> upgraded = onUpgrade) {
        upgraded();
    }
}

void SeasonalUpgradeUI::GrantStepReward(int level) {
    SeasonalSystem* seasons = SeasonalScreenViews::Seasons();
    GameRoot& root = Root();
    if (seasons == nullptr) {
        return;
    }
    const std::optional<SeasonalSystem::StepRewardInfo> reward = seasons->GetLevelStepReward(facilityIdx, level);
    if (!reward.has_value()) {
        return;
    }
    // Taken as copies for PickRandomReward. The grant and the move effect both use the pair as it
    // stands after that call, so the icon shown matches what was given.
    int type = reward->type;
    int index = reward->index;
    seasons->PickRandomReward(type, index);
    root.UserData().SetReward(static_cast<ConfigEnums::RewardType>(type), index, reward->value, true);
    // The icon starts from the button, or from the panel itself if no button is set.
    const eng::Component* from = btn_Upgrade.Get();
    seasons->ShowRewardMoveEffect(type, index, reward->value,
                                  ProjectUtility::worldToUISpace(ShopViews::PosOf(from != nullptr ? from : this)));
}

void SeasonalUpgradeUI::PlayUpgradeFx() {
    if (eng::ParticleSystem* fx = fx_Upgrade.Get()) {
        // Ends only the emission, so particles already in the air live on while the next burst
        // starts, and quick repeats overlap instead of cutting each other off.
        fx->Stop(true, eng::ParticleSystemStopBehavior::StopEmitting);
        fx->Play(true);
    }
}

void SeasonalUpgradeUI::PlayUpgradeSound() {
    const double now = eng::Time::UnscaledTime();
    // A skipped press does not move lastSoundTime, so a long hold still sounds at intervals:
    // presses at 0.0, 0.1 and 0.25 seconds play the first and the third. A negative lastSoundTime
    // bypasses the gap.
    if (lastSoundTime >= 0.0 && now - lastSoundTime < kSoundGap) {
        return;
    }
    lastSoundTime = now;
    SeasonalScreenViews::PlaySound("currency_get");
}
