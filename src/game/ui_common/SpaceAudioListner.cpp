/*
 * Each update copies the target's x and y to this object, sets z to 0 and sets its z rotation to
 * -180 degrees; without a target it stays put.
 */
#include "game/ui_common/SpaceAudioListner.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

void SpaceAudioListner::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("TargetTr", TargetTr);
}

void SpaceAudioListner::Update() {
    eng::Transform* target = TargetTr.Get();
    if (target == nullptr) {
        return;
    }
    const eng::Vector3 at = target->Position();
    transform()->SetPosition({at.x, at.y, 0.f});
    const eng::Vector3 euler = transform()->EulerAngles();
    transform()->SetEulerAngles({euler.x, euler.y, -180.f});
}
