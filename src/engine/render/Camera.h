#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/render/CameraView.h"

#include <cstdint>
#include <vector>

namespace eng {

class RenderService;

enum class CameraClearFlags {
    SolidColor = 0, // fill the camera's pixel rect with the background colour
    Depth = 1,      // keep what earlier cameras drew
    Nothing = 2,
};

// A view of the world. Orthographic (the 2D world: orthographicSize is half the visible height in
// world units) or perspective (fieldOfView, vertical, degrees). It looks along its transform's +z; a
// 2D scene puts it at z = -10. Screen points are pixels from the bottom-left; their z is the depth
// in front of the camera. The screen size comes from the render service's renderer.
class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float depth = 0.f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.f};
    // The part of the screen drawn into, normalised (0..1).
    Rect rect{0.f, 0.f, 1.f, 1.f};
    // Bit n set: objects on layer n are drawn.
    uint32_t cullingMask = 0xFFFFFFFFu;

    // The first active camera tagged "MainCamera", else the first active camera; null without one.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    Rect pixelRect() const;
    // Sets rect from a rectangle in pixels of the current screen.
    void SetPixelRect(const Rect& pixels);
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const { return View().Aspect(); }
    bool CullsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
    }

    Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return View().ScreenToViewportPoint(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return View().ViewportToScreenPoint(viewport); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return View().ViewportToWorldPoint(viewport); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewportPoint(world); }
    Ray ScreenPointToRay(Vector2 screen) const { return View().ScreenPointToRay(screen); }

    // The projection for the current screen size, or for a given one.
    CameraView View() const;
    CameraView View(Vector2Int screenSize) const;

    void Serialize(Fields& f) override;

    uint64_t CreationSerial() const { return serial_; }

private:
    friend class RenderService;
    uint64_t serial_ = 0;
    RenderService* service_ = nullptr;
};

} // namespace eng
