/*
 * Registers cameras with the current render service and turns their settings into pixel rects and
 * views. The viewport is stored as fractions of the screen and converted to clipped pixels on each
 * request, so it follows a change of screen size. Without a service these queries fall back to a
 * fixed size, and the camera list comes back empty.
 */
#include "engine/render/Camera.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"

#include <algorithm>

namespace eng {
namespace {

Vector2Int CurrentScreenSize() {
    if (RenderService* s = RenderService::Current()) {
        return s->ScreenSize();
    }
    return {1080, 1920};
}

// The normalised rect in pixels, clipped to the screen: a viewport can't draw outside it.
Rect PixelRectFor(const Rect& rect, Vector2Int screen) {
    const float w = static_cast<float>(screen.x);
    const float h = static_cast<float>(screen.y);
    const float x0 = Mathf::Clamp01(rect.XMin()) * w;
    const float y0 = Mathf::Clamp01(rect.YMin()) * h;
    const float x1 = Mathf::Clamp01(rect.XMax()) * w;
    const float y1 = Mathf::Clamp01(rect.YMax()) * h;
    // Corners are clamped, not the size: x -0.25 with width 0.5 on a screen 1000 pixels wide gives
    // 0 to 250. The max leaves a reversed rect empty instead of negative.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

} // namespace

Camera::Camera() {
    if (RenderService* s = RenderService::Current()) {
        s->Register(this);
    }
}

// Settings are copied by name, so a new one must be added here or copies lose it. The copy
// registers under its own address.
Camera::Camera(const Camera& other)
    : Behaviour(other), orthographic(other.orthographic), orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView), nearClipPlane(other.nearClipPlane), farClipPlane(other.farClipPlane),
      depth(other.depth), clearFlags(other.clearFlags), backgroundColor(other.backgroundColor), rect(other.rect),
      cullingMask(other.cullingMask) {
    if (RenderService* s = RenderService::Current()) {
        s->Register(this);
    }
}

Camera::~Camera() {
    if (service_ != nullptr) {
        service_->Unregister(this);
    }
}

Camera* Camera::main() {
    RenderService* s = RenderService::Current();
    return s != nullptr ? s->MainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (RenderService* s = RenderService::Current()) {
        s->GetAllCameras(out);
    }
    return out;
}

// Builds the whole list just to count it, which adds up when called in a loop condition.
int Camera::allCamerasCount() {
    return static_cast<int>(allCameras().size());
}

Rect Camera::pixelRect() const {
    return PixelRectFor(rect, CurrentScreenSize());
}

void Camera::SetPixelRect(const Rect& pixels) {
    const Vector2Int screen = CurrentScreenSize();
    if (screen.x <= 0 || screen.y <= 0) {
        return;
    }
    // Stored unclipped, so pixelRect may read back smaller. On 1080 x 1920, pixels (540, 0, 540,
    // 960) become (0.5, 0, 0.5, 0.5).
    rect = {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
}

CameraView Camera::View() const {
    return View(CurrentScreenSize());
}

CameraView Camera::View(Vector2Int screenSize) const {
    const Rect pixels = PixelRectFor(rect, screenSize);
    const Transform* t = transform();
    const Vector3 position = t != nullptr ? t->Position() : Vector3::Zero();
    const Quaternion rotation = t != nullptr ? t->Rotation() : Quaternion::Identity();
    return CameraView(position, rotation, pixels, orthographic, orthographicSize, fieldOfView, nearClipPlane,
                      farClipPlane);
}

void Camera::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f.Field("orthographic", orthographic);
    f.Field("orthographicSize", orthographicSize);
    f.Field("fieldOfView", fieldOfView);
    f.Field("nearClipPlane", nearClipPlane);
    f.Field("farClipPlane", farClipPlane);
    f.Field("depth", depth);
    f.Field("clearFlags", clearFlags);
    f.Field("backgroundColor", backgroundColor);
    f.Field("rect", rect);
    // The mask passes through a signed int and back with its bits unchanged, so a mask with all
    // bits set travels as -1. The write-back carries over a value that Field puts into the local.
    int mask = static_cast<int>(cullingMask);
    f.Field("cullingMask", mask);
    cullingMask = static_cast<uint32_t>(mask);
}

} // namespace eng
