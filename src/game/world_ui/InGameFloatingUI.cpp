/*
 * Places a widget against an anchor transform by one of two paths, world or screen, chosen in Init
 * from the canvas above it. Init stores the anchor and the flags, UpdatePos reads them, and
 * LateUpdate repeats UpdatePos while tracking is on. Scale flows from cachedScale_ through
 * defaultLocalScale to the transform, so the cache must be taken before anything here writes a
 * scale.
 */
#include "game/world_ui/InGameFloatingUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/root/GameRoot.h"
#include "game/world/InGameMode.h"
#include "game/world/InGameSystem.h"

#include <cmath>

namespace {

// Prefers the running mode's camera and falls back to the main one when the root, the mode or its
// camera is absent; the result can still be null.
eng::Camera* WorldCamera() {
    GameRoot* root = GameRoot::Instance();
    InGameMode* mode = root != nullptr ? root->InGameSystem().CurInGame.Get() : nullptr;
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr;
    return camera != nullptr ? camera : eng::Camera::main();
}

} // namespace

void InGameFloatingUI::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("Ani", Ani);
    f.Field("TrackingPos", TrackingPos);
    f.Field("TrackingOffset", TrackingOffset);
    f.Field("IsIgnoreZ", IsIgnoreZ);
}

void InGameFloatingUI::Awake() {
    // Init and SetChangeDefaultScale may call Awake early; the flag keeps a later call from
    // caching a scale that has already been changed.
    if (!scaleCached_) {
        cachedScale_ = transform()->LocalScale();
        defaultLocalScale = cachedScale_;
        scaleCached_ = true;
    }
}

void InGameFloatingUI::Init(eng::Transform* parent, bool fixCameraScale, bool ignoreZ) {
    if (!scaleCached_) {
        Awake();
    }
    FollowTrans = parent;
    isFixCameraScale = fixCameraScale;
    IsIgnoreZ = ignoreZ;
    const eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    // A widget with no canvas above it counts as world-placed.
    isWorld = canvas == nullptr || canvas->rootCanvas()->EffectiveRenderMode() == eng::RenderMode::WorldSpace;
    UpdatePos();
}

void InGameFloatingUI::UpdatePos() {
    eng::Transform* anchor = FollowTrans.Get();
    eng::Transform* self = transform();
    if (isWorld) {
        if (anchor != nullptr) {
            eng::Vector3 at = anchor->Position();
            if (IsIgnoreZ) {
                at.z = self->Position().z;
            }
            self->SetPosition(at);
        }
        if (isFixCameraScale) {
            const eng::Camera* camera = WorldCamera();
            // A size of 15 gives a factor of 1.5; a null camera or a size of zero or less gives 1.
            const float size =
                camera != nullptr && camera->orthographicSize > 0.f ? camera->orthographicSize : kReferenceCameraSize;
            self->SetLocalScale(defaultLocalScale * (size / kReferenceCameraSize));
        }
        return;
    }
    if (anchor == nullptr) {
        return;
    }
    const eng::Camera* camera = WorldCamera();
    auto* parentRect = dynamic_cast<eng::RectTransform*>(self->Parent());
    if (camera == nullptr || parentRect == nullptr) {
        return;
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(anchor->Position());
    const eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    const eng::Camera* uiCamera =
        canvas != nullptr && canvas->rootCanvas()->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceCamera
            ? canvas->rootCanvas()->worldCamera.Get()
            : nullptr;
    eng::Vector2 local;
    if (eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, {screen.x, screen.y}, uiCamera,
                                                                      local)) {
        // The local z comes from TrackingOffset alone, since the projected point supplies only x
        // and y.
        self->SetLocalPosition(eng::Vector3{local.x, local.y, 0.f} + TrackingOffset);
    }
}

void InGameFloatingUI::LateUpdate() {
    if (TrackingPos) {
        UpdatePos();
    }
}

void InGameFloatingUI::Show() {
    gameObject()->SetActive(true);
    if (eng::Animator* animator = Ani.Get()) {
        animator->Play("Show", 0, 0.f);
    }
}

void InGameFloatingUI::Hide() {
    eng::Animator* animator = Ani.Get();
    // Without a "Hide" state to play, the object is deactivated here; otherwise it stays active
    // until CB_HideAni runs.
    if (animator == nullptr || !gameObject()->activeInHierarchy() || !animator->HasState(0, "Hide")) {
        gameObject()->SetActive(false);
        return;
    }
    animator->Play("Hide", 0, 0.f);
}

void InGameFloatingUI::CB_HideAni() {
    gameObject()->SetActive(false);
}

void InGameFloatingUI::SetChangeDefaultScale(float scale) {
    if (!scaleCached_) {
        Awake();
    }
    // Scaling starts from cachedScale_, so calls do not compound: 1.5 twice gives 1.5, not 2.25.
    defaultLocalScale = cachedScale_ * scale;
    transform()->SetLocalScale(defaultLocalScale);
}
