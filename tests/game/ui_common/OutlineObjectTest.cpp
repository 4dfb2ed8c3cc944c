/*
 * Runs an outline component against a plain sprite target and checks what it photographs, shows
 * and frees. Each test builds its scene with MakeOutline; a camera placed on the root beforehand
 * decides whether the first frame takes a picture. Enable then swaps the target with its copy, and
 * destroying the component releases the copy's sprite.
 */
#include "game/ui_common/OutlineObject.h"

#include "EffectTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/root/SnapshotCamera.h"

#include <gtest/gtest.h>

namespace {

class OutlineObjectTest : public fxtest::EffectFixture {
protected:
    OutlineObject* MakeOutline() {
        target = eng::GameObject::Create("Facility");
        target->transform()->SetPosition({3.f, 4.f, 0.f});
        auto* building = target->AddComponent<eng::SpriteRenderer>();
        building->SetSprite(&picture);
        eng::GameObject* copy = eng::GameObject::Create("Outline");
        renderer = copy->AddComponent<eng::SpriteRenderer>();
        auto* outline = copy->AddComponent<OutlineObject>();
        // Renderer and target are wired by hand before any frame runs, because the first update
        // already needs both to take the picture.
        outline->sRenderer = renderer;
        outline->target = target;
        return outline;
    }

    eng::Sprite picture{"Building", "", eng::Rect(0.f, 0.f, 100.f, 100.f)};
    eng::GameObject* target = nullptr;
    eng::SpriteRenderer* renderer = nullptr;
};

TEST_F(OutlineObjectTest, WithoutASnapshotCameraItDrawsNothing) {
    OutlineObject* outline = MakeOutline();
    // Two frames, so a picture put off to the second update would show up here too.
    Frames(2);
    EXPECT_FALSE(outline->create);
    EXPECT_EQ(outline->Picture(), nullptr);
    EXPECT_EQ(renderer->sprite(), nullptr);
    // Switching still swaps the object and its (empty) copy.
    outline->Enable(false);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(renderer->enabled());
    outline->Enable(true);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(OutlineObjectTest, TheRootsCameraTakesOnePictureAtTheTarget) {
    root->SnapshotCam = eng::GameObject::Create("SnapshotCam")->AddComponent<SnapshotCamera>();
    OutlineObject* outline = MakeOutline();
    outline->snapCamSize = 4.f;
    Frames(1);
    ASSERT_TRUE(outline->create);
    ASSERT_NE(outline->Picture(), nullptr);
    EXPECT_EQ(outline->Picture()->width(), 512);
    EXPECT_EQ(root->SnapshotCam->orthographicSize, 4.f);
    // MakeOutline gives the outline object no position, so this one comes from the target.
    EXPECT_EQ(outline->transform()->Position(), (eng::Vector3{3.f, 4.f, 0.f}));
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->pixelsPerUnit(), 45.f);
    EXPECT_EQ(target->transform()->Position(), (eng::Vector3{3.f, 4.f, 0.f})) << "the target is put back";

    // Only while switched off does SwitchOn show the copy.
    outline->Enable(true);
    outline->SwitchOn(true);
    EXPECT_TRUE(renderer->enabled());
    outline->Enable(false);
    outline->SwitchOn(false);
    EXPECT_TRUE(renderer->enabled()) << "ignored while the object itself is hidden";

    // The handle turns null only when the sprite itself is destroyed, not when it is merely taken
    // off the renderer.
    eng::Ref<eng::Sprite> copy(renderer->sprite());
    eng::Object::DestroyImmediate(outline);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(renderer->sprite(), nullptr);
}

TEST_F(OutlineObjectTest, DestroyedBeforeItsFirstUpdateItHasNothingToFree) {
    root->SnapshotCam = eng::GameObject::Create("SnapshotCam")->AddComponent<SnapshotCamera>();
    OutlineObject* outline = MakeOutline();
    outline->snapCamSize = 4.f;
    eng::Object::DestroyImmediate(outline->gameObject());
    Frames(1);
    // The outline asked for size 4, so a camera still at 2.5 shows that the picture step did not
    // run.
    EXPECT_EQ(root->SnapshotCam->orthographicSize, 2.5f) << "no picture was ever asked for";
    EXPECT_EQ(target->transform()->Position(), (eng::Vector3{3.f, 4.f, 0.f}));
}

} // namespace
