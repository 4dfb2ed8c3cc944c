#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/DOTween.h"

#include <gtest/gtest.h>

namespace eng {

// One engine per test, stepped at a fixed rate. Tweens made between steps start on the next one.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    void Frames(int count, double dt = kDt) {
        for (int i = 0; i < count; ++i) {
            engine.Step(dt);
        }
    }

    Engine engine;
};

} // namespace eng
