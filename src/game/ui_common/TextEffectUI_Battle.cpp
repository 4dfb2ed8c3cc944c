/*
 * Writes a battle text in its colour, then hands the timing to battlefloat::Begin together with a
 * callback that makes the hop. The two public entry points take the same path and differ only in
 * that callback: one ends in DamageHop, the other in GeneralHop.
 */
#include "game/ui_common/TextEffectUI_Battle.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui_common/BattleFloatAnim.h"
#include "game/ui_common/TweenScriptComponent.h"

// Copies the template fields only; delayCall starts empty, so a copy does not hold the source's
// pending delay.
TextEffectUI_Battle::TextEffectUI_Battle(const TextEffectUI_Battle& other)
    : Effect(other), ani(other.ani), text(other.text), canvasGroup(other.canvasGroup) {}

void TextEffectUI_Battle::Serialize(eng::Fields& f) {
    Effect::Serialize(f);
    f.Field("ani", ani);
    f.Field("text", text);
    f.Field("canvasGroup", canvasGroup);
}

void TextEffectUI_Battle::Show(const std::string& value, eng::Color color) {
    if (eng::Text* label = text.Get()) {
        label->color = color;
        label->SetText(value);
    }
}

void TextEffectUI_Battle::SetTextAni_BattleDmg(const std::string& value, eng::Color color, float delay, bool isAni) {
    // Text and colour are set before Begin, so the old value of a reused effect is gone by the
    // time it shows.
    Show(value, color);
    // BindToLife ties the callback to this effect, since it captures a bare this and may run only
    // after the delay.
    battlefloat::Begin(*this, ani.Get(), canvasGroup.Get(), delay, isAni,
                       eng::BindToLife(*this, [this] { SetJumpAni_BattleDmg(); }), delayCall);
}

void TextEffectUI_Battle::SetTextAni(const std::string& value, eng::Color color, float delay, bool isAni) {
    Show(value, color);
    battlefloat::Begin(*this, ani.Get(), canvasGroup.Get(), delay, isAni,
                       eng::BindToLife(*this, [this] { SetJumpAni(); }), delayCall);
}

void TextEffectUI_Battle::SetJumpAni_BattleDmg() {
    // The damage hop also receives the label, while the general hop below works from the transform
    // alone.
    battlefloat::DamageHop(transform(), {text.Get()});
}

void TextEffectUI_Battle::SetJumpAni() {
    battlefloat::GeneralHop(transform());
}
