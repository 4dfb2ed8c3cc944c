/*
 * Shows where one facility's build stands and turns three buttons into calls on FacilitySystem.
 * SetInfo picks the facility, RedrawInfo rebuilds the text and the button visibility from its
 * record, and Update runs RedrawInfo again whenever the seconds left differ from the number last
 * drawn. The press handlers fetch the facility and the game root afresh, so they act on the
 * current state and not on what the panel last showed.
 */
#include "game/world_ui/BuildUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/FacilitySystem.h"
#include "game/world/Facility_Base.h"

#include <string>

namespace {

constexpr int kCurrencyCost = 1;

// A button the template leaves unset is skipped, and one already in the wanted state is not
// touched again.
void SetActive(eng::Button* button, bool value) {
    if (button != nullptr && button->gameObject()->activeSelf() != value) {
        button->gameObject()->SetActive(value);
    }
}

void Listen(eng::Button* button, eng::Ref<BuildUI> self, void (BuildUI::*action)()) {
    if (button != nullptr) {
        // The handler holds a Ref and resolves it at the press, so a press that comes after the
        // panel is gone does nothing. A captured raw pointer would dangle there.
        button->onClick.AddListener([self, action] {
            if (BuildUI* ui = self.Get()) {
                (ui->*action)();
            }
        });
    }
}

} // namespace

void BuildUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Info", text_Info);
    f.Field("btn_Build", btn_Build);
    f.Field("btn_Finish", btn_Finish);
    f.Field("btn_GemSkip", btn_GemSkip);
}

void BuildUI::Awake() {
    InGameFloatingUI::Awake();
    eng::Ref<BuildUI> self(this);
    Listen(btn_Build.Get(), self, &BuildUI::OnClick_Build);
    Listen(btn_Finish.Get(), self, &BuildUI::OnClick_Finish);
    Listen(btn_GemSkip.Get(), self, &BuildUI::OnClick_GemSkip);
}

void BuildUI::SetInfo(Facility_Base* facility) {
    facility_ = facility;
    RedrawInfo();
}

void BuildUI::Update() {
    // The time left ticks down on the panel.
    const FacilityData* data = facility_.Get() != nullptr ? facility_->GetFacilityData() : nullptr;
    // Redraws once per change of the whole second. The step from 1 to 0 also passes here, which
    // swaps the gem-skip button for the finish button without a press.
    if (data != nullptr && FacilitySystem::GetBuildRemainSeconds(data) != shownSeconds_) {
        RedrawInfo();
    }
}

void BuildUI::RedrawInfo() {
    Facility_Base* facility = facility_.Get();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    const Facility_InfoData* info = facility != nullptr ? facility->FacilityInfo() : nullptr;
    if (data == nullptr || info == nullptr) {
        return;
    }
    // A default end time means that no build is running. Open facilities can have one running too,
    // for a rank-up, so this is tested apart from Isopen.
    const bool building = data->Buildendtime != eng::DateTime();
    const int remain = FacilitySystem::GetBuildRemainSeconds(data);
    // Remembered on each redraw, since Update compares against it; without this the panel would
    // redraw on every Update.
    shownSeconds_ = remain;
    std::string line = ProjectUtility::GetFacilityName(facility->idx) + "  ";
    if (!building) {
        // A free build shows only its time.
        if (info->_build_need_currency_idx != -1) {
            line += eng::BigInteger(info->_build_need_currency_value).ToString() + " " +
                    ProjectUtility::GetCurrencyName(info->_build_need_currency_idx) + "  ";
        }
        line += ProjectUtility::GetTimeStringFormattingShort(info->_build_need_time);
    } else if (remain > 0) {
        line += ProjectUtility::GetTimeStringFormattingShort(remain) + "  (" +
                std::to_string(FacilitySystem::GetBuildSkipGemPrice(data)) + " " +
                ProjectUtility::GetCurrencyName(static_cast<int>(ConfigEnums::CurrencyID::Cash)) + ")";
    }
    if (eng::Text* text = text_Info.Get()) {
        text->SetText(line);
    }
    // At most one button shows. Closed and idle gives build, 0 seconds left gives finish, 45
    // seconds left gives gem skip, and an open facility with no build running gives none.
    SetActive(btn_Build.Get(), !building && !data->Isopen.Value());
    SetActive(btn_Finish.Get(), building && remain == 0);
    SetActive(btn_GemSkip.Get(), building && remain > 0);
}

void BuildUI::OnClick_Build() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    const FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    const Facility_InfoData* info = facility != nullptr ? facility->FacilityInfo() : nullptr;
    // Repeats the conditions of the button and adds the unlock check, because nothing may be paid
    // for a build that cannot start.
    if (root == nullptr || data == nullptr || info == nullptr || data->Isopen.Value() ||
        data->Buildendtime != eng::DateTime() || !root->FacilitySystem().IsUnlockFacility(facility->idx)) {
        return;
    }
    const int currency = info->_build_need_currency_idx;
    const eng::BigInteger price(info->_build_need_currency_value);
    // A currency of -1 is a free build, which skips both the check and the payment.
    if (currency != -1) {
        if (!ProjectUtility::CheckCost(kCurrencyCost, currency, price)) {
            ProjectUtility::CostGoToShop(static_cast<ConfigEnums::CurrencyID>(currency));
            return;
        }
        // Paying is a reward with a negative amount: a price of 500 goes in as -500. It comes
        // after the cost check and before the build starts.
        root->UserData().SetReward(static_cast<ConfigEnums::CurrencyID>(currency), -price, true);
    }
    root->FacilitySystem().SetBuildStart(facility->idx);
    facility->RedrawInfo();
    RedrawInfo();
}

void BuildUI::OnClick_Finish() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    if (facility == nullptr || root == nullptr || !root->FacilitySystem().IsBuildComplete(facility->idx)) {
        return;
    }
    // A finished build on an open facility can only be a rank-up; on a closed one it is the first
    // build. Both ways end by hiding the panel.
    if (facility->IsOpen()) {
        root->FacilitySystem().SetRankUpFacility(facility->idx);
        facility->RedrawInfo();
        facility->Redraw_FacilityUI();
    } else {
        root->FacilitySystem().SetOpenFacility(facility->idx);
    }
    facility->Show_BuildUI(false);
}

void BuildUI::OnClick_GemSkip() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    if (facility == nullptr || root == nullptr) {
        return;
    }
    if (!root->FacilitySystem().ApplyGemBuildSkip(facility->idx)) {
        ProjectUtility::CostGoToShop(ConfigEnums::CurrencyID::Cash);
    }
    RedrawInfo();
}
