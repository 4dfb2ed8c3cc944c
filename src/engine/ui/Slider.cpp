/*
 * Keeps a number within a range and shows it by placing the anchors of the fill and handle rects
 * inside their parents. Changes of value and range pass through Set, which clamps, ignores what
 * stays the same and raises onValueChanged when asked to; UpdateVisuals derives the anchors from
 * normalizedValue. Dragging goes the other way: OnPointerDown stores where the handle was gripped,
 * and UpdateDrag turns the pointer position into a share of the track for SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace eng {
namespace {

float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxisOf(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// NaN compares unequal even to itself, so once stored it would defeat the tests for an unchanged
// value.
bool Finite(float v, const char* what) {
    if (std::isfinite(v)) {
        return true;
    }
    Log::Warning(std::string("Slider: ") + what + " is not a finite number; ignored");
    return false;
}

} // namespace

Slider::Slider(const Slider& other)
    : Selectable(other), fillRect_(other.fillRect_), handleRect_(other.handleRect_), direction_(other.direction_),
      minValue_(other.minValue_), maxValue_(other.maxValue_), wholeNumbers_(other.wholeNumbers_), value_(other.value_) {
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (!Finite(value, "minValue") || value == minValue_) {
        return;
    }
    minValue_ = value;
    Set(value_, true);
    // Needed even when Set changed nothing, because the share moves with the range: value 5 in 0
    // to 10 sits at 0.5, but at 0 once the minimum is 5.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (!Finite(value, "maxValue") || value == maxValue_) {
        return;
    }
    maxValue_ = value;
    // Clamps the old value into the new range and tells listeners if it moved: 7 becomes 4 when
    // the maximum drops to 4.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) {
        return;
    }
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The ends may be given in reverse, such as 10 and 0. Clamping needs them sorted, while the
    // normalised value keeps their given order.
    const float lo = Mathf::Min(minValue_, maxValue_);
    const float hi = Mathf::Max(minValue_, maxValue_);
    float v = Mathf::Clamp(value, lo, hi);
    if (wholeNumbers_) {
        v = Mathf::Round(v);
    }
    return v;
}

float Slider::value() const {
    // Rounds on reading too, since Serialize hands out value_ without passing it through
    // ClampValue.
    return wholeNumbers_ ? Mathf::Round(value_) : value_;
}

float Slider::normalizedValue() const {
    // Equal ends leave no span to divide by.
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    if (!Finite(value, "normalizedValue")) {
        return;
    }
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::Set(float value, bool sendCallback) {
    if (!Finite(value, "value")) {
        return;
    }
    const float v = ClampValue(value);
    // Compares after clamping and rounding: with whole numbers, going from 2 to 2.4 is no change
    // and raises nothing.
    if (v == value_) {
        return;
    }
    // The value and the visuals are up to date before listeners run, so one that reads or sets the
    // slider finds it consistent.
    value_ = v;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged.Invoke(v);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a loaded value into range without telling listeners. Set returns early when nothing
    // changed, hence the separate UpdateVisuals.
    Set(value_, false);
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

// True when the value grows against the axis, from the right or from the top; the share is then
// mirrored, 0.3 to 0.7.
bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

RectTransform* Slider::FillContainer() const {
    RectTransform* fill = fillRect_.Get();
    // The slider's own rect is refused, as moving its anchors would move the whole slider.
    if (fill == nullptr || fill == transform()) {
        return nullptr;
    }
    return dynamic_cast<RectTransform*>(fill->Parent());
}

RectTransform* Slider::HandleContainer() const {
    RectTransform* handle = handleRect_.Get();
    if (handle == nullptr || handle == transform()) {
        return nullptr;
    }
    return dynamic_cast<RectTransform*>(handle->Parent());
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    // At 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed. A Filled image
    // covers the whole parent and shows the share by its fill amount.
    if (RectTransform* fill = fillRect_.Get(); fill != nullptr && FillContainer() != nullptr) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        auto* fillImage = fill->GetComponent<Image>();
        if (fillImage != nullptr && fillImage->type() == Image::Type::Filled) {
            fillImage->SetFillAmount(n);
        } else if (Reversed()) {
            SetAxisOf(anchorMin, axis, 1.f - n);
        } else {
            SetAxisOf(anchorMax, axis, n);
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get(); handle != nullptr && HandleContainer() != nullptr) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        const float at = Reversed() ? 1.f - n : n;
        // Equal anchors pin the handle to one point along the axis; across it the handle stretches
        // with its parent.
        SetAxisOf(anchorMin, axis, at);
        SetAxisOf(anchorMax, axis, at);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* area = HandleContainer();
    if (area == nullptr) {
        area = FillContainer();
    }
    const int axis = Axis();
    // An area without length would make the division below meaningless.
    if (area == nullptr || AxisOf(area->rect().Size(), axis) <= 0.f) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, camera, local)) {
        return;
    }
    const Rect r = area->rect();
    // Measures from the rect's corner instead of its pivot. On a track from -100 to 100, a local
    // 50 becomes 150; less a grip offset of 10, that is 140 / 200 = 0.7.
    local -= r.Position();
    const float t = Mathf::Clamp01(AxisOf(local - offset_, axis) / AxisOf(r.Size(), axis));
    SetNormalizedValue(Reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    offset_ = Vector2::Zero();
    RectTransform* handle = handleRect_.Get();
    const Vector2 pressAt = eventData.pointerPressRaycast.screenPosition;
    // Gripping the handle keeps the value and remembers the point held, so the handle doesn't jump
    // to the pointer when dragged. A press elsewhere moves the value there at once.
    if (HandleContainer() != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, pressAt, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, pressAt, eventData.pressEventCamera(),
                                                                     local)) {
            offset_ = local;
        }
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) {
        return;
    }
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Dragging starts with the first movement, so small adjustments aren't swallowed by the
    // threshold.
    eventData.useDragThreshold = false;
}

void Slider::Serialize(Fields& fields) {
    Selectable::Serialize(fields);
    fields.Field("fillRect", fillRect_);
    fields.Field("handleRect", handleRect_);
    fields.Field("direction", direction_);
    fields.Field("minValue", minValue_);
    fields.Field("maxValue", maxValue_);
    fields.Field("wholeNumbers", wholeNumbers_);
    fields.Field("value", value_);
}

} // namespace eng
