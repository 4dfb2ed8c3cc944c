#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

namespace eng {
class GameObject;
class Slider;
class Text;
} // namespace eng

// The floating bars over a fighter: the hit-point bar and the attack-power label.
class BattleCharacterUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"BattleCharacterUI", true};

    eng::Ref<eng::Slider> slider_HP;
    eng::Ref<eng::GameObject> obj_HP;
    eng::Ref<eng::GameObject> obj_Power;
    eng::Ref<eng::Text> text_Power;

    void SetAcitveHP(bool isActive);
    void SetAcitvePower(bool isActive);
    // value × 100 / max in whole percent; a maximum of 0 or less shows an empty bar.
    void SetValueHP(const eng::BigInteger& value, const eng::BigInteger& max);
    void SetValuePower(const eng::BigInteger& power);
    // The bar's value as SetValueHP computes it.
    static float HpRatio(const eng::BigInteger& value, const eng::BigInteger& max);

    void Serialize(eng::Fields& f) override;
};
