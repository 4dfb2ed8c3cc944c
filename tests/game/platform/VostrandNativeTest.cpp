#include "game/platform/VostrandNative.h"

#include <gtest/gtest.h>

namespace {

TEST(VostrandNativeTest, OnlyTheThreeIntensitiesVibrate) {
    using I = VostrandNative::E_VibrateIntensity;
    EXPECT_EQ(VostrandNative::VibrateAmplitude(static_cast<I>(0)), 0);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(I::Light), 50);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(I::Medium), 150);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(I::Heavy), 250);
    EXPECT_EQ(VostrandNative::VibrateAmplitude(static_cast<I>(4)), 0);
}

} // namespace
