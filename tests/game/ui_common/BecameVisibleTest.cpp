/*
 * Checks that a relay component reports when its object comes into and leaves the main camera's
 * view. One engine is stepped by hand: the tree stands in front of the camera, is moved far aside,
 * then is brought back once the callback has been removed.
 */
#include "game/ui_common/BecameVisible.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BecameVisibleTest, ToldWhenTheMainCameraStartsAndStopsSeeingIt) {
    eng::Engine engine;
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
    cameraObject->AddComponent<eng::Camera>();

    eng::Sprite picture("Tree", "", eng::Rect(0.f, 0.f, 100.f, 100.f));
    eng::GameObject* tree = eng::GameObject::Create("Tree");
    auto* relay = tree->AddComponent<BecameVisible>();
    // Reset adds the missing renderer. The second call further down must find that one and not add
    // another, hence the count of one.
    relay->Reset();
    auto* renderer = tree->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << "a relay without a renderer gets one";
    renderer->SetSprite(&picture);
    relay->Reset();
    EXPECT_EQ(tree->GetComponents<eng::SpriteRenderer>().size(), 1u);

    std::vector<bool> heard;
    // Registered before the first step, so the first sighting is heard too.
    relay->OnBecame([&](bool seen) { heard.push_back(seen); });
    engine.Step(1.0 / 60);
    // 100 units to the side takes the tree out of view, so the second step reports false.
    tree->transform()->SetPosition({100.f, 0.f, 0.f});
    engine.Step(1.0 / 60);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0]);
    EXPECT_FALSE(heard[1]);
    // Without a callback nothing is told.
    relay->OnBecame({});
    // Back in view, which would add a third entry if the old callback were still held.
    tree->transform()->SetPosition({0.f, 0.f, 0.f});
    engine.Step(1.0 / 60);
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
