#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class BaseRaycaster;
class Canvas;
class EventSystem;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;
class Renderer;
class Transform;

// The UI's per-engine bookkeeping: the enabled canvases and their drawing order, the layout roots
// waiting for a rebuild, the screen size root canvases follow, and the event systems and raycasters
// that route pointers (so a second engine starts with none of the first one's). In the layout phase it fits the
// screen canvases to the screen and rebuilds dirty layouts; the render service then draws the
// canvases as overlays.
class UIService : public EngineService {
public:
    // What the UI did for one frame (from one layout phase to the next): an idle screen does nothing.
    struct FrameStats {
        int refits = 0;         // screen canvases fitted again
        int layoutRebuilds = 0; // layout roots laid out
        int passesOrdered = 0;  // canvas passes walked to order their graphics
    };

    UIService() = default;
    ~UIService() override;
    UIService(const UIService&) = delete;
    UIService& operator=(const UIService&) = delete;

    // The current engine's service (created on first use); null without an engine.
    static UIService* Current();
    // The current engine's service if it exists already (for tear-down paths).
    static UIService* Find();

    // ---- canvases and drawing order
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Every enabled canvas, in creation order.
    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    // The sorting canvases in the order they draw (last = topmost); recomputed when needed.
    const std::vector<Canvas*>& SortedCanvases();
    // Recomputes canvas order, graphic depths and draw orders when the hierarchy or a canvas setting
    // changed since the last time.
    void EnsureOrder();
    // Something that affects what is drawn in which order changed somewhere unknown: every pass is
    // ordered again.
    void BumpHierarchy() {
        ++hierarchyVersion_;
        orderAllDirty_ = true;
    }
    // Something under go that affects drawing order changed (a graphic or mask shown or hidden, an object
    // moved): only the pass that drew go is ordered again.
    void MarkOrderDirty(const GameObject* go);
    // The graphic leaves its pass (hidden, destroyed): that pass is ordered again.
    void MarkOrderDirty(const Graphic* graphic);
    // A child of parent was added, removed, moved, shown or hidden: its pass is ordered again (the canvas
    // each object draws on stays as it was, or a canvas of its own says otherwise).
    void MarkChildrenChanged(const GameObject* parent);
    uint32_t HierarchyVersion() const { return hierarchyVersion_; }
    // A rect moved to another parent or sibling index.
    void OnHierarchyChanged(RectTransform* rect);

    // Canvases take their creation sequence from here: later canvases draw over equal ones.
    uint64_t NextCanvasSequence() { return nextCanvasSequence_++; }

    // ---- event routing
    // The enabled event systems, in the order they were enabled; the first is the current one.
    std::vector<Ref<EventSystem>>& EventSystems() { return eventSystems_; }
    // The enabled raycasters, in the order they were enabled.
    std::vector<Ref<BaseRaycaster>>& Raycasters() { return raycasters_; }
    uint64_t NextRaycasterSequence() { return nextRaycasterSequence_++; }

    // ---- screen
    // The render service's screen (its renderer's, else the default portrait reference size).
    Vector2Int ScreenSize() const;
    // Fits the root screen-space canvases to the screen (scaler included) where the screen or their
    // settings changed since their last fit.
    void UpdateScreenCanvases();
    // The renderer texts are measured with: the render service's renderer when one is set, else the
    // null renderer's estimate (so layout works headless).
    static Renderer& MeasuringRenderer();

    // ---- cross-fades
    // The graphic is cross-fading: moved on each frame in the tween phase until it ends (kept, not moved,
    // while it is inactive).
    void AddFading(Graphic* graphic);

    // ---- layout
    void MarkLayoutRootForRebuild(RectTransform* root);
    bool IsRebuildingLayout() const { return rebuildingLayout_ > 0; }
    // Rebuilds every dirty layout root, parents first.
    void RebuildLayouts();
    // Whether a queued root is rect, above it or inside its tree, so that rect's last layout is out of date;
    // rect itself leaves the queue (its caller lays it out now), the others wait for the layout phase.
    bool TakeDirtyLayout(RectTransform* rect);
    // Scopes a layout rebuild: marks raised while it runs are dropped (the rebuild sets those sizes).
    void BeginRebuild() { ++rebuildingLayout_; }
    void EndRebuild() { --rebuildingLayout_; }

    // Layout has its phase to itself; cross-fades move with the tweens.

    static constexpr int kFrameOrder = 800;

    const FrameStats& LastFrameStats() const { return lastStats_; }

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    uint64_t CanvasSignature() const;
    void RebuildOrder();
    void MarkPassDirty(Canvas* pass);
    void MarkPassOf(const GameObject* go);
    // Forgets the order a pass gave its graphics (and, for ResetPass, its nested canvases' lists).
    void ClearPassOrder(Canvas* pass);
    void ResetPass(Canvas* pass);
    // Walks one sorting canvas's objects: node list, graphics in order, depths and draw orders.
    void OrderPass(Canvas* pass);
    void AdvanceFades();
    void ReRegisterOverlays();

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    // The lists keep their members' instance ids in a set, so that adding is not a scan of the list.
    std::vector<Ref<RectTransform>> dirtyRoots_;
    std::unordered_set<int> dirtyRootIds_;
    std::vector<Ref<Graphic>> fading_;
    std::unordered_set<int> fadingIds_;
    std::vector<int> fadingOrder_; // fading_'s instance ids, in its order
    // Each sorting canvas's graphics as its pass ordered them, to clear when it is ordered again.
    std::unordered_map<const Canvas*, std::vector<Ref<Graphic>>> passGraphics_;
    // Passes to order again at the next EnsureOrder (unless all are).
    std::vector<Ref<Canvas>> dirtyPasses_;
    bool orderAllDirty_ = true;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<BaseRaycaster>> raycasters_;
    uint64_t nextCanvasSequence_ = 1;
    uint64_t nextRaycasterSequence_ = 1;
    uint32_t hierarchyVersion_ = 1;
    uint64_t orderedSignature_ = 0;
    uint64_t orderClock_ = 0; // hands out the passes' order stamps
    FrameStats stats_;
    FrameStats lastStats_;
    int rebuildingLayout_ = 0;
    bool shutDown_ = false;
};

} // namespace eng
