#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace eng {

struct PointerSample;

// Routes the pointers of each frame (the mouse and every finger) to UI and world objects, right after
// the input of the frame is applied: press → pointer down on the topmost hit (bubbling up to the first
// handler); release → pointer up, and a click when released over the same click handler without
// having moved past the drag threshold; movement past the threshold → begin drag, drag, end drag to
// the drag handler; enter/exit as the object under the pointer changes; the scroll wheel → scroll.
// Put one on an object of the scene; the first one enabled is the current one and the only one that
// routes. Disabling it stops all routing.
class EventSystem : public Behaviour {
public:
    EventSystem() = default;
    // A copy starts with no pointers and no selection.
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The event system in use, or null when none is enabled.
    static EventSystem* current();
    // Makes an enabled event system the current one.
    static void SetCurrent(EventSystem* eventSystem);

    // Movement in pixels before a press becomes a drag (and stops being a click).
    int pixelDragThreshold = 10;
    // Selected when the event system is enabled.
    Ref<GameObject> firstSelectedGameObject;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old selection (IDeselectHandler) and selects the new one (ISelectHandler).
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer (-1: the mouse; else a finger id) is over an object that raycasters report,
    // as of this frame's routing. A finger counts on the frame it lifts, not after.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every object under the screen point, topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    // The pointer's data as last routed; null for a pointer not seen this frame.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    // Routes one frame of pointers. The input system calls it through its frame listener; exposed for
    // tools that feed pointers of their own.
    void Process(const std::vector<PointerSample>& pointers);

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        std::unique_ptr<PointerEventData> data;
        int seenFrame = -1;
        bool isTouch = false;
    };

    Pointer& PointerFor(int pointerId, bool isTouch);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool canceled, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData);
    bool PastThreshold(const PointerEventData& data) const;
    // Ends every press, drag and hover (with their events unless we are being destroyed).
    void ReleasePointers();

    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<Pointer> pointers_;
    std::vector<RaycastResult> raycastScratch_;
    int listenerId_ = 0;
    int frame_ = 0;
    bool processing_ = false;
    bool releasePending_ = false;
};

} // namespace eng
