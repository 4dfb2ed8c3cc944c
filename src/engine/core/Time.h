#pragma once

namespace eng {

// A source of real (unscaled, never paused) seconds. The window uses the system's steady clock; tests
// use the default, which advances by exactly the unscaled step of each frame.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double Seconds() override;

private:
    double origin_;
};

// A clock tests move by hand.
class ManualClock final : public Clock {
public:
    double Seconds() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

// Frame time of the current engine (Engine::Current()). Read-only views except the time scale.
struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since the engine started.
    static double TimeSinceStart();
    static double UnscaledTime();
    // Real seconds since start-up; keeps counting while the game is paused or the time scale is 0.
    static double RealtimeSinceStartup();
    static int FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

} // namespace eng
