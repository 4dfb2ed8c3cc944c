#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

// A scroll view: the content rect moves inside the viewport when dragged or scrolled. Content smaller
// than the view doesn't scroll. Past the edges it springs back (Elastic), stops (Clamped) or goes on
// (Unrestricted); released, it glides on with its velocity, slowed by decelerationRate per second.
// The glide and the spring run in LateUpdate on unscaled frame time, so they are the same on every run.
// Subclasses (recycling lists) override the drag handlers, LateUpdate and the position setters and
// call these versions from theirs.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    using ScrollRectEvent = UIEvent<Vector2>;
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    // Listeners added at run time belong to the original; a copy starts without any, at rest.
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content;
    // The visible area; the scroll rect's own rect when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes (roughly) to bring overstretched content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity kept after one second.
    float decelerationRate = 0.135f;
    // Content units per unit of scroll wheel.
    float scrollSensitivity = 1.f;
    // Raised with the normalised position whenever the content or the view moved or changed size.
    ScrollRectEvent onValueChanged;

    RectTransform* rectTransform() const;
    RectTransform* viewRect() const;

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    // Stops the glide (a drag in progress goes on).
    void StopMovement() { velocity_ = Vector2::Zero(); }

    // 0 at the left/bottom edge, 1 at the right/top edge, per axis. Content no larger than the view
    // reads 0 or 1 depending on which side it overhangs.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the content (only along the axes that scroll).
    virtual void SetContentAnchoredPosition(Vector2 position);
    // Moves the content so that the axis (0 horizontal, 1 vertical) reads the normalised value; stops
    // the glide on that axis.
    virtual void SetNormalizedPosition(float value, int axis);
    // Recomputes the view and content bounds (in the view's space).
    void UpdateBounds() const;
    // How far the content must move (after moving by delta) to be back inside its limits.
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdatePrevData();
    // Brings layouts that were marked dirty up to date first, so sizes are current.
    void EnsureLayoutHasRebuilt() const;

    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;

private:
    Bounds ContentBoundsInView() const;
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_{};
    Vector2 contentStartPosition_{};
    Vector2 prevPosition_{};
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
};

} // namespace eng
