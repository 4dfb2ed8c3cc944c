/*
 * Shows a skill icon through the same battlefloat path as the battle texts. SetAni_SkillIcon
 * prepares the picture, then Begin gets the delay and a callback that ends in DamageHop.
 */
#include "game/ui_common/TextEffectUI_Battle_Skill.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_common/BattleFloatAnim.h"
#include "game/ui_common/TweenScriptComponent.h"

// The pending delayCall is not copied, so a copy starts with no delay of its own.
TextEffectUI_Battle_Skill::TextEffectUI_Battle_Skill(const TextEffectUI_Battle_Skill& other)
    : Effect(other), ani(other.ani), text(other.text), img_Icon(other.img_Icon), canvasGroup(other.canvasGroup) {}

void TextEffectUI_Battle_Skill::SetAni_SkillIcon(eng::Sprite* icon, float delay, bool isAni) {
    if (eng::Image* image = img_Icon.Get()) {
        image->SetSprite(icon);
        // Sets the active state both ways, so a reused effect whose picture was hidden shows it
        // again when an icon comes.
        image->gameObject()->SetActive(icon != nullptr);
    }
    if (eng::Text* label = text.Get()) {
        // The label is hidden on every call, as this effect shows a picture only.
        label->gameObject()->SetActive(false);
    }
    // The callback captures this and may run after the delay, so it is bound to the effect's life.
    battlefloat::Begin(*this, ani.Get(), canvasGroup.Get(), delay, isAni,
                       eng::BindToLife(*this, [this] { SetJumpAni_Battle(); }), delayCall);
}

void TextEffectUI_Battle_Skill::SetJumpAni_Battle() {
    // The label goes along with the icon although SetAni_SkillIcon has hidden it.
    battlefloat::DamageHop(transform(), {text.Get(), img_Icon.Get()});
}

void TextEffectUI_Battle_Skill::Serialize(eng::Fields& f) {
    Effect::Serialize(f);
    f.Field("ani", ani);
    f.Field("text", text);
    f.Field("img_Icon", img_Icon);
    f.Field("canvasGroup", canvasGroup);
}
