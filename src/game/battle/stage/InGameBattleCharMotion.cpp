#include "game/battle/stage/InGameBattleChar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

// The fighter's motions: our animators keep time but pose nothing, so the fall and the lunge move the model.

void InGameBattleChar::PoseModel(bool fallen) {
    eng::GameObject* model = obj_Character.Get();
    if (model == nullptr) {
        return;
    }
    eng::Transform* body = model->transform();
    // Managers face right and fall back to the left; enemies the other way.
    const float lean = fallen ? (IsEnemy ? -kFallDegrees : kFallDegrees) : 0.f;
    if (!fallen) {
        poseTween.Kill();
        body->SetLocalEulerAngles({0.f, 0.f, 0.f});
        return;
    }
    if (poseTween.IsActive()) {
        return;
    }
    const float now = body->LocalEulerAngles().z;
    if (std::fabs((now > 180.f ? now - 360.f : now) - lean) < 0.5f) {
        return;
    }
    poseTween =
        eng::DOLocalRotate(body, {0.f, 0.f, lean}, kFallSeconds).SetEase(eng::Ease::InQuad).SetLink(gameObject());
}

void InGameBattleChar::LungeToward(const InGameBattleChar* target) {
    eng::GameObject* model = obj_Character.Get();
    if (model == nullptr || target == nullptr || Skipping()) {
        return;
    }
    const float dx = target->transform()->Position().x - transform()->Position().x;
    const float dy = target->transform()->Position().y - transform()->Position().y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.f) {
        return;
    }
    // Out toward the target and back: a punch returns to where it started.
    lungeTween.Kill(true);
    lungeTween =
        eng::DOPunchPosition(model->transform(), {dx / length * kLungeDistance, dy / length * kLungeDistance, 0.f},
                             kLungeSeconds, 1, 0.f)
            .SetLink(gameObject());
}
