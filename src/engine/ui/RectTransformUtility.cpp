/*
 * Converts between screen points and rects by meeting a ray with the rect's plane. The local-space
 * and containment tests build on the world-space one and pass its failure on, while ScreenRect
 * goes the other way, from corners to the screen.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace eng {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Set before the checks, so a failed call leaves the screen point at z 0 in the output.
    worldPoint = Vector3(screenPoint, 0.f);
    if (rect == nullptr) {
        return false;
    }
    Vector3 origin{screenPoint.x, screenPoint.y, -1.f};
    Vector3 direction{0.f, 0.f, 1.f};
    if (camera != nullptr) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = rect->Rotation() * Vector3::Forward();
    const float denom = Vector3::Dot(direction, normal);
    if (std::fabs(denom) < 1e-6f) {
        return false;
    }
    // A plane behind the ray's origin gives a negative distance and still a point. Without a
    // camera the ray starts at z -1, so an unrotated rect at z 0 gives distance 1 and the screen
    // point's own x and y.
    const float distance = Vector3::Dot(rect->Position() - origin, normal) / denom;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::Zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera, Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    // A rect spanning -50 to 50 with a left padding of 10 accepts x from -40 to 50.
    const Rect r = rect->rect();
    return local.x >= r.XMin() + padding.x && local.x <= r.XMax() - padding.z && local.y >= r.YMin() + padding.y &&
           local.y <= r.YMax() - padding.w;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
    if (rect == nullptr) {
        return {};
    }
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Vector2 lo = WorldToScreenPoint(camera, corners[0]);
    // Starts from a real corner, as starting from zero would stretch the box to the screen origin.
    // All four corners count because a rotated rect can have its extremes at any of them.
    Vector2 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vector2 s = WorldToScreenPoint(camera, corners[i]);
        lo = Vector2::Min(lo, s);
        hi = Vector2::Max(hi, s);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

} // namespace eng
