/*
 * Covers the life of a single effect: how it runs out, what ends it, how it follows a target and
 * where it goes afterwards. The tests use either a pooled ClickEffect made through the effect
 * system, which brings its tween script, or a bare one added to an empty object, which has just
 * its life and its target. Stepping the engine advances both kinds, and the free list shows
 * whether an ended effect went back.
 */
#include "game/ui_common/Effect.h"

#include "EffectTestSupport.h"
#include "game/ui_common/ClickEffect.h"

#include <gtest/gtest.h>

namespace {

class EffectTest : public fxtest::EffectFixture {
protected:
    ClickEffect* Instantiated() {
        ClickEffect* played = nullptr;
        Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect* e) { played = e; });
        Frames(1);
        return played;
    }
    bool Free(const Effect* e) {
        const auto* free = Effects().FreeList<ClickEffect>();
        // No list means that nothing of this class is pooled, so the answer is no, not an error.
        if (free == nullptr) {
            return false;
        }
        for (const auto& ref : *free) {
            if (ref.Get() == e) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(EffectTest, TheLifeIsCountedBeforeEachFrameAdds) {
    auto* effect = eng::GameObject::Create("Bare")->AddComponent<ClickEffect>();
    effect->SetAutoRemove(true, 1.f);
    // Life 1, steps of 0.4: the third frame finds 0.8, still below 1, and adds up to 1.2. The
    // fourth finds 1.2, switches the effect off and sets the count back to 0.
    const float counts[] = {0.4f, 0.8f, 1.2f};
    for (float expected : counts) {
        engine.Step(0.4);
        EXPECT_NEAR(effect->deltaTime, expected, 1e-5f);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
    }
    engine.Step(0.4);
    EXPECT_FALSE(effect->gameObject()->activeSelf()) << "the fourth frame finds the life used up";
    EXPECT_EQ(effect->deltaTime, 0.f);
    // Pooled although it was added by hand and never handed out by the effect system.
    EXPECT_TRUE(Free(effect));
    // Off, it counts nothing.
    engine.Step(0.4);
    EXPECT_EQ(effect->deltaTime, 0.f);
}

// The ring's script runs 1.5 s; its life decides when it is shorter, the script when the life is longer.
TEST_F(EffectTest, ATweenScriptEndAndTheLifeEndItWhicheverComesFirst) {
    struct Case {
        float life;
        double endsAt;
    };
    for (const Case c : {Case{0.5f, 0.5}, Case{3.f, 1.5}}) {
        SCOPED_TRACE(c.life);
        ClickEffect* effect = Instantiated();
        ASSERT_NE(effect, nullptr);
        effect->SetAutoRemove(true, c.life);
        // Stops 0.1 s short of the expected end, then steps 0.2 s past it. With life 3 the checks
        // fall at 1.4 and 1.6 s, around the script's 1.5.
        engine.StepSeconds(c.endsAt - 0.1);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
        engine.StepSeconds(0.2);
        EXPECT_FALSE(effect->gameObject()->activeSelf());
        // Without the clear, the next round would reuse this instance, whose script no longer ends
        // it, and the 1.5 s case would fail.
        Effects().Clear();
        Frames(1);
    }
}

TEST_F(EffectTest, AReusedInstanceEndsByItsLifeAlone) {
    ClickEffect* effect = Instantiated();
    ASSERT_NE(effect, nullptr);
    Effects().ReturnMultiEffect(effect);
    ClickEffect* again = nullptr;
    // Still off while it plays: its scripts start through their own enabling and carry no end action.
    Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect* e) {
        again = e;
        e->SetAutoRemove(true, 3.f);
    });
    ASSERT_EQ(again, effect);
    // 2.0 s is past the script's 1.5 but within the life of 3; the 1.1 s below go past the life as
    // well.
    engine.StepSeconds(2.0);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    engine.StepSeconds(1.1);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(EffectTest, FollowsItsTargetUntilPlayedWithout) {
    eng::GameObject* target = eng::GameObject::Create("Target");
    auto* effect = eng::GameObject::Create("Bare")->AddComponent<ClickEffect>();
    effect->Play({1.f, 1.f, 5.f}, target->transform());
    EXPECT_EQ(effect->transform()->LocalPosition().z, 0.f) << "placed flat";
    target->transform()->SetPosition({4.f, 5.f, 6.f});
    Frames(1);
    // Following takes over the target's z too, unlike Play, which flattens it.
    EXPECT_EQ(effect->transform()->Position(), (eng::Vector3{4.f, 5.f, 6.f}));
    effect->Play({2.f, 2.f, 0.f}, nullptr);
    target->transform()->SetPosition({9.f, 9.f, 0.f});
    Frames(1);
    EXPECT_EQ(effect->transform()->Position(), (eng::Vector3{2.f, 2.f, 0.f}));
    // A target that is gone is ignored.
    effect->Play({3.f, 3.f, 0.f}, target->transform());
    eng::Object::DestroyImmediate(target);
    Frames(1);
    EXPECT_EQ(effect->transform()->Position(), (eng::Vector3{3.f, 3.f, 0.f}));
}

TEST_F(EffectTest, AnEndOfItsOwnKeepsItInUse) {
    ClickEffect* effect = Instantiated();
    ASSERT_NE(effect, nullptr);
    int ends = 0;
    effect->action_endCB = [&] { ++ends; };
    effect->SetAutoRemove(true, 0.2f);
    engine.StepSeconds(0.5);
    // At least one, not exactly one: the effect stays active after its end, so the count is left
    // open.
    EXPECT_GE(ends, 1);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_FALSE(Free(effect));
}

} // namespace
