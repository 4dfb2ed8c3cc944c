/*
 * Shows a currency's icon and held amount, and answers a tap by leading the player to the place
 * tied to that currency. Set stores the id that OnClick later acts on, so a chip that was never
 * given a currency ignores taps. Two currencies have routes of their own; the others are resolved
 * to a facility of the current stage.
 */
#include "game/shop/screens/Currency_GuideInfo.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/VsUtility.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/UpgradeUI.h"

void Currency_GuideInfo::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn", btn);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("obj_GlowEff", obj_GlowEff);
}

void Currency_GuideInfo::Awake() {
    if (eng::Button* button = btn.Get()) {
        button->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick(); }));
    }
}

void Currency_GuideInfo::Set(CurrencyID currencyID) {
    _currencyID = currencyID;
    GameRoot& root = Root();
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ProjectUtility::GetCurrencyIcon(currencyID));
    }
    if (eng::Text* value = text_Value.Get(); value != nullptr) {
        UserDataSystem& data = root.UserData();
        // Cash comes straight from the user data, other currencies from the current mode's stage
        // data, and without a mode the chip shows zero. The amount is read once, so a later change
        // appears only after another Set.
        const eng::BigInteger held =
            currencyID == CurrencyID::Cash
                ? data.Cash.Value()
                : (data.CurMode != nullptr ? data.CurMode->StageData.GetCurrency(currencyID) : eng::BigInteger(0));
        value->SetText(VsUtility::CalculateMoneyToStringKMBT(held, true));
    }
    // Turns the chip back on after the guide may have hidden it, with icon and text already filled
    // in.
    gameObject()->SetActive(true);
}

void Currency_GuideInfo::SetGlowEff(bool isGlow) {
    if (eng::GameObject* glow = obj_GlowEff.Get()) {
        glow->SetActive(isGlow);
    }
}

void Currency_GuideInfo::OnClick() {
    GameRoot& root = Root();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    // The stage test also guards the cases below, which use the pointer without checking it again.
    if (_currencyID == CurrencyID::None || stage == nullptr) {
        return;
    }
    constexpr int kCreatures = static_cast<int>(FacilitySystem::FacilityType::Creatures);
    switch (_currencyID) {
    case CurrencyID::BossCoin: {
        stage->HideFacilityUpgradeUI();
        const BattleSystem& battles = root.BattleSystem();
        const eng::Vector3 entry{battles.Pos_BattleEntry.x, battles.Pos_BattleEntry.y, 0.f};
        // The callback captures nothing and fetches the stage and facility afresh, so it does not
        // rely on the stage pointer from the time of the tap.
        ProjectUtility::SetCameraFocus(entry, battles.BattleOutCameraSize, [] {
            InGameBaseStage* now = ProjectUtility::GetIngameStage();
            if (Facility_Base* dungeon = now != nullptr ? now->GetFacility(BattleSystem::kDungeonFacility) : nullptr) {
                dungeon->OnClick_Facility();
            }
        });
        return;
    }
    case CurrencyID::Contract:
        stage->HideFacilityUpgradeUI();
        // An open facility leads straight into merge mode; a closed one is only brought into view.
        if (root.FacilitySystem().IsOpenFacility(kCreatures)) {
            root.MergeSystem().SetMergeMode(true, true, false);
        } else {
            ProjectUtility::SetFacilityFocus(kCreatures);
        }
        return;
    default:
        break;
    }
    Facility_Base* facility = stage->FindFacilityByCurrencyIdx(static_cast<int>(_currencyID));
    if (facility == nullptr) {
        return;
    }
    const int idx = facility->idx;
    UpgradeUI* panel = stage->FacilityUpgradeUI();
    // When the panel already shows this facility, only the camera moves. Without this early return
    // the panel would be hidden and shown again on each tap.
    if (stage->IsActiveFacilityUpgradeUI() && panel != nullptr && panel->IsEqualFacility(idx)) {
        ProjectUtility::SetFacilityFocus(idx);
        return;
    }
    stage->HideFacilityUpgradeUI();
    ProjectUtility::SetFacilityFocus(idx);
    // A facility that is not open yet gets the camera but no upgrade panel.
    if (facility->IsOpen()) {
        stage->ShowFacilityUpgradeUI(facility);
    }
}
