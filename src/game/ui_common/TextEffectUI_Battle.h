#pragma once

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "game/ui_common/Effect.h"

#include <string>

class TweenScriptComponent;

namespace eng {
class CanvasGroup;
class Text;
} // namespace eng

// A battle damage number (or a heal, or "MISS") on the UI canvas: shown at once or after a delay, it hops
// and fades, or plays its template's own animation when it is not animated, and goes back to the pool
// 1.5 s after it showed.
class TextEffectUI_Battle : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TextEffectUI_Battle", true, false};
    static constexpr EffectUIGroupAttribute EffectUIGroup{"TextEffectUI_Battle", EffectUISortTier::Hud};

    TextEffectUI_Battle() = default;
    TextEffectUI_Battle(const TextEffectUI_Battle& other);

    // ---- template fields
    // The template's own animation (a tween script), which runs only for texts that do not hop.
    eng::Ref<TweenScriptComponent> ani;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    // The damage hop.
    void SetTextAni_BattleDmg(const std::string& value, eng::Color color, float delay, bool isAni);
    // The same with the general hop.
    void SetTextAni(const std::string& value, eng::Color color, float delay, bool isAni);

    void Serialize(eng::Fields& f) override;

private:
    void SetJumpAni_BattleDmg();
    void SetJumpAni();
    void Show(const std::string& value, eng::Color color);

    eng::SequenceHandle delayCall;
};
