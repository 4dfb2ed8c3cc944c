/*
 * Shows a currency gain or a plain text, driven either by the template's animator or by a jump
 * tween. Each public setter fills in the content, arms the auto-removal and chooses the animator
 * or the jump. With a positive delay it then passes through Delay, which hides the object until a
 * timer ends. One timer handle serves all of them, and it is killed when the effect is collected
 * or destroyed.
 */
#include "game/ui_common/TextEffectUI_Currency.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

void TextEffectUI_Currency::Serialize(eng::Fields& f) {
    Effect::Serialize(f);
    f.Field("ani", ani);
    f.Field("img_Icon", img_Icon);
    f.Field("text", text);
    f.Field("canvasGroup", canvasGroup);
}

void TextEffectUI_Currency::ShowIcon(eng::Sprite* icon, bool show) {
    if (eng::Image* image = img_Icon.Get()) {
        // When hiding, the old sprite stays on the image; only its object is switched off.
        if (show) {
            image->SetSprite(icon);
        }
        image->gameObject()->SetActive(show);
    }
}

void TextEffectUI_Currency::SetLabel(const std::string& str) {
    if (eng::Text* label = text.Get()) {
        label->SetText(str);
    }
}

void TextEffectUI_Currency::Delay(float delay, std::function<void(TextEffectUI_Currency&)> then) {
    // Ends an earlier wait first, so that two timers cannot both bring the effect back.
    delayTimer_.Kill();
    gameObject()->SetActive(false);
    eng::Ref<TextEffectUI_Currency> self(this);
    // The tween changes nothing and serves only as a clock: it runs from 0 to 1 in delay seconds,
    // and its completion does the work.
    delayTimer_ =
        eng::DOTween::To([](float) {}, 0.f, 1.f, delay).SetTarget(this).OnComplete([self, then = std::move(then)] {
            if (TextEffectUI_Currency* effect = self.Get()) {
                // The object is switched on before then runs, so a jump starts on a visible
                // effect.
                effect->gameObject()->SetActive(true);
                if (then) {
                    then(*effect);
                }
            }
        });
}

void TextEffectUI_Currency::SetIconText(eng::Sprite* icon, const std::string& str, float delay) {
    ShowIcon(icon, true);
    // The sign is added here, so an amount of "50" shows as "+50"; callers pass it without one.
    SetLabel("+" + str);
    SetAutoRemove(true, kLifeSeconds);
    if (eng::Animator* animator = ani.Get()) {
        animator->SetEnabled(true);
    }
    if (delay > 0.f) {
        Delay(delay, {});
    }
}

void TextEffectUI_Currency::SetIconTextAni(eng::Sprite* icon, const std::string& str, float delay,
                                           eng::Vector3 startPos, eng::Vector3 endPos) {
    ShowIcon(icon, true);
    SetLabel("+" + str);
    SetAutoRemove(true, kLifeSeconds);
    if (eng::Animator* animator = ani.Get()) {
        // The animator is off so that it does not compete with the jump tween for the transform.
        animator->SetEnabled(false);
    }
    if (eng::CanvasGroup* group = canvasGroup.Get()) {
        // An earlier use may have left the group faded, and with the animator off nothing else
        // here restores it.
        group->alpha = 1.f;
    }
    if (delay > 0.f) {
        // The positions are captured by value, as the jump starts only after this call has
        // returned.
        Delay(delay, [startPos, endPos](TextEffectUI_Currency& effect) { effect.SetJumpAni(startPos, endPos); });
        return;
    }
    gameObject()->SetActive(true);
    SetJumpAni(startPos, endPos);
}

void TextEffectUI_Currency::SetJumpAni(eng::Vector3 startPos, eng::Vector3 endPos) {
    eng::Transform* t = transform();
    // Stops tweens still running on the transform, which would otherwise pull it away from
    // startPos.
    eng::DOKill(t);
    t->SetPosition(startPos);
    // One jump, 130 high, at an even pace and without snapping to whole numbers. Its 0.7 s fit
    // within the 1.5 s of kLifeSeconds.
    eng::DOJump(t, endPos, kJumpPower, 1, kJumpSeconds, false).SetEase(eng::Ease::Linear);
}

void TextEffectUI_Currency::SetTextAni(const std::string& str, float delay) {
    ShowIcon(nullptr, false);
    SetLabel(str);
    SetAutoRemove(true, kLifeSeconds);
    if (eng::Animator* animator = ani.Get()) {
        // Turned on again because SetIconTextAni may have switched it off on this same object.
        animator->SetEnabled(true);
    }
    if (delay > 0.f) {
        Delay(delay, {});
    }
}

void TextEffectUI_Currency::OnForceCollect() {
    // Killed before the base class collects the effect, so the timer cannot switch a collected
    // object on again.
    delayTimer_.Kill();
    Effect::OnForceCollect();
}

void TextEffectUI_Currency::OnDestroy() {
    delayTimer_.Kill();
}
