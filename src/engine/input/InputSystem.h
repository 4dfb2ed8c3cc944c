#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerSample.h"
#include "engine/input/Touch.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The input state of one engine. Backends (SDL) and tests inject events at any time; they are applied
// at the Input phase, so state only changes at a frame boundary and "down"/"up" hold for exactly the
// frame in which the change was applied. Events apply in the order injected; one that would change the
// same button, key or finger a second time in a frame waits for the next frame (a press and release
// injected together give a down frame, then an up frame), and so does everything injected after it.
class InputSystem : public EngineService {
public:
    static constexpr int kMouseButtons = 7;

    // --- Injection (screen pixels, origin bottom-left) ---
    void InjectMouseButton(int button, bool down);
    void InjectMouseMove(Vector2 position);
    void InjectScroll(Vector2 delta);
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    void InjectKey(KeyCode key, bool down);
    void InjectText(std::string utf8);

    // --- Scripted gestures, played over the next frames. finger -1 is the mouse's left button. ---
    // Press on one frame, release on the next.
    void Tap(Vector2 position, int finger = -1);
    // Press at from, then `frames` frames of movement ending at to, then release there.
    void Drag(Vector2 from, Vector2 to, int frames, int finger = -1);
    // Press, keep still for `seconds` of unscaled time, release.
    void Hold(Vector2 position, double seconds, int finger = -1);
    // Two fingers (firstFinger and the next id) level about center, moving apart or together from
    // startDistance to endDistance over `frames` frames, then lifting.
    void Pinch(Vector2 center, float startDistance, float endDistance, int frames, int firstFinger = 0);
    // Nothing injected or scripted is still waiting to be applied.
    bool IsScriptIdle() const { return queue_.empty(); }

    // --- State as of this frame ---
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MouseScrollDelta() const { return scrollDelta_; }
    // A mouse has sent anything yet (touch-only sessions have none).
    bool MousePresent() const { return mousePresent_; }

    // Touches in the order they began; with multi-touch off, only the finger that started the gesture.
    const std::vector<Touch>& Touches() const { return reported_; }
    int TouchCount() const { return static_cast<int>(reported_.size()); }
    bool MultiTouchEnabled() const { return multiTouch_; }
    // Takes effect from the next frame, like every other change of input state.
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool TouchSupported() const { return touchSupported_; }
    // Set by the backend when the device has a touch screen.
    void SetTouchSupported(bool supported) { touchSupported_ = supported; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Any key or mouse button held / pressed this frame.
    bool AnyKey() const;
    bool AnyKeyDown() const;
    // Text typed this frame (UTF-8), for input fields.
    const std::string& InputString() const { return text_; }

    // --- For the UI event system ---
    // The mouse first (when present), then the reported touches.
    const std::vector<PointerSample>& FramePointers() const { return pointers_; }
    // Called in the Input phase right after input was applied, whatever order the services run in.
    int AddFrameListener(std::function<void()> listener);
    void RemoveFrameListener(int id);

    // Input is routed once the loads due this frame have been handed over.

    static constexpr int kFrameOrder = 200;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    enum class EventKind { MouseButton, MouseMove, Scroll, Touch, Key, Text, NextFrame, Wait };
    struct Event {
        EventKind kind = EventKind::NextFrame;
        int code = 0; // button, key or finger
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position{};
        std::string text;
        double seconds = 0;
        double deadline = -1; // Wait: set when the wait is reached
    };
    struct TouchState {
        Touch touch;
        Vector2 startPosition{};
        double lastChange = 0;
        bool primary = false;     // reported while multi-touch is off
        bool touched = false;     // an event applied to it this frame
        bool phaseChange = false; // it began or ended this frame
    };
    enum class Applied { Done, Blocked };

    void BeginFrame();
    void ApplyQueue(double now);
    Applied Apply(const Event& e, double now);
    Applied ApplyTouch(const Event& e, double now);
    void FinishFrame(double now);
    TouchState* FindTouch(int fingerId);
    void Push(Event e) { queue_.push_back(std::move(e)); }
    void PushPointer(int finger, bool down, Vector2 position);
    void PushMove(int finger, Vector2 position);
    void PushNextFrame() { Push({}); }

    std::deque<Event> queue_;

    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    std::array<bool, kMouseButtons> mouseChanged_{};
    Vector2 mousePosition_{};
    Vector2 previousMousePosition_{};
    Vector2 scrollDelta_{};
    bool mousePresent_ = false;

    std::bitset<kKeyCodeLimit> keyHeld_;
    std::bitset<kKeyCodeLimit> keyDown_;
    std::bitset<kKeyCodeLimit> keyUp_;
    std::bitset<kKeyCodeLimit> keyChanged_;
    std::string text_;

    std::vector<TouchState> touches_;
    std::vector<Touch> reported_;
    bool multiTouch_ = true;
    bool touchSupported_ = false;
    // The last lifted tap, for counting taps in a row.
    Vector2 lastTapPosition_{};
    double lastTapTime_ = -1e9;
    int lastTapCount_ = 0;

    std::vector<PointerSample> pointers_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListenerId_ = 1;
};

} // namespace eng
