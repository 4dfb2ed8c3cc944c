#pragma once

#include "engine/base/Color.h"
#include "game/ui_common/Effect.h"

#include <string>

// A battle damage number on the UI canvas. For now it keeps what it was asked to show; the battle work
// gives it its jump and fade.
class TextEffectUI_Battle : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffectUI_Battle", true, false};
    static constexpr EffectUIGroupAttribute EffectUIGroup{"TextEffectUI_Battle", EffectUISortTier::Hud};

    void SetTextAni_BattleDmg(std::string text, eng::Color color, float delay, bool isAni) {
        Text = std::move(text);
        TextColor = color;
        Delay = delay;
        Animated = isAni;
    }

    std::string Text;
    eng::Color TextColor;
    float Delay = 0.f;
    bool Animated = false;
};
