#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/OverlayDrawer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Graphic;
class ICanvasRaycastFilter;
class RectTransform;
class Renderer;
struct UIDrawContext;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A surface that UI graphics draw on. A root canvas in screen space takes the size of the screen
// divided by its scale factor (set by a CanvasScaler), so children lay out in reference units while
// world positions stay in screen pixels. A nested canvas draws with its root unless it overrides
// sorting; then it draws in its own pass, ordered among all canvases by its sorting order.
// World-space canvases are drawn through the main camera (or worldCamera).
class Canvas : public Behaviour, public OverlayDrawer {
public:
    Canvas() = default;
    // A copy is a new canvas: it gets its own place in the creation order and draw lists.
    Canvas(const Canvas& other);
    ~Canvas() override;

    // Used by root canvases; nested ones follow their root.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera: the camera the canvas faces (none: drawn as overlay). WorldSpace: the camera
    // drawn through (none: the main camera).
    Ref<Camera> worldCamera;
    // ScreenSpaceCamera: distance of the canvas plane in front of the camera.
    float planeDistance = 100.f;
    int sortingOrder = 0;
    // A nested canvas with this on sorts by its own sortingOrder instead of drawing with its parent.
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    bool pixelPerfect = false;
    // Sprite pixels per canvas unit at scale 1 (sliced borders, native sizes).
    float referencePixelsPerUnit = 100.f;

    float scaleFactor() const { return scaleFactor_; }
    // Clamped to a small positive value: zero would collapse the canvas.
    void SetScaleFactor(float factor);

    RectTransform* rectTransform() const;
    // The topmost enabled canvas above (or this one).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }
    // Draws in its own pass: a root canvas, or a nested one with overrideSorting.
    bool IsSortingCanvas() const;
    // The canvas whose pass draws this one.
    Canvas* SortingCanvas() const;
    // The render mode as drawn (the root's).
    RenderMode EffectiveRenderMode() const;
    // The sorting order as drawn (the sorting canvas's).
    int EffectiveSortingOrder() const;
    // The camera screen conversions go through: null for overlay canvases (world units are pixels).
    Camera* EventCamera() const;

    // This canvas's world space ↔ screen pixels (bottom-left origin).
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    // False when the point can't be mapped (a world-space canvas without a camera).
    bool ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;

    // Graphics whose nearest canvas is this one, in draw order (valid until the hierarchy changes).
    const std::vector<Graphic*>& GraphicsInOrder() const;
    // The objects of a drawing pass as the order pass walked them, parents before children, so a raycast
    // carries its ray down the tree once per object instead of once per graphic.
    struct Node {
        const Transform* transform;
        const RectTransform* rect; // the same transform when it is a RectTransform, else null
        int parent;                // index in the same list; -1 for the pass canvas's own object
        int end;                   // one past the last node of its subtree
        // A mask on the object (Mask or RectMask2D): a point it refuses hits nothing below it.
        const ICanvasRaycastFilter* clip;
    };
    // The nodes of the pass this canvas draws in, and for each of GraphicsInOrder() its node there (valid
    // while GraphicsInOrder() is).
    const std::vector<Node>& PassNodes() const;
    const std::vector<int>& GraphicNodes() const { return graphicNodes_; }
    // The nodes of PassNodes() with a mask, in order.
    const std::vector<int>& ClipNodes() const;
    // Changes each time the pass this canvas draws in makes its node and graphic lists again (as of the last
    // order pass; 0 while it draws in none). Caches built on those lists compare it.
    uint64_t OrderStamp() const { return pass_ != nullptr ? pass_->orderStamp_ : 0; }
    // Position of this canvas's pass among all passes (0 = drawn first); -1 when it draws in another's.
    int RenderOrder() const;

    // Draws this canvas's pass (nothing unless it is a sorting canvas).
    void Draw(Renderer& renderer) const;

    // OverlayDrawer: the render service draws every canvas pass after the world.
    int OverlaySortKey() const override;
    void DrawOverlay(Renderer& renderer) override { Draw(renderer); }

    // Every sorting canvas, in the order they are drawn (last = topmost).
    static std::vector<Canvas*> SortedCanvases();
    // Fits the screen canvases and rebuilds dirty layouts now (normally done in the layout phase).
    static void ForceUpdateCanvases();

    // Fits a root screen-space canvas to a screen of that size (its scaler included).
    void FitToScreen(Vector2Int screen);
    // Fits it only when something the fit depends on changed since the last fit (the screen, the scaler's
    // answer, the mode, the camera, the rect itself); true when it refit. The layout phase calls this.
    bool RefitIfChanged(Vector2Int screen);

    void Serialize(Fields& fields) override;

    // Creation order breaks ties between equal sorting orders.
    uint64_t CreationSequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UIService;
    void DrawNode(const GameObject* go, UIDrawContext& context) const;
    uint64_t FitKey(Vector2Int screen) const;

    uint64_t sequence_ = 0;
    float scaleFactor_ = 1.f;
    // What the last fit was made for (0: no fit yet).
    uint64_t fitKey_ = 0;
    // Written by the order pass.
    mutable std::vector<Graphic*> graphics_;
    mutable std::vector<int> graphicNodes_;
    mutable std::vector<Node> nodes_; // a sorting canvas's pass
    mutable std::vector<int> clipNodes_;
    mutable const Canvas* pass_ = nullptr;
    mutable uint64_t orderStamp_ = 0; // a sorting canvas's: when its pass was last ordered
    mutable int renderOrder_ = -1;
};

} // namespace eng
