/*
 * Drives a loading screen frame by frame and checks what it shows, how opaque it is and when its
 * hide callback runs. SetUp builds the object tree and wires it into the component by hand, then
 * steps one frame before a test begins. Tests then call Show, LockScreen or Hide and advance time
 * through Run, since a timed hide progresses with engine frames and not with the real clock.
 */
#include "game/root/Loading.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// A loading screen on its own: a canvas group, a cover and a spinner.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* object = eng::RectTransform::CreateObject("Loading");
        group = object->AddComponent<eng::CanvasGroup>();
        cover = eng::RectTransform::CreateObject("FullScreen", object->transform());
        spinner = eng::RectTransform::CreateObject("Spinner", object->transform());
        loading = object->AddComponent<Loading>();
        loading->group = group;
        loading->FullScreen = cover;
        loading->Spinner = spinner;
        engine.Step(1.0 / 60.0);
    }
    // Frames of 0.1 s.
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so Run(0.6) makes 6 frames
        // even if the product lands just under 6.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            engine.Step(0.1);
        }
    }
    bool Active() const { return loading->gameObject()->activeSelf(); }

    eng::Engine engine;
    Loading* loading = nullptr;
    eng::CanvasGroup* group = nullptr;
    eng::GameObject* cover = nullptr;
    eng::GameObject* spinner = nullptr;
    // Counts hide callbacks, so a value of 1 shows both that the callback came and that it wasn't
    // repeated.
    int hidden = 0;
};

TEST_F(LoadingTest, ShowPicksTheCoverOrTheSpinner) {
    loading->Show(false);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_TRUE(spinner->activeSelf());
    loading->Show(true);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    loading->LockScreen();
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_NEAR(group->alpha, 0.001f, 1e-6);
}

TEST_F(LoadingTest, AnImmediateHideOrOneOfAnInactiveScreenCallsBackOnceAtOnce) {
    loading->Hide(true, [this] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Active());
    loading->Hide(false, [this] { ++hidden; });
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(loading->IsHideAnimating());
    // Ten more seconds would expose a timer left running by the hide of the inactive screen.
    Run(10);
    EXPECT_EQ(hidden, 2);
}

TEST_F(LoadingTest, WithTheDefaultTimesTheCoverHoldsOverFourSecondsAndDropsInOneFrame) {
    loading->Hide(false, [this] { ++hidden; });
    Run(4.0);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    Run(0.2);
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(LoadingTest, AHoldShorterThanTheFadeFadesFromTheEndOfTheHold) {
    loading->hideHoldTime = 1.f;
    loading->hideTime = 2.f;
    loading->Hide(false, [this] { ++hidden; });
    Run(1.5);
    EXPECT_TRUE(Active());
    // After 15 frames the fade stands at 1.4 s of its 2 s, one frame behind, which gives alpha
    // 0.3. The hold only delays when the fade becomes visible; its progress is counted from the
    // Hide call.
    EXPECT_NEAR(group->alpha, 1.f - 1.4f / 2.f, 1e-4);
    // This makes 2.1 s in total, enough for the 2 s fade; hold and fade don't add up to 3 s.
    Run(0.6);
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 1);
}

TEST_F(LoadingTest, ShowDuringATimedHideIsOpaqueButTheHideGoesOn) {
    loading->hideHoldTime = 1.f;
    loading->hideTime = 2.f;
    loading->Hide(false, [this] { ++hidden; });
    Run(1.5);
    loading->Show(true);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    Run(0.6);
    EXPECT_FALSE(Active());
    EXPECT_EQ(hidden, 1);
}

TEST_F(LoadingTest, ATimedHideWaitsWhileTheTimeScaleIsZero) {
    loading->Hide(false, [this] { ++hidden; });
    eng::Time::SetTimeScale(0.f);
    Run(30);
    EXPECT_TRUE(Active());
    EXPECT_EQ(hidden, 0);
    // The scale is static state, so it has to go back to 1 before the remaining wait can finish
    // and before another test runs.
    eng::Time::SetTimeScale(1.f);
    Run(4.5);
    EXPECT_EQ(hidden, 1);
}

} // namespace
