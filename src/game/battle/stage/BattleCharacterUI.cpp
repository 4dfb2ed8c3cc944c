#include "game/battle/stage/BattleCharacterUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/VsUtility.h"

void BattleCharacterUI::SetAcitveHP(bool isActive) {
    if (obj_HP.Get() != nullptr) {
        obj_HP->SetActive(isActive);
    }
}

void BattleCharacterUI::SetAcitvePower(bool isActive) {
    if (obj_Power.Get() != nullptr) {
        obj_Power->SetActive(isActive);
    }
}

float BattleCharacterUI::HpRatio(const eng::BigInteger& value, const eng::BigInteger& max) {
    if (max <= 0) {
        return 0.f;
    }
    const eng::BigInteger percent = value * eng::BigInteger(100) / max;
    return static_cast<float>(percent.ToDouble() / 100.0);
}

void BattleCharacterUI::SetValueHP(const eng::BigInteger& value, const eng::BigInteger& max) {
    if (slider_HP.Get() != nullptr) {
        slider_HP->SetValue(HpRatio(value, max));
    }
}

void BattleCharacterUI::SetValuePower(const eng::BigInteger& power) {
    if (text_Power.Get() != nullptr) {
        text_Power->SetText(VsUtility::CalculateMoneyToStringKMBT(power, true));
    }
}

void BattleCharacterUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("slider_HP", slider_HP);
    f.Field("obj_HP", obj_HP);
    f.Field("obj_Power", obj_Power);
    f.Field("text_Power", text_Power);
}
