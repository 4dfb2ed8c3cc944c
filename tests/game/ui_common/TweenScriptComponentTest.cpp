/*
 * Runs lists of tween steps on a game object in fixed 0.01 s frames and checks when they end and
 * what they leave behind. The fixture creates the object inactive, attaches the steps and leaves
 * activation to the test, so starting values can still be set before the component wakes. From
 * there the tests follow total duration, callbacks, replay from the cached start, restoring on
 * disable, looping, and the answers for empty lists.
 */
#include "game/ui_common/TweenScriptComponent.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Type = TweenScriptComponent::Type;
using Info = TweenScriptComponent::TweenInfo;

Info Step(Type type, float duration, float delay = 0.f) {
    Info info;
    info.TweenType = type;
    info.Duration = duration;
    info.Delay = delay;
    info.EaseType = 1; // linear, so mid-run values are easy to reason about
    return info;
}

// Sets no starting value, so the step scales from whatever the object has when it begins.
Info ScaleTo(eng::Vector3 to, float duration, float delay = 0.f) {
    Info info = Step(Type::Scale, duration, delay);
    info.To = to;
    return info;
}

class TweenScriptComponentTest : public ::testing::Test {
protected:
    // One frame is a hundredth of a second, so Frames(n) covers n / 100 s and the frame counts in
    // the tests can be read as times.
    static constexpr double kDt = 0.01;

    // An inactive object, so the steps are set before the component first wakes.
    eng::GameObject* MakeObject(bool rect = false) {
        // The rect variant swaps in a RectTransform at creation, which the tests on anchored
        // positions need in place of the plain transform.
        eng::GameObject* go = rect ? eng::GameObject::Create("Target", nullptr, std::make_unique<eng::RectTransform>())
                                   : eng::GameObject::Create("Target");
        go->SetActive(false);
        return go;
    }
    // Expects an object that is still inactive, and leaves it so: the caller activates it once
    // listeners and starting values are set.
    TweenScriptComponent* AddScript(eng::GameObject* go, std::vector<Info> steps, bool autoPlay = false) {
        auto* script = go->AddComponent<TweenScriptComponent>();
        script->Tweens = std::move(steps);
        script->AutoPlay = autoPlay;
        return script;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(kDt);
        }
    }
    double Seconds() const { return engine.TimeSinceStart(); }

    eng::Engine engine;
};

TEST_F(TweenScriptComponentTest, ThreeStepsTakeThreeQuartersOfASecondAndCallBackAtTheEnd) {
    eng::GameObject* go = MakeObject();
    Info wait = Step(Type::DelayCallback, 0.f, 0.5f);
    TweenScriptComponent* script =
        AddScript(go, {ScaleTo({1.2f, 1.2f, 1.f}, 0.1f), ScaleTo({1.f, 1.f, 1.f}, 0.1f, 0.05f), wait});
    std::vector<double> calledAt;
    // Listeners go on the script's own step, since the list passed to AddScript holds a copy of
    // the local one.
    script->Tweens[2].Callback.AddListener([&] { calledAt.push_back(Seconds()); });
    go->SetActive(true);
    script->Play();
    // The steps run one after another, delays included: 0.1 + (0.05 + 0.1) + 0.5 = 0.75 s.
    EXPECT_FLOAT_EQ(script->CurrentSequence().Duration(), 0.75f);

    const double start = Seconds();
    Frames(10); // the first step's end
    EXPECT_NEAR(go->transform()->LocalScale().x, 1.2f, 1e-4f);
    // 73 frames in all, or 0.73 s, which is still before the end; the four after it reach 0.77 s.
    Frames(63);
    EXPECT_TRUE(calledAt.empty());
    EXPECT_TRUE(script->isPlaying());
    Frames(4);
    ASSERT_EQ(calledAt.size(), 1u);
    // The callback can run only on a whole frame, so the tolerance is one frame and a little.
    EXPECT_NEAR(calledAt[0] - start, 0.75, 0.011);
    EXPECT_NEAR(go->transform()->LocalScale().x, 1.f, 1e-4f);
    EXPECT_FALSE(script->isPlaying());

    // The listener stays for later runs.
    script->Play();
    // 80 frames are 0.8 s, enough for one more full run of 0.75 s.
    Frames(80);
    EXPECT_EQ(calledAt.size(), 2u);
}

TEST_F(TweenScriptComponentTest, ARelativeMoveReplaysFromTheCachedStart) {
    eng::GameObject* go = MakeObject();
    go->transform()->SetPosition({0.f, 3.f, 0.f});
    Info move = Step(Type::MoveY, 0.2f);
    move.Value = 10.f;
    move.isRelative = true;
    TweenScriptComponent* script = AddScript(go, {move});
    go->SetActive(true);

    for (int run = 0; run < 3; ++run) {
        script->Play();
        Frames(30);
        // Each run goes from 3 to 3 + 10. If a run started where the last one ended, the second
        // would reach 23 and the third 33.
        EXPECT_NEAR(go->transform()->Position().y, 13.f, 1e-4f) << "run " << run;
    }
    // Playing again mid-run starts over from y 3, not from where the run stood.
    script->Play();
    Frames(10);
    script->Play();
    Frames(1);
    // One frame of a 0.2 s move is a twentieth of the way, so y is about 3.5. Going on from the
    // interrupted run, near y 8, would fail this.
    EXPECT_LT(go->transform()->Position().y, 4.f);
}

TEST_F(TweenScriptComponentTest, PlayingAgainRewindsTheFirstRunWithoutCompletingIt) {
    eng::GameObject* go = MakeObject();
    TweenScriptComponent* script = AddScript(go, {ScaleTo({2.f, 2.f, 2.f}, 0.5f)});
    int finished = 0;
    script->Tweens[0].Callback.AddListener([&] { ++finished; });
    go->SetActive(true);
    script->Play();
    // 0.2 s of 0.5 s leaves the scale near 1.4, so the jump back to 1 on the second Play is
    // visible.
    Frames(20);
    script->Play();
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 1.f);
    // 0.6 s covers the whole second run. The count of 1 shows that the interrupted run never
    // reported an end, not even late.
    Frames(60);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenScriptComponentTest, DisablingMidRunRestoresTransformAndImageAlpha) {
    eng::GameObject* go = MakeObject(true);
    auto* image = go->AddComponent<eng::Image>();
    // The values differ from the defaults, so a restore to defaults instead of to the starting
    // state would show.
    image->color = {0.2f, 0.4f, 0.6f, 0.8f};
    auto* rect = static_cast<eng::RectTransform*>(go->transform());
    rect->SetAnchoredPosition({5.f, 7.f});
    go->transform()->SetLocalEulerAngles({0.f, 0.f, 10.f});
    const eng::Vector3 startPosition = go->transform()->Position();

    Info move = Step(Type::LocalMoveX, 1.f);
    move.Value = 100.f;
    Info fade = Step(Type::Alpha, 1.f);
    fade.Value = 0.f;
    Info turn = Step(Type::LocalRotation, 1.f);
    turn.To = {0.f, 0.f, 90.f};
    TweenScriptComponent* script = AddScript(go, {move, fade, turn, ScaleTo({3.f, 3.f, 3.f}, 1.f)});
    go->SetActive(true);
    script->Play();
    Frames(150); // the move done, half-way through the fade
    ASSERT_NEAR(rect->anchoredPosition().x, 100.f, 1e-3f);
    // Half-way from 0.8 to 0 is about 0.4, well under the limit. The turn and the scale come later
    // in the list and have not begun.
    ASSERT_LT(image->color.a, 0.7f);

    // Deactivating has to stop the run and put the starting values back in the same call, as no
    // frame runs before the checks.
    go->SetActive(false);
    EXPECT_FALSE(script->isPlaying());
    EXPECT_NEAR(rect->anchoredPosition().x, 5.f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().y, 7.f, 1e-4f);
    EXPECT_NEAR(go->transform()->Position().x, startPosition.x, 1e-4f);
    EXPECT_NEAR(go->transform()->LocalEulerAngles().z, 10.f, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
}

TEST_F(TweenScriptComponentTest, AFadeWithoutTargetAddsNoTimeAndARecolourKeepsItsDelay) {
    eng::GameObject* go = MakeObject();
    Info fade = Step(Type::Alpha, 0.4f, 0.3f);
    Info colour = Step(Type::Color, 0.4f, 0.2f);
    int colourCallbacks = 0;
    TweenScriptComponent* script = AddScript(go, {ScaleTo({2.f, 2.f, 2.f}, 0.25f), fade, colour});
    script->Tweens[2].Callback.AddListener([&] { ++colourCallbacks; });
    go->SetActive(true);
    script->Play();
    // The object has no image. The fade drops out with its 0.3 s delay as well, and the recolour
    // keeps its 0.2 s delay but not its 0.4 s, so 0.25 + 0.2 = 0.45 s.
    EXPECT_FLOAT_EQ(script->CurrentSequence().Duration(), 0.45f);
    Frames(50);
    // Having nothing to colour does not cancel the step's callback.
    EXPECT_EQ(colourCallbacks, 1);
}

TEST_F(TweenScriptComponentTest, FromValuesShowAtOnceAndLoopsRepeat) {
    eng::GameObject* go = MakeObject();
    Info grow = ScaleTo({2.f, 2.f, 2.f}, 0.1f);
    grow.useFrom = true;
    grow.From = {0.5f, 0.5f, 0.5f};
    TweenScriptComponent* script = AddScript(go, {grow});
    script->LoopType = TweenScriptComponent::Loop::Restart;
    go->SetActive(true);
    // Reset applies the From value without starting a run, so the object shows 0.5 before any
    // frame has passed.
    script->Reset();
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 0.5f);
    EXPECT_FALSE(script->isPlaying());

    script->Play();
    // 0.35 s is three and a half rounds of 0.1 s. Stopping in the middle of a round keeps the
    // scale clear of its end value 2.
    Frames(35);
    EXPECT_TRUE(script->isPlaying()); // loops forever
    EXPECT_LT(go->transform()->LocalScale().x, 2.f);
}

TEST_F(TweenScriptComponentTest, AnEndActionAddedRightAfterPlayRunsWhenTheRunEnds) {
    for (bool withSteps : {true, false}) {
        eng::GameObject* go = MakeObject();
        std::vector<Info> steps;
        if (withSteps) {
            steps.push_back(ScaleTo({2.f, 2.f, 2.f}, 0.2f));
        }
        TweenScriptComponent* script = AddScript(go, steps);
        go->SetActive(true);
        int ended = 0;
        script->Play();
        // Added after Play because the action belongs to the run that is under way. On an empty
        // list that run still exists and ends on the next frame, not inside this call.
        script->AddCallback([&] { ++ended; });
        EXPECT_EQ(ended, 0);
        // 0.19 s of a 0.2 s run, so the action must still be waiting; three more frames pass the
        // end.
        Frames(withSteps ? 19 : 0);
        EXPECT_EQ(ended, 0);
        Frames(withSteps ? 3 : 1);
        EXPECT_EQ(ended, 1) << (withSteps ? "with steps" : "empty");
        // Destroyed before the counter goes out of scope, since the action holds a reference to
        // it.
        eng::GameObject::DestroyImmediate(go);
    }
}

TEST_F(TweenScriptComponentTest, EmptyListsAnswerSafely) {
    eng::GameObject* go = MakeObject();
    TweenScriptComponent* script = AddScript(go, {});
    go->SetActive(true);
    eng::ScopedLogCapture log;
    // Unlike the empty run above, Play was never called here, so the action is dropped with one
    // warning. The frames at the end of the test would expose it if it had been kept.
    script->AddCallback([] { FAIL() << "nothing to run it"; });
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    const eng::Vector3 last = script->LastValue();
    EXPECT_EQ(last.x, 0.f);
    EXPECT_EQ(last.y, 0.f);
    EXPECT_EQ(last.z, 0.f);
    EXPECT_EQ(script->GetTweensMaxDuration(), 0.f);
    Frames(2);
}

TEST_F(TweenScriptComponentTest, MaxDurationIgnoresDelaysAndAutoPlayRunsOnEnable) {
    eng::GameObject* go = MakeObject();
    TweenScriptComponent* script = AddScript(
        go, {ScaleTo({2.f, 2.f, 2.f}, 0.2f, 1.f), ScaleTo({1.f, 1.f, 1.f}, 0.5f), ScaleTo({2.f, 2.f, 2.f}, 0.3f, 2.f)},
        true);
    // The longest single duration counts. With delays added the answer would be 2.3 s, from the
    // third step.
    EXPECT_FLOAT_EQ(script->GetTweensMaxDuration(), 0.5f);
    go->SetActive(true);
    EXPECT_TRUE(script->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(script->isPlaying());
    script->OnEnablePlay = true;
    // With AutoPlay off, the second activation can start the run only through OnEnablePlay, so
    // each flag is tested by itself.
    script->AutoPlay = false;
    go->SetActive(true);
    EXPECT_TRUE(script->isPlaying());
}

} // namespace
