/*
 * Turns a camera's placement, lens and pixel rect into cached axes, half extents, scales and
 * offsets, then uses them to convert between world and screen points, build rays and cull boxes.
 * The cached values follow from the constructor's inputs, so Refresh has to run before any
 * conversion. WorldToScreen and ScreenToWorldPoint are inverses where the rect has a size and, in
 * perspective, the depth isn't near zero; the other conversions and the rays build on them or on
 * the rect alone.
 */
#include "engine/render/CameraView.h"

#include "engine/base/Mathf.h"

#include <cmath>

namespace eng {

CameraView::CameraView(Vector3 position, Quaternion rotation, Rect pixelRect, bool orthographic, float orthographicSize,
                       float fieldOfView, float nearClip, float farClip)
    : position_(position), rotation_(rotation), pixelRect_(pixelRect), orthographic_(orthographic),
      orthographicSize_(orthographicSize), fieldOfView_(fieldOfView), nearClip_(nearClip), farClip_(farClip) {
    Refresh();
}

void CameraView::Refresh() {
    right_ = rotation_ * Vector3::Right();
    up_ = rotation_ * Vector3::Up();
    forward_ = rotation_ * Vector3::Forward();
    // An empty rect gets aspect 1, so the half width stays finite; its scales below become 0 and
    // points land on the rect's centre.
    aspect_ = pixelRect_.height > 0.f && pixelRect_.width > 0.f ? pixelRect_.width / pixelRect_.height : 1.f;
    if (orthographic_) {
        halfHeight_ = orthographicSize_;
    } else {
        // The clamp keeps the half angle inside (0, 90) degrees, where the tangent is positive and
        // finite.
        halfHeight_ = std::tan(Mathf::Clamp(fieldOfView_, 0.01f, 179.99f) * 0.5f * Mathf::Deg2Rad);
    }
    halfWidth_ = halfHeight_ * aspect_;
    // Pixels per unit. With the default 1080x1920 rect and size 5, halfWidth_ is 2.8125, so
    // scaleX_ is 540 / 2.8125 = 192; a point one unit to the right lands at x = 540 + 192 = 732.
    scaleX_ = halfWidth_ != 0.f ? 0.5f * pixelRect_.width / halfWidth_ : 0.f;
    scaleY_ = halfHeight_ != 0.f ? 0.5f * pixelRect_.height / halfHeight_ : 0.f;
    offsetX_ = pixelRect_.x + 0.5f * pixelRect_.width;
    offsetY_ = pixelRect_.y + 0.5f * pixelRect_.height;
}

Vector2 CameraView::WorldToScreen(Vector3 world) const {
    const Vector3 d = world - position_;
    float x = Vector3::Dot(d, right_);
    float y = Vector3::Dot(d, up_);
    if (!orthographic_) {
        const float z = Vector3::Dot(d, forward_);
        // A point in the camera's plane gets a huge finite factor instead of a division by zero. A
        // point behind has negative z and comes out mirrored, so callers need its depth to tell.
        const float s = std::fabs(z) > 1e-6f ? 1.f / z : 1e6f;
        x *= s;
        y *= s;
    }
    return {offsetX_ + x * scaleX_, offsetY_ + y * scaleY_};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    const Vector2 s = WorldToScreen(world);
    return {s.x, s.y, Depth(world)};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    const float nx = pixelRect_.width != 0.f ? (screen.x - pixelRect_.x) / pixelRect_.width * 2.f - 1.f : 0.f;
    const float ny = pixelRect_.height != 0.f ? (screen.y - pixelRect_.y) / pixelRect_.height * 2.f - 1.f : 0.f;
    float x = nx * halfWidth_;
    float y = ny * halfHeight_;
    if (!orthographic_) {
        // In perspective the half extents hold at depth 1 and grow linearly with depth; at depth 0
        // every pixel maps to the camera's position.
        x *= screen.z;
        y *= screen.z;
    }
    return position_ + right_ * x + up_ * y + forward_ * screen.z;
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 screen) const {
    const float w = pixelRect_.width != 0.f ? pixelRect_.width : 1.f;
    const float h = pixelRect_.height != 0.f ? pixelRect_.height : 1.f;
    return {(screen.x - pixelRect_.x) / w, (screen.y - pixelRect_.y) / h, screen.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 viewport) const {
    return {pixelRect_.x + viewport.x * pixelRect_.width, pixelRect_.y + viewport.y * pixelRect_.height, viewport.z};
}

Ray CameraView::ScreenPointToRay(Vector2 screen) const {
    if (orthographic_) {
        return {ScreenToWorldPoint({screen.x, screen.y, nearClip_}), forward_};
    }
    // Any positive depth would give the same direction; 1 needs no extra scaling.
    const Vector3 far = ScreenToWorldPoint({screen.x, screen.y, 1.f});
    return {position_, (far - position_).Normalized()};
}

bool CameraView::Sees(const Bounds& world) const {
    const Vector3 d = world.center - position_;
    const Vector3& e = world.extents;
    // Half the box's length along an axis: extents (1, 1, 1) on the axis (0.707, 0.707, 0) give
    // about 1.414.
    auto radius = [&](const Vector3& axis) {
        return std::fabs(e.x * axis.x) + std::fabs(e.y * axis.y) + std::fabs(e.z * axis.z);
    };
    const float cx = Vector3::Dot(d, right_);
    const float cy = Vector3::Dot(d, up_);
    const float rx = radius(right_);
    const float ry = radius(up_);
    if (orthographic_) {
        return std::fabs(cx) <= halfWidth_ + rx && std::fabs(cy) <= halfHeight_ + ry;
    }
    const float cz = Vector3::Dot(d, forward_);
    const float rz = radius(forward_);
    if (cz + rz < nearClip_ || cz - rz > farClip_) {
        return false;
    }
    // The view widens with depth; test against its width at the far side of the box.
    const float zMax = cz + rz;
    return std::fabs(cx) <= halfWidth_ * zMax + rx && std::fabs(cy) <= halfHeight_ * zMax + ry;
}

} // namespace eng
