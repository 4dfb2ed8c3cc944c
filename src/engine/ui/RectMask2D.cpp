/*
 * Filters pointer hits by the object's rect adjusted by padding, and marks the object's order
 * dirty when the mask is enabled or disabled. It needs no graphic on the object.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIService.h"

namespace eng {

RectTransform* RectMask2D::rectTransform() const {
    return FastCast<RectTransform>(transform());
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    // While disabled it lets all points through, so hits outside the rect are no longer held back.
    if (!isActiveAndEnabled()) {
        return true;
    }
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // The canvas's event camera is used for the test, or null if no canvas is found; padding goes
    // along so the hit area follows it.
    return RectTransformUtility::RectangleContainsScreenPoint(
        rectTransform(), screenPoint, canvas != nullptr ? canvas->EventCamera() : nullptr, padding);
}

void RectMask2D::OnEnable() {
    if (UIService* ui = UIService::Current()) {
        ui->MarkOrderDirty(gameObject());
    }
}

void RectMask2D::OnDisable() {
    if (UIService* ui = UIService::Find()) {
        ui->MarkOrderDirty(gameObject());
    }
}

void RectMask2D::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("padding", padding);
}

} // namespace eng
