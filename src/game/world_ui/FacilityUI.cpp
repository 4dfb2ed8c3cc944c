/*
 * Shows an open facility's name, its staffing, a badge and an arrow, and passes minus and plus
 * presses on to the facility. InitUI binds the panel to a facility and subscribes to its open
 * state, so a change there runs RedrawInfo. RedrawInfo first decides whether the panel shows at
 * all and then refreshes the badge and the arrow, which can also be refreshed on their own. The
 * position getters serve callers that need a place to point at and fall back to the panel itself.
 */
#include "game/world_ui/FacilityUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/CharacterSystem.h"
#include "game/world/FacilitySystem.h"
#include "game/world/Facility_Base.h"
#include "game/world_ui/BuildUI.h"

#include <string>

namespace {

using Type = FacilitySystem::FacilityType;

// Takes null, so callers can pass template parts that may be unset.
void SetActive(eng::GameObject* object, bool value) {
    if (object != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

} // namespace

void FacilityUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("text_Info", text_Info);
    f.Field("btn_Minus", btn_Minus);
    f.Field("btn_Plus", btn_Plus);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("obj_Arrow", obj_Arrow);
    f.Field("obj_InitiationInfo", obj_InitiationInfo);
}

void FacilityUI::Awake() {
    InGameFloatingUI::Awake();
    // The listeners keep this Ref instead of the raw pointer and test it at each press.
    eng::Ref<FacilityUI> self(this);
    if (eng::Button* minus = btn_Minus.Get()) {
        minus->onClick.AddListener([self] {
            if (FacilityUI* ui = self.Get()) {
                ui->OnClick_Minus();
            }
        });
    }
    if (eng::Button* plus = btn_Plus.Get()) {
        plus->onClick.AddListener([self] {
            if (FacilityUI* ui = self.Get()) {
                ui->OnClick_Plus();
            }
        });
    }
}

void FacilityUI::InitUI(Facility_Base* facility) {
    facility_ = facility;
    // Cleared before the new subscription is added; otherwise the former facility would go on
    // redrawing this panel.
    subscriptions_.Clear();
    FacilityData* data = facility != nullptr ? facility->GetFacilityData() : nullptr;
    if (data != nullptr) {
        eng::Ref<FacilityUI> self(this);
        auto redraw = [self](const auto&) {
            if (FacilityUI* ui = self.Get()) {
                ui->RedrawInfo();
            }
        };
        subscriptions_.Add(data->Isopen.Subscribe(redraw, true));
    }
    // Draws at once, and also covers a facility without a record, for which nothing is subscribed.
    RedrawInfo();
}

void FacilityUI::RedrawInfo() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    if (facility == nullptr || root == nullptr) {
        return;
    }
    const int idx = facility->idx;
    // Only the Gate and the Altar give way while a follower is changing; other facilities keep
    // their panels.
    const bool initiationHidden = (idx == static_cast<int>(Type::Gate) || idx == static_cast<int>(Type::Altar)) &&
                                  root->CharacterSystem().IsFollowerChanging;
    // Hiding ends the redraw here, so the text, badge and arrow keep their old state until the
    // panel shows again.
    if (!facility->IsOpen() || initiationHidden) {
        SetActive(gameObject(), false);
        return;
    }
    SetActive(gameObject(), true);
    const bool staffed = FacilitySystem::IsCurrencyFacility(idx, true, true);
    std::string line = ProjectUtility::GetFacilityName(idx);
    // Only facilities that take workers show the count and the two buttons. With 3 workers and a
    // gain value of 10 the name is followed by "3/10"; the others show the name alone.
    if (staffed) {
        line += "  " + std::to_string(facility->GetBelieverCount()) + "/" +
                root->FacilitySystem().GetFacilityGainValue(idx).ToString();
    }
    if (eng::Text* text = text_Info.Get()) {
        text->SetText(line);
    }
    SetActive(btn_Minus.Get() != nullptr ? btn_Minus->gameObject() : nullptr, staffed);
    SetActive(btn_Plus.Get() != nullptr ? btn_Plus->gameObject() : nullptr, staffed);
    RedrawReddot();
    RedrawValueArrow();
}

void FacilityUI::RedrawReddot() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    if (facility == nullptr || root == nullptr) {
        return;
    }
    const ::CharacterSystem& characters = root->CharacterSystem();
    // The gain value serves as the worker cap. It is a BigInteger, so the worker count is
    // converted before the comparison. A full facility, such as 10 of 10, has no room.
    const bool room =
        eng::BigInteger(facility->GetBelieverCount()) < root->FacilitySystem().GetFacilityGainValue(facility->idx);
    // Believers without work: 12 in all with 9 working leaves 3, so the badge may show; 9 and 9
    // leaves none.
    const bool idle = characters.GetBelieverCount() - characters.GetBelieverWorkCount() > 0;
    SetActive(obj_Reddot.Get(), FacilitySystem::IsCurrencyFacility(facility->idx, true, true) && room && idle);
}

void FacilityUI::RedrawValueArrow() {
    Facility_Base* facility = facility_.Get();
    GameRoot* root = GameRoot::Instance();
    if (facility == nullptr || root == nullptr) {
        return;
    }
    // Asks FacilitySystem afresh, so the arrow is only as current as the last call of this method.
    SetActive(obj_Arrow.Get(), root->FacilitySystem().IsLevelUpCostCheck(facility->idx));
}

bool FacilityUI::IsInitiationInfoVisible() const {
    const eng::GameObject* info = obj_InitiationInfo.Get();
    return info != nullptr && info->activeSelf();
}

eng::Vector3 FacilityUI::GetUnlockBtnPos() const {
    const Facility_Base* facility = facility_.Get();
    // The build button belongs to another panel, so the facility, its build panel and the button
    // may each be missing; any gap leads to the fallback position.
    const ::BuildUI* build = facility != nullptr ? facility->BuildUI() : nullptr;
    const eng::Button* button = build != nullptr ? build->btn_Build.Get() : nullptr;
    return button != nullptr ? button->transform()->Position() : transform()->Position();
}

eng::Vector3 FacilityUI::GetAddBelieverPos() const {
    const eng::Button* button = btn_Plus.Get();
    return button != nullptr ? button->transform()->Position() : transform()->Position();
}

eng::Vector3 FacilityUI::GetInitiationPos() const {
    const eng::GameObject* info = obj_InitiationInfo.Get();
    return info != nullptr ? info->transform()->Position() : transform()->Position();
}

void FacilityUI::OnClick_Minus() {
    if (Facility_Base* facility = facility_.Get()) {
        facility->RemoveBeliever();
    }
}

void FacilityUI::OnClick_Plus() {
    // The facility does the assigning. The count on the panel changes only when RedrawInfo next
    // runs.
    if (Facility_Base* facility = facility_.Get()) {
        facility->AddBeliever(nullptr);
    }
}
