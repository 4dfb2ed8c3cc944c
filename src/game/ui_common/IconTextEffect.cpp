/*
 * Fills the icon and labels of a floating effect and decides how it ends. SetIconText and SetText
 * request automatic removal after kLifeSeconds, while SetText_NotRemove installs an end callback
 * that only hides the object. Widgets that are not assigned are skipped.
 */
#include "game/ui_common/IconTextEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void IconTextEffect::Serialize(eng::Fields& f) {
    Effect::Serialize(f);
    f.Field("ani", ani);
    f.Field("img_Icon", img_Icon);
    f.Field("text", text);
    f.Field("obj_Particle", obj_Particle);
    f.Field("obj_BuffIcon", obj_BuffIcon);
    f.Field("text_Buff", text_Buff);
}

// Writes the same string to the plain and the buff label, so SetBuff may be called before or after
// the text is set.
void IconTextEffect::SetLabels(const std::string& str) {
    if (eng::Text* label = text.Get()) {
        label->SetText(str);
    }
    if (eng::Text* label = text_Buff.Get()) {
        label->SetText(str);
    }
}

void IconTextEffect::ShowParticle(bool show) {
    if (eng::GameObject* particle = obj_Particle.Get()) {
        particle->SetActive(show);
    }
}

void IconTextEffect::SetIconText(eng::Sprite* icon, const std::string& str, bool isParticleEff) {
    if (eng::Image* image = img_Icon.Get()) {
        image->SetSprite(icon);
    }
    SetLabels(str);
    SetAutoRemove(true, kLifeSeconds);
    ShowParticle(isParticleEff);
}

void IconTextEffect::SetText(const std::string& str, bool /*playAni*/, bool isParticleEff) {
    // The sign is added here, so callers pass the bare amount: "50" shows as "+50".
    SetLabels("+" + str);
    SetAutoRemove(true, kLifeSeconds);
    ShowParticle(isParticleEff);
}

// Exactly one of the two labels is meant to be visible, so they are switched in opposite
// directions.
void IconTextEffect::SetBuff(bool isBuff) {
    if (eng::GameObject* icon = obj_BuffIcon.Get()) {
        icon->SetActive(isBuff);
    }
    if (eng::Text* label = text_Buff.Get()) {
        label->gameObject()->SetActive(isBuff);
    }
    if (eng::Text* label = text.Get()) {
        label->gameObject()->SetActive(!isBuff);
    }
}

void IconTextEffect::SetText_NotRemove(const std::string& str) {
    SetLabels("+" + str);
    if (eng::Animator* animator = ani.Get()) {
        animator->Play("Show", 0, 0.f);
    }
    eng::Ref<IconTextEffect> self(this);
    // Replaces the end callback held so far. It captures a Ref instead of this, so it does nothing
    // once the effect is gone.
    action_endCB = [self] {
        if (IconTextEffect* effect = self.Get()) {
            effect->HideActive();
        }
    };
}

void IconTextEffect::HideActive() {
    gameObject()->SetActive(false);
}

void IconTextEffect::Reset() {
    if (eng::Animator* animator = ani.Get()) {
        animator->Rebind();
    }
}
