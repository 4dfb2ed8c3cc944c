/*
 * Checks that the haptics service passes on only usable requests, with the strength limited to 1,
 * and that it logs a missing device once. A recording device stands in for the hardware: the
 * service calls it, and it notes the calls in a list that belongs to the test.
 */
#include "engine/platform/HapticsService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The service takes ownership of the device, so the calls are written to a list outside it that
// the test can still read. When not present, it records nothing and returns false.
struct Recorder final : eng::HapticDevice {
    std::vector<std::pair<float, int>>* into;
    bool present = true;
    Recorder(std::vector<std::pair<float, int>>* rumbles, bool connected) : into(rumbles), present(connected) {}
    bool Rumble(float strength, int milliseconds) override {
        if (present) {
            into->emplace_back(strength, milliseconds);
        }
        return present;
    }
};

TEST(HapticsServiceTest, ARumbleReachesTheDeviceClampedAndNothingElseDoes) {
    eng::Engine engine;
    std::vector<std::pair<float, int>> rumbles;
    eng::HapticsService& haptics = engine.Service<eng::HapticsService>();
    haptics.SetDevice(std::make_unique<Recorder>(&rumbles, true));
    EXPECT_TRUE(haptics.Rumble(0.5f, 80));
    EXPECT_TRUE(haptics.Rumble(3.f, 10));
    EXPECT_FALSE(haptics.Rumble(0.5f, 0)) << "no length, no rumble";
    EXPECT_FALSE(haptics.Rumble(std::numeric_limits<float>::quiet_NaN(), 10));
    // Just two entries: 3 arrives as 1, and the requests with zero length or a NaN strength were
    // turned away before the device.
    EXPECT_EQ(rumbles, (std::vector<std::pair<float, int>>{{0.5f, 80}, {1.f, 10}}));
}

TEST(HapticsServiceTest, WithoutADeviceItSaysSoOnce) {
    // No device installed and a device that returns false must look the same to the caller. Each
    // pass has its own engine and must log again, so the message is limited per service and not
    // per process.
    for (const bool installed : {false, true}) {
        eng::Engine engine;
        eng::ScopedLogCapture log;
        std::vector<std::pair<float, int>> rumbles;
        eng::HapticsService& haptics = engine.Service<eng::HapticsService>();
        if (installed) {
            haptics.SetDevice(std::make_unique<Recorder>(&rumbles, false)); // a desktop with no controller
        }
        EXPECT_FALSE(haptics.Rumble(0.2f, 50));
        EXPECT_FALSE(haptics.Rumble(0.2f, 50));
        EXPECT_EQ(log.Count("no device to vibrate"), 1);
        EXPECT_TRUE(rumbles.empty());
    }
}

} // namespace
