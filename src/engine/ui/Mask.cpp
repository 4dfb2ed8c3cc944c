/*
 * Limits pointer hits to the object's rect and tells the UI service when the mask switches on or
 * off. Both enable hooks mark the object's order dirty, while MaskEnabled is computed afresh on
 * each call from the component and its graphic.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIService.h"

namespace eng {

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

RectTransform* Mask::rectTransform() const {
    return FastCast<RectTransform>(transform());
}

bool Mask::MaskEnabled() const {
    const Graphic* g = graphic();
    return isActiveAndEnabled() && g != nullptr && g->enabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    // A disabled mask must accept the point, otherwise it would go on blocking hits outside its
    // rect.
    if (!isActiveAndEnabled()) {
        return true;
    }
    const Canvas* canvas = GetComponentInParent<Canvas>();
    // Without a canvas above, the point is tested with a null camera.
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                              canvas != nullptr ? canvas->EventCamera() : nullptr);
}

void Mask::OnEnable() {
    if (UIService* ui = UIService::Current()) {
        ui->MarkOrderDirty(gameObject());
    }
}

void Mask::OnDisable() {
    if (UIService* ui = UIService::Find()) {
        ui->MarkOrderDirty(gameObject());
    }
}

void Mask::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("showMaskGraphic", showMaskGraphic);
}

} // namespace eng
