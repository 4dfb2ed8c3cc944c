/*
 * Shows one facility's figures and turns button clicks into level-ups or explanatory toasts.
 * SetInfo stores the facility, anchors the panel through the base class's Init, activates it and
 * calls RedrawInfo, which fills the text, the level-up button and the sniper bonus lines. A
 * successful level-up comes back through RedrawInfo, so the panel shows the new values. The
 * facility is held as a Ref and looked up again on each use, with null handled each time.
 */
#include "game/world_ui/UpgradeUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/sniper/SniperSystem.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/FacilitySystem.h"
#include "game/world/Facility_Base.h"
#include "game/world/Facility_BaseLink.h"
#include "game/world/InGameBaseStage.h"

#include <string>

void UpgradeUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Info", text_Info);
    f.Field("btn_LevelUp", btn_LevelUp);
    f.Field("btn_SniperPassive_Facility", btn_SniperPassive_Facility);
    f.Field("text_SniperPassive_Facility_Value", text_SniperPassive_Facility_Value);
    f.Field("btn_SniperPassive_Facility_Cost", btn_SniperPassive_Facility_Cost);
    f.Field("text_SniperPassive_Facility_Cost_Value", text_SniperPassive_Facility_Cost_Value);
}

void UpgradeUI::Awake() {
    InGameFloatingUI::Awake();
    // The listeners capture a Ref, not a raw this, and resolve it at each click, so a click does
    // nothing once it yields null.
    eng::Ref<UpgradeUI> self(this);
    auto bind = [self](eng::Button* button, void (UpgradeUI::*action)()) {
        if (button != nullptr) {
            button->onClick.AddListener([self, action] {
                if (UpgradeUI* ui = self.Get()) {
                    (ui->*action)();
                }
            });
        }
    };
    bind(btn_LevelUp.Get(), &UpgradeUI::OnClick_LevelUp);
    bind(btn_SniperPassive_Facility.Get(), &UpgradeUI::OnClick_SniperPassive_Facility);
    bind(btn_SniperPassive_Facility_Cost.Get(), &UpgradeUI::OnClick_SniperPassive_Facility_Cost);
}

void UpgradeUI::SetInfo(Facility_Base* facility) {
    facility_ = facility;
    // A null facility is stored, but the panel's visibility and text stay as they were.
    if (facility == nullptr) {
        return;
    }
    const Facility_BaseLink* link = facility->baseLink.Get();
    // The link's UI point is preferred as the anchor, with the facility's own transform as
    // fallback. The flags ask for a fixed on-screen size and for the anchor's z.
    Init(link != nullptr && link->tr_Pos_UI ? link->tr_Pos_UI.Get() : facility->transform(), true, false);
    gameObject()->SetActive(true);
    RedrawInfo();
}

bool UpgradeUI::IsEqualFacility(const Facility_Base* facility) const {
    // Null never matches, even while the panel itself holds no facility.
    return facility != nullptr && facility_.Get() == facility;
}

void UpgradeUI::InitUI() {
    facility_ = nullptr;
}

void UpgradeUI::RedrawInfo() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    if (data == nullptr || root == nullptr) {
        return;
    }
    FacilitySystem& facilities = root->FacilitySystem();
    const int idx = facility->idx;
    // The bonus lines depend only on the index, so they are redrawn before the rank and level are
    // read.
    RedrawSniperPassive(idx);
    const int rank = data->Rank;
    const int level = data->Level;
    std::string line = ProjectUtility::GetFacilityName(idx) + "  " +
                       ProjectUtility::GetLocalFormat("str_rank_num", rank) + " " +
                       ProjectUtility::GetLocalFormat("str_lv", level) + "  " +
                       VsUtility::CalculateMoneyToStringKMBT(facilities.GetFacilityCurrencyValue(idx), true);
    const Tables* tables = Tables::Instance();
    const Table<Facility_UpgradeData>* upgrade = tables != nullptr ? tables->GetTable<Facility_UpgradeData>() : nullptr;
    const Facility_UpgradeData* row = upgrade != nullptr ? upgrade->GetData(idx, rank) : nullptr;
    // The level is also the zero-based index of the next level's entry: at level 3 of 10, entry 3,
    // the fourth, is previewed. At the rank's last level no preview is added. The size check
    // covers a list shorter than _level_count, and a negative level turns into a huge index and
    // fails it too.
    if (row != nullptr && level < row->_level_count && static_cast<size_t>(level) < row->_gain_currency_value.size()) {
        line +=
            " > " +
            VsUtility::CalculateMoneyToStringKMBT(
                facilities.GetFacilityCurrencyValue(idx, row->_gain_currency_value[static_cast<size_t>(level)]), true);
    }
    if (eng::Text* text = text_Info.Get()) {
        text->SetText(line);
    }
    if (eng::Button* button = btn_LevelUp.Get()) {
        // The button reflects the cost check as of this redraw.
        button->SetInteractable(facilities.IsLevelUpCostCheck(idx));
    }
}

void UpgradeUI::OnClick_LevelUp() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    if (facility == nullptr || root == nullptr) {
        return;
    }
    if (root->FacilitySystem().FacilityLevelUP(facility->idx)) {
        RedrawInfo();
        const FacilityData* data = facility->GetFacilityData();
        // A default DateTime stands for no build in progress, so any other end time means the
        // level-up began one.
        if (data != nullptr && data->Buildendtime != eng::DateTime()) {
            // A rank-up started: its build panel takes over.
            if (InGameBaseStage* stage = ProjectUtility::GetIngameStage()) {
                stage->HideFacilityUpgradeUI();
            }
        }
    }
}

void UpgradeUI::RedrawSniperPassive(int facilityIdx) {
    GameRoot* root = GameRoot::Instance();
    // Only production facilities take the sniper bonuses (the idle world's formulas exempt the others).
    const bool production = root != nullptr && FacilitySystem::IsCurrencyFacility(facilityIdx, false, false);
    auto line = [&](eng::Button* button, eng::Text* text, SniperSystem::E_NODE_STAT stat) {
        // Short-circuiting matters here: production is true only with a non-null root, so the
        // dereference is reached only then. Other facilities get 0, which hides both lines.
        const float value = production ? root->SniperSystem().GetNodeStat(stat) : 0.f;
        if (button != nullptr) {
            button->gameObject()->SetActive(value > 0.f);
        }
        // At zero the old text is left alone, because the button is switched off in that case.
        if (text != nullptr && value > 0.f) {
            text->SetText("+" + SniperSystem::GetNodeStatValueString(value) + "%");
        }
    };
    line(btn_SniperPassive_Facility.Get(), text_SniperPassive_Facility_Value.Get(),
         SniperSystem::E_NODE_STAT::FACILITY);
    line(btn_SniperPassive_Facility_Cost.Get(), text_SniperPassive_Facility_Cost_Value.Get(),
         SniperSystem::E_NODE_STAT::FACILITY_COST);
}

namespace {

void Toast(const char* key) {
    if (GameRoot* root = GameRoot::Instance()) {
        const std::string text = ProjectUtility::GetLocal(key);
        // The text is captured by value, so the callback owns its copy whenever the UI system runs
        // it.
        root->UISystem().OpenUI<PopupToastmessage>(
            [text](PopupToastmessage* toast) { toast->Show("", text, -1, 0.f); });
    }
}

} // namespace

void UpgradeUI::OnClick_SniperPassive_Facility() {
    Toast("str_sniper_facility_buff_1");
}

void UpgradeUI::OnClick_SniperPassive_Facility_Cost() {
    Toast("str_sniper_facility_buff_2");
}
