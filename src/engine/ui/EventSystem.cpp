/*
 * Turns the pointer samples of a frame into press, click, drag, hover and scroll events for UI
 * objects. Enabled systems share a list in UIService and each listens for input frames, but the
 * front one alone routes. Process raycasts every sample, stores the top hit in that pointer's data
 * and passes the data through the press, release, move, drag and scroll steps. That data lives
 * across frames, which is how a release finds its press. Handlers may disable the system midway,
 * so dropping the pointers is then put off until routing stops.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSample.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UIService.h"

#include <algorithm>

namespace eng {
namespace {

// Presses on the same object closer together than this count as one multi-click.
constexpr double kMultiClickSeconds = 0.3;

// The current engine's enabled event systems, in the order they were enabled; the first is the current
// one. Null when the engine has no UI bookkeeping yet (and so no event system).
std::vector<Ref<EventSystem>>* Systems(bool create) {
    // Lookups use Find and may come back with nothing; registration asks for Current instead.
    UIService* ui = create ? UIService::Current() : UIService::Find();
    if (ui == nullptr) {
        return nullptr;
    }
    auto& all = ui->EventSystems();
    // Dead references are dropped on every call, so callers may take the front entry as a live
    // system.
    std::erase_if(all, [](const Ref<EventSystem>& e) { return e == nullptr; });
    return &all;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    for (; go != nullptr; go = go->Parent()) {
        if (go == ancestor) {
            return true;
        }
    }
    return false;
}

// Climbs from a until an ancestor also holds b. Either object can itself be the answer: for a
// button and its own label it is the button. Objects in separate trees give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* t = a; t != nullptr; t = t->Parent()) {
        if (IsAncestorOrSelf(t, b)) {
            return t;
        }
    }
    return nullptr;
}

// Pairs a hit with its raycaster's ordering, gathered beforehand so that sorting only compares
// stored values.
struct Ranked {
    RaycastResult result;
    RaycasterOrder order;
    uint64_t raycaster = 0;
};

// Topmost first. Hits of one raycaster keep that raycaster's order; UI hits of different raycasters
// compare by depth only when they share a sorting canvas, and world hits never compare by distance
// across raycasters, so the order is strict and the same on every run.
bool Above(const Ranked& a, const Ranked& b) {
    const RaycasterOrder& oa = a.order;
    const RaycasterOrder& ob = b.order;
    if (oa.tier != ob.tier) {
        return oa.tier > ob.tier;
    }
    if (oa.overlay != ob.overlay) {
        return oa.overlay > ob.overlay;
    }
    if (oa.cameraDepth != ob.cameraDepth) {
        return oa.cameraDepth > ob.cameraDepth;
    }
    if (oa.renderRank != ob.renderRank) {
        return oa.renderRank > ob.renderRank;
    }
    if (a.result.sortingLayer != b.result.sortingLayer) {
        return a.result.sortingLayer > b.result.sortingLayer;
    }
    if (a.result.sortingOrder != b.result.sortingOrder) {
        return a.result.sortingOrder > b.result.sortingOrder;
    }
    if (oa.sequence != ob.sequence) {
        return oa.sequence > ob.sequence;
    }
    // Must come before depth and distance, or those could reshuffle hits the raycaster has already
    // ranked by index.
    if (a.raycaster == b.raycaster) {
        return a.result.index < b.result.index;
    }
    // Depth and distance count for tier 1 alone; other tiers go straight to the final tie-break.
    if (oa.tier == 1) {
        if (a.result.depth != b.result.depth) {
            return a.result.depth > b.result.depth;
        }
        if (a.result.distance != b.result.distance) {
            return a.result.distance < b.result.distance;
        }
    }
    // Last resort for two raycasters that tie on everything else: the larger enable sequence goes
    // on top. std::sort needs such a consistent strict order.
    return a.raycaster > b.raycaster;
}

} // namespace

// The listener id is not copied. If it were, destroying the copy would remove the original's frame
// listener.
EventSystem::EventSystem(const EventSystem& other)
    : Behaviour(other), pixelDragThreshold(other.pixelDragThreshold),
      firstSelectedGameObject(other.firstSelectedGameObject) {}

// Covers a system destroyed while its listener is still registered; after OnDisable the id is 0
// and nothing is left to remove. The lookup uses FindService because a service must not be needed
// at this point.
EventSystem::~EventSystem() {
    if (listenerId_ != 0) {
        if (Engine* e = Engine::Current()) {
            if (auto* input = e->FindService<InputSystem>()) {
                input->RemoveFrameListener(listenerId_);
            }
        }
    }
}

EventSystem* EventSystem::current() {
    const auto* all = Systems(false);
    return all == nullptr || all->empty() ? nullptr : all->front().Get();
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
    if (eventSystem == nullptr || !eventSystem->isActiveAndEnabled()) {
        Log::Warning("EventSystem::SetCurrent: only an enabled event system can be current; unchanged");
        return;
    }
    auto* all = Systems(true);
    if (all == nullptr) {
        return;
    }
    // Removing first makes this a move and not a second entry: from A, B, choosing B gives B, A.
    std::erase_if(*all, [eventSystem](const Ref<EventSystem>& e) { return e.Get() == eventSystem; });
    all->insert(all->begin(), Ref<EventSystem>(eventSystem));
}

void EventSystem::OnEnable() {
    // Appends at the back, so a system enabled earlier stays current. The search prevents a
    // duplicate entry.
    if (auto* all = Systems(true);
        all != nullptr && std::find(all->begin(), all->end(), Ref<EventSystem>(this)) == all->end()) {
        all->emplace_back(this);
    }
    // An id of 0 means not registered. Testing it keeps a repeated enable from adding a second
    // listener, which would route each frame twice.
    if (Engine* e = Engine::Current(); e != nullptr && listenerId_ == 0) {
        Ref<EventSystem> self(this);
        listenerId_ = e->Service<InputSystem>().AddFrameListener([self]() {
            EventSystem* system = self.Get();
            // Every enabled system gets this callback, and all but the current one leave here. The
            // Ref covers a system that is gone by the time the frame arrives.
            if (system == nullptr || current() != system || !system->isActiveAndEnabled()) {
                return;
            }
            if (auto* input = Engine::Get().FindService<InputSystem>()) {
                system->Process(input->FramePointers());
            }
        });
    }
    // Applies the initial selection only when nothing is selected, so enabling again does not
    // replace a live one.
    if (firstSelectedGameObject != nullptr && selected_ == nullptr) {
        SetSelectedGameObject(firstSelectedGameObject.Get());
    }
}

void EventSystem::OnDisable() {
    if (listenerId_ != 0) {
        if (Engine* e = Engine::Current()) {
            if (auto* input = e->FindService<InputSystem>()) {
                input->RemoveFrameListener(listenerId_);
            }
        }
        // Tells the destructor and the next OnEnable that no listener is registered.
        listenerId_ = 0;
    }
    if (auto* all = Systems(false)) {
        std::erase_if(*all, [this](const Ref<EventSystem>& e) { return e.Get() == this; });
    }
    // Presses and hovers end with the routing. A handler that turned routing off mid-frame still holds
    // its pointer, so that pointer goes once the frame's routing is over.
    if (processing_) {
        releasePending_ = true;
    } else {
        ReleasePointers();
    }
}

// Ends all pointers as if let go, but with no click and no drop: up, then end of drag, then exit
// from whatever was hovered.
void EventSystem::ReleasePointers() {
    releasePending_ = false;
    // Objects being torn down with us get no events.
    const bool sendEvents = gameObject() != nullptr && !gameObject()->IsPendingDestroy();
    // The pointers are moved to a local first, so handlers that call back into this system find
    // none and cannot disturb the loop.
    std::vector<Pointer> pointers = std::move(pointers_);
    pointers_.clear();
    if (!sendEvents) {
        return;
    }
    for (Pointer& p : pointers) {
        PointerEventData& data = *p.data;
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        if (data.dragging) {
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        }
        HandlePointerExitAndEnter(data, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------------
// Selection

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // A handler of OnSelect or OnDeselect that tries to change the selection lands here and is
    // refused. Without the flag the two changes would interleave and selected_ could end up wrong.
    if (selecting_) {
        Log::Error("EventSystem: a selection was changed while a selection change was being sent; ignored");
        return;
    }
    if (selected_ == selected) {
        return;
    }
    selecting_ = true;
    // The old object is told first, while selected_ still names it; the new one is told once
    // selected_ has been switched.
    Ref<GameObject> old = selected_;
    ExecuteEvents::Execute(old.Get(), eventData, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    ExecuteEvents::Execute(selected_.Get(), eventData, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData) {
    // A press on anything that would not take the selection clears it.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Pressing a label inside the selected button resolves to that button and keeps the selection.
    // This step only clears; selecting the new object is left to its own handlers.
    if (selectHandler != selected_.Get()) {
        SetSelectedGameObject(nullptr, eventData);
    }
}

// ---------------------------------------------------------------------------------------------------
// Raycasts

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    // Uses throwaway pointer data, so a query from code does not touch the tracked pointers.
    PointerEventData data(this);
    data.position = screenPosition;
    RaycastAll(data, results);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // Kept between calls to reuse its storage, hence the clear. The hits are valid for this call
    // alone.
    thread_local std::vector<Ranked> ranked;
    ranked.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::All()) {
        if (raycaster == nullptr || !raycaster->isActiveAndEnabled()) {
            continue;
        }
        // Raycasters append to one shared vector; the entries from first onward belong to this
        // raycaster.
        const size_t first = results.size();
        raycaster->Raycast(eventData, results);
        if (results.size() == first) {
            continue;
        }
        const RaycasterOrder order = raycaster->Order();
        for (size_t i = first; i < results.size(); ++i) {
            ranked.push_back({results[i], order, raycaster->EnableSequence()});
        }
    }
    std::sort(ranked.begin(), ranked.end(), Above);
    // The unsorted hits served as collection space and are now replaced by the same hits, topmost
    // first.
    results.clear();
    for (const Ranked& r : ranked) {
        results.push_back(r.result);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerEventData(pointerId);
    return data != nullptr && data->pointerCurrentRaycast.gameObject != nullptr;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    for (const Pointer& p : pointers_) {
        if (p.data->pointerId == pointerId) {
            // A pointer without a sample in the latest frame is reported as absent: last seen in
            // frame 11 with frame_ at 12 gives null, even though its entry is still held.
            return p.seenFrame == frame_ ? p.data.get() : nullptr;
        }
    }
    return nullptr;
}

// Finds or creates the state for an id. The returned reference points into a vector and is invalid
// once another pointer is added.
EventSystem::Pointer& EventSystem::PointerFor(int pointerId, bool isTouch) {
    for (Pointer& p : pointers_) {
        if (p.data->pointerId == pointerId) {
            p.isTouch = isTouch;
            return p;
        }
    }
    Pointer p;
    // Held through a unique_ptr, so the event data keeps its address when the vector grows or is
    // moved.
    p.data = std::make_unique<PointerEventData>(this);
    p.data->pointerId = pointerId;
    p.isTouch = isTouch;
    pointers_.push_back(std::move(p));
    return pointers_.back();
}

// ---------------------------------------------------------------------------------------------------
// Routing

void EventSystem::Process(const std::vector<PointerSample>& samples) {
    // Routing from inside a handler would reset data that the outer loop is still using, so it is
    // refused.
    if (processing_) {
        Log::Error("EventSystem: pointers were routed again from inside a pointer event; ignored");
        return;
    }
    processing_ = true;
    // Advanced before the samples are read, so seenFrame equal to frame_ means seen in this pass.
    // A finger lifting in pass 12 keeps its entry through 12 and loses it at the end of 13.
    ++frame_;
    for (const PointerSample& sample : samples) {
        Pointer& pointer = PointerFor(sample.pointerId, sample.isTouch);
        pointer.seenFrame = frame_;
        PointerEventData& data = *pointer.data;
        data.Reset();
        data.position = sample.position;
        data.delta = sample.delta;
        data.scrollDelta = sample.scrollDelta;
        data.button = InputButton::Left;

        // The raycast comes before any event, so all steps for this sample agree on the object
        // under the pointer.
        RaycastAll(data, raycastScratch_);
        if (raycastScratch_.empty()) {
            data.pointerCurrentRaycast.Clear();
        } else {
            data.pointerCurrentRaycast = raycastScratch_.front();
        }

        const bool pressed = sample.phase == TouchPhase::Began;
        const bool released = sample.phase == TouchPhase::Ended || sample.phase == TouchPhase::Canceled;
        // A sample that begins a press goes on to the move and drag steps; one that ends it skips
        // them, because ProcessRelease settles the hover itself.
        if (pressed) {
            ProcessPress(data);
        }
        if (released) {
            ProcessRelease(data, sample.phase == TouchPhase::Canceled, sample.isTouch);
        } else if (!sample.isTouch || sample.pressed) {
            // The mouse hovers; a finger only exists while it is down.
            ProcessMove(data);
            ProcessDrag(data);
        }
        ProcessScroll(data);
        if (releasePending_) {
            break; // a handler turned routing off
        }
    }
    // Cleared before the pending release, which empties the whole pointer list and so makes the
    // clean-up below unnecessary.
    processing_ = false;
    if (releasePending_) {
        ReleasePointers();
        return;
    }
    // Fingers that have lifted are forgotten; the mouse stays.
    std::erase_if(pointers_, [this](const Pointer& p) { return p.isTouch && p.seenFrame != frame_; });
}

// Records everything a later release or drag is compared with: position, pressed object, click
// handler and drag handler.
void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Runs ahead of OnPointerDown, so a selection made by that handler is not cleared again
    // straight afterwards.
    DeselectIfSelectionChanged(over, data);
    // A finger has no hover before it lands, so the enter events are sent here, ahead of the down
    // event.
    if (data.pointerEnter != over) {
        HandlePointerExitAndEnter(data, over);
    }

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not presses is still recorded as pressed, which lets it
    // take part in multi-click counting.
    if (pressed == nullptr) {
        pressed = clickHandler;
    }
    const double now = Time::UnscaledTime();
    // Measured from the previous press, not the first. Presses on one object at 10.00, 10.25 and
    // 10.50 count 1, 2, 3; one at 10.90 comes 0.40 later and starts again at 1.
    if (pressed != nullptr && data.lastPress == pressed && now - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.lastPress = pressed;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerClick = clickHandler;

    // The drag handler can be a different object from the pressed one. It is told of a possible
    // drag now, before any movement.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag != nullptr) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

// Sends the up event, then a click or a drop if due, then the end of the drag, and settles the
// hover last. A canceled pointer gets neither click nor drop.
void EventSystem::ProcessRelease(PointerEventData& data, bool canceled, bool isTouch) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);

    // Looked up again because a click needs press and release to resolve to the same handler:
    // pressing a button's label and releasing on its icon still clicks the button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A release that lands past the threshold never clicks, even without a drag handler to take it.
    if (PastThreshold(data)) {
        // With useDragThreshold off the test passes at any distance, so such a press does not
        // click either.
        data.eligibleForClick = false;
    }
    if (!canceled && data.eligibleForClick && data.pointerClick != nullptr && data.pointerClick == clickHandler) {
        ExecuteEvents::Execute(data.pointerClick.Get(), data, &IPointerClickHandler::OnPointerClick);
    }
    if (!canceled && data.pointerDrag != nullptr && data.dragging) {
        // The object under the pointer receives the drop before the dragged one gets OnEndDrag;
        // dragging stays set until both are done.
        ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    // The press is forgotten before OnEndDrag, while pointerDrag is kept a little longer because
    // that call still needs it.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.pointerDrag != nullptr && data.dragging) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;

    if (isTouch) {
        // A lifted finger leaves whatever it was over.
        HandlePointerExitAndEnter(data, nullptr);
    } else if (over != data.pointerEnter.Get()) {
        // The mouse stays on screen after a release, so its hover moves to what lies beneath it
        // now.
        HandlePointerExitAndEnter(data, over);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

bool EventSystem::PastThreshold(const PointerEventData& data) const {
    if (!data.useDragThreshold) {
        return true;
    }
    const float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
    // Compares squares to avoid a root. With a threshold of 10, a move of 6 by 8 gives 36 + 64 =
    // 100 and counts as past.
    return (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
}

// Starts a drag once the pointer passes the threshold, then reports movement. The frame that sends
// OnBeginDrag goes on to send OnDrag as well.
void EventSystem::ProcessDrag(PointerEventData& data) {
    // Only a press in progress can become a drag.
    if (!data.IsPointerMoving() || (data.pointerDrag == nullptr && !data.eligibleForClick)) {
        return;
    }
    if (!data.dragging && PastThreshold(data)) {
        if (data.useDragThreshold) {
            data.eligibleForClick = false; // moved past the slop: no longer a tap
        }
        // Without a drag handler, crossing the threshold costs the press its click and starts
        // nothing.
        if (data.pointerDrag != nullptr) {
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
            // Set after the call, so OnBeginDrag still sees dragging as false.
            data.dragging = true;
        }
    }
    if (data.dragging && data.pointerDrag != nullptr) {
        // When the pressed object is also the dragged one it keeps its press and gets the up event
        // at release. Clearing pointerPress in the other case stops a second up event to the same
        // object.
        if (data.pointerPress != data.pointerDrag) {
            // The drag takes the press over: the pressed object sees its release now.
            ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    }
}

void EventSystem::ProcessScroll(PointerEventData& data) {
    if (!data.IsScrolling()) {
        return;
    }
    // Scrolling goes to what is under the pointer, not to the pressed or dragged object.
    ExecuteEvents::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.Get(), data, &IScrollHandler::OnScroll);
}

// Moves the hover from pointerEnter to a new target, touching only the objects that differ. Going
// from Panel/A to Panel/B exits A and enters B, while Panel hears nothing. The objects are listed
// as Refs before any event goes out, because a handler may destroy or move them during the walk.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // Nothing entered (or nothing to leave from): leave everything hovered.
    if (newEnterTarget == nullptr || data.pointerEnter == nullptr) {
        // Innermost first: from the entered object up, then anything else still marked hovered.
        std::vector<Ref<GameObject>> leaving;
        for (GameObject* t = data.pointerEnter.Get(); t != nullptr; t = t->Parent()) {
            if (std::find(data.hovered.begin(), data.hovered.end(), Ref<GameObject>(t)) != data.hovered.end()) {
                leaving.emplace_back(t);
            }
        }
        // Catches objects that are marked hovered but are no longer ancestors of the entered one,
        // for instance after being moved to another parent.
        for (const Ref<GameObject>& h : data.hovered) {
            if (h != nullptr && std::find(leaving.begin(), leaving.end(), h) == leaving.end()) {
                leaving.push_back(h);
            }
        }
        // Emptied before the exits are sent, so a handler that brings the hover back here cannot
        // make the same objects leave twice.
        data.hovered.clear();
        for (const Ref<GameObject>& h : leaving) {
            ExecuteEvents::Execute(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        if (newEnterTarget == nullptr) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter == newEnterTarget) {
        return;
    }
    Ref<GameObject> target(newEnterTarget);
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    // An exit handler may destroy the common parent. The Ref then yields null and the enter walk
    // below runs to the top instead of comparing with a dead pointer.
    Ref<GameObject> commonRef(commonRoot);
    // Leave from the old object up to (not including) the common parent.
    std::vector<Ref<GameObject>> leaving;
    for (GameObject* t = data.pointerEnter.Get(); t != nullptr && t != commonRoot; t = t->Parent()) {
        leaving.emplace_back(t);
    }
    for (const Ref<GameObject>& t : leaving) {
        ExecuteEvents::Execute(t.Get(), data, &IPointerExitHandler::OnPointerExit);
        // Taken off the hovered list as soon as it has been told, together with entries whose
        // objects are gone.
        std::erase_if(data.hovered, [&t](const Ref<GameObject>& h) { return h == nullptr || h == t; });
    }
    // Set before the enter events, so their handlers already see the new object as entered.
    data.pointerEnter = target;
    // Enter from the new object up to (not including) the common parent.
    std::vector<Ref<GameObject>> entering;
    // If the target is itself the common parent, as when moving from a child back to it, the list
    // is empty and nothing is entered again.
    for (GameObject* t = target.Get(); t != nullptr && t != commonRef.Get(); t = t->Parent()) {
        entering.emplace_back(t);
    }
    for (const Ref<GameObject>& t : entering) {
        ExecuteEvents::Execute(t.Get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(t);
    }
}

// Stores the two settings alone; selection, pointers and the listener id belong to the running
// session.
void EventSystem::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("pixelDragThreshold", pixelDragThreshold);
    fields.Field("firstSelectedGameObject", firstSelectedGameObject);
}

} // namespace eng
