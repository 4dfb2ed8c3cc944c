/*
 * Pins what the platform rules answer on the desktop: the vibration strength per intensity, the
 * API level, and the memory size below which a device counts as low. The memory test swaps in its
 * own device facts through a static override and clears it afterwards.
 */
#include "game/platform/rules/VostrandNative.h"
#include "engine/platform/DeviceInfo.h"
#include "game/platform/rules/LocalNotification.h"

#include <gtest/gtest.h>

namespace {

TEST(VostrandNativeTest, OnlyTheThreeIntensitiesVibrate) {
    using I = VostrandNative::E_VibrateIntensity;
    // 0 and 4 lie on either side of the three vibrating intensities; both must give amplitude 0,
    // not a neighbour's strength.
    EXPECT_EQ(VostrandNative::VibrateAmplitude(static_cast<I>(0)), 0);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(I::Light), 50);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(I::Medium), 150);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(I::Heavy), 250);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(static_cast<I>(4)), 0);
}

// The desktop answers a current phone's level, so every feature gated on it takes a current phone's path.
TEST(VostrandNativeTest, TheDesktopReportsACurrentApiLevel) {
    const int level = LocalNotification::GetSDKInt();
    EXPECT_GE(level, VostrandNative::kLowSdkLevel) << "not a low device by its level";
    EXPECT_GT(level, 32) << "asks for the notification permission as a current phone does";
    EXPECT_GE(level, 28) << "reads the long version code";
}

struct MemoryCase {
    int megabytes;
    bool low;
};

TEST(VostrandNativeTest, OnlyLittleMemoryMakesTheDesktopALowDevice) {
    // The pair 2999 and 3000 fixes the limit: 3000 MB is the first size that is not low. A size of
    // 0 counts as low too.
    for (const MemoryCase c : {MemoryCase{0, true}, MemoryCase{2048, true}, MemoryCase{2999, true},
                               MemoryCase{3000, false}, MemoryCase{16384, false}}) {
        eng::DeviceFacts facts;
        facts.systemMemoryMB = c.megabytes;
        eng::DeviceInfo::SetOverride(facts);
        EXPECT_EQ(VostrandNative::IsLow(), c.low) << c.megabytes << " MB";
    }
    eng::DeviceInfo::ClearOverride();
}

} // namespace
