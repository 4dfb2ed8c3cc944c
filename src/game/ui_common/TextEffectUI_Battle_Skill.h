#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui_common/Effect.h"

namespace eng {
class Image;
} // namespace eng

// A battle skill icon on the UI canvas. For now it keeps what it was asked to show; the battle work gives
// it its animation.
class TextEffectUI_Battle_Skill : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffectUI_Battle_Skill", true, false};
    static constexpr EffectUIGroupAttribute EffectUIGroup{"TextEffectUI_Battle_Skill", EffectUISortTier::Hud};

    // Draws the icon at once; without one the picture stays hidden rather than showing a blank square.
    void SetAni_SkillIcon(eng::Sprite* icon, float delay, bool isAni);

    void Serialize(eng::Fields& f) override;

    eng::Ref<eng::Image> img_Icon;

    eng::Ref<eng::Sprite> Icon;
    float Delay = 0.f;
    bool Animated = false;
};
