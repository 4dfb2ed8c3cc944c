#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace eng {

class Graphic;
class RectTransform;

// Clips the object's children to its rect. It needs a graphic on the same object (the mask's shape;
// drawn only with showMaskGraphic). Clipping is rectangular: the screen box of the rect.
class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    // Active, enabled and with an enabled graphic to mask with.
    bool MaskEnabled() const;

    // Children outside the mask can't be hit.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
