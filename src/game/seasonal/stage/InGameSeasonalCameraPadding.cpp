#include "game/seasonal/stage/InGameSeasonalCameraPadding.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

void InGameSeasonalCameraPadding::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("camZoom", camZoom);
    f.Field("cameraMinYPadding", cameraMinYPadding);
    f.Field("cameraMaxYPadding", cameraMaxYPadding);
    f.Field("camStartY", camStartY);
    f.Field("isDrawCameraGizmos", isDrawCameraGizmos);
}

void InGameSeasonalCameraPadding::SetCamera() {
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    if (mode == nullptr) {
        return;
    }
    mode->SetCameraZoom(camZoom, camZoom, camZoom, true);
    // The paddings are where the camera's centre may go; the controller's bounds are the edges of what may
    // show, so they reach one half-height (the fixed zoom) further. x stays on the stage's middle.
    mode->SetCameraBound(0.f, cameraMinYPadding - camZoom, 0.f, cameraMaxYPadding + camZoom);
    if (eng::Camera* camera = mode->MainCamera()) {
        eng::Transform* t = camera->transform();
        t->SetPosition({0.f, camStartY, t->Position().z});
    }
}
