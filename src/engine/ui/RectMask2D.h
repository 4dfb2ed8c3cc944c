#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace eng {

class RectTransform;

// Clips the object's children to its rect (inset by padding), without needing a graphic.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    // Inset per side: left, bottom, right, top (negative grows the clip).
    Vector4 padding{};

    RectTransform* rectTransform() const;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
