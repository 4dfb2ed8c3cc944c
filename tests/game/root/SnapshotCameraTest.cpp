/*
 * Takes snapshots of a house object with SnapshotCamera and checks both the picture and the state
 * left behind. The first test sets no renderer and looks at sizes, restored state and refused
 * inputs. The second renders offscreen, draws the snapshot back as a quad and reads two pixels;
 * its renderer must be registered before the snapshot is taken.
 */
#include "game/root/SnapshotCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

namespace {

TEST(SnapshotCameraTest, PicturesAnObjectAloneAndPutsItBack) {
    eng::Engine engine;
    auto* camera = eng::GameObject::Create("SnapshotCam")->AddComponent<SnapshotCamera>();
    camera->transform()->SetPosition({100.f, 100.f, 0.f});
    camera->SetSize(0.f);
    EXPECT_EQ(camera->orthographicSize, 2.5f) << "a size of 0 is refused";
    camera->SetSize(3.f);

    eng::Sprite picture("House", "", eng::Rect(0.f, 0.f, 100.f, 100.f));
    eng::GameObject* house = eng::GameObject::Create("House");
    house->AddComponent<eng::SpriteRenderer>()->SetSprite(&picture);
    // Position, scale and the inactive flag are set to telling values, so a snapshot that left its
    // own changes behind would fail the checks below.
    house->transform()->SetPosition({1.f, 2.f, 0.f});
    house->transform()->SetLocalScale({2.f, 2.f, 1.f});
    house->SetActive(false);

    // Width and height differ, so swapping them would fail the size checks.
    std::unique_ptr<eng::Texture2D> shot = camera->ObjectSnapshot(house, 64, 32, {1.f, 1.f, 1.f});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 32);
    EXPECT_EQ(house->transform()->Position(), (eng::Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(house->transform()->LocalScale().x, 2.f);
    EXPECT_FALSE(house->activeSelf());
    EXPECT_EQ(camera->ObjectSnapshot(nullptr, 64, 64, {}), nullptr);
    EXPECT_EQ(camera->ObjectSnapshot(house, 0, 64, {}), nullptr);
}

// Through a real rasteriser: the picture holds the object in its middle and nothing at its corners,
// though the object stands far from the camera and is switched off.
TEST(SnapshotCameraTest, ThePictureShowsTheObjectOnAClearGround) {
    eng::Engine engine;
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    options.size = {64, 64};
    eng::SdlRenderer renderer(options);
    ASSERT_TRUE(renderer.IsReady());
    engine.Service<eng::RenderService>().SetRenderer(&renderer);

    auto* camera = eng::GameObject::Create("SnapshotCam")->AddComponent<SnapshotCamera>();
    camera->transform()->SetPosition({500.f, 500.f, 0.f});
    camera->SetSize(1.f);
    eng::Sprite picture("House", "", eng::Rect(0.f, 0.f, 100.f, 100.f)); // one world unit, no image: a placeholder
    eng::GameObject* house = eng::GameObject::Create("House");
    house->AddComponent<eng::SpriteRenderer>()->SetSprite(&picture);
    house->SetActive(false);
    std::unique_ptr<eng::Texture2D> shot = camera->ObjectSnapshot(house, 64, 64, {1.f, 1.f, 1.f});
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot->texture().id, 0u);

    // The quad covers the whole 64 by 64 target, so pixel (32, 32) is the middle of the picture.
    // The frame is cleared to black, so clear parts of the picture add nothing and their colour
    // sum stays near 0.
    eng::DrawQuad quad;
    quad.corners[0] = {0.f, 0.f};
    quad.corners[1] = {64.f, 0.f};
    quad.corners[2] = {64.f, 64.f};
    quad.corners[3] = {0.f, 64.f};
    quad.texture = shot->texture().id;
    renderer.BeginFrame(eng::Color::Black());
    renderer.Draw(quad);
    renderer.EndFrame();
    eng::Color middle, corner;
    ASSERT_TRUE(renderer.ReadPixel(32, 32, middle));
    ASSERT_TRUE(renderer.ReadPixel(2, 2, corner));
    EXPECT_GT(middle.r + middle.g + middle.b, 0.1f) << "the object is in the picture";
    EXPECT_LT(corner.r + corner.g + corner.b, 0.01f) << "around it the picture is clear";
    // Left to the end of the scope, the picture would go only after the renderer was unregistered;
    // here it goes while the renderer is still in place.
    shot.reset();
    // The engine is declared first and so outlives the renderer; clearing the pointer keeps its
    // service from holding a dead one.
    engine.Service<eng::RenderService>().SetRenderer(nullptr);
}

} // namespace
