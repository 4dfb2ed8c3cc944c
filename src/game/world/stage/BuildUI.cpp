/*
 * Runs the floating panel of one facility: the offer to build it, the timer of a build or rank-up,
 * and the button that collects the result. SetInfo binds the facility, and RedrawInfo derives what
 * is visible from its data, chiefly Isopen and Buildendtime. While IsBuildTimer is set, Update
 * moves the bar and label and hands over to CompleteTimer when time runs out. The button handlers
 * check the state again, change it through FacilitySystem and then redraw. A currency subscription
 * keeps the price button current until the build is started.
 */
#include "game/world/stage/BuildUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/HUD_Btn_AdSupply.h"
#include "game/ads/screens/PopupTimeSkip.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/screens/Currency_Guide.h"
#include "game/tutorial/rules/TutorialIdent.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/ButtonTextColor.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/TextEffect_RankUp.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/PanelHelpers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);
constexpr int kAltar = static_cast<int>(FacilitySystem::FacilityType::Altar);
constexpr int kDungeon = static_cast<int>(FacilitySystem::FacilityType::Dungeon);
// Tutorial numbers for IsClearTuto; once the tutorial is cleared, SetInfo no longer registers the
// matching buttons as targets.
constexpr int kTutorialAltar = 3;
constexpr int kTutorialDungeon = 14;
constexpr int kCurrencyCost = 1;

void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    // Writes only when the string differs, so repeated redraws leave an unchanged label alone.
    if (eng::Text* t = text.Get(); t != nullptr && t->text() != value) {
        t->SetText(std::move(value));
    }
}

void AddTutorialTarget(eng::Button* button, TutorialIdent ident) {
    // A button is registered once. SetInfo may run again for the same panel, and the check keeps
    // it from adding a second component.
    if (button == nullptr || button->GetComponent<TutorialRegister>() != nullptr) {
        return;
    }
    button->gameObject()->AddComponent<TutorialRegister>()->AddData(static_cast<int>(ident));
}

// Null when the tables, this table or the row for that facility and rank is absent; RedrawInfo
// then takes the needed time as 0.
const Facility_UpgradeData* UpgradeRow(int idx, int rank) {
    const Tables* tables = Tables::Instance();
    const Table<Facility_UpgradeData>* table = tables != nullptr ? tables->GetTable<Facility_UpgradeData>() : nullptr;
    return table != nullptr ? table->GetData(idx, rank) : nullptr;
}

} // namespace

void BuildUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_Unlock", obj_Unlock);
    f.Field("text_Name", text_Name);
    f.Field("text_Desc", text_Desc);
    f.Field("btn_Build", btn_Build);
    f.Field("btn_BuildPrice", btn_BuildPrice);
    f.Field("img_BuildPriceIcon", img_BuildPriceIcon);
    f.Field("text_BuildPrice", text_BuildPrice);
    f.Field("currency_Guide", currency_Guide);
    f.Field("obj_BuildInfos", obj_BuildInfos);
    f.Field("img_BuildInfo_Icon_1", img_BuildInfo_Icon_1);
    f.Field("img_BuildInfo_Icon_2", img_BuildInfo_Icon_2);
    f.Field("obj_Timer", obj_Timer);
    f.Field("slider_Timer", slider_Timer);
    f.Field("text_Timer", text_Timer);
    f.Field("text_Complete", text_Complete);
    f.Field("text_SkipPrice", text_SkipPrice);
    f.Field("btn_BuildComplete", btn_BuildComplete);
    f.Field("btn_BuildSkip", btn_BuildSkip);
    f.Field("btn_BuildCheat", btn_BuildCheat);
}

void BuildUI::Awake() {
    InGameFloatingUI::Awake();
    panel::Listen(btn_Build, this, &BuildUI::OnClick_Build);
    // Both build buttons share one handler. RedrawInfo shows the plain one for a free build and
    // the priced one otherwise, and the handler works out the cost itself.
    panel::Listen(btn_BuildPrice, this, &BuildUI::OnClick_Build);
    panel::Listen(btn_BuildComplete, this, &BuildUI::OnClick_BuildComplete);
    panel::Listen(btn_BuildSkip, this, &BuildUI::OnClick_BuildSkip);
    GameRoot& root = Root();
    // Paired with RemoveLocalizeRefresh in OnDestroy, which keeps the UI system from holding on to
    // a destroyed panel.
    root.UISystem().AddLocalizeRefresh(this);
    panel::OnCameraTap(this, &BuildUI::OnClickHideUI, cameraTap_);
}

void BuildUI::OnEnable() {
    // Remembered for OnClickHideUI, which ignores a tap in this same frame.
    shownFrame_ = eng::Time::FrameCount();
}

void BuildUI::OnDestroy() {
    compositeDisposable.Clear();
    cameraTap_.Clear();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
}

// Looked up through the reference at each use, so it turns null when no facility is bound. A
// non-null result also means that _facility is set, and RedrawInfo relies on this.
FacilityData* BuildUI::Data() const {
    const Facility_Base* facility = _facility.Get();
    return facility != nullptr ? facility->GetFacilityData() : nullptr;
}

// Tells a rank-up (true) from a first build (false) when the finish text is chosen; false as well
// when there is no data.
bool BuildUI::IsFacilityOpen() const {
    const FacilityData* data = Data();
    return data != nullptr && data->Isopen.Value();
}

void BuildUI::SetInfo(Facility_Base* facility) {
    _facility = facility;
    // The ad offer belongs to the previous binding, so it is switched off before the new facility
    // is shown.
    _adSupplyEnabled = false;
    _facilityInfo = facility != nullptr ? facility->FacilityInfo() : nullptr;
    GameRoot& root = Root();
    if (facility == nullptr || _facilityInfo == nullptr) {
        return;
    }
    SetText(text_Name, ProjectUtility::GetLocal(_facilityInfo->_facility_title));
    SetText(text_Desc, ProjectUtility::GetLocal(_facilityInfo->_facility_desc));
    panel::SetActive(obj_BuildInfos, facility->idx != kGate);
    if (eng::Image* icon = img_BuildInfo_Icon_1.Get()) {
        icon->SetSprite(ProjectUtility::GetFacilityIcon(facility->idx));
    }
    if (eng::Image* icon = img_BuildInfo_Icon_2.Get()) {
        icon->SetSprite(ProjectUtility::GetFacilityValueIcon(facility->idx, false));
    }
    // Draws the price once by itself; the subscription made next covers later changes of the
    // currency.
    RedrawInfo();
    SubscribePrice();
    panel::SetActive(btn_BuildCheat, false);
    // A currency index of -1 marks a free build, here and throughout the panel.
    const bool free = _facilityInfo->_build_need_currency_idx == -1;
    // The tutorial has to point at the button that RedrawInfo leaves visible, so the choice
    // follows the same free test.
    eng::Button* build = free ? btn_Build.Get() : btn_BuildPrice.Get();
    TutorialSystem& tutorials = root.TutorialSystem();
    if (facility->idx == kAltar && !tutorials.IsClearTuto(kTutorialAltar)) {
        AddTutorialTarget(build, TutorialIdent::Facility_Altar_Build);
        AddTutorialTarget(btn_BuildComplete.Get(), TutorialIdent::Facility_Altar_BuildComplete);
    }
    if (facility->idx == kDungeon && !tutorials.IsClearTuto(kTutorialDungeon)) {
        AddTutorialTarget(build, TutorialIdent::Facility_Dungeon_Build);
        AddTutorialTarget(btn_BuildComplete.Get(), TutorialIdent::Facility_Dungeon_BuildComplete);
    }
}

void BuildUI::SubscribePrice() {
    // Clearing first keeps a second SetInfo from stacking subscriptions, and leaves none behind
    // when the new facility is free to build.
    compositeDisposable.Clear();
    if (_facilityInfo == nullptr || _facilityInfo->_build_need_currency_idx == -1) {
        return;
    }
    eng::Ref<BuildUI> self(this);
    panel::SubscribeCurrency(
        _facilityInfo->_build_need_currency_idx,
        [self] {
            if (BuildUI* ui = self.Get()) {
                ui->RedrawBuildPrice();
            }
        },
        compositeDisposable, false);
}

void BuildUI::RedrawInfo() {
    // Update shows whole seconds of at least 1, so -1 matches none of them and forces the label
    // and skip button to be redrawn on its next pass.
    _lastRemainTime = -1;
    const FacilityData* data = Data();
    GameRoot& root = Root();
    if (data == nullptr || _facilityInfo == nullptr) {
        return;
    }
    const Facility_Base* facility = _facility.Get();
    // A default Buildendtime means that nothing is running. It stays set after the time is up
    // until the result is collected, so a finished build still counts as building here and the
    // next Update leads to CompleteTimer.
    const bool building = data->Buildendtime != eng::DateTime();
    IsBuildTimer = building;
    const bool done = root.FacilitySystem().IsBuildComplete(facility->idx);
    // Open and idle hides the whole panel, while open with an end time shows a rank-up timer. Not
    // open shows the unlock offer when idle and the build timer otherwise.
    if (data->Isopen.Value()) {
        panel::SetActive(gameObject(), building);
        panel::SetActive(obj_Unlock, false);
        panel::SetActive(obj_Timer, true);
        if (building) {
            // A rank-up takes its length from the row of the current rank; a first build takes it
            // from the facility's own row below.
            const Facility_UpgradeData* row = UpgradeRow(facility->idx, data->Rank);
            _needTime = row != nullptr ? static_cast<float>(row->_rankup_need_time) : 0.f;
        } else {
            panel::SetActive(btn_BuildSkip, false);
        }
    } else {
        panel::SetActive(gameObject(), true);
        panel::SetActive(obj_Unlock, !building);
        panel::SetActive(obj_Timer, building);
        if (building) {
            _needTime = static_cast<float>(_facilityInfo->_build_need_time);
        } else {
            panel::SetActive(btn_BuildSkip, false);
        }
        const int currency = _facilityInfo->_build_need_currency_idx;
        const bool free = currency == -1;
        panel::SetActive(btn_Build, free);
        panel::SetActive(btn_BuildPrice, !free);
        panel::SetActive(currency_Guide, !free);
        if (!free) {
            SetText(text_BuildPrice, VsUtility::CalculateMoneyToStringKMBT(
                                         eng::BigInteger(_facilityInfo->_build_need_currency_value), true));
            if (eng::Image* icon = img_BuildPriceIcon.Get()) {
                icon->SetSprite(ProjectUtility::GetCurrencyIcon(currency));
            }
            if (Currency_Guide* guide = currency_Guide.Get()) {
                guide->Set(currency);
            }
            RedrawBuildPrice();
        }
    }
    if (building) {
        if (done) {
            panel::SetActive(btn_BuildSkip, false);
        } else {
            RedrawSkipUI(FacilitySystem::GetBuildRemainSeconds(data));
        }
    }
}

// Called from RedrawInfo and again when the price currency changes, so the button follows the
// player's balance while the panel is open.
void BuildUI::RedrawBuildPrice() {
    if (_facilityInfo == nullptr || _facilityInfo->_build_need_currency_idx == -1) {
        return;
    }
    const bool payable = ProjectUtility::CheckCost(kCurrencyCost, _facilityInfo->_build_need_currency_idx,
                                                   eng::BigInteger(_facilityInfo->_build_need_currency_value));
    if (eng::Text* price = text_BuildPrice.Get()) {
        if (auto* colour = price->GetComponent<ButtonTextColor>()) {
            colour->SetDisableColorKey(payable ? "TextColor_White" : "TextColor_Btn_Lack");
        }
    }
    if (eng::Button* button = btn_BuildPrice.Get()) {
        button->SetInteractable(payable);
    }
    // Falling short is the moment to offer the currency through an ad, provided the offer is
    // enabled for this panel.
    if (!payable && _adSupplyEnabled) {
        TryShowAdSupplyIfNeeded();
    }
}

void BuildUI::RedrawSkipUI(int remainTime) {
    const FacilityData* data = Data();
    // The limit is strict: with exactly kSkipAboveSeconds left the button is already hidden.
    panel::SetActive(btn_BuildSkip,
                     remainTime > kSkipAboveSeconds && data != nullptr && FacilitySystem::CanSkipBuild(data));
}

void BuildUI::Update() {
    InGameFloatingUI::Update();
    const FacilityData* data = Data();
    if (data == nullptr || !IsBuildTimer) {
        return;
    }
    // The fractional value moves the bar smoothly; the label below uses whole seconds.
    const double remaining = FacilitySystem::GetBuildRemainSecondsPrecise(data);
    if (remaining <= 0.0) {
        CompleteTimer();
        return;
    }
    if (eng::Slider* slider = slider_Timer.Get()) {
        // A build of no length (or a row that lost its time) is a full bar.
        const double need = static_cast<double>(_needTime);
        // With 60 s needed and 45 s left, (60 - 45) / 60 fills a quarter of the bar. If more time
        // is left than needed, the clamp holds it at empty.
        slider->SetValue(need > 0.0 ? static_cast<float>(std::clamp((need - remaining) / need, 0.0, 1.0)) : 1.f);
    }
    // Rounding up makes 0.2 s left read as 1, so the label reaches zero only through
    // CompleteTimer.
    const int seconds = static_cast<int>(std::ceil(remaining));
    // Text and skip button change at most once per whole second, not every frame.
    if (seconds != _lastRemainTime) {
        _lastRemainTime = seconds;
        SetText(text_Timer, ProjectUtility::GetTimeStringFormattingShort(seconds));
        RedrawSkipUI(seconds);
    }
    panel::SetActive(btn_BuildComplete, false);
}

// Puts the panel into its finished state. Lowering IsBuildTimer stops Update from coming back here
// each frame, until a RedrawInfo that still finds an end time raises it again.
void BuildUI::CompleteTimer() {
    _lastRemainTime = -1;
    if (eng::Slider* slider = slider_Timer.Get()) {
        slider->SetValue(1.f);
    }
    SetText(text_Timer, "00:00");
    panel::SetActive(btn_BuildComplete, true);
    panel::SetActive(btn_BuildSkip, false);
    IsBuildTimer = false;
    SetText(text_Complete, ProjectUtility::GetLocal(IsFacilityOpen() ? "str_finish_rankup" : "str_finish_build"));
    if (Facility_Base* facility = _facility.Get()) {
        facility->RedrawInfo();
    }
}

void BuildUI::TryShowAdSupplyIfNeeded() {
    GameRoot& root = Root();
    const Facility_Base* facility = _facility.Get();
    if (!_adSupplyEnabled || facility == nullptr || _facilityInfo == nullptr ||
        _facilityInfo->_build_need_currency_idx == -1) {
        return;
    }
    HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    if (HUD_Btn_AdSupply* offer = hud != nullptr ? hud->Hud_Btn_AdSupply() : nullptr) {
        // The offer is given the full price, not the amount the player is short of.
        offer->SetAdsInfo(facility->idx, static_cast<CurrencyID>(_facilityInfo->_build_need_currency_idx),
                          eng::BigInteger(_facilityInfo->_build_need_currency_value));
    }
}

// Rewrites just the labels that come from localized strings; the price and timer are left to their
// own redraws.
void BuildUI::RefreshText() {
    if (_facilityInfo == nullptr) {
        return;
    }
    SetText(text_Name, ProjectUtility::GetLocal(_facilityInfo->_facility_title));
    SetText(text_Desc, ProjectUtility::GetLocal(_facilityInfo->_facility_desc));
    SetText(text_Complete, ProjectUtility::GetLocal(IsFacilityOpen() ? "str_finish_rankup" : "str_finish_build"));
}

void BuildUI::OnClickHideUI() {
    // The tap that brought the panel up (on the building itself) does not take it down again.
    if (eng::Time::FrameCount() <= shownFrame_) {
        return;
    }
    const FacilityData* data = Data();
    // A panel with no end time set is hidden by the tap and its ad offer ends. With a build or
    // rank-up under way, or finished but not collected, it stays up.
    if (data == nullptr || data->Buildendtime == eng::DateTime()) {
        _adSupplyEnabled = false;
        panel::SetActive(gameObject(), false);
    } else {
        panel::SetActive(gameObject(), true);
    }
}

// ---- buttons ----

void BuildUI::OnClick_Build() {
    Facility_Base* facility = _facility.Get();
    FacilityData* data = Data();
    GameRoot& root = Root();
    if (facility == nullptr || data == nullptr || _facilityInfo == nullptr) {
        return;
    }
    // Only a facility waiting for its first build: a second press pays nothing more.
    if (data->Isopen.Value() || data->Buildendtime != eng::DateTime() ||
        !root.FacilitySystem().IsUnlockFacility(facility->idx)) {
        return;
    }
    const int currency = _facilityInfo->_build_need_currency_idx;
    if (currency != -1) {
        const eng::BigInteger price(_facilityInfo->_build_need_currency_value);
        // The cost is checked before anything changes, so a refused press ends with the toast and
        // the balance and facility stay as they were.
        if (!ProjectUtility::CheckCost(kCurrencyCost, currency, price)) {
            panel::Toast(ProjectUtility::GetToastCostText(currency));
            return;
        }
        // Payment is made as a reward of negative amount: a price of 500 is booked as -500.
        root.UserData().SetReward(ConfigEnums::RewardType::Currency, currency, -price, true);
    }
    root.FacilitySystem().SetBuildStart(facility->idx);
    facility->RedrawInfo();
    facility->Redraw_FacilityUI();
    RedrawInfo();
    // The price is settled once the build has started, so the panel stops listening to the
    // currency.
    compositeDisposable.Clear();
}

void BuildUI::OnClick_BuildComplete() {
    Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    if (facility == nullptr) {
        return;
    }
    FacilitySystem& facilities = root.FacilitySystem();
    // Only an ended build completes: a second press finds none.
    if (!facilities.IsBuildComplete(facility->idx)) {
        return;
    }
    const int idx = facility->idx;
    // Read before any change: an open facility is finishing a rank-up, any other its first build.
    // SetOpenFacility further down belongs to the second case only.
    if (facility->IsOpen()) {
        facilities.SetRankUpFacility(idx);
        PiggyBankSystem& piggy = root.PiggyBankSystem();
        const eng::Button* button = btn_BuildComplete.Get();
        // The button's position, or the panel's if there is no button, is converted to UI space as
        // the place the piggy bank gain comes from.
        piggy.AddPiggyBankValue(piggy.piggy_bank_gem_used_02,
                                ProjectUtility::worldToUISpace(button != nullptr ? button->transform()->Position()
                                                                                 : transform()->Position()));
        facility->RedrawInfo();
        facility->Redraw_FacilityUI();
        RedrawInfo();
        root.EffectSystem().MultiPlay<TextEffect_RankUp>(transform()->Position(), 1.f,
                                                         [](TextEffect_RankUp* effect) { effect->ShowEffect(); });
        return;
    }
    facilities.SetOpenFacility(idx);
    RedrawInfo();
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("time", static_cast<int64_t>(root.UserData().Gameplaytime));
    // Sent for a first build only, as the rank-up branch has returned by now. Facility 3 gives
    // "m_build_3".
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_build_" + std::to_string(idx), params);
}

void BuildUI::OnClick_BuildSkip() {
    Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    if (facility == nullptr) {
        return;
    }
    // The popup callback holds a reference instead of the raw pointer, so a facility destroyed in
    // the meantime is skipped.
    eng::Ref<Facility_Base> target(facility);
    root.UISystem().OpenUI<PopupTimeSkip>([target](PopupTimeSkip* popup) {
        if (Facility_Base* f = target.Get()) {
            popup->SetInfo(f, f->GetFacilityData());
        }
    });
}

void BuildUI::OnClick_BuildFast() {
    Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    if (facility == nullptr) {
        return;
    }
    // A true result means the skip was applied and both views are redrawn; any false result sends
    // the player to the shop for Cash.
    if (root.FacilitySystem().ApplyGemBuildSkip(facility->idx)) {
        facility->RedrawInfo();
        RedrawInfo();
        return;
    }
    ProjectUtility::CostGoToShop(CurrencyID::Cash, true, false);
}

void BuildUI::OnClick_AdsSkip() {
    Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    // Checked before the ad is shown, so that nobody watches one for a build that cannot be
    // shortened.
    if (facility == nullptr || !root.FacilitySystem().CanAdSkipBuild(Data())) {
        return;
    }
    eng::Ref<Facility_Base> target(facility);
    eng::Ref<BuildUI> self(this);
    // The answer arrives later, when facility or panel may be gone. Without the facility, or
    // without a completed ad, nothing is applied; without the panel, the skip still counts and
    // only its redraw is left out.
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Facility_Time_Skip, [target, self](bool ok) {
        GameRoot& r = Root();
        Facility_Base* f = target.Get();
        if (!ok || f == nullptr) {
            return;
        }
        r.FacilitySystem().ApplyAdBuildSkip(f->idx);
        f->RedrawInfo();
        if (BuildUI* ui = self.Get()) {
            ui->RedrawInfo();
        }
    });
}
