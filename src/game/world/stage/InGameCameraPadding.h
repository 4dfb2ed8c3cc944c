#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Component.h"

// A stage's camera limits and entry view, set in the stage template.
class InGameCameraPadding : public eng::Component {
public:
    float camZoomInMax = 6.f;
    float camZoomOutMax = 15.f;
    float camStartZoom = 10.f;
    float cameraMinXPadding = -28.f;
    float cameraMaxXPadding = 47.f;
    float cameraMinYPadding = -30.f;
    float cameraMaxYPadding = 35.f;
    float cameraMergeZoomSize = 5.7f;
    float cameraMergeY = 1.3f;
    float cameraMergeZoomSize5x = 6.f;
    float cameraMergeY5xAdd = 0.43f;
    eng::Vector2 camStartPosition{0.f, 2.f};

    // Puts the bounds, the zoom limits and the entry view on the running mode's camera.
    void SetCamera();
    float GetMergeCameraY(bool isTile5x) const { return isTile5x ? cameraMergeY + cameraMergeY5xAdd : cameraMergeY; }
    float GetMergeCameraZoomSize(bool isTile5x) const { return isTile5x ? cameraMergeZoomSize5x : cameraMergeZoomSize; }

    void Serialize(eng::Fields& f) override;
};
