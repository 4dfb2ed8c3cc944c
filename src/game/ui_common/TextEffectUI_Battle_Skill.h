#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui_common/Effect.h"

// A battle skill icon on the UI canvas. For now it keeps what it was asked to show; the battle work gives
// it its animation.
class TextEffectUI_Battle_Skill : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffectUI_Battle_Skill", true, false};
    static constexpr EffectUIGroupAttribute EffectUIGroup{"TextEffectUI_Battle_Skill", EffectUISortTier::Hud};

    void SetAni_SkillIcon(eng::Sprite* icon, float delay, bool isAni) {
        Icon = eng::Ref<eng::Sprite>(icon);
        Delay = delay;
        Animated = isAni;
    }

    eng::Ref<eng::Sprite> Icon;
    float Delay = 0.f;
    bool Animated = false;
};
