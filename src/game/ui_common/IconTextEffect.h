#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/framework/UIAttributes.h"
#include "game/ui_common/Effect.h"

#include <string>

// The floating icon-and-value text over a world position (income over a facility). For now it keeps what
// it was asked to show; its animation comes with the effect work.
class IconTextEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffect_Currency", false, true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::TextEffect};

    void SetIconText(eng::Sprite* icon, std::string text, bool isParticleEff) {
        Icon = eng::Ref<eng::Sprite>(icon);
        Text = std::move(text);
        IsParticle = isParticleEff;
    }
    void SetBuff(bool isBuff) { IsBuff = isBuff; }

    eng::Ref<eng::Sprite> Icon;
    std::string Text;
    bool IsParticle = false;
    bool IsBuff = false;
};
