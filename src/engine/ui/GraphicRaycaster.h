#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/BaseRaycaster.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Canvas;
class Graphic;
class Transform;

// Raycasts the graphics of the canvas on its object: those whose nearest canvas is that one (a nested
// canvas needs a raycaster of its own, as it does on the phone engine). A graphic is hit when it is a
// raycast target, active and enabled, faces the viewer, contains the point and its own test accepts
// it (masks, canvas groups that let raycasts through, filters). Its alpha does not matter. Works for
// every render mode: overlay canvases in screen pixels, camera and world canvases through their
// camera (then only inside that camera's pixel rect, and only in front of it).
class GraphicRaycaster : public BaseRaycaster {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other)
        : BaseRaycaster(other), ignoreReversedGraphics(other.ignoreReversedGraphics) {}

    // Graphics turned away from the viewer are not hit.
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    Camera* eventCamera() const override;
    RaycasterOrder Order() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    void Serialize(Fields& fields) override;

private:
    // The pointer's ray in one transform's space.
    struct LocalRay {
        Vector3 origin;
        Vector3 direction;
        bool valid = true; // false under a zero scale: nothing there can be hit
    };
    struct PathEntry {
        const Transform* transform;
        LocalRay ray;
    };
    // The ray in t's space, reusing what the current path (t's ancestors) already computed.
    const LocalRay& RayIn(const Transform* t, const LocalRay& worldRay);
    // A ray carried from a parent's space into a child's (its local position, rotation and scale).
    static LocalRay Into(const Transform* node, const LocalRay& parent);
    // The ray in the space of node i of the pass, carried down from the nearest node already done.
    template <class Nodes>
    const LocalRay& NodeRay(const Nodes& nodes, int i, const LocalRay& base);

    // How far a node's subtree (this canvas's graphics on it and under it, padding included) reaches, as a box
    // in the node's parent's space. Kept between casts while the node's subtree stamp stays, so a tap on a
    // long list tests each row once on this flat table and skips it whole, instead of visiting the scattered
    // objects of every row and cell.
    struct Reach {
        Vector3 min{};
        Vector3 max{};
        bool any = false; // false: no graphic of this canvas at or under the node
    };
    // Makes the table fit the pass as ordered now; false when it can't be used (a node without a rect carries
    // no subtree stamp, so changes under it would go unseen).
    template <class Nodes>
    bool PrepareReach(const Nodes& nodes, const std::vector<int>& graphicNodes, uint64_t orderStamp);
    // Brings node i's reach, and every stale one under it, up to date.
    template <class Nodes>
    void RefreshReach(const Nodes& nodes, const std::vector<Graphic*>& graphics, int i);
    // True only when the ray's line surely passes outside the reach (rounding is given room; anything not a
    // number counts as a possible hit).
    static bool Misses(const Reach& reach, const LocalRay& ray);

    std::vector<Reach> reach_;
    std::vector<uint64_t> reachStamp_;
    std::vector<int> firstGraphic_; // per node, and one past the last: its first graphic in the canvas's list
    uint64_t reachOrder_ = 0;       // the order stamp the table was made for (0: none)
    bool reachUsable_ = false;

    // Scratch reused by every raycast, so a raycast doesn't allocate once warm.
    std::vector<PathEntry> path_;
    std::vector<const Transform*> chain_;
    // Per node of the pass being cast into: its ray, and the cast that computed it.
    std::vector<LocalRay> nodeRays_;
    std::vector<uint32_t> nodeCast_;
    std::vector<int> nodeStack_;
    // Node ranges [first, second) under masks that refuse this cast's point.
    std::vector<std::pair<int, int>> culled_;
    uint32_t cast_ = 0;
};

} // namespace eng
