#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/SequenceHandle.h"
#include "game/ui_common/Effect.h"

class TweenScriptComponent;

namespace eng {
class CanvasGroup;
class Image;
class Text;
} // namespace eng

// A battle skill icon on the UI canvas, shown when a skill fires: it hops and fades like a damage number, or
// plays its template's own animation when it is not animated (the engine's icons over a caster).
class TextEffectUI_Battle_Skill : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffectUI_Battle_Skill", true, false};
    static constexpr EffectUIGroupAttribute EffectUIGroup{"TextEffectUI_Battle_Skill", EffectUISortTier::Hud};

    TextEffectUI_Battle_Skill() = default;
    TextEffectUI_Battle_Skill(const TextEffectUI_Battle_Skill& other);

    // Without an icon the picture stays hidden rather than showing a blank square.
    void SetAni_SkillIcon(eng::Sprite* icon, float delay, bool isAni);

    void Serialize(eng::Fields& f) override;

    // ---- template fields
    eng::Ref<TweenScriptComponent> ani;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::CanvasGroup> canvasGroup;

private:
    void SetJumpAni_Battle();

    eng::SequenceHandle delayCall;
};
