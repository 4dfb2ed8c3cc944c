/*
 * Turns a pointer position into a point on the z = 0 plane and appends a hit for each 2D collider
 * found there. The camera on the same object supplies the ray, the viewport test, the layer limit
 * and the depth used for ordering.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include "engine/core/Fields.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace eng {

Camera* Physics2DRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

RaycasterOrder Physics2DRaycaster::Order() const {
    RaycasterOrder order;
    if (const Camera* cam = eventCamera()) {
        order.cameraDepth = cam->depth;
    }
    return order;
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* cam = eventCamera();
    const Vector2 point = eventData.position;
    // Returning here leaves results as it was; hits are appended and the list is never cleared.
    if (cam == nullptr || !cam->isActiveAndEnabled() || !cam->pixelRect().Contains(point)) {
        return;
    }
    // The 2D world lies in the z = 0 plane; an orthographic camera maps the point straight down to it.
    const Ray ray = cam->ScreenPointToRay(point);
    Vector3 world = ray.origin;
    // A ray nearly parallel to the plane would divide by almost zero, so its origin is used
    // instead. Otherwise, origin z -10 with direction z 1 gives a step of 10, which lands on z =
    // 0.
    if (std::fabs(ray.direction.z) > 1e-6f) {
        world = ray.GetPoint(-ray.origin.z / ray.direction.z);
    }
    const int cameraMask = static_cast<int>(cam->cullingMask);
    // Layers must be in both masks: event layers 0110 with camera layers 0011 leave 0010.
    const int mask = eventMask == Physics2D::kAllLayers ? cameraMask : (eventMask & cameraMask);
    const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({world.x, world.y}, mask);
    int index = 0;
    for (Collider2D* collider : hits) {
        GameObject* go = collider->gameObject();
        const float z = go->transform()->Position().z;
        RaycastResult hit;
        hit.gameObject = go;
        hit.module = this;
        hit.worldPosition = {world.x, world.y, z};
        hit.worldNormal = Vector3::Back();
        // Measured to the object's own z, not to the plane: from origin z -10 looking along +z, an
        // object at z 2 is 12 away.
        hit.distance = Vector3::Dot(hit.worldPosition - ray.origin, ray.direction);
        hit.index = index++;
        hit.screenPosition = point;
        results.push_back(hit);
    }
}

void Physics2DRaycaster::Serialize(Fields& fields) {
    BaseRaycaster::Serialize(fields);
    fields.Field("eventMask", eventMask);
}

} // namespace eng
