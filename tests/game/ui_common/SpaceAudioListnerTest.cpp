/*
 * Checks that the listener stays put without a target, then takes the target's x and y at z 0,
 * turned half way round.
 */
#include "game/ui_common/SpaceAudioListner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SpaceAudioListnerTest, StaysOverItsTargetInTheWorldPlane) {
    eng::Engine engine;
    eng::GameObject* target = eng::GameObject::Create("Camera");
    target->transform()->SetPosition({3.f, 4.f, -10.f});
    auto* listener = eng::GameObject::Create("Listener")->AddComponent<SpaceAudioListner>();
    engine.Step(1.0 / 60);
    EXPECT_EQ(listener->transform()->Position(), (eng::Vector3{0.f, 0.f, 0.f})) << "no target: stays";
    listener->TargetTr = target->transform();
    engine.Step(1.0 / 60);
    EXPECT_EQ(listener->transform()->Position(), (eng::Vector3{3.f, 4.f, 0.f}));
    const float z = listener->transform()->EulerAngles().z;
    // A half turn can read as 180 or -180. Adding 360 before the remainder maps both to 180: 540
    // and 180 each leave 180.
    EXPECT_NEAR(std::fmod(z + 360.f, 360.f), 180.f, 1e-3f);
}

} // namespace
