#pragma once

#include "engine/physics2d/Physics2D.h"
#include "engine/ui/BaseRaycaster.h"

namespace eng {

// Put on a camera: turns a screen point into the world point under it and reports every 2D collider
// there, in the physics order (topmost first), so world objects get pointer events like UI does.
// Its hits always rank below UI hits. Objects on layers the camera does not draw are not hit.
class Physics2DRaycaster : public BaseRaycaster {
public:
    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster& other) = default;

    // Layers (bit n = layer n) that can be hit; -1 for all.
    int eventMask = Physics2D::kAllLayers;

    Camera* eventCamera() const override;
    RaycasterOrder Order() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    void Serialize(Fields& fields) override;
};

} // namespace eng
