/*
 * Drives the seasonal HUD from two sides: a score subscription redraws the milestone, and Update
 * polls the rules at intervals for time, offers, packages and the season's end. OnCreate wires the
 * buttons, while InitHud replaces the score subscription and resets the polling and offers, so it
 * can run again on the same HUD. Tutorials, the package guide and the season-end notice compete
 * for one screen, so they test for each other before they start. Rules and stage are looked up at
 * each use, and many of those lookups are tested for null.
 */
#include "game/seasonal/screens/HudSeasonal.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalCoinSupply.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalSupply.h"
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/screens/SeasonalMission.h"
#include "game/seasonal/screens/SeasonalPackageGuide.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalUpgradeDirection.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"
#include "game/tutorial/rules/TutorialIdent.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/TapButton.h"
#include "game/world/rules/InGameSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace views = SeasonalScreenViews;

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// The entry tutorial and the step reward tutorial of the season.
constexpr int kEnterTutorial = 9;
constexpr int kStepRewardTutorial = 10;

std::string Short(const eng::BigInteger& value) {
    return VsUtility::CalculateMoneyToStringKMBT(value, true);
}

// Can be null, so callers test the result before they use it.
InGameSeasonal* Mode() {
    return Root().InGameSystem().GetInGame<InGameSeasonal>();
}

} // namespace

void HudSeasonal::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_RemainTime", text_RemainTime);
    f.Field("text_Step", text_Step);
    f.Field("text_StepValue", text_StepValue);
    f.Field("slider_Step", slider_Step);
    f.Field("btn_Reward", btn_Reward);
    f.Field("obj_RewardReddot", obj_RewardReddot);
    f.Field("obj_MissionList", obj_MissionList);
    f.Field("obj_Top", obj_Top);
    f.Field("obj_Packages", obj_Packages);
    f.Field("obj_Supplies", obj_Supplies);
    f.Field("list_MissionItems", list_MissionItems);
    f.Field("btn_MoneySupply", btn_MoneySupply);
    f.Field("btn_CoinSupply", btn_CoinSupply);
    f.Field("list_Packages", list_Packages);
    f.Field("packageGuide", packageGuide);
}

void HudSeasonal::OnCreate() {
    UIBase::OnCreate();
    screenAreas_.SetOwner(gameObject());
    if (eng::Button* close = btn_Close.Get()) {
        // Drops listeners already on the button, so a click runs OnClick_Close alone.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Close(); }));
    }
    if (eng::Button* reward = btn_Reward.Get()) {
        reward->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Reward(); }));
    }
    ListenToRules();
}

void HudSeasonal::OnDestroy() {
    // The score subscription calls into this HUD, so it is dropped before the base class tears
    // down.
    disposable.Clear();
    rulesWatch_.Clear();
    UIBase::OnDestroy();
}

void HudSeasonal::InitHud() {
    GameRoot& root = Root();
    // Has to come before the new subscription: otherwise a second InitHud would leave two, and
    // each score change would redraw twice.
    disposable.Clear();
    SeasonalSystem& seasons = root.SeasonalSystem();
    seasons.SubscribeMilestoneScore(eng::BindToLife(*this, [this](const eng::BigInteger&) { RedrawMilestone(); }),
                                    disposable, false);
    isSeasonEndNotified = false;
    // The first polling pass comes a full interval from now, which is why missions and packages
    // are drawn here directly.
    timer = 0.f;
    root.HudSystem().SubscribeHud(CurrencyID::Seasonal_Money, false);
    root.HudSystem().SubscribeHud(CurrencyID::Seasonal_Coin, false);
    RedrawMission();
    if (HUD_Btn_SeasonalSupply* money = btn_MoneySupply.Get()) {
        // Reset and switched off at once instead of through Hide: an offer left from before must
        // neither slide out nor count on.
        money->ResetSupply();
        money->gameObject()->SetActive(false);
    }
    if (HUD_Btn_SeasonalCoinSupply* coin = btn_CoinSupply.Get()) {
        coin->ResetSupply();
        coin->gameObject()->SetActive(false);
    }
    // The register is added only if the button has none, so repeated calls do not pile up
    // components.
    if (eng::Button* reward = btn_Reward.Get();
        reward != nullptr && reward->GetComponent<TutorialRegister>() == nullptr) {
        reward->gameObject()->AddComponent<TutorialRegister>()->AddData(
            static_cast<int>(TutorialIdent::HudSeasonal_RewardBtn));
    }
    // The start package waits until the entry tutorial is done, so the two do not meet on a first
    // visit.
    if (root.TutorialSystem().IsClearTuto(kEnterTutorial) && seasons.IsCurSeasonActive()) {
        seasons.OpenStartPackage();
    }
    seasons.CheckStartPackageReshow();
    seasons.CheckPackageOpenAll();
    // Drawn last, so the buttons show what the package checks above may have opened.
    RedrawPackage();
}

void HudSeasonal::CheckEnterTutorial() {
    GameRoot& root = Root();
    if (!root.SeasonalSystem().IsCurSeasonActive() || root.TutorialSystem().IsClearTuto(kEnterTutorial)) {
        return;
    }
    eng::Ref<HudSeasonal> self(this);
    // The lambda is a condition, not an action: it holds only while this HUD still exists, is on
    // screen and the seasonal mode runs.
    root.TutorialSystem().StartTutorialReady(kEnterTutorial, [self] {
        const HudSeasonal* hud = self.Get();
        return hud != nullptr && hud->IsSeasonalHudVisible();
    });
}

bool HudSeasonal::IsSeasonalHudVisible() const {
    // activeInHierarchy is false under a hidden parent too, so the HUD's own active flag would not
    // be enough.
    return gameObject()->activeInHierarchy() && Mode() != nullptr;
}

// Can be called as often as needed, since it does nothing unless a reward is waiting, the entry
// tutorial is done, this one is not, and no tutorial is active. RedrawMilestone calls it on each
// redraw, and Update once a package guide has closed.
void HudSeasonal::CheckStepRewardTutorial() {
    GameRoot& root = Root();
    TutorialSystem& tutorials = root.TutorialSystem();
    if (tutorials.IsActive() || !tutorials.IsClearTuto(kEnterTutorial) || tutorials.IsClearTuto(kStepRewardTutorial) ||
        !root.SeasonalSystem().HasReceivableStep()) {
        return;
    }
    eng::Ref<HudSeasonal> self(this);
    // Tests the reward again, since it may have been taken between this request and the start.
    tutorials.StartTutorialReady(kStepRewardTutorial, [self] {
        const HudSeasonal* hud = self.Get();
        GameRoot& r = Root();
        // A package guide's dim lies over the whole HUD, the reward button too: its finger goes first.
        return hud != nullptr && hud->IsSeasonalHudVisible() && !hud->IsPackageGuideShow() &&
               r.SeasonalSystem().HasReceivableStep();
    });
}

void HudSeasonal::LateUpdate() {
    // Each mission row and offer is an area of its own: the list's rect stays the same as rows come and go. The
    // package guide is left out, it points into the screen.
    const HudSeasonalBottom* bottom = GetHudSeasonalBottom();
    screenAreas_.Refresh({obj_Top.Get(), obj_MissionList.Get(), obj_Packages.Get(), obj_Supplies.Get()},
                         {bottom != nullptr ? bottom->gameObject() : nullptr});
}

void HudSeasonal::Update() {
    timer += eng::Time::DeltaTime();
    if (timer < kRefreshInterval) {
        return;
    }
    // Set to 0 rather than reduced by the interval: a long frame gives one pass, not several to
    // catch up.
    timer = 0.f;
    RedrawRemainTime();
    RefreshMoneySupply();
    CheckCoinSupply();
    RedrawPackage();
    CheckSeasonEnd();
    // A step reached under a package guide held its tutorial back: it is asked again once the guide has gone.
    const bool guide = IsPackageGuideShow();
    // True only on the pass where the guide is first found closed, so the tutorial is not asked
    // for on every pass without a guide.
    if (wasPackageGuideShow && !guide) {
        CheckStepRewardTutorial();
    }
    wasPackageGuideShow = guide;
}

void HudSeasonal::RedrawMission() {
    GameRoot& root = Root();
    SeasonalMissionSystem& missions = root.SeasonalMissionSystem();
    ShopViews::SetActive(obj_MissionList, missions.IsMissionOpen());
    // Hidden first, so rows beyond the missions in play do not keep an old one. With 2 missions
    // and 3 rows the third stays hidden; with 5 missions the loop stops after the third.
    views::HideAll(list_MissionItems);
    const std::vector<int>& played = missions.GetPlayMissionIdxs();
    // More missions in play than rows: the extra ones wait for a free row.
    for (std::size_t i = 0; i < played.size() && i < list_MissionItems.size(); ++i) {
        if (SeasonalMission* row = list_MissionItems[i].Get()) {
            row->SetInfo(played[i]);
        }
    }
}

void HudSeasonal::RedrawPackage() {
    for (const auto& button : list_Packages) {
        if (HUD_ItemPackage_Seasonal* package = button.Get()) {
            package->Redraw();
        }
    }
}

void HudSeasonal::RedrawRemainTime() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    // Whole seconds, fraction dropped: 90.9 s becomes 90. The clamp below comes before the
    // narrowing to int, so a time past the end reads 0 and a huge one stops at the int limit
    // instead of wrapping.
    const int64_t seconds = seasons->GetActiveRemainTime().Ticks() / eng::TimeSpan::TicksPerSecond;
    ShopViews::SetText(
        text_RemainTime,
        ProjectUtility::GetLocalFormat("str_seasonal_hud_remain_time",
                                       ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(
                                           std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max())))));
}

void HudSeasonal::RefreshMoneySupply() {
    if (HUD_Btn_SeasonalSupply* money = btn_MoneySupply.Get(); money != nullptr && money->IsShow()) {
        money->RefreshValue();
    }
}

void HudSeasonal::CheckCoinSupply() {
    HUD_Btn_SeasonalCoinSupply* coin = btn_CoinSupply.Get();
    SeasonalSystem* seasons = views::Seasons();
    if (coin == nullptr || seasons == nullptr) {
        return;
    }
    const bool isTime = seasons->IsCoinSupplyTime();
    // Acts only where the button and the rules disagree, so a standing offer does not restart its
    // slide on each pass. If Show finds no coins, IsShow stays false and the next pass tries
    // again.
    if (coin->IsShow() && !isTime) {
        coin->Hide();
    } else if (!coin->IsShow() && isTime) {
        coin->Show();
    }
}

void HudSeasonal::TryShowMoneySupply() {
    HUD_Btn_SeasonalSupply* money = btn_MoneySupply.Get();
    SeasonalSystem* seasons = views::Seasons();
    // A paused offer (its popup open) counts as shown: one offer at a time.
    if (money == nullptr || seasons == nullptr || money->IsShow() || money->IsPaused() ||
        !seasons->IsMoneySupplyTime()) {
        return;
    }
    money->Show();
}

// Tells whether the notice would have the screen to itself: no open popup or page, purchase, ad,
// tutorial, package guide or running upgrade direction. Without a stage there is no direction to
// wait for.
bool HudSeasonal::IsSeasonEndPopupReady() const {
    GameRoot& root = Root();
    if (root.UISystem().GetOpenPopupAndPageCount() > 0 ||
        root.ShopSystem().state == ShopSystem::ShopState::Purchasing || root.PluginSystem().ADProp.ShowingAd ||
        root.TutorialSystem().IsActive() || root.TutorialSystem().IsTuto || IsPackageGuideShow()) {
        return false;
    }
    InGameSeasonalStage* stage = views::Stage();
    const SeasonalUpgradeDirection* direction = stage != nullptr ? stage->UpgradeDirection() : nullptr;
    return direction == nullptr || !direction->IsPlaying();
}

void HudSeasonal::CheckSeasonEnd() {
    GameRoot& root = Root();
    // Asked on each pass. While something blocks the notice the flag stays false, so the notice is
    // put off and not lost.
    if (isSeasonEndNotified || !root.SeasonalSystem().IsCurSeasonEnded() || !IsSeasonEndPopupReady()) {
        return;
    }
    // Set before the popup opens, so later passes do not open a second one; InitHud clears it.
    isSeasonEndNotified = true;
    if (InGameSeasonalStage* stage = views::Stage()) {
        stage->HideTouchUI();
    }
    root.UISystem().OpenUI<PopupSimple>([](PopupSimple* popup) {
        // Whichever way the notice goes, the player goes home: the season is over.
        popup->SetOneBtn(ProjectUtility::GetLocal("str_seasonal_close"), ProjectUtility::GetLocal("str_check"), [] {
            // Looked up when the notice is answered, not when it opens, as the mode may have
            // changed by then.
            if (InGameSeasonal* mode = Mode()) {
                mode->GoMain();
            }
        });
    });
}

bool HudSeasonal::IsPackageGuideShow() const {
    const SeasonalPackageGuide* guide = packageGuide.Get();
    return guide != nullptr && guide->IsShow();
}

void HudSeasonal::ShowPackageGuide(int shopIdx) {
    SeasonalPackageGuide* guide = packageGuide.Get();
    if (guide == nullptr) {
        return;
    }
    // The buttons may be up to one polling interval old. Redrawing first makes the active test
    // below reflect what is on sale now.
    RedrawPackage();
    HUD_ItemPackage_Seasonal* target = nullptr;
    for (const auto& button : list_Packages) {
        // Looks through all the packages a button stands for, not just the one it shows; the first
        // match in the list wins.
        if (button.Get() != nullptr && button->HasShopIdx(shopIdx)) {
            target = button.Get();
            break;
        }
    }
    // A hidden button gives the guide nothing to point at. Leaving here also keeps the stage's
    // touch UI as it is.
    if (target == nullptr || !target->gameObject()->activeInHierarchy()) {
        return;
    }
    if (InGameSeasonalStage* stage = views::Stage()) {
        stage->HideTouchUI();
    }
    guide->Show(target);
}

void HudSeasonal::RedrawMilestone() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    RedrawRemainTime();
    // The reward dot and the tutorial come before the step test below: a reward may be waiting
    // even when there is no current step.
    ShopViews::SetActive(obj_RewardReddot, seasons->HasReceivableStep());
    CheckStepRewardTutorial();
    const Seasonal_StepData* step = seasons->GetCurStepInfo();
    // Without a current step the texts and the bar keep what they last showed.
    if (step == nullptr) {
        return;
    }
    const int max = seasons->GetCategoryMaxStep(step->_group, step->_category);
    ShopViews::SetText(text_Step, ProjectUtility::GetLocalFormat("str_seasonal_hud_milestone_step", step->_step, max));
    const eng::BigInteger& target = step->_step_target_value;
    const eng::BigInteger score = seasons->GetMilestoneScore();
    // Capped at the target: a score of 120 for a target of 100 reads as 100 of 100 and fills the
    // bar to 1, not 1.2.
    const eng::BigInteger shown = score < target ? score : target;
    ShopViews::SetText(text_StepValue, Short(shown) + "/" + Short(target));
    // The product comes before the whole-number division: 199 of 200 gives 19900 / 200 = 99, so
    // 0.99, while 199 / 200 alone would give 0. As shown is capped, the percentage never passes
    // 100. A target of 0 gives an empty bar instead of a division by 0.
    if (eng::Slider* slider = slider_Step.Get()) {
        // Whole percent: the bar never shows a step as done before it is.
        const float progress =
            target > 0 ? static_cast<float>((shown * eng::BigInteger(100) / target).ToInt64()) / 100.f : 0.f;
        slider->SetValueWithoutNotify(progress);
    }
}

void HudSeasonal::OpenRewardPopup(std::function<void(PopupSeasonalReward*)> cbOpened) {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupSeasonalReward>(
        [cb = std::move(cbOpened)](PopupSeasonalReward* popup) {
            // Filled before cbOpened runs, so the caller gets a popup that is already set up.
            popup->SetInfo();
            // Callers may pass an empty function, and calling one would throw.
            if (cb) {
                cb(popup);
            }
        },
        eng::BindToLife(*this, [this] {
            // Rewards may have been taken in the popup, so the dot, step and bar are drawn again.
            RedrawMilestone();
            GameRoot& r = Root();
            if (r.SeasonalSystem().IsCurSeasonActive()) {
                r.SeasonalSystem().OpenStartPackage();
            }
        }));
}

HudSeasonalBottom* HudSeasonal::GetHudSeasonalBottom() {
    // Searched for on first use, inactive children included, then kept. If the kept bar is
    // destroyed or none was found, the next call searches again.
    if (hudSeasonalBottom.Get() == nullptr) {
        hudSeasonalBottom = gameObject()->GetComponentInChildren<HudSeasonalBottom>(true);
    }
    return hudSeasonalBottom.Get();
}

// Empty when there is no bar, so callers must be ready to have no position. Every tab other than
// MANAGER is taken as MODIFY.
std::optional<eng::Vector3> HudSeasonal::GetTabPosition(E_TAB tab) {
    HudSeasonalBottom* bar = GetHudSeasonalBottom();
    if (bar == nullptr) {
        return std::nullopt;
    }
    // The bar's tabs count from home; the flights name managers and enforcement.
    return bar->GetTapPos(tab == E_TAB::MANAGER ? HudSeasonalBottom::E_SEASONAL_TAP::MANAGER
                                                : HudSeasonalBottom::E_SEASONAL_TAP::MODIFY);
}

void HudSeasonal::OnClick_Close() {
    // With a bar present, closing is left to it; going home directly is the fallback without one.
    if (HudSeasonalBottom* bar = GetHudSeasonalBottom()) {
        bar->OnClick_Close();
        return;
    }
    if (InGameSeasonal* mode = Mode()) {
        mode->GoMain();
    }
}
