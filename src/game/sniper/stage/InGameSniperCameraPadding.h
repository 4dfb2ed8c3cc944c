#pragma once

#include "engine/core/Behaviour.h"

// A sniper stage's camera limits and its two zoom sizes; the stage adds one with these defaults when its
// template carries none.
class InGameSniperCameraPadding : public eng::Behaviour {
public:
    float cam_NormalZoom = 10.f;
    float cam_AimingZoom = 4.f;
    float cameraMinXPadding = -28.f;
    float cameraMaxXPadding = 47.f;
    float cameraMinYPadding = -30.f;
    float cameraMaxYPadding = 35.f;
    // Height of the foreground wall relative to the camera.
    float PlayerWall_Y = 0.f;

    // Hands the bounds and zoom sizes to the running mode's camera.
    void SetCamera();

    void Serialize(eng::Fields& f) override;
};
