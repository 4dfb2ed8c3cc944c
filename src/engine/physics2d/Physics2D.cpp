/*
 * Answers point, circle, box and ray queries against the colliders registered with the current
 * engine. Point queries scan the registry's packed entries, while areas and rays visit the
 * colliders themselves through Collect. Sorted queries pass their candidates through SortFound,
 * which puts them topmost first, or nearest first for rays of some length, and the single-result
 * calls take the front of that list. Circles and boxes of zero size, and rays without length or
 * direction, become point queries.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DRegistry.h"
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

// A collider that passed a test, with the keys it is sorted by. Distance and normal stay zero
// unless a ray test fills them in.
struct Candidate {
    Collider2D* collider = nullptr;
    int64_t drawOrder = 0;
    float z = 0.f;
    uint64_t sequence = 0;
    float distance = 0.f;
    Vector2 normal{};
};

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Null when no collider was ever enabled in this engine (nothing to find), or without an engine.
Physics2DRegistry* Registry(const char* query) {
    Engine* e = Engine::Current();
    if (e == nullptr) {
        Log::Error(std::string("Physics2D::") + query + ": no engine is running");
        return nullptr;
    }
    return e->FindService<Physics2DRegistry>();
}

// Topmost first; sequences are unique, so the order is total and never depends on where things sit in memory.
bool TopmostFirst(const Candidate& a, const Candidate& b, bool byDistance) {
    // Exact comparisons keep the ordering consistent for std::sort; a tolerance could make a equal
    // b and b equal c while a still differs from c. Among equal distances, draw order 5 comes
    // before 3, then z -1 before z 0, then the collider enabled later.
    if (byDistance && a.distance != b.distance) {
        return a.distance < b.distance;
    }
    if (a.drawOrder != b.drawOrder) {
        return a.drawOrder > b.drawOrder;
    }
    if (a.z != b.z) {
        return a.z < b.z;
    }
    return a.sequence > b.sequence;
}

void ReadOrderKeys(Candidate& cand) {
    const float z = cand.collider->WorldZ();
    cand.z = std::isfinite(z) ? z : 0.f; // NaN would break the sort's ordering
    cand.sequence = cand.collider->EnableSequence();
}

// The provider may look anywhere (and could change what a later test sees), so it runs once the tests are
// done, as it always did.
void SortFound(const Physics2DRegistry* registry, std::vector<Candidate>& found, bool byDistance) {
    // Without a provider each drawOrder stays 0, so z and then the enable sequence decide.
    if (registry != nullptr && registry->GetOrderProvider()) {
        const auto& provider = registry->GetOrderProvider();
        for (Candidate& cand : found) {
            cand.drawOrder = provider(*cand.collider);
        }
    }
    std::sort(found.begin(), found.end(),
              [byDistance](const Candidate& a, const Candidate& b) { return TopmostFirst(a, b, byDistance); });
}

// Runs test on every collider that takes part and passes the mask, then orders the survivors topmost first
// (and by distance first for casts). Shapes are the colliders' kept ones: a query rebuilds only those that
// moved.
template <class Test>
std::vector<Candidate> Collect(const Physics2DRegistry& registry, int layerMask, bool byDistance, Test&& test) {
    std::vector<Candidate> found;
    registry.ForEach([&](Collider2D& c) {
        if (!c.isActiveAndEnabled() || !Physics2D::LayerInMask(c.gameObject()->Layer(), layerMask)) {
            return;
        }
        Candidate cand;
        // The test may write distance and normal into the candidate. The order keys are read only
        // for colliders that pass, which spares the rejected ones that work.
        if (test(c, cand)) {
            cand.collider = &c;
            ReadOrderKeys(cand);
            found.push_back(cand);
        }
    });
    SortFound(&registry, found, byDistance);
    return found;
}

// Calls found(collider, entry) for each collider under a finite point, from the registry's packed extents: a
// collider is fetched only when the point is in its extent and its layer or its outline must decide.
template <class Found>
void ForEachUnderPoint(Physics2DRegistry& registry, Vector2 point, int layerMask, Found&& found) {
    // Sync has to run before the loop, which relies on the extents and flags in the entries
    // without asking the colliders.
    registry.Sync();
    for (const Physics2DRegistry::Entry& e : registry.Entries()) {
        if ((e.flags & Physics2DRegistry::kHasExtent) == 0) {
            continue;
        }
        const Collider2D::ExtentTest where = Collider2D::PointInExtent(point, e.min, e.max);
        if (where == Collider2D::ExtentTest::Outside) {
            continue;
        }
        Collider2D* c = e.ref.Get();
        if (c == nullptr) {
            continue;
        }
        // When all layers are wanted, the game object need not be looked up at all.
        if (layerMask != Physics2D::kAllLayers && !Physics2D::LayerInMask(c->gameObject()->Layer(), layerMask)) {
            continue;
        }
        // Being inside the extent settles it only for an outline that is its own extent. A circle
        // of radius 1 at the origin has (0.9, 0.9) inside its extent, yet that point is about 1.27
        // from the centre, so the outline must be asked. Edge results go to the outline even for
        // boxes.
        const bool decided = where == Collider2D::ExtentTest::Inside && (e.flags & Physics2DRegistry::kAxisBox) != 0;
        if (!decided && !c->WorldShape().Contains(point)) {
            continue;
        }
        found(c, e);
    }
}

// The colliders under a finite point, topmost first.
std::vector<Candidate> CollectUnderPoint(Physics2DRegistry& registry, Vector2 point, int layerMask) {
    std::vector<Candidate> found;
    ForEachUnderPoint(registry, point, layerMask, [&found](Collider2D* c, const Physics2DRegistry::Entry& e) {
        Candidate cand;
        cand.collider = c;
        cand.z = e.z;
        cand.sequence = e.sequence;
        found.push_back(cand);
    });
    SortFound(&registry, found, false);
    return found;
}

std::vector<Collider2D*> Colliders(const std::vector<Candidate>& found) {
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const Candidate& c : found) {
        out.push_back(c.collider);
    }
    return out;
}

std::vector<Collider2D*> OverlapShapeAll(const char* query, const Shape2D& area, int layerMask) {
    Physics2DRegistry* registry = Registry(query);
    if (registry == nullptr || area.IsEmpty()) {
        return {};
    }
    // Overlaps have no distance to report, so the candidate goes unused and the sort is by topmost
    // only.
    return Colliders(Collect(*registry, layerMask, false, [&](const Collider2D& c, Candidate&) {
        const Shape2D& shape = c.WorldShape();
        return !shape.IsEmpty() && shape.Overlaps(area);
    }));
}

// The colliders under a point, topmost first when sorted.
std::vector<Collider2D*> OverlapPointColliders(Vector2 point, int layerMask, bool sorted) {
    Physics2DRegistry* registry = Registry("OverlapPoint");
    if (registry == nullptr) {
        return {};
    }
    if (!Finite(point)) {
        Log::Warning("Physics2D::OverlapPoint: the point is not finite; nothing is hit");
        return {};
    }
    if (sorted) {
        return Colliders(CollectUnderPoint(*registry, point, layerMask));
    }
    // This path skips the order provider and the sort; results come in the order of the registry's
    // entries.
    std::vector<Collider2D*> found;
    ForEachUnderPoint(*registry, point, layerMask,
                      [&found](Collider2D* c, const Physics2DRegistry::Entry&) { found.push_back(c); });
    return found;
}

Collider2D* First(const std::vector<Collider2D*>& all) {
    return all.empty() ? nullptr : all.front();
}

} // namespace

bool Physics2D::LayerInMask(int layer, int layerMask) {
    // Shifting a 32-bit value by a negative amount or by 32 or more is undefined, so such layers
    // never reach the shift and match only the all-layers mask.
    if (layer < 0 || layer > 31) {
        return layerMask == kAllLayers;
    }
    // The unsigned cast keeps the sign bit from being smeared in when layer 31 is set. A mask of 5
    // (binary 101) accepts layers 0 and 2 and refuses layer 1.
    return ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return OverlapPointColliders(point, layerMask, true);
}

std::vector<Collider2D*> Physics2D::OverlapPointUnordered(Vector2 point, int layerMask) {
    return OverlapPointColliders(point, layerMask, false);
}

// Reorders a list the caller already has, using the same rules as the queries. Null entries are
// counted, left out of the sort and put back at the end, so the length is unchanged: {A, null, B}
// with B on top becomes {B, A, null}. With no engine or registry it still sorts, by z and enable
// sequence alone.
void Physics2D::SortTopmostFirst(std::vector<Collider2D*>& colliders) {
    Engine* e = Engine::Current();
    const Physics2DRegistry* registry = e != nullptr ? e->FindService<Physics2DRegistry>() : nullptr;
    std::vector<Candidate> keyed;
    keyed.reserve(colliders.size());
    size_t missing = 0;
    for (Collider2D* c : colliders) {
        if (c == nullptr) {
            ++missing;
            continue;
        }
        Candidate cand;
        cand.collider = c;
        ReadOrderKeys(cand);
        keyed.push_back(cand);
    }
    SortFound(registry, keyed, false);
    colliders = Colliders(keyed);
    colliders.insert(colliders.end(), missing, nullptr);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return First(OverlapPointAll(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.f) {
        Log::Warning("Physics2D::OverlapCircle: centre and radius must be finite and the radius >= 0; nothing is hit");
        return {};
    }
    // A circle without area is asked as a point, so it still hits what lies under its centre.
    if (radius == 0.f) {
        return OverlapPointAll(center, layerMask);
    }
    Shape2D area;
    area.SetCircle(center, radius);
    return OverlapShapeAll("OverlapCircle", area, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    if (!Finite(center) || !Finite(size) || !std::isfinite(angle)) {
        Log::Warning("Physics2D::OverlapBox: centre, size and angle must be finite; nothing is hit");
        return {};
    }
    // Negative sizes describe the same box, as they do for a box collider.
    const Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    // Only a box with both sides zero becomes a point; one that is flat in a single direction goes
    // on as a four-corner path.
    if (h.x == 0.f && h.y == 0.f) {
        return OverlapPointAll(center, layerMask);
    }
    const float rad = angle * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        // Turns each corner counter-clockwise about the centre, with the angle in degrees. At 90
        // degrees the corner (1, 0.5) of a 2 by 1 box lands at (-0.5, 1) from the centre.
        corners[i] = center + Vector2{local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c};
    }
    Shape2D area;
    area.AddPath(corners, 4);
    return OverlapShapeAll("OverlapBox", area, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(center, size, angle, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Physics2DRegistry* registry = Registry("Raycast");
    if (registry == nullptr) {
        return {};
    }
    // Only NaN is refused for the distance, since an infinite one is a valid, unbounded ray.
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
        Log::Warning("Physics2D::Raycast: origin, direction and distance must be numbers; nothing is hit");
        return {};
    }
    if (distance < 0.f) {
        Log::Warning("Physics2D::Raycast: negative distance " + std::to_string(distance) + " is cast as 0");
        distance = 0.f;
    }
    // Normalizing makes distance count in world units whatever the length of direction: (0, 3)
    // with distance 5 reaches 5 units up, not 15.
    const Vector2 dir = direction.Normalized();
    const bool pointCast = dir == Vector2::Zero() || distance == 0.f;
    std::vector<Candidate> found;
    if (pointCast) {
        // Hits of a point cast are ordered topmost first and keep distance 0 and a zero normal, so
        // their hit point below works out as the origin.
        found = CollectUnderPoint(*registry, origin, layerMask);
    } else {
        found = Collect(*registry, layerMask, true, [&](const Collider2D& c, Candidate& cand) {
            const Shape2D& shape = c.WorldShape();
            return !shape.IsEmpty() && shape.Raycast(origin, dir, distance, cand.distance, cand.normal);
        });
    }
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (const Candidate& c : found) {
        RaycastHit2D hit;
        hit.collider = c.collider;
        hit.transform = c.collider->transform();
        hit.distance = c.distance;
        hit.point = origin + dir * c.distance;
        hit.normal = c.normal;
        // The share of the ray used up at the hit: 2.5 along a ray of 10 gives 0.25. Infinite and
        // zero lengths report 0, which also avoids dividing by zero.
        hit.fraction = std::isfinite(distance) && distance > 0.f ? c.distance / distance : 0.f;
        hits.push_back(hit);
    }
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

void Physics2D::SetOrderProvider(std::function<int64_t(const Collider2D&)> provider) {
    Engine* e = Engine::Current();
    if (e == nullptr) {
        Log::Error("Physics2D::SetOrderProvider: no engine is running");
        return;
    }
    // Service is used here, not FindService as in the queries, so a provider can be set before the
    // first collider is enabled. It belongs to the current engine's registry, not to the whole
    // process.
    e->Service<Physics2DRegistry>().SetOrderProvider(std::move(provider));
}

} // namespace eng
