#pragma once

#include "engine/base/Mathf.h"
#include "engine/base/Vector.h"
#include "engine/physics2d/RaycastHit2D.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Collider2D;

// Queries over the colliders of the current engine. Only enabled colliders on active objects count;
// triggers count too. Results come topmost first in an order that is the same on every run:
//   1. the draw-order key from SetOrderProvider, higher first (when a provider is set);
//   2. smaller world z first (nearer the camera, which looks from negative z);
//   3. the most recently enabled first.
// Casts sort by distance first and use that order among equal distances.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
    // The same colliders in no particular order, for a caller that wants the best of many by its own
    // measure: it sorts only the few that tie on it, with SortTopmostFirst.
    static std::vector<Collider2D*> OverlapPointUnordered(Vector2 point, int layerMask = kAllLayers);
    // Puts colliders in the order the queries give them (topmost first); null entries go last.
    static void SortTopmostFirst(std::vector<Collider2D*>& colliders);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers);
    // A box of size around center, turned by angle degrees counter-clockwise.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = kAllLayers);

    // The nearest hit along the ray. A zero direction or zero distance is a point query at origin (taps
    // cast Raycast(p, Vector2::Zero())): every collider under the point, topmost first, at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = kAllLayers);

    // The render module's draw order (sorting layer and order, higher = drawn on top). Empty clears it.
    static void SetOrderProvider(std::function<int64_t(const Collider2D&)> provider);

    // Whether a layer (0..31) is in the mask; objects on other layers match only kAllLayers.
    static bool LayerInMask(int layer, int layerMask);
};

} // namespace eng
