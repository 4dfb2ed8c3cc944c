#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/ui_common/Effect.h"

#include <string>

namespace eng {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// The icon and "+amount" label that rises over a world position (income over a facility), on the world
// canvas. It lasts a second unless told to stay.
class IconTextEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffect_Currency", false, true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::TextEffect};
    static constexpr float kLifeSeconds = 1.f;

    eng::Ref<eng::Animator> ani;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> obj_Particle;
    eng::Ref<eng::GameObject> obj_BuffIcon;
    eng::Ref<eng::Text> text_Buff;

    // The label shows the text as given (empty for none).
    void SetIconText(eng::Sprite* icon, const std::string& str, bool isParticleEff);
    // The label shows "+" and the text.
    void SetText(const std::string& str, bool playAni, bool isParticleEff);
    void SetBuff(bool isBuff);
    // Shows "+" and the text from the start of "Show"; from then on the effect only hides itself when it
    // ends, and no longer goes back to its pool.
    void SetText_NotRemove(const std::string& str);
    void HideActive();
    // The animator back to its default state.
    void Reset();

    void Serialize(eng::Fields& f) override;

private:
    void SetLabels(const std::string& str);
    void ShowParticle(bool show);
};
