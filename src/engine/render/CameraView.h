#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

namespace eng {

// A ray in world space (direction normalised).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.f, 0.f, 1.f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The projection of one camera for one frame: where it is, how it looks and which pixels it covers.
// Screen points are pixels with the origin at the bottom-left; their z is the depth along the view
// direction (+z of the camera's rotation), the convention game code converts with.
class CameraView {
public:
    CameraView() { Refresh(); }
    CameraView(Vector3 position, Quaternion rotation, Rect pixelRect, bool orthographic, float orthographicSize,
               float fieldOfView, float nearClip = 0.3f, float farClip = 1000.f);

    Vector3 Position() const { return position_; }
    Quaternion Rotation() const { return rotation_; }
    Rect PixelRect() const { return pixelRect_; }
    bool Orthographic() const { return orthographic_; }
    float OrthographicSize() const { return orthographicSize_; }
    float FieldOfView() const { return fieldOfView_; }
    // Width over height of the pixel rect (1 for an empty rect).
    float Aspect() const { return aspect_; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }
    Ray ScreenPointToRay(Vector2 screen) const;

    // Screen position of a world point without its depth (the hot path of drawing).
    Vector2 WorldToScreen(Vector3 world) const;
    // Depth along the view direction; drawing orders far before near.
    float Depth(Vector3 world) const { return Vector3::Dot(world - position_, forward_); }
    // True when the box may show in the pixel rect. Orthographic views don't clip by depth: a 2D world
    // sits at any z in front of or behind the camera.
    bool Sees(const Bounds& world) const;

private:
    void Refresh();

    Vector3 position_{0.f, 0.f, -10.f};
    Quaternion rotation_ = Quaternion::Identity();
    Rect pixelRect_{0.f, 0.f, 1080.f, 1920.f};
    bool orthographic_ = true;
    float orthographicSize_ = 5.f;
    float fieldOfView_ = 60.f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.f;
    // derived
    Vector3 right_, up_, forward_;
    float aspect_ = 1.f;
    float halfHeight_ = 5.f; // orthographic: world units; perspective: tan(fov / 2)
    float halfWidth_ = 5.f;
    // screen = offset + (view-space x, y) * scale, after the perspective divide
    float scaleX_ = 1.f, scaleY_ = 1.f, offsetX_ = 0.f, offsetY_ = 0.f;
};

} // namespace eng
