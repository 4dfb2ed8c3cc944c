/*
 * Passes a stage's camera limits to the running mode and maps them to named fields for storage.
 */
#include "game/sniper/stage/InGameSniperCameraPadding.h"

#include "engine/core/Fields.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

void InGameSniperCameraPadding::SetCamera() {
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    if (mode == nullptr) {
        return;
    }
    // The mode takes both minimums before both maximums, unlike the order of the fields.
    mode->SetCameraBound(cameraMinXPadding, cameraMinYPadding, cameraMaxXPadding, cameraMaxYPadding);
    mode->SetCameraZoom(cam_AimingZoom, cam_NormalZoom, cam_NormalZoom, true);
}

void InGameSniperCameraPadding::Serialize(eng::Fields& f) {
    // Each key names a stored value, so renaming one loses what was saved under it.
    f.Field("cam_NormalZoom", cam_NormalZoom);
    f.Field("cam_AimingZoom", cam_AimingZoom);
    f.Field("cameraMinXPadding", cameraMinXPadding);
    f.Field("cameraMaxXPadding", cameraMaxXPadding);
    f.Field("cameraMinYPadding", cameraMinYPadding);
    f.Field("cameraMaxYPadding", cameraMaxYPadding);
    f.Field("PlayerWall_Y", PlayerWall_Y);
}
