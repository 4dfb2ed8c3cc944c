/*
 * Moves a content rect inside a view rect by drag, wheel, inertia and spring, and converts its
 * place to and from a normalised position. UpdateBounds measures both rects in the view's local
 * space, and CalculateOffset works on those stored bounds, so they must match the content's
 * current position when it runs. Pointer events move the content at once. LateUpdate then springs
 * or coasts it, tracks its speed during a drag, and invokes onValueChanged when position or bounds
 * differ from those saved by UpdatePrevData.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIService.h"

#include <cmath>

namespace eng {
namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Takes a copy so that temporaries such as Min() can be read; the Vector2 overload returns a
// reference to write through.
float At(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Content bounds are padded out to the view's size, growing away from the content's pivot: content
// smaller than the view can't scroll, and a list anchored at its top grows downwards.
void AdjustBounds(const Bounds& view, Vector2 contentPivot, Vector3& contentSize, Vector3& contentPos) {
    const Vector3 excess = view.Size() - contentSize;
    if (excess.x > 0.f) {
        contentPos.x -= excess.x * (contentPivot.x - 0.5f);
        contentSize.x = view.Size().x;
    }
    if (excess.y > 0.f) {
        // With a view 100 tall and content 60 tall with pivot 1, the excess is 40: the centre
        // drops by 40 * 0.5 = 20 and the height becomes 100, so the top edge stays put.
        contentPos.y -= excess.y * (contentPivot.y - 0.5f);
        contentSize.y = view.Size().y;
    }
}

} // namespace

// Copies the settings only; members not listed, such as velocity and drag state, take their
// initial values.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other), content(other.content), viewport(other.viewport), horizontal(other.horizontal),
      vertical(other.vertical), movementType(other.movementType), elasticity(other.elasticity), inertia(other.inertia),
      decelerationRate(other.decelerationRate), scrollSensitivity(other.scrollSensitivity) {}

RectTransform* ScrollRect::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport.Get();
    return v != nullptr ? v : rectTransform();
}

void ScrollRect::OnEnable() {
    if (content != nullptr) {
        UpdateBounds();
        // Gives LateUpdate the state at enabling to compare with, so older saved values do not
        // count as a change.
        UpdatePrevData();
    }
}

void ScrollRect::OnDisable() {
    // Cleared so that a view enabled again neither coasts on nor takes up a drag begun before.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    // Skipped during a layout rebuild, which would otherwise be entered again from inside itself.
    if (UIService* ui = UIService::Find(); ui != nullptr && !ui->IsRebuildingLayout()) {
        ui->RebuildLayouts();
    }
}

Bounds ScrollRect::ContentBoundsInView() const {
    const RectTransform* c = content.Get();
    const RectTransform* view = viewRect();
    if (c == nullptr || view == nullptr) {
        return {};
    }
    Vector3 corners[4];
    // Going through world space takes in any scale or rotation between content and view; the
    // result is the box around the corners along the view's axes.
    c->GetWorldCorners(corners);
    Vector3 lo = view->InverseTransformPoint(corners[0]);
    Vector3 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vector3 p = view->InverseTransformPoint(corners[i]);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

void ScrollRect::UpdateBounds() const {
    const RectTransform* view = viewRect();
    if (view == nullptr) {
        viewBounds_ = {};
        contentBounds_ = {};
        return;
    }
    const Rect r = view->rect();
    viewBounds_ = Bounds(Vector3(r.Center(), 0.f), Vector3(r.Size(), 0.f));
    contentBounds_ = ContentBoundsInView();
    const RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    Vector3 size = contentBounds_.Size();
    Vector3 pos = contentBounds_.center;
    // After this the stored content bounds are at least as large as the view on both axes, which
    // the offset and normalised position code build on.
    AdjustBounds(viewBounds_, c->pivot(), size, pos);
    contentBounds_.SetSize(size);
    contentBounds_.center = pos;

    // Clamped content that shrank and left a gap at an edge is pulled back by LateUpdate's offset.
}

// Returns the correction to add to a content move of delta so that no gap is left at a view edge.
// With the view at 0 to 100, content at 0 to 300 and delta 20 on x, the content's minimum lands at
// 20, so the offset is -20. An axis that is switched off gets zero, and gaps up to 0.001 are
// ignored so that rounding does not count as one.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector3 vMin = viewBounds_.Min(), vMax = viewBounds_.Max();
    Vector2 min{contentBounds_.Min().x, contentBounds_.Min().y};
    Vector2 max{contentBounds_.Max().x, contentBounds_.Max().y};
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = vMax.x - max.x;
        const float minOffset = vMin.x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = vMax.y - max.y;
        const float minOffset = vMin.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Grows with the stretch but stays below the view size: in a view of 100, a stretch of 100 gives
// 100 * (1 - 1 / 1.55), about 35.5, and one of 1000 about 84.6. The sign follows the stretch.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) {
        return 0.f;
    }
    return (1.f - (1.f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.f))) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    const Vector2 current = c->anchoredPosition();
    // Axes that are switched off keep their coordinate here, so callers can work out both without
    // checking.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float c = contentBounds_.Size().x, v = viewBounds_.Size().x;
    // Content that fits has nothing hidden, and dividing by c - v would be a division by zero or
    // nearly so; the result is then just 0 or 1.
    if (c <= v || Mathf::Approximately(c, v)) {
        return viewBounds_.Min().x > contentBounds_.Min().x ? 1.f : 0.f;
    }
    // With the view at 0 to 100 and content at -50 to 250 this is 50 / 200 = 0.25. Content pulled
    // past an edge gives values below 0 or above 1.
    return (viewBounds_.Min().x - contentBounds_.Min().x) / (c - v);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float c = contentBounds_.Size().y, v = viewBounds_.Size().y;
    if (c <= v || Mathf::Approximately(c, v)) {
        return viewBounds_.Min().y > contentBounds_.Min().y ? 1.f : 0.f;
    }
    // The bottom end is 0 and the top end 1, as y grows upwards.
    return (viewBounds_.Min().y - contentBounds_.Min().y) / (c - v);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!std::isfinite(value) || (axis != 0 && axis != 1)) {
        Log::Warning("ScrollRect '" + Name() + "': normalised position needs a finite value on axis 0 or 1; ignored");
        return;
    }
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = At(contentBounds_.Size(), axis) - At(viewBounds_.Size(), axis);
    // Reverses the getters' formula. With the view at 0 to 100, content at -50 to 250 and value
    // 0.75, the minimum must be 0 - 0.75 * 200 = -150, a shift of -100. The value is not clamped.
    const float contentMin = At(viewBounds_.Min(), axis) - value * hidden;
    const float shift = contentMin - At(contentBounds_.Min(), axis);
    if (std::fabs(shift) > 0.01f) {
        Vector2 anchored = c->anchoredPosition();
        At(anchored, axis) += shift;
        // Set on the content directly, so this also moves an axis whose scrolling is switched off.
        c->SetAnchoredPosition(anchored);
        // Otherwise inertia would carry the content away from the position just set.
        At(velocity_, axis) = 0.f;
        UpdateBounds();
    }
}

void ScrollRect::UpdatePrevData() {
    const RectTransform* c = content.Get();
    prevPosition_ = c != nullptr ? c->anchoredPosition() : Vector2::Zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    // A press stops coasting content even when no drag follows.
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || content == nullptr) {
        return;
    }
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    // Cursor and content starts stay fixed for the whole drag. OnDrag adds the total pointer
    // travel to them, so small errors do not add up over many events.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || content == nullptr) {
        return;
    }
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), localCursor)) {
        return;
    }
    UpdateBounds();
    const Vector2 pointerDelta = localCursor - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // Past an edge the content follows the finger ever more slowly.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // The offset first puts the content back at the edge; Elastic then gives part of the stretch
    // back. In a view 100 wide, a finger 100 past the left edge gives offset -100 and a
    // RubberDelta of about -35.5, so the content rests 35.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.f) {
            position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        }
        if (offset.y != 0.f) {
            position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    // The velocity is kept, so LateUpdate lets the content coast on from the speed of the drag.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || content == nullptr) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1.f;
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel still
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.f;
    }
    if (eventData.IsScrolling()) {
        // Holds until the end of the next LateUpdate, where it makes the spring slower.
        scrolling_ = true;
    }
    Vector2 position = content->anchoredPosition();
    position += delta * scrollSensitivity;
    // Clamped content stops at the edge here; Elastic content may pass it and is sprung back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    // Also guards the division by dt below.
    if (dt > 0.f) {
        if (!dragging_ && (!(offset == Vector2::Zero()) || !(velocity_ == Vector2::Zero()))) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && At(offset, axis) != 0.f) {
                    // Spring back towards the edge.
                    float speed = At(velocity_, axis);
                    // Three times the smoothing time while the wheel turns, so the spring works
                    // less strongly against the wheel.
                    const float smoothTime = scrolling_ ? elasticity * 3.f : elasticity;
                    const float from = At(position, axis);
                    At(position, axis) =
                        Mathf::SmoothDamp(from, from + At(offset, axis), speed, smoothTime, Mathf::Infinity, dt);
                    // Slow remainders are cut to zero, because the check above keeps moving the
                    // content for as long as the velocity is not exactly zero.
                    if (std::fabs(speed) < 1.f) {
                        speed = 0.f;
                    }
                    At(velocity_, axis) = speed;
                } else if (inertia) {
                    // decelerationRate is the share of speed left after one second, whatever the
                    // frame rate: at 0.1, a speed of 1000 falls to about 316 after half a second
                    // and to 100 after a full one.
                    At(velocity_, axis) *= std::pow(decelerationRate, dt);
                    if (std::fabs(At(velocity_, axis)) < 1.f) {
                        At(velocity_, axis) = 0.f;
                    }
                    At(position, axis) += At(velocity_, axis) * dt;
                } else {
                    At(velocity_, axis) = 0.f;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Coasting may have gone past an edge. The move is not applied yet, so the stored
                // bounds still fit the current position and the difference is passed as delta.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // The release velocity: how fast the finger moved the content lately.
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Blended to even out jitter: at a frame time of 0.02 the velocity goes a fifth of the
            // way to the newest speed.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.f);
        }
    }
    // Bounds are compared as well, so a resized view or content is reported even when the content
    // did not move.
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        onValueChanged.Invoke(normalizedPosition());
        // Saved after the callback, so a listener's own SetNormalizedPosition is not reported
        // again in the next frame.
        UpdatePrevData();
    }
    scrolling_ = false;
}

// Stores settings only; velocity, drag state and saved bounds are left out.
void ScrollRect::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("content", content);
    fields.Field("viewport", viewport);
    fields.Field("horizontal", horizontal);
    fields.Field("vertical", vertical);
    fields.Field("movementType", movementType);
    fields.Field("elasticity", elasticity);
    fields.Field("inertia", inertia);
    fields.Field("decelerationRate", decelerationRate);
    fields.Field("scrollSensitivity", scrollSensitivity);
}

} // namespace eng
