#pragma once

#include "engine/core/Behaviour.h"

// The seasonal stage's camera: one fixed zoom, vertical travel only between two paddings.
class InGameSeasonalCameraPadding : public eng::Behaviour {
public:
    float camZoom = 10.f;
    float cameraMinYPadding = -30.f;
    float cameraMaxYPadding = 35.f;
    float camStartY = 0.f;
    // Draws the bounds in the editor only.
    bool isDrawCameraGizmos = true;

    void SetCamera();

    void Serialize(eng::Fields& f) override;
};
