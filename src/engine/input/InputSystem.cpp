/*
 * Turns injected events into input state that holds still for a frame. The Inject calls check
 * their arguments and append to one queue, and the gestures build on them with frame breaks and
 * waits. In the Input phase the last frame's changes are cleared, the queue is applied in order
 * until it is empty or an event must wait, touches and pointer samples are rebuilt, and the
 * listeners run. An event that must wait holds back everything behind it, so order is kept and a
 * press and release queued together show in successive frames.
 */
#include "engine/input/InputSystem.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

// Taps count as "in a row" when the next one starts this soon and this near the last.
constexpr double kMultiTapSeconds = 0.5;
// In the units of the injected positions; exactly 40 still counts as near.
constexpr float kMultiTapDistance = 40.f;
// A touch that wandered further than this is a drag, not a tap.
constexpr float kTapSlop = 40.f;
// Frame times are sums of steps; don't let rounding push a hold one frame late.
constexpr double kTimeSlack = 1e-6;

bool ValidButton(int button) {
    return button >= 0 && button < InputSystem::kMouseButtons;
}

// The value is used as an index into the key sets, so 0, negative codes and anything from the
// limit up are refused.
bool ValidKey(KeyCode key) {
    const int k = static_cast<int>(key);
    return k > 0 && k < kKeyCodeLimit;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool IsFinished(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// Unscaled time, so holds and repeated taps don't depend on the time scale.
double Now() {
    Engine* e = Engine::Current();
    return e != nullptr ? e->UnscaledTime() : 0.0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Injection

void InputSystem::InjectMouseButton(int button, bool down) {
    // Checked here because Apply indexes the button arrays with this code unchecked.
    if (!ValidButton(button)) {
        Log::Warning("Input: mouse button " + std::to_string(button) + " does not exist; event dropped");
        return;
    }
    Event e;
    e.kind = EventKind::MouseButton;
    e.code = button;
    e.down = down;
    Push(std::move(e));
}

void InputSystem::InjectMouseMove(Vector2 position) {
    if (!Finite(position)) {
        Log::Warning("Input: mouse position is not finite; event dropped");
        return;
    }
    Event e;
    e.kind = EventKind::MouseMove;
    e.position = position;
    Push(std::move(e));
}

void InputSystem::InjectScroll(Vector2 delta) {
    if (!Finite(delta)) {
        Log::Warning("Input: scroll delta is not finite; event dropped");
        return;
    }
    Event e;
    e.kind = EventKind::Scroll;
    // A scroll event carries its delta in the position field, and Apply reads it from there.
    e.position = delta;
    Push(std::move(e));
}

void InputSystem::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Pointer id -1 is the mouse; fingers must not alias it.
    if (fingerId < 0) {
        Log::Warning("Input: finger id " + std::to_string(fingerId) + " is negative; touch dropped");
        return;
    }
    if (!Finite(position)) {
        Log::Warning("Input: touch position is not finite; touch dropped");
        return;
    }
    Event e;
    e.kind = EventKind::Touch;
    e.code = fingerId;
    e.phase = phase;
    e.position = position;
    Push(std::move(e));
}

void InputSystem::InjectKey(KeyCode key, bool down) {
    if (!ValidKey(key)) {
        Log::Warning("Input: key code " + std::to_string(static_cast<int>(key)) + " is not a key; event dropped");
        return;
    }
    Event e;
    e.kind = EventKind::Key;
    e.code = static_cast<int>(key);
    e.down = down;
    Push(std::move(e));
}

void InputSystem::InjectText(std::string utf8) {
    if (utf8.empty()) {
        return;
    }
    Event e;
    e.kind = EventKind::Text;
    e.text = std::move(utf8);
    Push(std::move(e));
}

// ---------------------------------------------------------------------------------------------------
// Gestures: plain event sequences with frame breaks, so they go through the same path as real input.

void InputSystem::PushPointer(int finger, bool down, Vector2 position) {
    // A negative finger stands for the mouse. The move goes first because Apply holds back a move
    // that follows a button change, and the press would then report the old position.
    if (finger < 0) {
        InjectMouseMove(position);
        InjectMouseButton(0, down);
    } else {
        InjectTouch(finger, down ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void InputSystem::PushMove(int finger, Vector2 position) {
    if (finger < 0) {
        InjectMouseMove(position);
    } else {
        InjectTouch(finger, TouchPhase::Moved, position);
    }
}

void InputSystem::Tap(Vector2 position, int finger) {
    PushPointer(finger, true, position);
    // Puts the press and the release into separate frames, so the pointer is seen held in between.
    PushNextFrame();
    PushPointer(finger, false, position);
}

void InputSystem::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    if (frames < 1) {
        Log::Warning("Input: a drag needs at least one frame of movement; using 1");
        frames = 1;
    }
    PushPointer(finger, true, from);
    PushNextFrame();
    for (int i = 1; i <= frames; ++i) {
        // Dividing by frames makes the last step land exactly on the target: from 0 to 100 in 4
        // frames gives 25, 50, 75 and 100. With the press before and the release after, that drag
        // spans 6 frames.
        PushMove(finger, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        PushNextFrame();
    }
    PushPointer(finger, false, to);
}

void InputSystem::Hold(Vector2 position, double seconds, int finger) {
    // Written as a negated comparison so that NaN, which fails every comparison, is caught too.
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        Log::Warning("Input: hold time must be a finite number >= 0; using 0");
        seconds = 0.0;
    }
    PushPointer(finger, true, position);
    Event wait;
    wait.kind = EventKind::Wait;
    // Only the length is stored; ApplyQueue sets the deadline when the wait reaches the front, so
    // events queued earlier don't eat into the hold.
    wait.seconds = seconds;
    Push(std::move(wait));
    PushPointer(finger, false, position);
}

void InputSystem::Pinch(Vector2 center, float startDistance, float endDistance, int frames, int firstFinger) {
    if (frames < 1) {
        Log::Warning("Input: a pinch needs at least one frame of movement; using 1");
        frames = 1;
    }
    if (firstFinger < 0) {
        Log::Warning("Input: pinch fingers must have ids >= 0; using 0 and 1");
        firstFinger = 0;
    }
    // Places the two fingers level with the center, half the distance to either side: 200 around x
    // = 500 gives 400 and 600.
    auto place = [&](float distance, TouchPhase phase) {
        const Vector2 half{distance * 0.5f, 0.f};
        InjectTouch(firstFinger, phase, center - half);
        InjectTouch(firstFinger + 1, phase, center + half);
    };
    place(startDistance, TouchPhase::Began);
    PushNextFrame();
    for (int i = 1; i <= frames; ++i) {
        place(Mathf::LerpUnclamped(startDistance, endDistance, static_cast<float>(i) / static_cast<float>(frames)),
              TouchPhase::Moved);
        PushNextFrame();
    }
    place(endDistance, TouchPhase::Ended);
}

// ---------------------------------------------------------------------------------------------------
// Queries

bool InputSystem::GetMouseButton(int button) const {
    return ValidButton(button) && mouseHeld_[button];
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && mouseDown_[button];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && mouseUp_[button];
}

bool InputSystem::GetKey(KeyCode key) const {
    return ValidKey(key) && keyHeld_[static_cast<size_t>(key)];
}
bool InputSystem::GetKeyDown(KeyCode key) const {
    return ValidKey(key) && keyDown_[static_cast<size_t>(key)];
}
bool InputSystem::GetKeyUp(KeyCode key) const {
    return ValidKey(key) && keyUp_[static_cast<size_t>(key)];
}

bool InputSystem::AnyKey() const {
    // Covers keys and mouse buttons; touches don't count.
    return keyHeld_.any() || std::find(mouseHeld_.begin(), mouseHeld_.end(), true) != mouseHeld_.end();
}

bool InputSystem::AnyKeyDown() const {
    return keyDown_.any() || std::find(mouseDown_.begin(), mouseDown_.end(), true) != mouseDown_.end();
}

int InputSystem::AddFrameListener(std::function<void()> listener) {
    if (!listener) {
        Log::Warning("Input: empty frame listener ignored");
        return 0;
    }
    // Numbers are not handed out again after a removal, so an old id can't remove somebody else's
    // listener.
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void InputSystem::RemoveFrameListener(int id) {
    // An id that is unknown or already removed is ignored.
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
    if (it != listeners_.end()) {
        listeners_.erase(it);
    }
}

void InputSystem::OnShutdown() {
    // Releases the callbacks together with whatever they captured.
    listeners_.clear();
}

// ---------------------------------------------------------------------------------------------------
// The frame

void InputSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    // Read once, so every event, tap time and touch duration of this frame uses the same moment.
    const double now = Now();
    BeginFrame();
    ApplyQueue(now);
    // Must follow ApplyQueue and precede the listeners, which would otherwise see last frame's
    // touches and pointers.
    FinishFrame(now);
    // A listener may add or remove listeners; run the ones present now, skipping any removed meanwhile.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& l : listeners_) {
        ids.push_back(l.first);
    }
    for (const int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
        if (it != listeners_.end()) {
            auto fn = it->second; // a copy: the listener may remove itself
            fn();
        }
    }
}

void InputSystem::BeginFrame() {
    // Down, up and changed flags last one frame; the held state is left alone and persists until
    // an event changes it.
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    mouseChanged_.fill(false);
    // Saved before the queue runs, so the mouse delta covers all of this frame's moves.
    previousMousePosition_ = mousePosition_;
    scrollDelta_ = {};
    keyDown_.reset();
    keyUp_.reset();
    keyChanged_.reset();
    text_.clear();
    // Touches reported as lifted last frame are gone; the rest stand still until an event moves them.
    std::erase_if(touches_, [](const TouchState& t) { return IsFinished(t.touch.phase); });
    for (TouchState& t : touches_) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
        t.touched = false;
        t.phaseChange = false;
    }
}

void InputSystem::ApplyQueue(double now) {
    while (!queue_.empty()) {
        Event& e = queue_.front();
        if (e.kind == EventKind::NextFrame) {
            // The marker is used up and ends the frame; what follows it starts with the next one.
            queue_.pop_front();
            return;
        }
        if (e.kind == EventKind::Wait) {
            // A negative deadline means the wait has not started. One of 0.5 s first met at 10.0
            // ends at 10.5, and the events behind it are applied in the first frame that reaches
            // that time. Even a wait of 0 gives up the rest of the frame in which it is met.
            if (e.deadline < 0) {
                e.deadline = now + e.seconds;
                return;
            }
            // The slack lets a frame at 10.4999995 pass for 10.5.
            if (now + kTimeSlack < e.deadline) {
                return;
            }
            queue_.pop_front();
            continue;
        }
        if (Apply(e, now) == Applied::Blocked) {
            // The event stays at the front and is tried again next frame, after BeginFrame has
            // cleared the flags that blocked it.
            return;
        }
        // Popped only after Apply, since e refers to the element inside the queue.
        queue_.pop_front();
    }
}

InputSystem::Applied InputSystem::Apply(const Event& e, double now) {
    switch (e.kind) {
    case EventKind::MouseButton: {
        const int b = e.code;
        if (mouseHeld_[b] == e.down) {
            return Applied::Done; // no change: nothing to report
        }
        // A button reports one change per frame. With down, up, down queued at once, the three
        // show in three successive frames, and none is lost to a polling reader.
        if (mouseChanged_[b]) {
            return Applied::Blocked;
        }
        mouseChanged_[b] = true;
        mouseHeld_[b] = e.down;
        (e.down ? mouseDown_ : mouseUp_)[b] = true;
        mousePresent_ = true;
        return Applied::Done;
    }
    case EventKind::MouseMove:
        // A move after a press or release belongs to the next frame, so the press keeps its position.
        if (std::find(mouseChanged_.begin(), mouseChanged_.end(), true) != mouseChanged_.end()) {
            return Applied::Blocked;
        }
        if (!mousePresent_) {
            previousMousePosition_ = e.position; // a mouse that just appeared hasn't moved
        }
        mousePosition_ = e.position;
        mousePresent_ = true;
        return Applied::Done;
    case EventKind::Key: {
        const auto k = static_cast<size_t>(e.code);
        // Repeated downs of a held key end here, so key down is reported once per press.
        if (keyHeld_[k] == e.down) {
            return Applied::Done;
        }
        if (keyChanged_[k]) {
            return Applied::Blocked;
        }
        keyChanged_[k] = true;
        keyHeld_[k] = e.down;
        (e.down ? keyDown_ : keyUp_)[k] = true;
        return Applied::Done;
    }
    case EventKind::Scroll:
        // Several scrolls in one frame add up: 1 and 2 read as 3.
        scrollDelta_ += e.position;
        mousePresent_ = true;
        return Applied::Done;
    case EventKind::Text:
        text_ += e.text;
        return Applied::Done;
    case EventKind::Touch:
        return ApplyTouch(e, now);
    // ApplyQueue deals with these two itself, so they don't reach this switch.
    case EventKind::NextFrame:
    case EventKind::Wait:
        break;
    }
    return Applied::Done;
}

// The pointer goes stale once touches_ grows or shrinks, so use it before adding or erasing.
InputSystem::TouchState* InputSystem::FindTouch(int fingerId) {
    for (TouchState& t : touches_) {
        if (t.touch.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

InputSystem::Applied InputSystem::ApplyTouch(const Event& e, double now) {
    TouchState* t = FindTouch(e.code);
    // Moves of one finger merge within a frame, but a begin or an end does not share one: after a
    // begin, a move waits for the next frame, and after a move, so does the end.
    const bool startsOrEnds = e.phase == TouchPhase::Began || IsFinished(e.phase);
    // Each finger shows every phase: a begin or end has its frame to itself.
    if (t != nullptr && (t->phaseChange || (startsOrEnds && t->touched))) {
        return Applied::Blocked;
    }
    if (t == nullptr) {
        // Nothing was reported for this finger, so there is no touch to end.
        if (IsFinished(e.phase)) {
            Log::Warning("Input: finger " + std::to_string(e.code) + " lifted but was never down; ignored");
            return Applied::Done;
        }
        if (e.phase != TouchPhase::Began) {
            Log::Warning("Input: finger " + std::to_string(e.code) + " moved before it began; treated as a begin");
        }
        TouchState s;
        s.touch.fingerId = e.code;
        s.touch.position = e.position;
        s.touch.phase = TouchPhase::Began;
        s.startPosition = e.position;
        s.lastChange = now;
        s.touched = true;
        s.phaseChange = true;
        // The first finger down is primary and stays so until it lifts. Fingers already down don't
        // inherit the role; the next one to begin does.
        s.primary = std::none_of(touches_.begin(), touches_.end(),
                                 [](const TouchState& o) { return o.primary && !IsFinished(o.touch.phase); });
        // Timed from the lift of the last tap to this begin. After a tap that ended at 1.0, a
        // begin nearby at 1.4 gets count 2, while one at 1.6 starts again at 1.
        const bool inARow = now - lastTapTime_ <= kMultiTapSeconds + kTimeSlack &&
                            Vector2::Distance(e.position, lastTapPosition_) <= kMultiTapDistance;
        s.touch.tapCount = inARow ? lastTapCount_ + 1 : 1;
        touches_.push_back(s);
        return Applied::Done;
    }
    if (e.phase == TouchPhase::Began) {
        Log::Warning("Input: finger " + std::to_string(e.code) + " began while already down; treated as a move");
    }
    // Adds up over the frame and must run before the position is overwritten: from 0, moves to 10
    // and 25 add 10 and 15, giving 25.
    t->touch.deltaPosition += e.position - t->touch.position;
    t->touch.position = e.position;
    t->touched = true;
    if (IsFinished(e.phase)) {
        t->touch.phase = e.phase;
        t->phaseChange = true;
        // Compares the lifting point with the starting point; the path between them is not looked
        // at.
        const bool stayed = Vector2::Distance(e.position, t->startPosition) <= kTapSlop;
        if (e.phase == TouchPhase::Ended && stayed) {
            lastTapPosition_ = e.position;
            lastTapTime_ = now;
            lastTapCount_ = t->touch.tapCount;
        } else {
            // A drag or a canceled touch breaks the run. The time far in the past makes the next
            // begin count as 1, wherever it lands.
            lastTapCount_ = 0;
            lastTapTime_ = -1e9;
        }
    } else if (t->touch.deltaPosition != Vector2::Zero()) {
        // Reached only with a net movement, so an event that leaves the finger in place keeps it
        // stationary.
        t->touch.phase = TouchPhase::Moved;
    }
    return Applied::Done;
}

void InputSystem::FinishFrame(double now) {
    reported_.clear();
    for (TouchState& t : touches_) {
        if (t.touch.phase == TouchPhase::Began) {
            t.touch.deltaTime = 0.f;
        } else {
            // Time since the touch last changed, not since the last frame. It grows while the
            // finger rests: begun at 1.0 and next moved at 1.3, the move reports 0.3.
            t.touch.deltaTime = static_cast<float>(now - t.lastChange);
        }
        // Must come after deltaTime is computed, or the elapsed time would read 0.
        if (t.touched && t.touch.phase != TouchPhase::Stationary) {
            t.lastChange = now;
        }
        // With multi-touch off the other fingers are still tracked, so their events stay
        // consistent, but only the primary one is reported.
        if (multiTouch_ || t.primary) {
            reported_.push_back(t.touch);
        }
    }

    pointers_.clear();
    // The mouse gets a sample only once an event has shown that there is one, and it comes before
    // the touches.
    if (mousePresent_) {
        PointerSample mouse;
        mouse.pointerId = PointerSample::kMousePointerId;
        mouse.position = mousePosition_;
        mouse.delta = mousePosition_ - previousMousePosition_;
        mouse.pressed = mouseHeld_[0];
        mouse.scrollDelta = scrollDelta_;
        // A press or release takes precedence over movement in the phase; the delta still tells
        // how far the mouse moved in that frame.
        if (mouseDown_[0]) {
            mouse.phase = TouchPhase::Began;
        } else if (mouseUp_[0]) {
            mouse.phase = TouchPhase::Ended;
        } else {
            mouse.phase = mouse.delta != Vector2::Zero() ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        pointers_.push_back(mouse);
    }
    for (const Touch& touch : reported_) {
        PointerSample p;
        p.pointerId = touch.fingerId;
        p.position = touch.position;
        p.delta = touch.deltaPosition;
        p.phase = touch.phase;
        // A lifted finger is listed for one last frame as not pressed, so readers see the release
        // before BeginFrame removes it.
        p.pressed = !IsFinished(touch.phase);
        p.isTouch = true;
        pointers_.push_back(p);
    }
}

} // namespace eng
