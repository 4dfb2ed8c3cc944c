#pragma once

#include "engine/core/Time.h"

namespace eng {
class Engine;
}

// The headless run's real-time clock. Real seconds while start-up waits on the world (servers and their
// time-outs); from FollowFrames on, the engine's unscaled frame steps, so play runs as fast as it goes and its
// real-time waits keep pace with game time. It never goes back.
class HeadlessClock final : public eng::Clock {
public:
    explicit HeadlessClock(eng::Engine& engine) : engine_(engine) {}
    double Seconds() override;
    void FollowFrames();

private:
    eng::Engine& engine_;
    eng::SteadyClock steady_;
    bool followFrames_ = false;
    double handOver_ = 0;
    double unscaledAtHandOver_ = 0;
};
