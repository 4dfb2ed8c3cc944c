#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "sdk/WallClock.h"

namespace gametest {

// The device's calendar clock, moved by the test (the harness moves it with every frame).
class FakeWallClock final : public sdk::WallClock {
public:
    explicit FakeWallClock(eng::DateTime utc) : utc_(eng::DateTime::SpecifyKind(utc, eng::DateTimeKind::Utc)) {}

    eng::DateTime UtcNow() override { return utc_; }
    void Set(eng::DateTime utc) { utc_ = eng::DateTime::SpecifyKind(utc, eng::DateTimeKind::Utc); }
    void Advance(double seconds) { utc_ = utc_ + eng::TimeSpan::FromSeconds(seconds); }

private:
    eng::DateTime utc_;
};

} // namespace gametest
