#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

#include <cstdint>
#include <vector>

namespace eng {

class Camera;
class PointerEventData;

// Where a raycaster's hits stand among all raycasters' hits (higher first). The event system orders
// every hit by: tier, overlay, camera depth, render rank, then the hit's sorting layer and order, then
// the canvas sequence, the hit's depth, its distance (nearer first), the raycaster and its own index.
struct RaycasterOrder {
    int tier = 0;          // UI canvases 1, world objects 0: world hits always come below UI
    int overlay = 0;       // 1 for canvases drawn over everything (no camera)
    float cameraDepth = 0; // the camera's depth; later-drawing cameras are on top
    int renderRank = 0;    // camera-space canvases 1 (drawn after the world), world-space canvases 0
    uint64_t sequence = 0; // creation order of the canvas: later ones draw on top of equal ones
};

// Finds the objects under a screen point for the event system. Every enabled raycaster takes part.
class BaseRaycaster : public Behaviour {
public:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : Behaviour(other) {}

    // Appends the hits at eventData.position, in this raycaster's own order (topmost first).
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera hits are seen through; null for overlay canvases.
    virtual Camera* eventCamera() const = 0;
    virtual RaycasterOrder Order() const = 0;

    // Order in which raycasters were enabled (later = larger).
    uint64_t EnableSequence() const { return enableSequence_; }

    // Every enabled raycaster, in the order they were enabled.
    static std::vector<BaseRaycaster*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableSequence_ = 0;
};

} // namespace eng
