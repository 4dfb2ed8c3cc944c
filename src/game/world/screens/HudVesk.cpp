/*
 * Shows the believer count over its maximum and turns a tap into a visit to the Gate. Awake wires
 * the button and registers with HudSystem, then Start subscribes to both numbers. A change in
 * either one runs the same Refresh, which rebuilds the whole text from CharacterSystem.
 */
#include "game/world/screens/HudVesk.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>

void HudVesk::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("btn", btn);
}

void HudVesk::Awake() {
    panel::Listen(btn, this, &HudVesk::OnClick);
    GameRoot& root = Root();
    root.HudSystem().AddHud(this);
}

void HudVesk::Start() {
    Subscribe(false);
}

void HudVesk::OnDestroy() {
    disposable.Clear();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->HudSystem().RemoveHud(this);
    }
}

// Clearing first keeps repeated calls from stacking callbacks. The count belongs to the current
// mode, so without one neither number is followed until the next call.
void HudVesk::Subscribe(bool /*isSkipLatestValue*/) {
    disposable.Clear();
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    eng::Ref<HudVesk> self(this);
    auto refresh = [self](const int&) {
        if (HudVesk* hud = self.Get()) {
            hud->Refresh();
        }
    };
    disposable.Add(root.UserData().CurMode->StageData.Believercount.Subscribe(refresh, false));
    disposable.Add(root.CharacterSystem().BelieverMaxCount.Subscribe(refresh, false));
}

void HudVesk::Unsubscribe() {
    disposable.Clear();
}

void HudVesk::Refresh() {
    GameRoot& root = Root();
    eng::Text* text = text_Value.Get();
    if (text == nullptr) {
        return;
    }
    const CharacterSystem& characters = root.CharacterSystem();
    // With 12 believers and a maximum of 30 this gives "12/30". The comparison below skips the
    // write when neither number has changed the text, as when both subscriptions deliver their
    // first value.
    std::string value =
        std::to_string(characters.GetBelieverCount()) + "/" + std::to_string(characters.BelieverMaxCount.Value());
    if (text->text() != value) {
        text->SetText(std::move(value));
    }
}

eng::Vector3 HudVesk::GetIconPos() const {
    const eng::Image* icon = img_Icon.Get();
    return icon != nullptr ? icon->transform()->Position() : eng::Vector3{};
}

void HudVesk::OnClick() {
    constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);
    ProjectUtility::SetFacilityFocus(kGate, -1.f);
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    // The focus request above is made regardless; the Gate is tapped only when there is a stage
    // and it has one.
    if (Facility_Base* gate = stage != nullptr ? stage->GetFacility(kGate) : nullptr) {
        gate->OnClick_Facility();
    }
}
