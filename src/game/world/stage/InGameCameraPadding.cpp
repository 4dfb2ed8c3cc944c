/*
 * Hands a stage's camera settings to the camera of the running mode. SetCamera writes the bounds,
 * then the zoom limits with the start zoom, and last moves the view to the entry point; without a
 * running mode or its camera it changes nothing. Serialize names the fields a stage template can
 * set.
 */
#include "game/world/stage/InGameCameraPadding.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

void InGameCameraPadding::SetCamera() {
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    PanAndZoom* camera = mode != nullptr ? mode->IngameCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    camera->boundMinX = cameraMinXPadding;
    camera->boundMaxX = cameraMaxXPadding;
    camera->boundMinY = cameraMinYPadding;
    camera->boundMaxY = cameraMaxYPadding;
    // The start zoom goes between the two limits: 6, 10, 15 with the default values.
    mode->SetCameraZoom(camZoomInMax, camStartZoom, camZoomOutMax, true);
    if (eng::Camera* view = camera->Camera()) {
        // Only x and y come from the stage; the camera's own depth is read first and kept.
        const eng::Vector3 at = view->transform()->Position();
        view->transform()->SetPosition({camStartPosition.x, camStartPosition.y, at.z});
    }
}

void InGameCameraPadding::Serialize(eng::Fields& f) {
    eng::Component::Serialize(f);
    f.Field("camZoomInMax", camZoomInMax);
    f.Field("camZoomOutMax", camZoomOutMax);
    f.Field("camStartZoom", camStartZoom);
    f.Field("cameraMinXPadding", cameraMinXPadding);
    f.Field("cameraMaxXPadding", cameraMaxXPadding);
    f.Field("cameraMinYPadding", cameraMinYPadding);
    f.Field("cameraMaxYPadding", cameraMaxYPadding);
    f.Field("cameraMergeZoomSize", cameraMergeZoomSize);
    f.Field("cameraMergeY", cameraMergeY);
    f.Field("cameraMergeZoomSize5x", cameraMergeZoomSize5x);
    f.Field("cameraMergeY5xAdd", cameraMergeY5xAdd);
    f.Field("camStartPosition", camStartPosition);
}
