/*
 * Fills and drives the floating panel that opens over a facility: production, level bar, prices,
 * manager slot, passive bonuses and package offers, plus the buttons that level or rank it up.
 * SetInfo is the entry point; it stores the facility, draws everything through RedrawInfo and
 * subscribes to the currencies the next level costs, so that a balance change draws the panel
 * again. Each draw reads the upgrade table afresh through Row and TryGetUpgradeCost, and nothing
 * derived from it is cached. The level and rank buttons test the cost again before they call
 * FacilitySystem. A camera tap ends the cycle through OnClickHideUI, which calls InitUI to drop
 * the facility and the subscriptions.
 */
#include "game/world/stage/UpgradeUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/screens/HUD_Btn_AdSupply.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/Currency_Guide.h"
#include "game/shop/screens/PopupGuideCurrency.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/ui_common/ButtonTextColor.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/rules/UpgradeLevelRead.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/PanelHelpers.h"

#include <cstddef>
#include <string>

namespace {

using Type = FacilitySystem::FacilityType;
using CurrencyID = ConfigEnums::CurrencyID;
using Content = ConfigEnums::E_CONTENTS_OPEN;

// Facility types are held as plain ints because Facility_Base::idx is compared with them directly.
constexpr int kGate = static_cast<int>(Type::Gate);
constexpr int kChapel = static_cast<int>(Type::Chapel);
constexpr int kSawmill = static_cast<int>(Type::Sawmill);
constexpr int kAltar = static_cast<int>(Type::Altar);
constexpr int kLuckySlot = static_cast<int>(Type::LuckySlot);
constexpr int kTutorialFirst = 1;
constexpr int kAnyTutorial = -1;
constexpr int kCurrencyCost = 1;
// Package ids handed to PopupPackage::SetPackage. They are not facility or currency indices.
constexpr int kPackageCurrency2x = 101;
constexpr int kPackageChapelSpeed = 103;
// The panel stands this far above the facility's panel anchor.
constexpr float kRaise = 1.f;
// The Sawmill guide shows at rank 1 below this level.
constexpr int kSawmillGuideLevels = 3;

// Writes only when the text differs. RedrawInfo runs on every change of a subscribed currency, so
// most labels would otherwise be set again to the value they already show.
void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get(); t != nullptr && t->text() != value) {
        t->SetText(std::move(value));
    }
}

bool IsProductionFacility(int idx) {
    return FacilitySystem::IsCurrencyFacility(idx, false, false);
}

bool AnyTutorial() {
    GameRoot& root = Root();
    return root.TutorialSystem().IsActive(kAnyTutorial);
}

// Bounds-checked lookup: a list with fewer entries than there are cost slots gives null, which
// callers skip, instead of reading past the end.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void ColourPrice(eng::Text* text, bool enough) {
    if (text == nullptr) {
        return;
    }
    // Both the active and the disabled key get the same colour, so the price shows whether the
    // player can pay and not whether the button is enabled. A short second cost turns its price to
    // the lack colour while the button stays pressable.
    if (auto* colour = text->GetComponent<ButtonTextColor>()) {
        const char* key = enough ? "TextColor_White" : "TextColor_Btn_Lack";
        colour->SetActiveColorKey(key);
        colour->SetDisableColorKey(key);
    }
}

} // namespace

// Ties the widget references to string keys after the base class has handled its own fields. Each
// key repeats its member's name, but it is data: changing a key stops it from matching content
// stored under the old one, even though the code still compiles.
void UpgradeUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("img_FacilityIcon", img_FacilityIcon);
    f.Field("text_Rank", text_Rank);
    f.Field("text_Name", text_Name);
    f.Field("text_Desc2", text_Desc2);
    f.Field("obj_MultipleTag", obj_MultipleTag);
    f.Field("btn_Manager", btn_Manager);
    f.Field("obj_ManagerNone", obj_ManagerNone);
    f.Field("obj_ManagerInfo", obj_ManagerInfo);
    f.Field("obj_ManagerReddot", obj_ManagerReddot);
    f.Field("img_ManagerIcon", img_ManagerIcon);
    f.Field("text_ManagerValue", text_ManagerValue);
    f.Field("slider_Level", slider_Level);
    f.Field("img_ProductionIcon", img_ProductionIcon);
    f.Field("obj_ProductionArrow", obj_ProductionArrow);
    f.Field("text_ProductionValue", text_ProductionValue);
    f.Field("text_ProductionNextValue", text_ProductionNextValue);
    f.Field("tween_ProductionNextValue", tween_ProductionNextValue);
    f.Field("obj_LevelUpEff", obj_LevelUpEff);
    f.Field("obj_CurrencyChange", obj_CurrencyChange);
    f.Field("img_CurrencyChange_IconBe", img_CurrencyChange_IconBe);
    f.Field("img_CurrencyChange_IconAf", img_CurrencyChange_IconAf);
    f.Field("img_CurrencyChange_Arrow", img_CurrencyChange_Arrow);
    f.Field("btn_LevelUp", btn_LevelUp);
    f.Field("btn_RankUp", btn_RankUp);
    f.Field("obj_Max", obj_Max);
    f.Field("list_LevelPriceIcon", list_LevelPriceIcon);
    f.Field("list_LevelPriceValue", list_LevelPriceValue);
    f.Field("list_RankPriceIcon", list_RankPriceIcon);
    f.Field("list_RankPriceValue", list_RankPriceValue);
    f.Field("currency_Guide", currency_Guide);
    f.Field("obj_TutorialGuide", obj_TutorialGuide);
    f.Field("btn_Package_Cohesion", btn_Package_Cohesion);
    f.Field("btn_Package_Currency", btn_Package_Currency);
    f.Field("img_Package_Currency_Icon", img_Package_Currency_Icon);
    f.Field("btn_SniperPassive_Facility", btn_SniperPassive_Facility);
    f.Field("text_SniperPassive_Facility_Value", text_SniperPassive_Facility_Value);
    f.Field("btn_SniperPassive_Facility_Cost", btn_SniperPassive_Facility_Cost);
    f.Field("text_SniperPassive_Facility_Cost_Value", text_SniperPassive_Facility_Cost_Value);
}

// Connects the buttons once for the lifetime of the panel. The handlers read _facility when they
// run, so the same connections serve whichever facility SetInfo stored last.
void UpgradeUI::Awake() {
    InGameFloatingUI::Awake();
    // The level button is a ButtonPressed, which can fire again and again while held, so it is
    // wired through OnPressed by hand instead of through panel::Listen. The lambda goes through a
    // Ref and does nothing if the panel can no longer be reached.
    if (ButtonPressed* levelUp = btn_LevelUp.Get()) {
        eng::Ref<UpgradeUI> self(this);
        levelUp->OnPressed.AddListener([self] {
            if (UpgradeUI* ui = self.Get()) {
                ui->OnClick_LevelUp();
            }
        });
    }
    panel::Listen(btn_RankUp, this, &UpgradeUI::OnClick_RankUp);
    panel::Listen(btn_Manager, this, &UpgradeUI::OnClick_Manager);
    panel::Listen(btn_Package_Cohesion, this, &UpgradeUI::OnClick_Package_Cohesion);
    panel::Listen(btn_Package_Currency, this, &UpgradeUI::OnClick_Package_Currency);
    panel::Listen(btn_SniperPassive_Facility, this, &UpgradeUI::OnClick_SniperPassive_Facility);
    panel::Listen(btn_SniperPassive_Facility_Cost, this, &UpgradeUI::OnClick_SniperPassive_Facility_Cost);
    // This subscription lives in cameraTap_, apart from the two disposables that InitUI clears. It
    // therefore outlasts a hide, and OnClickHideUI can also run while the panel is inactive.
    panel::OnCameraTap(this, &UpgradeUI::OnClickHideUI, cameraTap_);
}

void UpgradeUI::OnDestroy() {
    cameraTap_.Clear();
    compositeDisposable.Clear();
    compositeDisposable_Package.Clear();
}

// ---- reading the facility ----

const Facility_UpgradeData* UpgradeUI::Row(int rankOffset) const {
    const Facility_Base* facility = _facility.Get();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    const Tables* tables = Tables::Instance();
    const Table<Facility_UpgradeData>* table = tables != nullptr ? tables->GetTable<Facility_UpgradeData>() : nullptr;
    return data != nullptr && table != nullptr ? table->GetData(facility->idx, data->Rank + rankOffset) : nullptr;
}

// Position of the current level within the rank's value lists, or -1 when there is no facility
// data or row. Callers pass the -1 on to the upgrade_read helpers, so it must not be used as a raw
// vector index.
int UpgradeUI::LevelIndex() const {
    const Facility_Base* facility = _facility.Get();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    const Facility_UpgradeData* row = Row(0);
    return data != nullptr && row != nullptr ? upgrade_read::LevelIndex(*row, data->Level) : -1;
}

bool UpgradeUI::IsEqualFacility(const Facility_Base* facility) const {
    return facility != nullptr && IsEqualFacility(facility->idx);
}

// False for every index while no facility is set, for example after InitUI.
bool UpgradeUI::IsEqualFacility(int facilityIdx) const {
    const Facility_Base* facility = _facility.Get();
    return facility != nullptr && facility->idx == facilityIdx;
}

std::string UpgradeUI::ProductionText(const eng::BigInteger& value) const {
    const Facility_Base* facility = _facility.Get();
    // The Lucky Slot's value is a duration, not an amount of money, so it is formatted as time. It
    // is narrowed to 32 bits on the way, so table values for this facility have to fit in an int.
    if (facility != nullptr && facility->idx == kLuckySlot) {
        return ProjectUtility::GetTimeStringFormattingShort(value.ToInt32());
    }
    return VsUtility::CalculateMoneyToStringKMBT(value, true);
}

// ---- showing ----

void UpgradeUI::SetInfo(Facility_Base* facility) {
    GameRoot& root = Root();
    if (facility == nullptr) {
        return;
    }
    // The same panel object is reused for all facilities, so everything below must overwrite or
    // hide what the previous one left. A null facility returned earlier and leaves the panel as it
    // was.
    _facility = facility;
    _facilityInfo = facility->FacilityInfo();
    const int idx = facility->idx;
    if (_facilityInfo != nullptr) {
        SetText(text_Name, ProjectUtility::GetLocal(_facilityInfo->_facility_title));
        SetText(text_Desc2, ProjectUtility::GetLocal(_facilityInfo->_facility_desc_2));
    }
    if (eng::Image* icon = img_FacilityIcon.Get()) {
        icon->SetSprite(ProjectUtility::GetFacilityIcon(idx));
    }
    // Remembers the opening frame for OnClickHideUI, which ignores taps up to and including it.
    _ignoreHideUntilFrame = eng::Time::FrameCount();
    RedrawInfo();
    const Facility_BaseLink* link = facility->baseLink.Get();
    // Facilities without a panel anchor fall back to their own position, so the panel still opens
    // above them.
    const eng::Transform* anchor = link != nullptr && link->tr_Pos_UI ? link->tr_Pos_UI.Get() : facility->transform();
    const eng::Vector3 at = anchor->Position();
    transform()->SetPosition({at.x, at.y + kRaise, at.z});
    // Off and on again: the show animation and the effects start over.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    // Subscribing again replaces the subscriptions of the previous facility, whose level may have
    // cost other currencies.
    SubscribeCosts();

    // Opening a panel dismisses the guides that point at facilities, except while the first
    // tutorial runs, which keeps its own guides on screen. The chapter mission guide is hidden
    // only for the Sawmill.
    if (!root.TutorialSystem().IsActive(kTutorialFirst)) {
        if (idx == kSawmill) {
            HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
            if (HudChapterMission* missions = hud != nullptr ? hud->hud_ChapterMission.Get() : nullptr) {
                missions->HideChapterMissionGuide();
            }
        }
        if (InGameBaseStage* stage = ProjectUtility::GetIngameStage()) {
            stage->ShowGuideClickUI(false, {}, 1.f);
        }
    }

    // Both offers start hidden, since the last facility may have left one visible. Each is shown
    // again only if the facility fits, no tutorial is active, its content is open and the package
    // is not yet owned.
    panel::SetActive(btn_Package_Cohesion, false);
    panel::SetActive(btn_Package_Currency, false);
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    ShopSystem& shop = root.ShopSystem();
    if (idx == kChapel && !AnyTutorial() && contents.IsContentsOpen(Content::PACKAGE_CHAPEL_SPEED_2X) &&
        !shop.IsPackageChapelSpeed2x.Value()) {
        panel::SetActive(btn_Package_Cohesion, true);
        // The record is written before the popup opens, so closing it without buying does not
        // bring it back on the next visit that day. The button stays available meanwhile.
        UserDataSystem& data = root.UserData();
        if (data.GetRecordValue(ConfigEnums::RecordKeys::Daily_Package_ChapelSpeed) <= 0) {
            // Once a day: the 09:00 reset sets the record back to 0.
            data.SetRecordValue(ConfigEnums::RecordKeys::Daily_Package_ChapelSpeed, 1);
            root.UISystem().OpenUI<PopupPackage>(
                [](PopupPackage* popup) { popup->SetPackage(kPackageChapelSpeed, InAppPurchaseLocation::popup); });
        }
        SubscribePackages();
    }
    if (IsProductionFacility(idx) && !AnyTutorial() && contents.IsContentsOpen(Content::PACKAGE_CURRENCY_2X) &&
        !shop.IsPackageCurrency2x.Value()) {
        panel::SetActive(btn_Package_Currency, true);
        // Copies the sprite that RedrawInfo gave the production icon, so this has to stay after
        // that call. Done earlier, the offer would show the previous facility's currency.
        const eng::Image* production = img_ProductionIcon.Get();
        if (eng::Image* icon = img_Package_Currency_Icon.Get(); icon != nullptr && production != nullptr) {
            icon->SetSprite(production->sprite());
        }
        SubscribePackages();
    }
}

// Returns the panel to its state with no facility. The subscriptions go first, so no currency
// change can trigger a redraw for a facility that is being dropped. The tween is switched off so
// that it does not run when the panel next opens; OnClick_LevelUp enables it again.
void UpgradeUI::InitUI() {
    compositeDisposable.Clear();
    compositeDisposable_Package.Clear();
    if (TweenScriptComponent* tween = tween_ProductionNextValue.Get()) {
        tween->SetEnabled(false);
    }
    _facility = nullptr;
    _facilityInfo = nullptr;
}

// Draws the whole panel from current data and may be called at any time: it returns early without
// a facility, info or upgrade row. It ends in one of three states: level button, rank button or
// maximum. It is not a pure redraw, because the cost check it makes for the first two states also
// refreshes the prices and may offer an ad supply.
void UpgradeUI::RedrawInfo() {
    Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    if (data == nullptr || _facilityInfo == nullptr) {
        return;
    }
    const int idx = facility->idx;
    SetText(text_Rank, ProjectUtility::GetLocalFormat("str_rank", data->Rank));
    const Facility_UpgradeData* row = Row(0);
    if (row == nullptr) {
        return;
    }
    const Facility_UpgradeData* next = Row(1);
    RedrawSniperPassive();
    panel::SetActive(obj_MultipleTag, IsProductionFacility(idx) && next != nullptr);
    if (eng::Image* icon = img_ProductionIcon.Get()) {
        icon->SetSprite(ProjectUtility::GetFacilityValueIcon(idx, true));
    }
    RedrawManagerInfo();

    FacilitySystem& facilities = root.FacilitySystem();
    const int i = upgrade_read::LevelIndex(*row, data->Level);
    SetText(text_ProductionValue, ProductionText(facilities.GetFacilityCurrencyValue(
                                      idx, upgrade_read::ValueAt(row->_gain_currency_value, i))));

    // -1 means the facility consumes no currency. The conversion strip shows for facilities that
    // turn one currency into another, and also for the Lucky Slot, where the source icon and the
    // arrow are hidden and only the result icon remains.
    const int input = _facilityInfo->_gain_currency_need_idx;
    const bool strip = input != -1 || idx == kLuckySlot;
    panel::SetActive(obj_CurrencyChange, strip);
    if (strip) {
        panel::SetActive(img_CurrencyChange_IconBe, idx != kLuckySlot);
        panel::SetActive(img_CurrencyChange_Arrow, idx != kLuckySlot);
        if (eng::Image* before = img_CurrencyChange_IconBe.Get()) {
            before->SetSprite(ProjectUtility::GetCurrencyIcon(input));
        }
        if (eng::Image* after = img_CurrencyChange_IconAf.Get()) {
            after->SetSprite(ProjectUtility::GetCurrencyIcon(_facilityInfo->_gain_currency_idx));
        }
    }

    const int level = data->Level;
    const int levelCount = row->_level_count;
    // With 10 levels in the rank, level 9 fills the bar to 0.9 and shows the level button. Level
    // 10 shows the rank button if a next rank exists, and the maximum state if it does not.
    if (next != nullptr || level < levelCount) {
        panel::SetActive(obj_ProductionArrow, true);
        panel::SetActive(text_ProductionNextValue, true);
        panel::SetActive(obj_Max, false);
        bool isFirst = false;
        bool isSecond = false;
        const bool ok = IsLevelUpCostCheck(isFirst, isSecond);
        if (eng::Slider* slider = slider_Level.Get()) {
            // A rank without levels is a full bar.
            slider->SetValue(levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1.f);
        }
        if (level < levelCount) {
            panel::SetActive(btn_LevelUp, true);
            panel::SetActive(btn_RankUp, false);
            // The preview is the next entry of the same rank's list. An index of -1 is kept as -1,
            // because adding one would turn "no value" into the first entry.
            SetText(text_ProductionNextValue,
                    ProductionText(facilities.GetFacilityCurrencyValue(
                        idx, upgrade_read::ValueAt(row->_gain_currency_value, i < 0 ? -1 : i + 1))));
            if (ButtonPressed* levelUp = btn_LevelUp.Get()) {
                // Only the first currency disables the button. When just the second is short it
                // stays pressable, so that OnClick_LevelUp can open the popup that explains how to
                // get that currency.
                levelUp->SetInteractable(isFirst);
            }
            // Must run before the contract guide check below: it sets the shared guide object on
            // or off for the Sawmill, and the check then adds the contract guide only if the
            // object is still off.
            RefreshUpgradeGuide(ok);
            const UpgradeCost cost = [this] {
                UpgradeCost c;
                TryGetUpgradeCost(c);
                return c;
            }();
            if (eng::GameObject* guide = obj_TutorialGuide.Get(); guide != nullptr && !guide->activeSelf()) {
                // Shown while the record is unset, the first cost can be paid and a second cost
                // exists but is short. It cannot compete with the Sawmill guide, which needs both
                // costs to be payable.
                const bool contractGuide =
                    root.UserData().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_Contract_Guide) <= 0 && isFirst &&
                    cost.idx2 != -1 && !isSecond;
                panel::SetActive(guide, contractGuide);
            }
            return;
        }
        panel::SetActive(btn_LevelUp, false);
        panel::SetActive(btn_RankUp, true);
        if (eng::Slider* slider = slider_Level.Get()) {
            slider->SetValue(1.f);
        }
        // This branch is reached only with all levels done and a next rank present, so the preview
        // is the first value of that rank. The empty list is just the fallback the expression
        // needs.
        SetText(text_ProductionNextValue,
                ProductionText(facilities.GetFacilityCurrencyValue(
                    idx, upgrade_read::ValueAt(next != nullptr ? next->_gain_currency_value : BigIntList{}, 0))));
        if (eng::Button* rankUp = btn_RankUp.Get()) {
            rankUp->SetInteractable(isFirst);
        }
    } else {
        panel::SetActive(obj_ProductionArrow, false);
        panel::SetActive(text_ProductionNextValue, false);
        panel::SetActive(btn_LevelUp, false);
        panel::SetActive(btn_RankUp, false);
        panel::SetActive(obj_Max, true);
        if (eng::Slider* slider = slider_Level.Get()) {
            slider->SetValue(1.f);
        }
        if (Currency_Guide* guide = currency_Guide.Get()) {
            guide->HideAll();
        }
    }
    // Reached by the rank and maximum states, since the level state returns above. Passing false
    // hides the guide that an earlier level may have left on.
    RefreshUpgradeGuide(false);
}

// Watches the one or two currencies of the current level's cost. They can differ from level to
// level, so this has to run again after each level-up, or the panel would keep reacting to the old
// ones. Clearing first prevents doubled redraws. Without a readable cost nothing is watched.
void UpgradeUI::SubscribeCosts() {
    compositeDisposable.Clear();
    UpgradeCost cost;
    if (!TryGetUpgradeCost(cost)) {
        return;
    }
    eng::Ref<UpgradeUI> self(this);
    auto redraw = [self] {
        if (UpgradeUI* ui = self.Get()) {
            ui->RedrawInfo();
        }
    };
    panel::SubscribeCurrency(cost.idx1, redraw, compositeDisposable, false);
    panel::SubscribeCurrency(cost.idx2, redraw, compositeDisposable, false);
}

// Hides an offer button as soon as its package becomes owned, also when the purchase happens
// elsewhere. SetInfo may call this once for each offer; because it clears first and then covers
// both offers, a second call leaves no duplicates. The callbacks only hide, and showing is left to
// SetInfo.
void UpgradeUI::SubscribePackages() {
    compositeDisposable_Package.Clear();
    GameRoot& root = Root();
    const Facility_Base* facility = _facility.Get();
    if (facility == nullptr || AnyTutorial()) {
        return;
    }
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    eng::Ref<UpgradeUI> self(this);
    if (facility->idx == kChapel && contents.IsContentsOpen(Content::PACKAGE_CHAPEL_SPEED_2X)) {
        compositeDisposable_Package.Add(root.ShopSystem().IsPackageChapelSpeed2x.Subscribe([self](const bool& owned) {
            if (UpgradeUI* ui = self.Get(); ui != nullptr && owned) {
                panel::SetActive(ui->btn_Package_Cohesion, false);
            }
        }));
    }
    if (IsProductionFacility(facility->idx) && contents.IsContentsOpen(Content::PACKAGE_CURRENCY_2X)) {
        compositeDisposable_Package.Add(root.ShopSystem().IsPackageCurrency2x.Subscribe([self](const bool& owned) {
            if (UpgradeUI* ui = self.Get(); ui != nullptr && owned) {
                panel::SetActive(ui->btn_Package_Currency, false);
            }
        }));
    }
}

// ---- costs ----

bool UpgradeUI::TryGetUpgradeCost(UpgradeCost& cost) const {
    // Reset first, so a caller that ignores the result still holds a default cost and not stale
    // values. On success an idx of -1 marks a cost slot that is not used.
    cost = UpgradeCost{};
    const Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    const Facility_UpgradeData* row = Row(0);
    if (facility == nullptr || row == nullptr || facility->GetFacilityData() == nullptr) {
        return false;
    }
    const int i = LevelIndex();
    FacilitySystem& facilities = root.FacilitySystem();
    cost.idx1 = upgrade_read::IdxAt(row->_upgrade_need_currency_1_idx, i);
    // The table holds the base price. FacilitySystem turns it into the price to pay, so checks,
    // labels and offers must all use this value and not the raw row.
    cost.cost1 =
        facilities.GetFacilityLevelUpCost(facility->idx, upgrade_read::ValueAt(row->_upgrade_need_currency_1_value, i));
    cost.idx2 = upgrade_read::IdxAt(row->_upgrade_need_currency_2_idx, i);
    cost.cost2 =
        facilities.GetFacilityLevelUpCost(facility->idx, upgrade_read::ValueAt(row->_upgrade_need_currency_2_value, i));
    return true;
}

// Tests both costs and also updates the screen: currency guide, price labels and the ad supply
// offer. Use IsLevelUpCostEnough where only the answer is wanted. Both flags are cleared first, so
// a failed lookup reports neither cost as payable. The result needs both flags, while the buttons
// use the first one alone.
bool UpgradeUI::IsLevelUpCostCheck(bool& isFirstCurrencyEnough, bool& isSecondCurrencyEnough) {
    isFirstCurrencyEnough = false;
    isSecondCurrencyEnough = false;
    UpgradeCost cost;
    if (!TryGetUpgradeCost(cost)) {
        return false;
    }
    if (Currency_Guide* guide = currency_Guide.Get()) {
        guide->Set(std::vector<int>{cost.idx1, cost.idx2});
    }
    // A level without a first cost is tested against a held amount of 0 (so it passes only at a cost of 0).
    isFirstCurrencyEnough = ProjectUtility::CheckCost(kCurrencyCost, cost.idx1, cost.cost1);
    isSecondCurrencyEnough = cost.idx2 == -1 || ProjectUtility::CheckCost(kCurrencyCost, cost.idx2, cost.cost2);
    RedrawPrices(cost, isFirstCurrencyEnough, isSecondCurrencyEnough);
    if (Currency_Guide* guide = currency_Guide.Get()) {
        guide->SetCost2CheckEff(!isSecondCurrencyEnough);
    }
    // TryGetAdSupplyOffer answers through IsLevelUpCostEnough and not through this method. Calling
    // this one from there would recurse without end.
    OfferAdSupply(false);
    return isFirstCurrencyEnough && isSecondCurrencyEnough;
}

// Writes the level and the rank button's labels together, although one button shows at a time, so
// neither is stale when RedrawInfo switches between them. Slot 0 is the first cost and slot 1 the
// second; an idx of -1 hides the slot's icon and text.
void UpgradeUI::RedrawPrices(const UpgradeCost& cost, bool isFirst, bool isSecond) {
    const int idx[2] = {cost.idx1, cost.idx2};
    const eng::BigInteger* value[2] = {&cost.cost1, &cost.cost2};
    const bool enough[2] = {isFirst, isSecond};
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const bool shown = idx[slot] != -1;
        for (const auto* icons : {&list_LevelPriceIcon, &list_RankPriceIcon}) {
            if (eng::Image* icon = At(*icons, slot)) {
                panel::SetActive(icon->gameObject(), shown);
                if (shown) {
                    icon->SetSprite(ProjectUtility::GetCurrencyIcon(idx[slot]));
                }
            }
        }
        for (const auto* texts : {&list_LevelPriceValue, &list_RankPriceValue}) {
            if (eng::Text* text = At(*texts, slot)) {
                panel::SetActive(text->gameObject(), shown);
                if (shown) {
                    text->SetText(VsUtility::CalculateMoneyToStringKMBT(*value[slot], true));
                }
                ColourPrice(text, enough[slot]);
            }
        }
    }
}

// Plain test without side effects. An unused slot counts as paid, so with idx2 at -1 only the
// first cost decides.
bool UpgradeUI::IsLevelUpCostEnough(const UpgradeCost& cost) const {
    return (cost.idx1 == -1 || ProjectUtility::CheckCost(kCurrencyCost, cost.idx1, cost.cost1)) &&
           (cost.idx2 == -1 || ProjectUtility::CheckCost(kCurrencyCost, cost.idx2, cost.cost2));
}

// Picks the multiplier for a currency offer by chapter. The limits are inclusive and tested in
// ascending order: with limits 3 and 6, chapter 3 takes the first value, chapter 4 the second and
// chapter 7 the last. The second limit must be the larger one for its value to be used.
int UpgradeUI::GetAdSupplyFacilityValue() {
    GameRoot& root = Root();
    const AdsSystem& ads = root.AdsSystem();
    const int chapter = root.MissionSystem().GetChapter();
    if (chapter <= ads.currency_facility_ad_apply_chapter_a) {
        return ads.currency_facility_ad_apply_chapter_a_value;
    }
    if (chapter <= ads.currency_facility_ad_apply_chapter_b) {
        return ads.currency_facility_ad_apply_chapter_b_value;
    }
    return ads.currency_facility_ad_apply_1_value;
}

// Decides what an ad could supply for the next upgrade, or nothing when the facility is excluded,
// finished or already payable. A missing contract takes precedence over a missing first currency,
// so one offer at most results. A second cost in another currency is never offered.
std::optional<UpgradeUI::AdSupplyOffer> UpgradeUI::TryGetAdSupplyOffer() const {
    const Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    if (data == nullptr) {
        return std::nullopt;
    }
    const int idx = facility->idx;
    if (idx == kGate || idx == kChapel || idx == kAltar || idx == kLuckySlot) {
        return std::nullopt;
    }
    const Facility_UpgradeData* row = Row(0);
    if (row != nullptr && Row(1) == nullptr && data->Level >= row->_level_count) {
        // The last level of the last rank: nothing more to pay for.
        return std::nullopt;
    }
    UpgradeCost cost;
    if (!TryGetUpgradeCost(cost) || IsLevelUpCostEnough(cost)) {
        return std::nullopt;
    }
    const auto contract = static_cast<int>(CurrencyID::Contract);
    if (cost.idx2 == contract && !ProjectUtility::CheckCost(kCurrencyCost, cost.idx2, cost.cost2)) {
        // Contracts come as a fixed amount, whatever the upgrade costs.
        return AdSupplyOffer{CurrencyID::Contract,
                             eng::BigInteger(root.AdsSystem().currency_contract_ad_apply_1_value)};
    }
    // The first cost is offered only from rank 2 on.
    if (cost.idx1 != -1 && !ProjectUtility::CheckCost(kCurrencyCost, cost.idx1, cost.cost1) && data->Rank > 1) {
        // The amount scales with the price: a cost of 500 and a multiplier of 3 offer 1500, which
        // is more than the missing part alone.
        return AdSupplyOffer{static_cast<CurrencyID>(cost.idx1),
                             cost.cost1 * eng::BigInteger(GetAdSupplyFacilityValue())};
    }
    return std::nullopt;
}

// Passes the current offer to the HUD button, either as a new offer or as a repeat after a reward.
// With no offer or no HUD it does nothing, so an offer already on the button is not withdrawn
// here.
void UpgradeUI::OfferAdSupply(bool reshow) {
    GameRoot& root = Root();
    const Facility_Base* facility = _facility.Get();
    if (facility == nullptr) {
        return;
    }
    const std::optional<AdSupplyOffer> offer = TryGetAdSupplyOffer();
    HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    HUD_Btn_AdSupply* button = hud != nullptr ? hud->Hud_Btn_AdSupply() : nullptr;
    if (!offer || button == nullptr) {
        return;
    }
    if (reshow) {
        button->ReshowAdsInfo(facility->idx, offer->currency, offer->amount);
    } else {
        button->SetAdsInfo(facility->idx, offer->currency, offer->amount);
    }
}

// Offers the supply again if the upgrade is still short after a reward. The result tells the
// caller whether there was still something to offer.
bool UpgradeUI::RefreshAdSupplyAfterReward() {
    if (!TryGetAdSupplyOffer()) {
        return false;
    }
    OfferAdSupply(true);
    return true;
}

// ---- parts ----

void UpgradeUI::RedrawManagerInfo() {
    const Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    if (data == nullptr || _facilityInfo == nullptr || Row(0) == nullptr) {
        return;
    }
    ManagerSystem& managers = root.ManagerSystem();
    // The slot exists only for production facilities that consume no currency, and only once
    // managers are open. Others lose the button and skip the rest.
    const bool slot = IsProductionFacility(facility->idx) && _facilityInfo->_gain_currency_need_idx == -1 &&
                      managers.IsManagerContentsOpen();
    panel::SetActive(btn_Manager, slot);
    if (!slot) {
        return;
    }
    // Off by default, so the early return for a manager without table data cannot leave an old dot
    // lit.
    panel::SetActive(obj_ManagerReddot, false);
    const int m = data->Manageridx.Value();
    const std::vector<int> candidates = managers.GetEquipableFacilityManagers(facility->idx);
    // An index of 0 or below means no manager is assigned. The dot then means that at least one
    // suitable manager is owned, which is a level above 0.
    if (m <= 0) {
        panel::SetActive(obj_ManagerNone, true);
        panel::SetActive(obj_ManagerInfo, false);
        bool owned = false;
        for (int c : candidates) {
            owned = owned || managers.GetLevel(c) > 0;
        }
        panel::SetActive(obj_ManagerReddot, owned);
        return;
    }
    panel::SetActive(obj_ManagerNone, false);
    panel::SetActive(obj_ManagerInfo, true);
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* infos = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    const Table<Manager_UpgradeData>* upgrades = tables != nullptr ? tables->GetTable<Manager_UpgradeData>() : nullptr;
    const Manager_InfoData* equipped = infos != nullptr ? infos->GetData(m) : nullptr;
    if (equipped == nullptr) {
        return;
    }
    if (eng::Image* icon = img_ManagerIcon.Get()) {
        icon->SetSprite(ProjectUtility::GetManagerIcon(m));
    }
    // Both managers need an upgrade row for their grade and level before their values are
    // compared. Without the equipped one's row, no candidate counts as better and the value label
    // is left alone.
    const bool equippedRow =
        upgrades != nullptr && upgrades->GetData(equipped->_grade, managers.GetLevel(m)) != nullptr;
    const int equippedValue = managers.GetCurrencyMultipleValue(m, -1, -1);
    bool better = false;
    for (int c : candidates) {
        const Manager_InfoData* other = infos->GetData(c);
        const int level = managers.GetLevel(c);
        // The order matters: equippedRow is true only if the upgrades table exists, so testing it
        // first keeps the lookup on the next line from using a null table. A candidate must have a
        // strictly higher grade as well as a higher value; one of equal grade never lights the
        // dot.
        if (c == m || level <= 0 || other == nullptr || other->_grade <= equipped->_grade || !equippedRow ||
            upgrades->GetData(other->_grade, level) == nullptr) {
            continue;
        }
        better = better || managers.GetCurrencyMultipleValue(c, -1, -1) > equippedValue;
    }
    panel::SetActive(obj_ManagerReddot, better);
    if (equippedRow) {
        SetText(text_ManagerValue, "+" + std::to_string(equippedValue) + "%");
    }
}

// The two bonuses apply to production facilities, so the badges are hidden for the rest. A badge
// also hides when its stat is 0, and its text is then left unchanged because nobody sees it.
void UpgradeUI::RedrawSniperPassive() {
    const Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    const bool production = facility != nullptr && IsProductionFacility(facility->idx);
    if (!production) {
        panel::SetActive(btn_SniperPassive_Facility, false);
        panel::SetActive(btn_SniperPassive_Facility_Cost, false);
        return;
    }
    const SniperSystem& sniper = root.SniperSystem();
    auto show = [](const eng::Ref<eng::Button>& button, const eng::Ref<eng::Text>& text, float stat) {
        panel::SetActive(button, stat > 0.f);
        if (stat > 0.f) {
            SetText(text, "+" + SniperSystem::GetNodeStatValueString(stat) + "%");
        }
    };
    show(btn_SniperPassive_Facility, text_SniperPassive_Facility_Value,
         sniper.GetNodeStat(SniperSystem::E_NODE_STAT::FACILITY));
    show(btn_SniperPassive_Facility_Cost, text_SniperPassive_Facility_Cost_Value,
         sniper.GetNodeStat(SniperSystem::E_NODE_STAT::FACILITY_COST));
}

// Sets the guide on or off outright, so each call also removes an outdated one. It shows for a
// Sawmill at rank 1 that can pay for its upgrade once the Gate is above level 1: with the limit of
// 3 it still shows at level 2 and is gone at level 3.
void UpgradeUI::RefreshUpgradeGuide(bool isCostEnough) {
    eng::GameObject* guide = obj_TutorialGuide.Get();
    const Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    if (guide == nullptr) {
        return;
    }
    bool shown = false;
    if (facility != nullptr && facility->idx == kSawmill && isCostEnough) {
        FacilitySystem& facilities = root.FacilitySystem();
        const FacilityData* sawmill = facility->GetFacilityData();
        shown = facilities.GetFacility_Level(kGate) > 1 && sawmill != nullptr && sawmill->Rank == 1 &&
                sawmill->Level < kSawmillGuideLevels;
    }
    panel::SetActive(guide, shown);
}

// ---- buttons ----

void UpgradeUI::OnClick_LevelUp() {
    Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    if (facility == nullptr || facility->GetFacilityData() == nullptr) {
        return;
    }
    bool isFirst = false;
    bool isSecond = false;
    // Checked again at the press, since the balance may have changed after the last draw, and a
    // held button repeats this call until the money runs out.
    if (!IsLevelUpCostCheck(isFirst, isSecond)) {
        // A disabled button also ends a hold.
        if (ButtonPressed* levelUp = btn_LevelUp.Get()) {
            levelUp->SetInteractable(isFirst);
        }
        // isFirst can be true only if the cost lookup succeeded, and isSecond is false only if a
        // second currency exists, so the cost read here is valid and idx2 is a real currency.
        if (isFirst && !isSecond) {
            UpgradeCost cost;
            TryGetUpgradeCost(cost);
            // The popup covers the button: a hold ends here rather than opening it on every repeat.
            if (ButtonPressed* levelUp = btn_LevelUp.Get()) {
                levelUp->OnCancel();
            }
            const auto currency = static_cast<CurrencyID>(cost.idx2);
            root.UISystem().OpenUI<PopupGuideCurrency>(
                [currency](PopupGuideCurrency* popup) { popup->SetInfo(currency); });
        }
        return;
    }
    const bool levelled = root.FacilitySystem().FacilityLevelUP(facility->idx);
    if (levelled) {
        const FacilityData* data = facility->GetFacilityData();
        // Level is read after the level-up call, so the new level decides. With a step of 10,
        // reaching level 20 would add to the piggy bank and level 21 would not.
        if (data != nullptr && data->Level % kPiggyBankLevelStep == 0) {
            PiggyBankSystem& piggy = root.PiggyBankSystem();
            const ButtonPressed* levelUp = btn_LevelUp.Get();
            // The reward starts from the level button's place on screen, or from the panel itself
            // if the button is missing.
            piggy.AddPiggyBankValue(piggy.piggy_bank_gem_used_01,
                                    ProjectUtility::worldToUISpace(levelUp != nullptr ? levelUp->transform()->Position()
                                                                                      : transform()->Position()));
        }
    }
    // The new level may cost other currencies, so the subscriptions are renewed before the redraw.
    // Both also run when the level-up was refused, which brings the panel back in line with the
    // actual data.
    SubscribeCosts();
    RedrawInfo();
    root.TaskMissionSystem().RedrawTaskMissionUI(true);
    if (!levelled) {
        // Nothing was levelled: no celebration.
        return;
    }
    if (TweenScriptComponent* tween = tween_ProductionNextValue.Get()) {
        tween->SetEnabled(true);
        tween->Play();
    }
    if (eng::GameObject* effect = obj_LevelUpEff.Get()) {
        // Off and on again, so that the effect restarts on every level of a hold and not just on
        // the first.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

// Follows the level-up path up to the payment, without the hold handling that a plain button does
// not need. FacilitySystem uses the same call for both and works out the step itself from the
// facility.
void UpgradeUI::OnClick_RankUp() {
    Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    if (facility == nullptr || facility->GetFacilityData() == nullptr) {
        return;
    }
    bool isFirst = false;
    bool isSecond = false;
    if (!IsLevelUpCostCheck(isFirst, isSecond)) {
        if (eng::Button* rankUp = btn_RankUp.Get()) {
            rankUp->SetInteractable(isFirst);
        }
        if (isFirst && !isSecond) {
            UpgradeCost cost;
            TryGetUpgradeCost(cost);
            const auto currency = static_cast<CurrencyID>(cost.idx2);
            root.UISystem().OpenUI<PopupGuideCurrency>(
                [currency](PopupGuideCurrency* popup) { popup->SetInfo(currency); });
        }
        return;
    }
    if (root.FacilitySystem().FacilityLevelUP(facility->idx)) {
        // Closes the panel without InitUI, so the facility and the subscriptions stay until a
        // later tap clears them or SetInfo takes over.
        gameObject()->SetActive(false);
        root.TaskMissionSystem().RedrawTaskMissionUI(true);
    }
}

void UpgradeUI::OnClick_Manager() {
    const Facility_Base* facility = _facility.Get();
    GameRoot& root = Root();
    if (facility == nullptr) {
        return;
    }
    const int idx = facility->idx;
    // Captures the index by value, so the popup setup does not depend on this panel or its
    // facility still being there.
    root.UISystem().OpenUI<PopupManagerMatching>([idx](PopupManagerMatching* popup) { popup->SetInfo(idx); });
}

void UpgradeUI::OnClick_Package_Cohesion() {
    GameRoot& root = Root();
    eng::Ref<UpgradeUI> self(this);
    root.UISystem().OpenUI<PopupPackage>([self](PopupPackage* popup) {
        // Purchases from the button are marked as banner, those from the daily popup in SetInfo as
        // popup. The callback reaches the panel through a Ref because the popup may outlive it.
        popup->SetPackage(kPackageChapelSpeed, InAppPurchaseLocation::banner, [self] {
            if (UpgradeUI* ui = self.Get()) {
                panel::SetActive(ui->btn_Package_Cohesion, false);
            }
        });
    });
}

void UpgradeUI::OnClick_Package_Currency() {
    GameRoot& root = Root();
    eng::Ref<UpgradeUI> self(this);
    root.UISystem().OpenUI<PopupPackage>([self](PopupPackage* popup) {
        popup->SetPackage(kPackageCurrency2x, InAppPurchaseLocation::banner, [self] {
            if (UpgradeUI* ui = self.Get()) {
                panel::SetActive(ui->btn_Package_Currency, false);
            }
        });
    });
}

void UpgradeUI::OnClick_SniperPassive_Facility() {
    panel::Toast(ProjectUtility::GetLocal("str_sniper_facility_buff_1"));
}

void UpgradeUI::OnClick_SniperPassive_Facility_Cost() {
    panel::Toast(ProjectUtility::GetLocal("str_sniper_facility_buff_2"));
}

void UpgradeUI::OnClickHideUI() {
    // The tap that opened the panel reaches here in the same frame.
    if (eng::Time::FrameCount() <= _ignoreHideUntilFrame) {
        return;
    }
    if (_facility.Get() == nullptr) {
        panel::SetActive(gameObject(), false);
        return;
    }
    // Read before hiding, since the panel may already be inactive, for instance after a rank-up.
    // The stage's Sawmill guide is refreshed only when this tap really closed the panel, but
    // InitUI runs either way to release what is left.
    const bool wasActive = gameObject()->activeSelf();
    panel::SetActive(gameObject(), false);
    if (wasActive) {
        if (InGameBaseStage* stage = ProjectUtility::GetIngameStage()) {
            stage->RefreshSawmillGuide();
        }
    }
    InitUI();
}
