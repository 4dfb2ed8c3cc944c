/*
 * Tracks the enabled canvases and brings their layout and drawing order up to date once per frame.
 * Changes only queue work: layout roots, fading graphics and dirty passes wait in lists until
 * OnPhase or a direct call handles them. A pass is one sorting canvas with the objects below it,
 * except subtrees whose canvas overrides sorting. EnsureOrder redoes either the dirty passes or,
 * when the canvases themselves changed, all of them. After shutdown the lists are empty and new
 * entries are turned away.
 */
#include "engine/ui/UIService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"

#include <algorithm>
#include <functional>

namespace eng {
namespace {
// Disabled canvases are passed over, so an object carrying only those counts as having none.
const Canvas* EnabledCanvasOn(const GameObject* go) {
    for (const auto& comp : go->Components()) {
        if (const Canvas* c = FastCast<const Canvas>(comp.get()); c != nullptr && c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

// Counts the transform itself: a root gives 1, its child 2, and null 0.
int DepthOf(const Transform* t) {
    int d = 0;
    for (; t != nullptr; t = t->Parent()) {
        ++d;
    }
    return d;
}

// The result depends on the order of the values, so the same canvases in another order give
// another signature.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
} // namespace

UIService::~UIService() = default;

UIService* UIService::Current() {
    return Engine::CurrentService<UIService>();
}

UIService* UIService::Find() {
    return Engine::FindCurrentService<UIService>();
}

void UIService::AddCanvas(Canvas* canvas) {
    if (canvas == nullptr || shutDown_ || std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) {
        return;
    }
    // The search needs canvases_ sorted by creation sequence, and inserting here keeps it so. A
    // canvas enabled again returns to its old place: adding sequence 2 to 1 and 3 gives 1, 2, 3.
    const auto at = std::upper_bound(canvases_.begin(), canvases_.end(), canvas, [](const Canvas* a, const Canvas* b) {
        return a->CreationSequence() < b->CreationSequence();
    });
    canvases_.insert(at, canvas);
    BumpHierarchy();
    ReRegisterOverlays();
}

void UIService::RemoveCanvas(Canvas* canvas) {
    const auto it = std::find(canvases_.begin(), canvases_.end(), canvas);
    if (it == canvases_.end()) {
        return;
    }
    canvases_.erase(it);
    std::erase(sorted_, canvas);
    // Its graphics are drawn by nobody now; the next full order would no longer see this canvas.
    ResetPass(canvas);
    passGraphics_.erase(canvas);
    BumpHierarchy();
    // Looks the render service up without creating it, since canvases may also be removed during
    // tear-down.
    if (RenderService* rs = Engine::FindCurrentService<RenderService>()) {
        rs->RemoveOverlay(canvas);
    }
}

void UIService::ReRegisterOverlays() {
    RenderService* rs = RenderService::Current();
    if (rs == nullptr) {
        return;
    }
    // The render service breaks ties in the order overlays were added; re-adding in creation order
    // makes equal sorting orders draw oldest first however often canvases were toggled.
    for (Canvas* c : canvases_) {
        rs->RemoveOverlay(c);
    }
    for (Canvas* c : canvases_) {
        rs->AddOverlay(c);
    }
}

const std::vector<Canvas*>& UIService::SortedCanvases() {
    EnsureOrder();
    return sorted_;
}

// Canvas settings are plain fields that can change without telling the service, so EnsureOrder
// compares this hash to notice. A setting that starts to affect sorting has to be mixed in here as
// well.
uint64_t UIService::CanvasSignature() const {
    uint64_t h = canvases_.size();
    for (const Canvas* c : canvases_) {
        h = Mix(h, reinterpret_cast<uintptr_t>(c));
        h = Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(c->sortingOrder)));
        // Packs three settings into one number: overrideSorting in bit 0, renderMode from bit 1,
        // the active state in bit 3. Render mode 2 on an active, overriding canvas gives 1 + 4 + 8
        // = 13. Modes above 3 would run into the active bit.
        h = Mix(h, (c->overrideSorting ? 1u : 0u) | (static_cast<unsigned>(c->renderMode) << 1) |
                       (c->isActiveAndEnabled() ? 8u : 0u));
        h = Mix(h, reinterpret_cast<uintptr_t>(c->worldCamera.Get()));
        h = Mix(h, std::hash<std::string>()(c->sortingLayerName));
    }
    return h;
}

void UIService::EnsureOrder() {
    const uint64_t signature = CanvasSignature();
    if (orderAllDirty_ || orderedSignature_ != signature) {
        RebuildOrder();
        orderAllDirty_ = false;
        // The full rebuild has just covered whatever was queued.
        dirtyPasses_.clear();
        orderedSignature_ = signature;
        return;
    }
    if (dirtyPasses_.empty()) {
        return;
    }
    // Reset every dirty pass before walking any: an object that moved between two of them must not be
    // left in the old one, nor cleared from the new one.
    std::vector<Ref<Canvas>> passes = std::move(dirtyPasses_);
    // A moved-from vector is only promised to be valid, not empty, hence the explicit clear.
    dirtyPasses_.clear();
    for (const auto& ref : passes) {
        if (Canvas* pass = ref.Get()) {
            ResetPass(pass);
        }
    }
    for (const auto& ref : passes) {
        if (Canvas* pass = ref.Get(); pass != nullptr && pass->renderOrder_ >= 0) {
            OrderPass(pass);
        }
    }
}

void UIService::MarkPassDirty(Canvas* pass) {
    if (orderAllDirty_) {
        return;
    }
    // Only sorted passes have an order to redo; anything else is unknown here, so order everything.
    if (pass == nullptr || pass->renderOrder_ < 0) {
        orderAllDirty_ = true;
        return;
    }
    for (const auto& ref : dirtyPasses_) {
        if (ref.Get() == pass) {
            return; // a handful of passes at most
        }
    }
    dirtyPasses_.emplace_back(pass);
}

void UIService::MarkOrderDirty(const GameObject* go) {
    ++hierarchyVersion_;
    MarkPassOf(go);
}

// Queues the pass but leaves hierarchyVersion_ alone, unlike MarkOrderDirty.
void UIService::MarkChildrenChanged(const GameObject* parent) {
    MarkPassOf(parent);
}

void UIService::MarkPassOf(const GameObject* go) {
    if (orderAllDirty_ || go == nullptr || shutDown_) {
        return;
    }
    // The nearest enabled canvas knows the pass that walked it.
    for (const GameObject* at = go; at != nullptr; at = at->Parent()) {
        if (const Canvas* c = EnabledCanvasOn(at)) {
            // pass_ is null for an enabled canvas that no walk has reached yet; MarkPassDirty then
            // orders everything.
            MarkPassDirty(const_cast<Canvas*>(c->pass_));
            return;
        }
    }
    // Under no canvas: nothing draws it.
}

void UIService::MarkOrderDirty(const Graphic* graphic) {
    // A depth of -1 marks a graphic that no pass holds, so removing it changes no order. Only the
    // version moves on.
    if (graphic != nullptr && graphic->depth_ < 0) {
        ++hierarchyVersion_;
        return; // not in any pass's lists
    }
    MarkOrderDirty(graphic != nullptr ? graphic->gameObject() : nullptr);
}

void UIService::ClearPassOrder(Canvas* pass) {
    // Goes through the graphics recorded by the last walk, not the current hierarchy, so those
    // that have since moved elsewhere are reset too. Destroyed ones read as null and are skipped.
    if (auto it = passGraphics_.find(pass); it != passGraphics_.end()) {
        for (const auto& ref : it->second) {
            if (Graphic* g = ref.Get()) {
                g->depth_ = -1;
                g->drawOrder_ = 0;
            }
        }
        it->second.clear();
    }
    pass->nodes_.clear();
    pass->clipNodes_.clear();
    pass->graphics_.clear();
    pass->graphicNodes_.clear();
    pass->pass_ = nullptr;
}

// Nested canvases that drew in this pass hold their own graphic lists, so they are emptied along
// with it. They are recognised by pass_, which the walk sets.
void UIService::ResetPass(Canvas* pass) {
    ClearPassOrder(pass);
    for (Canvas* c : canvases_) {
        if (c->pass_ == pass && c != pass) {
            c->graphics_.clear();
            c->graphicNodes_.clear();
            c->pass_ = nullptr;
        }
    }
}

void UIService::RebuildOrder() {
    std::vector<std::pair<int, Canvas*>> keyed;
    for (Canvas* c : canvases_) {
        ClearPassOrder(c);
        // -1 means the canvas has no pass of its own; MarkPassDirty and EnsureOrder both test for
        // it.
        c->renderOrder_ = -1;
        if (c->IsSortingCanvas()) {
            keyed.emplace_back(c->OverlaySortKey(), c);
        }
    }
    // canvases_ is in creation order, so a stable sort leaves ties oldest first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted_.clear();
    for (const auto& [key, c] : keyed) {
        sorted_.push_back(c);
    }
    // All ranks are set before any pass is walked, because OrderPass derives its draw orders from
    // the rank. Keys 5, 0, 5 for A, B, C sort to B, A, C with ranks 0, 1, 2.
    for (size_t i = 0; i < sorted_.size(); ++i) {
        sorted_[i]->renderOrder_ = static_cast<int>(i);
    }
    for (Canvas* pass : sorted_) {
        OrderPass(pass);
    }
}

void UIService::OrderPass(Canvas* pass) {
    // Draw orders count within the pass, above every earlier pass's: one pass can be ordered alone.
    uint64_t next = (static_cast<uint64_t>(pass->renderOrder_) + 1) << 32;
    int depth = 0;
    std::vector<Ref<Graphic>>& ordered = passGraphics_[pass];
    ++stats_.passesOrdered;
    pass->orderStamp_ = ++orderClock_;
    // Visits parents before children and siblings in index order, carrying the nearest canvas and
    // the parent's node index down. An inactive object drops out with its whole subtree.
    std::function<void(const GameObject*, const Canvas*, int)> walk = [&](const GameObject* go, const Canvas* nearest,
                                                                          int parent) {
        if (!go->activeInHierarchy()) {
            return;
        }
        if (go != pass->gameObject()) {
            if (const Canvas* nested = EnabledCanvasOn(go)) {
                if (nested->overrideSorting) {
                    return; // its own pass
                }
                nearest = nested;
            }
        }
        const int node = static_cast<int>(pass->nodes_.size());
        const ICanvasRaycastFilter* clip = nullptr;
        // An object has at most one clip node: an enabled Mask wins over a RectMask2D.
        if (const Mask* m = ComponentOn<const Mask>(go); m != nullptr && m->isActiveAndEnabled()) {
            clip = m;
        } else if (const RectMask2D* r = ComponentOn<const RectMask2D>(go); r != nullptr && r->isActiveAndEnabled()) {
            clip = r;
        }
        pass->nodes_.push_back({go->transform(), FastCast<const RectTransform>(go->transform()), parent, node, clip});
        if (clip != nullptr) {
            pass->clipNodes_.push_back(node);
        }
        // Set even when the canvas has no graphics, so that MarkPassOf can later find the pass
        // from any object below it.
        nearest->pass_ = pass;
        for (const auto& c : go->Components()) {
            auto* g = FastCast<Graphic>(c.get());
            if (g == nullptr || !g->isActiveAndEnabled()) {
                continue;
            }
            // Depth counts from 0 across the whole pass, nested canvases included. graphics_ and
            // graphicNodes_ grow together, so equal indices belong to the same graphic.
            g->depth_ = depth++;
            g->drawOrder_ = ++next;
            nearest->graphics_.push_back(g);
            nearest->graphicNodes_.push_back(node);
            ordered.emplace_back(g);
        }
        // Children come after their parent's own graphics and so get higher draw orders, as do
        // later siblings.
        for (int k = 0; k < go->ChildCount(); ++k) {
            walk(go->GetChild(k), nearest, node);
        }
        // The end is one past the last descendant. With root 0, child 1, grandchild 2 and child 3,
        // node 1 ends at 3 and the root at 4. The node is looked up by index because the recursion
        // may have reallocated the vector.
        pass->nodes_[static_cast<size_t>(node)].end = static_cast<int>(pass->nodes_.size());
    };
    walk(pass->gameObject(), pass, -1);
}

void UIService::OnHierarchyChanged(RectTransform* rect) {
    if (rect == nullptr || shutDown_) {
        BumpHierarchy();
        return;
    }
    MarkOrderDirty(rect->gameObject());
    // The new parent's group lays the rect out; the old one notices its lost child by itself.
    if (auto* parent = FastCast<RectTransform>(rect->Parent())) {
        LayoutRebuilder::MarkLayoutForRebuild(parent);
    }
    LayoutRebuilder::MarkLayoutForRebuild(rect);
}

Vector2Int UIService::ScreenSize() const {
    const RenderService* rs = RenderService::Current();
    return rs != nullptr ? rs->ScreenSize() : Vector2Int{1080, 1920};
}

Renderer& UIService::MeasuringRenderer() {
    if (RenderService* rs = RenderService::Current()) {
        return rs->ActiveRenderer();
    }
    // Static because callers get a reference that must outlive this call.
    static NullRenderer estimate;
    return estimate;
}

void UIService::UpdateScreenCanvases() {
    const Vector2Int screen = ScreenSize();
    // By index: a fit may enable or disable canvases (their handlers run on size changes).
    for (size_t i = 0; i < canvases_.size(); ++i) {
        if (canvases_[i]->RefitIfChanged(screen)) {
            ++stats_.refits;
        }
    }
}

void UIService::MarkLayoutRootForRebuild(RectTransform* root) {
    if (root == nullptr || shutDown_) {
        return;
    }
    // The id set turns away a root that is already queued, so it is laid out once however often it
    // is marked.
    if (dirtyRootIds_.insert(root->GetInstanceID()).second) {
        dirtyRoots_.emplace_back(root);
    }
}

bool UIService::TakeDirtyLayout(RectTransform* rect) {
    if (rect == nullptr) {
        return false;
    }
    bool dirty = false;
    // Runs to the end even after a related root was found, because rect itself may still be
    // further on and has to leave the queue.
    for (auto it = dirtyRoots_.begin(); it != dirtyRoots_.end();) {
        RectTransform* root = it->Get();
        if (root == rect) {
            dirtyRootIds_.erase(rect->GetInstanceID());
            it = dirtyRoots_.erase(it);
            dirty = true;
            continue;
        }
        dirty = dirty || (root != nullptr && (root->IsChildOf(rect) || rect->IsChildOf(root)));
        ++it;
    }
    return dirty;
}

void UIService::RebuildLayouts() {
    // A rebuild can leave new work behind (a fitter resized a rect another layout depends on); settle it
    // within the frame, but never loop without end.
    for (int pass = 0; pass < 4 && !dirtyRoots_.empty(); ++pass) {
        // Takes the queue over whole, so roots marked during the rebuilds land in a fresh one for
        // the next round. What remains after four rounds stays queued.
        std::vector<Ref<RectTransform>> roots = std::move(dirtyRoots_);
        dirtyRoots_.clear();
        dirtyRootIds_.clear();
        std::vector<std::pair<int, RectTransform*>> byDepth;
        for (const auto& r : roots) {
            // Destroyed or inactive roots drop out here and are not queued again.
            if (RectTransform* rt = r.Get(); rt != nullptr && rt->gameObject()->activeInHierarchy()) {
                byDepth.emplace_back(DepthOf(rt), rt);
            }
        }
        std::stable_sort(byDepth.begin(), byDepth.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, rt] : byDepth) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
            ++stats_.layoutRebuilds;
        }
    }
}

void UIService::AddFading(Graphic* graphic) {
    if (graphic == nullptr || shutDown_) {
        return;
    }
    if (fadingIds_.insert(graphic->GetInstanceID()).second) {
        fading_.emplace_back(graphic);
        fadingOrder_.push_back(graphic->GetInstanceID());
    }
}

void UIService::AdvanceFades() {
    if (fading_.empty()) {
        return;
    }
    const float dt = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // By index: a graphic's change may start another fade.
    for (size_t i = 0; i < fading_.size(); ++i) {
        Graphic* g = fading_[i].Get();
        // A fade leaves the list when its graphic is gone, its fading_ flag was cleared, or
        // AdvanceFade returns false. An inactive graphic is not advanced and stays.
        if (g == nullptr || !g->fading_ || (g->isActiveAndEnabled() && !g->AdvanceFade(dt, unscaled))) {
            // Off the list at once: a fade started later in this loop adds the graphic again.
            fading_[i] = nullptr;
            // The id comes from fadingOrder_, since the graphic may no longer exist to be asked.
            fadingIds_.erase(fadingOrder_[i]);
        }
    }
    // Closes the gaps in both lists in step, keeping their order: A, null, C becomes A, C with
    // kept at 2. Fades added during the loop above sit at the end and survive.
    size_t kept = 0;
    for (size_t i = 0; i < fading_.size(); ++i) {
        if (fading_[i] == nullptr) {
            continue;
        }
        fading_[kept] = fading_[i];
        fadingOrder_[kept] = fadingOrder_[i];
        ++kept;
    }
    fading_.resize(kept);
    fadingOrder_.resize(kept);
}

void UIService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Tweens && !shutDown_) {
        AdvanceFades();
    }
    if (phase == FramePhase::Layout && !shutDown_) {
        // The order matters: layouts queued by a refit are settled in the same frame, and ordering
        // comes last so that it sees canvases switched on or off by either step. The counters then
        // cover everything since the previous layout phase.
        UpdateScreenCanvases();
        RebuildLayouts();
        EnsureOrder();
        lastStats_ = stats_;
        stats_ = {};
    }
}

void UIService::OnShutdown() {
    // Set before the clearing, so that later calls to add canvases, fades or layout roots return
    // early.
    shutDown_ = true;
    if (RenderService* rs = Engine::FindCurrentService<RenderService>()) {
        // Has to run before canvases_ is cleared, as that list says which overlays to remove.
        for (Canvas* c : canvases_) {
            rs->RemoveOverlay(c);
        }
    }
    canvases_.clear();
    sorted_.clear();
    dirtyRoots_.clear();
    dirtyRootIds_.clear();
    fading_.clear();
    fadingIds_.clear();
    fadingOrder_.clear();
    dirtyPasses_.clear();
    passGraphics_.clear();
}

} // namespace eng
