/*
 * Takes a picture of one object by borrowing the object itself: its state is saved, it is posed
 * and drawn, then the state is written back. The size kept by SetSize and Serialize sets how much
 * of the world the shot covers.
 */
#include "game/root/SnapshotCamera.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"

#include <cmath>

void SnapshotCamera::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("orthographicSize", orthographicSize);
}

void SnapshotCamera::SetSize(float size) {
    // Written as a negated comparison so that NaN is refused too; isfinite then stops infinity.
    if (!(size > 0.f) || !std::isfinite(size)) {
        eng::Log::Warning("[SnapshotCamera] a size must be above 0; keeping " + std::to_string(orthographicSize));
        return;
    }
    orthographicSize = size;
}

std::unique_ptr<eng::Texture2D> SnapshotCamera::ObjectSnapshot(eng::GameObject* target, int width, int height,
                                                               eng::Vector3 scale) {
    eng::RenderService* render = eng::RenderService::Current();
    if (target == nullptr || width <= 0 || height <= 0 || render == nullptr) {
        return nullptr;
    }
    eng::Transform* t = target->transform();
    const eng::Vector3 position = t->Position();
    const eng::Quaternion rotation = t->Rotation();
    const eng::Vector3 localScale = t->LocalScale();
    const bool active = target->activeSelf();

    // One unit along the world's z axis, whichever way the camera is turned. The same point is the
    // shot's centre, so the object's origin lands mid-picture.
    const eng::Vector3 shotAt = transform()->Position() + eng::Vector3(0.f, 0.f, 1.f);
    t->SetPosition(shotAt);
    t->SetRotation(eng::Quaternion::Identity());
    t->SetLocalScale(scale);
    if (!active) {
        target->SetActive(true);
    }
    eng::SnapshotOptions options;
    // At 2.5 the picture is 5 world units high, so with a height of 500 one unit takes 100 pixels.
    options.orthographicSize = orthographicSize;
    options.center = shotAt;
    options.clear = eng::Color::Clear();
    std::unique_ptr<eng::Texture2D> picture = render->RenderToTexture(render->Snapshot(target, width, height, options));

    t->SetPosition(position);
    t->SetRotation(rotation);
    t->SetLocalScale(localScale);
    if (!active) {
        target->SetActive(false);
    }
    return picture;
}
