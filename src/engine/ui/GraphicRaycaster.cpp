#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace eng {
namespace {

int LayerValue(const std::string& name) {
    const int value = SortingLayer::GetLayerValueFromName(name);
    return value >= 0 ? value : SortingLayer::GetLayerValueFromName("Default");
}

} // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c != nullptr ? c->EventCamera() : nullptr;
}

RaycasterOrder GraphicRaycaster::Order() const {
    RaycasterOrder order;
    order.tier = 1;
    const Canvas* c = canvas();
    if (c == nullptr) {
        return order;
    }
    if (const Camera* cam = c->EventCamera()) {
        order.cameraDepth = cam->depth;
        order.renderRank = c->EffectiveRenderMode() == RenderMode::ScreenSpaceCamera ? 1 : 0;
    } else {
        order.overlay = 1;
    }
    order.sequence = c->SortingCanvas()->CreationSequence();
    return order;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (own == nullptr || !own->isActiveAndEnabled()) {
        return;
    }
    const Vector2 point = eventData.position;
    const Canvas* sorting = own->SortingCanvas();
    Camera* cam = own->EventCamera();
    Vector3 rayOrigin{point.x, point.y, 0.f};
    Vector3 rayDirection = Vector3::Forward();
    if (cam == nullptr && own->EffectiveRenderMode() == RenderMode::WorldSpace) {
        return; // no camera to see it through
    }
    if (cam != nullptr) {
        if (!cam->isActiveAndEnabled() || !cam->pixelRect().Contains(point)) {
            return;
        }
        const Ray ray = cam->ScreenPointToRay(point);
        rayOrigin = ray.origin;
        rayDirection = ray.direction;
    }
    const int layer = LayerValue(sorting->sortingLayerName);
    const int order = sorting->EffectiveSortingOrder();

    const size_t first = results.size();
    const std::vector<Graphic*>& graphics = own->GraphicsInOrder();
    const std::vector<Canvas::Node>& nodes = own->PassNodes();
    const std::vector<int>& graphicNodes = own->GraphicNodes();
    path_.clear();
    const LocalRay worldRay{rayOrigin, rayDirection, true};
    // The ray in the space above the pass's own object, once; the nodes carry it down from there.
    const Transform* top = nodes.empty() ? nullptr : nodes.front().transform->Parent();
    const LocalRay base = top != nullptr ? RayIn(top, worldRay) : worldRay;
    if (++cast_ == 0) {
        std::fill(nodeCast_.begin(), nodeCast_.end(), 0u);
        cast_ = 1;
    }
    nodeRays_.resize(nodes.size());
    nodeCast_.resize(nodes.size(), 0u);
    // A mask that refuses the point hides its whole subtree: those graphics are skipped in one jump (a tap
    // beside a long scrolled list never looks at its rows).
    culled_.clear();
    for (int c : own->ClipNodes()) {
        const Canvas::Node& n = nodes[static_cast<size_t>(c)];
        if ((culled_.empty() || c >= culled_.back().second) && !n.clip->IsRaycastLocationValid(point)) {
            culled_.emplace_back(c, n.end);
        }
    }
    // The exact test of graphic k, the same whichever walk reaches it.
    auto test = [&](size_t k) {
        Graphic* g = graphics[k];
        if (g == nullptr || !g->raycastTarget || !g->isActiveAndEnabled()) {
            return;
        }
        const RectTransform* rt = nodes[static_cast<size_t>(graphicNodes[k])].rect;
        if (rt == nullptr) {
            return;
        }
        // The rect test first: it is cheap and rules out nearly everything. The ray is carried into each
        // transform's space once per raycast and shared by its children.
        const LocalRay& ray = NodeRay(nodes, graphicNodes[k], base);
        if (!ray.valid || std::fabs(ray.direction.z) < 1e-9f) {
            return;
        }
        // Where the ray meets the graphic's plane (local z = 0). The parameter is the same in every space,
        // so it is the distance along the world ray; overlay rays start on the screen.
        const float along = -ray.origin.z / ray.direction.z;
        if (cam != nullptr && along < 0.f) {
            return; // behind the camera
        }
        const Vector3 local = ray.origin + ray.direction * along;
        const Rect r = rt->rect();
        const Vector4 pad = g->raycastPadding();
        if (local.x < r.XMin() + pad.x || local.x > r.XMax() - pad.z || local.y < r.YMin() + pad.y ||
            local.y > r.YMax() - pad.w) {
            return;
        }
        const Vector3 normal = rt->Rotation() * Vector3::Forward();
        if (ignoreReversedGraphics && Vector3::Dot(rayDirection, normal) <= 0.f) {
            return; // seen from behind
        }
        if (g->depth() < 0 || !g->Raycast(point)) {
            return;
        }
        RaycastResult hit;
        hit.gameObject = g->gameObject();
        hit.module = this;
        hit.distance = cam != nullptr ? along : 0.f;
        hit.depth = g->depth();
        hit.sortingLayer = layer;
        hit.sortingOrder = order;
        hit.worldPosition = rayOrigin + rayDirection * along;
        hit.worldNormal = -normal;
        hit.screenPosition = point;
        results.push_back(hit);
    };
    size_t nextCull = 0;
    if (PrepareReach(nodes, graphicNodes, own->OrderStamp())) {
        // Down the pass with the kept reaches: a subtree that the ray's line misses, or that a mask refuses,
        // is passed over in one step. Graphics are still met in their order.
        RefreshReach(nodes, graphics, 0);
        const int count = static_cast<int>(nodes.size());
        for (int i = 0; i < count;) {
            while (nextCull < culled_.size() && i >= culled_[nextCull].second) {
                ++nextCull;
            }
            if (nextCull < culled_.size() && i >= culled_[nextCull].first) {
                i = culled_[nextCull].second;
                continue;
            }
            const int parent = nodes[static_cast<size_t>(i)].parent;
            const LocalRay& above = parent >= 0 ? NodeRay(nodes, parent, base) : base;
            if (!above.valid || Misses(reach_[static_cast<size_t>(i)], above)) {
                i = nodes[static_cast<size_t>(i)].end;
                continue;
            }
            for (int k = firstGraphic_[static_cast<size_t>(i)]; k < firstGraphic_[static_cast<size_t>(i) + 1]; ++k) {
                test(static_cast<size_t>(k));
            }
            ++i;
        }
    } else {
        for (size_t k = 0; k < graphics.size(); ++k) {
            if (nextCull < culled_.size()) {
                const int node = graphicNodes[k];
                while (nextCull < culled_.size() && node >= culled_[nextCull].second) {
                    ++nextCull;
                }
                if (nextCull < culled_.size() && node >= culled_[nextCull].first) {
                    // Graphics come in node order: the first one past the subtree.
                    const auto past = std::lower_bound(graphicNodes.begin() + static_cast<std::ptrdiff_t>(k),
                                                       graphicNodes.end(), culled_[nextCull].second);
                    k = static_cast<size_t>(past - graphicNodes.begin()) - 1;
                    continue;
                }
            }
            test(k);
        }
    }
    // Topmost first: graphics drawn later cover those drawn before.
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
    for (size_t i = first; i < results.size(); ++i) {
        results[i].index = static_cast<int>(i - first);
    }
}

GraphicRaycaster::LocalRay GraphicRaycaster::Into(const Transform* node, const LocalRay& parent) {
    LocalRay ray = parent;
    ray.origin = parent.origin - node->LocalPosition();
    // Most UI nodes are neither turned nor scaled: skip that work for them.
    const Quaternion q = node->LocalRotation();
    if (q.x != 0.f || q.y != 0.f || q.z != 0.f) {
        const Quaternion inverse = Quaternion::Inverse(q);
        ray.origin = inverse * ray.origin;
        ray.direction = inverse * ray.direction;
    }
    const Vector3 scale = node->LocalScale();
    if (scale.x != 1.f || scale.y != 1.f || scale.z != 1.f) {
        ray.valid = ray.valid && scale.x != 0.f && scale.y != 0.f && scale.z != 0.f;
        if (ray.valid) {
            const Vector3 inv{1.f / scale.x, 1.f / scale.y, 1.f / scale.z};
            ray.origin = Vector3::Scale(ray.origin, inv);
            ray.direction = Vector3::Scale(ray.direction, inv);
        }
    }
    return ray;
}

template <class Nodes>
const GraphicRaycaster::LocalRay& GraphicRaycaster::NodeRay(const Nodes& nodes, int i, const LocalRay& base) {
    // Up to the nearest node this cast has done (parents come first, so most often the parent), then down.
    nodeStack_.clear();
    int at = i;
    while (at >= 0 && nodeCast_[static_cast<size_t>(at)] != cast_) {
        nodeStack_.push_back(at);
        at = nodes[static_cast<size_t>(at)].parent;
    }
    for (auto it = nodeStack_.rbegin(); it != nodeStack_.rend(); ++it) {
        const int n = *it;
        const int parent = nodes[static_cast<size_t>(n)].parent;
        nodeRays_[static_cast<size_t>(n)] =
            Into(nodes[static_cast<size_t>(n)].transform, parent >= 0 ? nodeRays_[static_cast<size_t>(parent)] : base);
        nodeCast_[static_cast<size_t>(n)] = cast_;
    }
    return nodeRays_[static_cast<size_t>(i)];
}

template <class Nodes>
bool GraphicRaycaster::PrepareReach(const Nodes& nodes, const std::vector<int>& graphicNodes, uint64_t orderStamp) {
    if (orderStamp != 0 && orderStamp == reachOrder_ && reach_.size() == nodes.size()) {
        return reachUsable_;
    }
    reachOrder_ = orderStamp;
    reachUsable_ =
        !nodes.empty() && std::all_of(nodes.begin(), nodes.end(), [](const auto& n) { return n.rect != nullptr; });
    reach_.assign(nodes.size(), Reach{});
    // No stamp a rect can carry: every node is made on first use.
    reachStamp_.assign(nodes.size(), ~uint64_t{0});
    firstGraphic_.assign(nodes.size() + 1, 0);
    size_t k = 0;
    for (size_t n = 0; n <= nodes.size(); ++n) {
        while (k < graphicNodes.size() && static_cast<size_t>(graphicNodes[k]) < n) {
            ++k;
        }
        firstGraphic_[n] = static_cast<int>(k);
    }
    return reachUsable_;
}

template <class Nodes>
void GraphicRaycaster::RefreshReach(const Nodes& nodes, const std::vector<Graphic*>& graphics, int i) {
    const auto& node = nodes[static_cast<size_t>(i)];
    const uint64_t stamp = node.rect->SubtreeChangeStamp();
    if (reachStamp_[static_cast<size_t>(i)] == stamp) {
        return; // nothing under it moved, resized or changed its hit area
    }
    Vector3 lo{}, hi{};
    bool any = false;
    // A value that is not a number compares as inside in the exact test: such a subtree reaches everywhere.
    bool everywhere = false;
    const auto add = [&](const Vector3& p) {
        everywhere = everywhere || std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
        lo = any ? Vector3{std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)} : p;
        hi = any ? Vector3{std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)} : p;
        any = true;
    };
    const Rect r = node.rect->rect();
    for (int k = firstGraphic_[static_cast<size_t>(i)]; k < firstGraphic_[static_cast<size_t>(i) + 1]; ++k) {
        const Graphic* g = graphics[static_cast<size_t>(k)];
        if (g == nullptr) {
            continue;
        }
        // The padded rect, never less than the rect: positive padding only takes from it.
        const Vector4 pad = g->raycastPadding();
        everywhere = everywhere || std::isnan(pad.x) || std::isnan(pad.y) || std::isnan(pad.z) || std::isnan(pad.w);
        add({std::min(r.XMin(), r.XMin() + pad.x), std::min(r.YMin(), r.YMin() + pad.y), 0.f});
        add({std::max(r.XMax(), r.XMax() - pad.z), std::max(r.YMax(), r.YMax() - pad.w), 0.f});
    }
    for (int c = i + 1; c < node.end; c = nodes[static_cast<size_t>(c)].end) {
        RefreshReach(nodes, graphics, c);
        if (const Reach& child = reach_[static_cast<size_t>(c)]; child.any) {
            add(child.min);
            add(child.max);
        }
    }
    Reach out;
    if (any) {
        // Into the parent's space: the box's corners through the node's scale, rotation and position.
        const Vector3 position = node.transform->LocalPosition();
        const Quaternion rotation = node.transform->LocalRotation();
        const Vector3 scale = node.transform->LocalScale();
        // As the ray is carried down: turned only when the vector part is set. A quaternion that is not of unit
        // length is not undone exactly by the ray's inverse turn, so such a node is never passed over.
        const bool turned = rotation.x != 0.f || rotation.y != 0.f || rotation.z != 0.f;
        everywhere = everywhere || (turned && !(std::fabs(Quaternion::Dot(rotation, rotation) - 1.f) <= 1e-5f));
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p{(corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                            (corner & 4) != 0 ? hi.z : lo.z};
            const Vector3 scaled = Vector3::Scale(p, scale);
            const Vector3 q = position + (turned ? rotation * scaled : scaled);
            out.min =
                corner == 0 ? q : Vector3{std::min(out.min.x, q.x), std::min(out.min.y, q.y), std::min(out.min.z, q.z)};
            out.max =
                corner == 0 ? q : Vector3{std::max(out.max.x, q.x), std::max(out.max.y, q.y), std::max(out.max.z, q.z)};
            everywhere = everywhere || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z);
        }
        out.any = true;
        if (everywhere) {
            constexpr float kInf = std::numeric_limits<float>::infinity();
            out.min = {-kInf, -kInf, -kInf};
            out.max = {kInf, kInf, kInf};
        }
    }
    reach_[static_cast<size_t>(i)] = out;
    reachStamp_[static_cast<size_t>(i)] = stamp;
}

bool GraphicRaycaster::Misses(const Reach& reach, const LocalRay& ray) {
    if (!reach.any) {
        return true;
    }
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {reach.min.x, reach.min.y, reach.min.z};
    const float high[3] = {reach.max.x, reach.max.y, reach.max.z};
    // The exact test carries the ray down node by node and so rounds differently: the box is widened by far
    // more than that rounding before it may refuse anything.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int a = 0; a < 3; ++a) {
        const float slack = 1e-4f * (std::fabs(origin[a]) + std::fabs(low[a]) + std::fabs(high[a])) + 1e-3f;
        const float lo = low[a] - slack;
        const float hi = high[a] + slack;
        if (direction[a] == 0.f) {
            if (origin[a] < lo || origin[a] > hi) {
                return true;
            }
            continue;
        }
        float t1 = (lo - origin[a]) / direction[a];
        float t2 = (hi - origin[a]) / direction[a];
        if (std::isnan(t1) || std::isnan(t2)) {
            return false;
        }
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    return enter > leave + 1e-4f * (std::fabs(enter) + std::fabs(leave));
}

const GraphicRaycaster::LocalRay& GraphicRaycaster::RayIn(const Transform* t, const LocalRay& worldRay) {
    // Find the nearest ancestor (or t) already on the path; what lies above it on the path is a
    // sibling branch and goes.
    chain_.clear();
    size_t keep = 0;
    for (const Transform* at = t; at != nullptr; at = at->Parent()) {
        auto it = std::find_if(path_.begin(), path_.end(), [at](const PathEntry& e) { return e.transform == at; });
        if (it != path_.end()) {
            keep = static_cast<size_t>(it - path_.begin()) + 1;
            break;
        }
        chain_.push_back(at);
    }
    path_.resize(keep);
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) {
        const LocalRay& parent = path_.empty() ? worldRay : path_.back().ray;
        path_.push_back({*it, Into(*it, parent)});
    }
    return path_.back().ray;
}

void GraphicRaycaster::Serialize(Fields& fields) {
    BaseRaycaster::Serialize(fields);
    fields.Field("ignoreReversedGraphics", ignoreReversedGraphics);
}

} // namespace eng
