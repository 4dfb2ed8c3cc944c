#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Camera;
class Image;
class RectTransform;

// A value between minValue and maxValue, shown by a fill (stretched to the value along the slider's
// axis, or a filled image's fill amount) and a handle (anchored at the value). Pressing or dragging
// inside the slider's area sets the value under the pointer; the drag starts at once, without the
// event system's threshold.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using SliderEvent = UIEvent<float>;
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    // Listeners added at run time belong to the original; a copy starts without any.
    Slider(const Slider& other);

    SliderEvent onValueChanged;

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    // Clamped to [minValue, maxValue] (the bounds in either order) and rounded with wholeNumbers.
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a share of the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    // Shows the value on the fill and the handle.
    virtual void UpdateVisuals();
    virtual void Set(float value, bool sendCallback);

private:
    int Axis() const;
    bool Reversed() const;
    float ClampValue(float value) const;
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    RectTransform* FillContainer() const;
    RectTransform* HandleContainer() const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
    // Where in the handle the press landed, so dragging the handle doesn't jump it.
    Vector2 offset_{};
};

} // namespace eng
