/*
 * Fires battle effects and follows their pooled instances from loading through flight and arrival
 * to hiding, and on to reuse. Pool and Active look into the pool of one effect key, and the tests
 * compare the instances found there before and after stepping time. A new instance appears after a
 * frame, while a free one in the pool is used within the call. The later tests cut this cycle
 * short with a scene change or a clear of the pools.
 */
#include "EffectTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/TrailRenderer.h"
#include "game/ui_common/EffectSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Key = BattleEffectKey;

class EffectSystemBattleTest : public fxtest::EffectFixture {
protected:
    // Copies the pool as plain pointers in pool order. A destroyed instance comes out as null and
    // keeps its index, so callers must be ready for null entries.
    std::vector<eng::GameObject*> Pool(Key key) {
        std::vector<eng::GameObject*> out;
        for (const auto& ref : Effects().GetOrCreateBattleEffectPool(key)) {
            out.push_back(ref.Get());
        }
        return out;
    }
    // Counts the instances in use; destroyed entries are skipped.
    int Active(Key key) {
        int n = 0;
        for (eng::GameObject* go : Pool(key)) {
            n += go != nullptr && go->activeSelf() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EffectSystemBattleTest, ABurstMakesOneInstanceAShotAndLaterBurstsReuseThemInPoolOrder) {
    // All five are fired before a frame passes, so no shot finds a free instance and each one
    // makes its own.
    for (int i = 0; i < 5; ++i) {
        Effects().ShowBattleMachineGunEffect({0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, 0.2f, 1.f, 0.1f);
    }
    Frames(1);
    const std::vector<eng::GameObject*> made = Pool(Key::MachineGun);
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(Active(Key::MachineGun), 5);
    EXPECT_EQ(made[0]->transform()->Parent(), Effects().GetIngameEffectParent());
    EXPECT_EQ(Effects().GetIngameEffectParent()->gameObject()->Name(), "IngameEffect");
    // Flown, then hidden a tenth of a second after arriving.
    engine.StepSeconds(0.25);
    EXPECT_EQ(Active(Key::MachineGun), 5);
    EXPECT_NEAR(made[0]->transform()->Position().x, 4.f, 1e-4f);
    // About 0.35 s after the burst, past the 0.2 s flight plus the 0.1 s before hiding.
    engine.StepSeconds(0.1);
    EXPECT_EQ(Active(Key::MachineGun), 0);

    Effects().ShowBattleMachineGunEffect({0.f, 1.f, 0.f}, {4.f, 1.f, 0.f}, 0.2f, 1.f, 0.1f);
    EXPECT_TRUE(made[0]->activeSelf()) << "the first free instance flies at once";
    EXPECT_FALSE(made[1]->activeSelf());
    Effects().ShowBattleMachineGunEffect({0.f, 1.f, 0.f}, {4.f, 1.f, 0.f}, 0.2f, 1.f, 0.1f);
    EXPECT_TRUE(made[1]->activeSelf());
    Frames(1);
    // Same instances in the same order: reuse neither adds to the pool nor reorders it.
    EXPECT_EQ(Pool(Key::MachineGun), made);
}

TEST_F(EffectSystemBattleTest, TrailsKeepOrNarrowTheirWidthWithTheFlight) {
    // The factors multiply the trail's base width. With endScale 0 the shot keeps its scale of 2
    // and the trail stays at its base width; with 0.5 the trail goes from twice to half its base
    // width while the object shrinks from 2 to 0.5.
    struct Case {
        float scale;
        float endScale;
        float startFactor;
        float endFactor;
        float objectEndScale;
    };
    const Case cases[] = {{2.f, 0.f, 1.f, 1.f, 2.f}, {2.f, 0.5f, 2.f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endScale);
        Effects().ShowBattleProjectileEffect(Key::Rifle, {0.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, 1.f, c.scale, 0.5f, {},
                                             c.endScale);
        Frames(1);
        eng::GameObject* shot = Pool(Key::Rifle).back();
        ASSERT_NE(shot, nullptr);
        auto* trail = shot->GetComponentInChildren<eng::TrailRenderer>();
        ASSERT_NE(trail, nullptr);
        // The base width is the one the effect system recorded for this instance, not the trail's
        // current one, which the flight changes.
        const float base = Effects().GetBattleEffectTrail(shot).widths.at(0);
        EXPECT_GT(base, 0.f);
        // One frame of narrowing may already have happened, hence the looser tolerance than at the
        // end of the flight.
        EXPECT_NEAR(trail->widthMultiplier, base * c.startFactor, base * 0.05f);
        engine.StepSeconds(1.05);
        EXPECT_NEAR(trail->widthMultiplier, base * c.endFactor, 1e-4f);
        EXPECT_NEAR(shot->transform()->LocalScale().x, c.objectEndScale, 1e-4f);
        // About 1.65 s in, past the 1 s flight plus 0.5 s. The instance has to be free here so
        // that the next case can reuse it.
        engine.StepSeconds(0.6);
        EXPECT_FALSE(shot->activeSelf());
    }
    // The second flight reused the first instance: its trail's base width is still the first one.
    EXPECT_EQ(Pool(Key::Rifle).size(), 1u);
}

TEST_F(EffectSystemBattleTest, AStaticEffectFreesItselfAndABazookaHitFollowsItsShot) {
    Effects().ShowBattleBombEffect({1.f, 1.f, 0.f}, 2.f);
    Frames(1);
    ASSERT_EQ(Pool(Key::Bomb).size(), 1u);
    eng::GameObject* bomb = Pool(Key::Bomb)[0];
    EXPECT_EQ(bomb->transform()->LocalScale().x, 2.f);
    // No hide time is passed for the bomb; it is freed when its own burst is over.
    engine.StepSeconds(2.0);
    EXPECT_FALSE(bomb->activeSelf()) << "its burst ended";
    Effects().ShowBattleBombEffect({2.f, 2.f, 0.f}, 1.f);
    // No frame is needed this time, because the free instance is placed and shown within the call.
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_EQ(bomb->transform()->Position().x, 2.f);

    Effects().ShowBattleBazookaEffect({0.f, 0.f, 0.f}, {3.f, 3.f, 0.f}, 0.3f, 1.f, 0.2f);
    Frames(1);
    // The hit is not made until the shot arrives, 0.3 s after it was fired. The extra frame after
    // that lets the new hit instance load.
    EXPECT_TRUE(Pool(Key::BazookaHit).empty());
    engine.StepSeconds(0.35);
    Frames(1);
    ASSERT_EQ(Pool(Key::BazookaHit).size(), 1u);
    EXPECT_EQ(Pool(Key::BazookaHit)[0]->transform()->Position(), (eng::Vector3{3.f, 3.f, 0.f}));

    Effects().ShowSniperShotEffect({0.f, 0.f, 0.f}, false);
    Effects().ShowSniperShotEffect({0.f, 0.f, 0.f}, true);
    Frames(1);
    // The flag selects both the pool and the size: a plain shot is shown at half scale, a head
    // shot at full scale.
    EXPECT_EQ(Pool(Key::SniperShot)[0]->transform()->LocalScale().x, 0.5f);
    EXPECT_EQ(Pool(Key::SniperHeadShot)[0]->transform()->LocalScale().x, 1.f);
}

TEST_F(EffectSystemBattleTest, ANoHideTimeShotGoesRightAfterItsArrival) {
    // Starts false, so the test also fails if the arrival callback never runs.
    bool activeAtArrival = false;
    Effects().ShowSniperEnemyBulletEffect({0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, 0.2f, 1.f, 0.f, 0.f,
                                          [&] { activeAtArrival = Pool(Key::SnipeBullet2)[0]->activeSelf(); });
    Frames(1);
    engine.StepSeconds(0.22);
    // The order matters to callers: the callback still sees the active instance, and hiding
    // follows within the same 0.22 s.
    EXPECT_TRUE(activeAtArrival);
    EXPECT_FALSE(Pool(Key::SnipeBullet2)[0]->activeSelf());
}

TEST_F(EffectSystemBattleTest, ASceneChangeTakesTheHolderAndTheNextShotMakesANewOne) {
    Effects().ShowBattleHitEffect({0.f, 0.f, 0.f}, 1.f);
    Frames(1);
    // Held as a Ref, not a plain pointer, so it reads null once the old scene has taken the holder
    // with it.
    eng::Ref<eng::Transform> first(Effects().GetIngameEffectParent());
    eng::Scene* next = engine.CreateScene("Next", true);
    engine.SetActiveScene(next);
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    // Before any clear of the pools, the dead entry stays and a new instance is made.
    Effects().ShowBattleHitEffect({0.f, 0.f, 0.f}, 1.f);
    Frames(1);
    // Two entries: the dead one at index 0 and the new one behind it. Code walking the pool has to
    // skip the null.
    ASSERT_EQ(Pool(Key::Hit).size(), 2u);
    EXPECT_EQ(Pool(Key::Hit)[0], nullptr);
    ASSERT_NE(Pool(Key::Hit)[1], nullptr);
    EXPECT_EQ(Pool(Key::Hit)[1]->scene(), next);
}

TEST_F(EffectSystemBattleTest, AClearMidFlightEndsTheFlightWithoutArrivingOrHiding) {
    int arrivals = 0;
    Effects().ShowSniperEnemyBulletEffect({0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, 0.5f, 1.f, 0.5f, 0.2f, [&] { ++arrivals; });
    Frames(1);
    // Halfway through the 0.5 s flight.
    engine.StepSeconds(0.25);
    // And one whose instance is still loading when the clear comes.
    Effects().ShowBattleRifleEffect({0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, 0.5f, 1.f, 0.2f);
    Effects().Clear();
    EXPECT_TRUE(Effects().BattleEffectPools().empty());
    // Long enough for the flight, its hide time and the pending load to have finished, had the
    // clear not ended them.
    engine.StepSeconds(1.0);
    EXPECT_EQ(arrivals, 0);
    // The instance that was still loading must not turn up under the holder afterwards.
    EXPECT_EQ(Effects().GetIngameEffectParent()->ChildCount(), 0);
}

} // namespace
