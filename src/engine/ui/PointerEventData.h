#pragma once

#include "engine/base/Vector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace eng {

class Camera;
class EventSystem;

// Which mouse button a pointer event is about; touches count as the left button.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// What every UI event carries: whether a handler already took it.
class BaseEventData {
public:
    BaseEventData() = default;
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    EventSystem* eventSystem() const;
    // The event system's selection when the event was sent.
    GameObject* selectedObject() const;

private:
    Ref<EventSystem> eventSystem_;
};

// One pointer (the mouse or a finger) as the event system tracks it from press to release. Handlers
// receive it with every pointer event; positions are screen pixels with the origin at the bottom-left.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // -1 is the mouse (left button); fingers use their finger id.
    int pointerId = -1;
    Vector2 position{};
    // Movement since the last frame.
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    InputButton button = InputButton::Left;
    // Presses in quick succession on the same object, this one included.
    int clickCount = 0;
    // Unscaled time of the last press.
    double clickTime = 0.0;

    // The object that took the press (its pointer-down handler, else its click handler).
    Ref<GameObject> pointerPress;
    // The object that was hit when the press began, handler or not.
    Ref<GameObject> rawPointerPress;
    // The click handler the press would click, if released over it again.
    Ref<GameObject> pointerClick;
    // The object receiving drag events.
    Ref<GameObject> pointerDrag;
    // The object the pointer is over (entered), and every object whose enter handler ran.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The press last landed on this object (for clickCount).
    Ref<GameObject> lastPress;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    // Drags start only past the event system's threshold; a drag handler may turn this off when the
    // potential drag is announced (sliders do, to follow the finger at once).
    bool useDragThreshold = true;

    // The camera the press was seen through (null for overlay canvases).
    Camera* pressEventCamera() const;
    // The camera the current hit was seen through.
    Camera* enterEventCamera() const;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.f; }
};

} // namespace eng
