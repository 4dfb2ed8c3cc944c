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
    size_t nextCull = 0;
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
        Graphic* g = graphics[k];
        if (g == nullptr || !g->raycastTarget || !g->isActiveAndEnabled()) {
            continue;
        }
        const RectTransform* rt = nodes[static_cast<size_t>(graphicNodes[k])].rect;
        if (rt == nullptr) {
            continue;
        }
        // The rect test first: it is cheap and rules out nearly everything. The ray is carried into each
        // transform's space once per raycast and shared by its children.
        const LocalRay& ray = NodeRay(nodes, graphicNodes[k], base);
        if (!ray.valid || std::fabs(ray.direction.z) < 1e-9f) {
            continue;
        }
        // Where the ray meets the graphic's plane (local z = 0). The parameter is the same in every space,
        // so it is the distance along the world ray; overlay rays start on the screen.
        const float along = -ray.origin.z / ray.direction.z;
        if (cam != nullptr && along < 0.f) {
            continue; // behind the camera
        }
        const Vector3 local = ray.origin + ray.direction * along;
        const Rect r = rt->rect();
        const Vector4 pad = g->raycastPadding;
        if (local.x < r.XMin() + pad.x || local.x > r.XMax() - pad.z || local.y < r.YMin() + pad.y ||
            local.y > r.YMax() - pad.w) {
            continue;
        }
        const Vector3 normal = rt->Rotation() * Vector3::Forward();
        if (ignoreReversedGraphics && Vector3::Dot(rayDirection, normal) <= 0.f) {
            continue; // seen from behind
        }
        if (g->depth() < 0 || !g->Raycast(point)) {
            continue;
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
