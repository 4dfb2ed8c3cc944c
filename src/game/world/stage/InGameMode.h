#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HudScreenAreas;
class PanAndZoom;

namespace eng {
class Camera;
}

// Base of the scene component at the root of each mode's scene. When it is created (its scene is being
// activated) it records its camera's pixel size, registers itself with InGameSystem, points the world
// canvas at its camera and loads; a mode opened before the game root exists boots the root instead.
class InGameMode : public eng::Behaviour {
public:
    // ---- template field: the mode's camera controller
    eng::Ref<PanAndZoom> ingameCamera;

    float CamPixelWidth = 0.f;
    float CamPixelHeight = 0.f;

    virtual void Load() { LoadUI(); }
    virtual void UnLoad(bool nextStage) { UnLoadUI(nextStage); }
    virtual void LoadUI() {}
    // Releases every cached screen and, leaving for another mode (nextStage false), the world widgets too.
    virtual void UnLoadUI(bool nextStage);

    PanAndZoom* IngameCamera() const { return ingameCamera.Get(); }
    // The controller's camera; the scene's main camera without a controller.
    eng::Camera* MainCamera() const;
    // What the mode's HUD covers on screen, which the world's floating panels keep out of: the main HUD's areas
    // unless the mode has a HUD of its own; null without one.
    virtual const HudScreenAreas* HudAreas() const;

    // Zoom limits and the default size (zoomOutMax 0: zoomOut + 5); with isSet the camera takes startZoom.
    void SetCameraZoom(float zoomOut, float startZoom, float zoomOutMax, bool isSet);
    void SetCameraBound(float min_x, float min_y, float max_x, float max_y);
    void SetCameraBoundMinY(float value);
    void SetCameraBoundMaxY(float value);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    // Modes other than the idle world have no start-up queue yet: their set-up ends by taking the loading
    // cover down.
    static void HideLoadingCover();
};
