#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class RectTransform;

// Components on a UI object that react when its rect changes size (layout, graphics, scroll views).
class IRectTransformDimensionsListener {
public:
    virtual ~IRectTransformDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The UI transform: a rectangle placed relative to the parent's rectangle by anchors and a pivot.
// The local position is derived: anchor reference point in the parent's rect + anchoredPosition, so
// Position() of a UI element is in the canvas's world units (screen pixels for overlay canvases).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    // Listeners belong to the original's components; a copy starts without any.
    RectTransform(const RectTransform& other);

    // Creates a UI object (with a RectTransform that Instantiate can copy) under parent.
    static GameObject* CreateObject(std::string name, Transform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Keeps anchoredPosition, so the rect moves around the new pivot (as the phone engine does).
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z}; }
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // Sets several values with one refresh (templates, layout).
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    // World-space corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Rect of the parent's RectTransform in its local space (zero when the parent is not one).
    Rect ParentRect() const;

    // Callbacks run after the rect changed size (after the components' OnRectTransformDimensionsChange).
    int AddDimensionsChangedListener(std::function<void(RectTransform&)> callback);
    void RemoveDimensionsChangedListener(int id);

    // Recomputes the local position from the anchored position (after the parent's rect changed).
    void RefreshFromParent();

    // Changes of size or pivot of any rect, for caches that depend on UI geometry.
    static uint32_t GeometryVersion();
    // When this rect or a rect under it last changed what the tree covers: a place, size, pivot or parent, or a
    // child added, removed, moved, shown or hidden. Values only grow; a cache of a whole panel compares them.
    uint64_t SubtreeChangeStamp() const { return subtreeStamp_; }
    // Gives this rect and the rects above it a new subtree stamp: for a change on the rect's object that
    // alters what the tree covers without moving the rect (a graphic's hit area).
    void MarkSubtreeChanged();

    void Serialize(Fields& fields) override;

protected:
    void OnLocalChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    // Updates the local position, then tells listeners and child rects when the rect changed.
    void Apply();
    Vector2 ParentSize() const;
    Vector2 ComputeSize() const;
    Vector2 AnchorReference() const;
    void NotifyDimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.f, 100.f};
    // The rect as last applied: children and listeners hear about changes against it.
    Vector2 size_{100.f, 100.f};
    Vector2 appliedSize_{-1.f, -1.f};
    Vector2 appliedPivot_{-1.f, -1.f};
    bool applying_ = false;
    uint64_t subtreeStamp_ = 0;
    struct Listener {
        int id;
        std::function<void(RectTransform&)> callback;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

} // namespace eng
