/*
 * Starts the battle's floating items. Begin resets a possibly reused effect and shows it at once
 * or through a delayed call, running the given hop only after the object is active. DamageHop and
 * GeneralHop are the motions: each kills the transform's running tweens, then jumps from wherever
 * the transform stands.
 */
#include "game/ui_common/BattleFloatAnim.h"

#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "game/ui_common/Effect.h"
#include "game/ui_common/TweenScriptComponent.h"

#include <utility>

namespace battlefloat {

void Begin(Effect& effect, TweenScriptComponent* ani, eng::CanvasGroup* group, float delay, bool isAni,
           std::function<void()> hop, eng::SequenceHandle& delayCall) {
    delayCall.Kill();
    effect.SetAutoRemove(true, kLifeSeconds);
    // Effect::Update ends the effect once deltaTime reaches the target time, so 1 s left from an
    // earlier use would leave only 0.5 s of the 1.5.
    effect.deltaTime = 0.f;
    if (ani != nullptr) {
        ani->SetEnabled(!isAni);
    }
    if (group != nullptr) {
        group->alpha = 1.f;
    }
    eng::GameObject* obj = effect.gameObject();
    if (delay > 0.f) {
        obj->SetActive(false);
        // The callback holds obj as a raw pointer, so it is bound to the effect's life.
        delayCall = eng::DOTween::DelayedCall(delay,
                                              eng::BindToLife(effect,
                                                              [obj, isAni, hop = std::move(hop)] {
                                                                  obj->SetActive(true);
                                                                  if (isAni && hop) {
                                                                      hop();
                                                                  }
                                                              }),
                                              false);
        return;
    }
    obj->SetActive(true);
    if (isAni && hop) {
        hop();
    }
}

void DamageHop(eng::Transform* t, const std::vector<eng::Graphic*>& faders) {
    eng::DOKill(t);
    const eng::Vector3 from = t->LocalPosition();
    const eng::Vector3 to{from.x + eng::Random::Range(-100.f, 100.f), from.y - eng::Random::Range(-20.f, 20.f), from.z};
    eng::DOLocalJump(t, to, 80.f, 1, 0.7f).SetEase(eng::Ease::Linear);
    for (eng::Graphic* g : faders) {
        if (g == nullptr) {
            continue;
        }
        eng::DOKill(g);
        // An earlier fade may have left the alpha at 0.
        g->color.a = 1.f;
        // The 0.3 s delay and the 0.4 s fade add up to 0.7 s, so the fade ends together with the
        // jump.
        eng::DOFade(g, 0.f, 0.4f).SetDelay(0.3f);
    }
}

void GeneralHop(eng::Transform* t) {
    eng::DOKill(t);
    const eng::Vector3 from = t->LocalPosition();
    const eng::Vector3 to{from.x + eng::Random::Range(-150.f, 150.f), from.y - eng::Random::Range(70.f, 130.f), from.z};
    eng::DOLocalJump(t, to, 130.f, 1, 0.7f).SetEase(eng::Ease::Linear);
}

} // namespace battlefloat
