/*
 * Drives three decoration components through activation, chapter changes and passing frames, on
 * objects built in code instead of loaded prefabs. Objects start inactive, receive their
 * components and fields, and are then activated, so a test sees what activation itself does. Time
 * passes only when a test steps frames, and chapters change only when it sets the value in the
 * stage's mission data.
 */
#include "WorldTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetService.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/stage/ChapterOpenChangePos.h"
#include "game/world/stage/DecoAnimation.h"
#include "game/world/stage/LaunchingPad.h"

#include <memory>

namespace {

class WorldDecorationsTest : public worldtest::WorldFixture {
protected:
    // Moves the manual clock and the engine by the same sixtieth of a second per frame, so real
    // time and game time stay in step. Six frames make 0.1 seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60.0);
            engine.Step(1.0 / 60.0);
        }
    }
    // An object made inactive, so its components see their fields before they wake.
    eng::GameObject* Quiet(const char* name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
    // A bridge that moves at chapter 3, standing in the template at z 5.
    ChapterOpenChangePos* Bridge() {
        eng::GameObject* object = Quiet("Bridge");
        // Differs from both target places on each axis, so a position seen later must have been
        // written by the component. The z of 5 shows that a move also resets z to 0.
        object->transform()->SetPosition({7.f, 7.f, 5.f});
        auto* deco = object->AddComponent<ChapterOpenChangePos>();
        deco->unlockChapter = 3;
        deco->pos_Before = {1.f, 2.f};
        deco->pos_After = {3.f, 4.f};
        return deco;
    }
};

TEST_F(WorldDecorationsTest, ADecorationMovesOnceItsChapterComesAndStopsListening) {
    Stage().Missiondata.Chapter.SetValue(2);
    ChapterOpenChangePos* bridge = Bridge();
    // Chapter 2 is below the unlock chapter 3, so activation puts the bridge at its first place
    // and leaves it listening.
    bridge->gameObject()->SetActive(true);
    EXPECT_EQ(bridge->transform()->Position(), eng::Vector3(1.f, 2.f, 0.f));
    EXPECT_TRUE(bridge->IsListening());
    // Reaching the unlock chapter exactly is enough; it needn't be passed.
    Stage().Missiondata.Chapter.SetValue(3);
    EXPECT_EQ(bridge->transform()->Position(), eng::Vector3(3.f, 4.f, 0.f));
    EXPECT_FALSE(bridge->IsListening());
    // Moved back by hand, it stays: nothing listens any more.
    bridge->transform()->SetPosition({9.f, 9.f, 0.f});
    // A listener still attached would pull the bridge from (9, 9) back to (3, 4) here.
    Stage().Missiondata.Chapter.SetValue(4);
    EXPECT_EQ(bridge->transform()->Position(), eng::Vector3(9.f, 9.f, 0.f));
}

TEST_F(WorldDecorationsTest, ADecorationEnabledPastItsChapterStandsAtOnceAtItsSecondPlace) {
    // Set before the bridge is activated: 5 is already past 3, so the second place is taken
    // without any chapter event and listening isn't left on.
    Stage().Missiondata.Chapter.SetValue(5);
    ChapterOpenChangePos* bridge = Bridge();
    bridge->gameObject()->SetActive(true);
    EXPECT_EQ(bridge->transform()->Position(), eng::Vector3(3.f, 4.f, 0.f));
    EXPECT_FALSE(bridge->IsListening());
}

TEST_F(WorldDecorationsTest, ADecorationAnimationStartsAFrameAfterItIsEnabledAndAgainOnReEnabling) {
    eng::GameObject* flag = Quiet("Flag");
    auto* animator = flag->AddComponent<eng::Animator>();
    animator->SetController(engine.Service<eng::AssetService>().LoadAsset<eng::AnimatorController>("anim/Drum"));
    auto* deco = flag->AddComponent<DecoAnimation>();
    deco->aniName = "Drum";
    deco->aniSpeed = 0.5f;
    flag->SetActive(true);
    EXPECT_EQ(deco->anim_Target.Get(), animator) << "its own animator";
    // Enabling only reserves the play. The animator enters the state during the next engine step,
    // which is why the check before Frames(1) still expects it elsewhere.
    EXPECT_TRUE(deco->isPlayReserved);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Drum"));
    Frames(1);
    EXPECT_FALSE(deco->isPlayReserved);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Drum"));
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    // Ten frames at half speed advance the animation by about 0.083 seconds; normalizedTime gives
    // progress as a fraction of the state's length.
    Frames(10);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    flag->SetActive(false);
    // Progress was above 0.1 before the object was switched off, so a value below 0.1 one frame
    // after re-enabling can only come from a restart.
    flag->SetActive(true);
    Frames(1);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f) << "from the start again";
}

TEST_F(WorldDecorationsTest, ADecorationAnimationWithoutAStateDoesNothing) {
    eng::GameObject* flag = Quiet("Flag");
    auto* animator = flag->AddComponent<eng::Animator>();
    animator->SetController(engine.Service<eng::AssetService>().LoadAsset<eng::AnimatorController>("anim/Drum"));
    auto* deco = flag->AddComponent<DecoAnimation>();
    deco->aniName.clear();
    // A speed other than the default, so the last check can tell that it isn't applied either when
    // there is no state to play.
    deco->aniSpeed = 3.f;
    flag->SetActive(true);
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->speed, 1.f);
}

TEST_F(WorldDecorationsTest, ALaunchingPadHidesItselfFiresItsCallbackAfterItsDelayAndGoesGrey) {
    eng::GameObject* object = Quiet("Pad");
    auto* look = object->AddComponent<eng::SpriteRenderer>();
    // The test owns both materials, while the renderer and the pad only refer to them, so they
    // have to live until the last check.
    auto own = std::make_unique<eng::Material>("Pad");
    auto grey = std::make_unique<eng::Material>("Grey");
    look->SetMaterial(own.get());
    auto* clip = object->AddComponent<eng::Animation>(eng::AnimationClip{"Launch", 0.5f, false, {}});
    // Keeps activation from starting the clip, so isPlaying below is the work of Shot.
    clip->playAutomatically = false;
    auto* pad = object->AddComponent<LaunchingPad>();
    pad->ani = clip;
    pad->targetSRs = {look};
    pad->grayScaleMat.asset = grey.get();
    object->SetActive(true);
    EXPECT_FALSE(object->activeSelf()) << "hidden until its owner shows it";
    EXPECT_EQ(pad->originMat.Get(), own.get());

    // The first activation made the pad note its material and hide itself; this one shows it
    // again, as its owner would.
    object->SetActive(true);
    int moved = 0;
    pad->Shot([&moved] { ++moved; });
    EXPECT_TRUE(clip->isPlaying());
    // Brackets the delay: nothing after 6 frames (0.1 seconds), exactly one call after 10 (about
    // 0.17 seconds).
    Frames(6);
    EXPECT_EQ(moved, 0);
    Frames(4);
    EXPECT_EQ(moved, 1);
    // Without a callback the clip plays and nothing else happens.
    pad->Shot({});
    // Twelve frames are 0.2 seconds, longer than the first shot needed, so a callback kept from
    // that shot would have raised the count to 2.
    Frames(12);
    EXPECT_EQ(moved, 1);

    // Disabling swaps in the grey material; enabling brings back the one noted on first
    // activation.
    pad->SetEnable(false);
    EXPECT_EQ(look->material(), grey.get());
    pad->SetEnable(true);
    EXPECT_EQ(look->material(), own.get());
}

} // namespace
